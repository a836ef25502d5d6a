/*
 * Checks how the EventSystem picks a target for pointer input and which objects hear about it. Two
 * overlapping boxes, with B above A, carry a Recorder that appends to the fixture's log through
 * gLog. Tests send phases at screen points and compare the log, filtered by Only(), with the
 * expected names in order. The log keeps growing within a test, so it is cleared before a second
 * scenario is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using rendertest::RenderTest;

namespace {

// Recorders are created by AddComponent, which is given no log here, so they reach the fixture's
// one through this pointer. Note() uses it unchecked, so it must be set before an event arrives.
std::vector<std::string>* gLog = nullptr;

// Records every pointer event it receives as "<object>:<event>".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void Note(const char* what) { gLog->push_back(gameObject()->name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }
};

class ClickOnly : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { gLog->push_back(gameObject()->name() + ":click"); }
};

// A 200 x 200 overlay canvas: A covers the left 120 px, B (drawn later, on
// top) covers x 80..200.
class UIEventTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        gLog = &log;
        Screen::SetSize(200, 200);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        a = Box("A", 0, 120);
        b = Box("B", 80, 120);
    }
    // The base runs first, so the pointer still refers to the log if an event is recorded while
    // the scene is torn down.
    void TearDown() override {
        RenderTest::TearDown();
        gLog = nullptr;
    }
    // The anchors run along the parent's left edge over its full height and the pivot is on the
    // box's left side, so x is the left edge and w the width. A ends at 120 and B starts at 80,
    // which leaves x 80..120 covered by both.
    GameObject* Box(const char* name, float x, float w, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent : canvas);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {0, 1});
        rt->set_pivot({0, 0.5f});
        rt->set_sizeDelta({w, 0});
        rt->set_anchoredPosition({x, 0});
        go->AddComponent<Image>();
        go->AddComponent<Recorder>();
        return go;
    }
    void Send(PointerPhase phase, float x, float y, int id = 0) {
        EventSystem::Get().Process({id, phase, {x, y}});
    }
    void Tap(float x, float y) {
        Send(PointerPhase::Down, x, y);
        Send(PointerPhase::Up, x, y);
    }
    std::vector<std::string> Only(const std::vector<std::string>& kinds) const {
        std::vector<std::string> out;
        // The colon check matches the kind as a whole: "B:begindrag" also ends in "drag", but the
        // character before that is "n". The size test must come first, as the index subtraction
        // would wrap for an entry no longer than the kind.
        for (auto& e : log)
            for (auto& k : kinds)
                if (e.size() > k.size() && e.compare(e.size() - k.size(), k.size(), k) == 0 &&
                    e[e.size() - k.size() - 1] == ':')
                    out.push_back(e);
        return out;
    }
    std::vector<std::string> log;
    GameObject* canvas = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

using V = std::vector<std::string>;

TEST_F(UIEventTest, TopmostTargetTakesThePress) {
    EXPECT_EQ(EventSystem::Get().RaycastTop({100, 100}), b);
    EXPECT_EQ(EventSystem::Get().RaycastTop({40, 100}), a);
    EXPECT_EQ(EventSystem::Get().RaycastAll({100, 100}), (std::vector<GameObject*>{b, a}));
    Tap(100, 100);
    EXPECT_EQ(Only({"down", "up", "click"}), (V{"B:down", "B:up", "B:click"}));
    log.clear();
    Tap(40, 100);
    EXPECT_EQ(Only({"down", "up", "click"}), (V{"A:down", "A:up", "A:click"}));
}

TEST_F(UIEventTest, UpGoesToThePressedObjectAndClickNeedsTheSameObject) {
    Send(PointerPhase::Down, 40, 100);
    EXPECT_EQ(EventSystem::Get().pressedObject(), a);
    Send(PointerPhase::Up, 150, 100);
    EXPECT_EQ(Only({"down", "up", "click"}), (V{"A:down", "A:up"})) << "released over B: no click";
    log.clear();
    // A small slip (below the drag threshold) still clicks.
    Send(PointerPhase::Down, 40, 100);
    Send(PointerPhase::Up, 42, 101);
    EXPECT_EQ(Only({"click"}), (V{"A:click"}));
}

TEST_F(UIEventTest, TargetsThatDoNotCatchPointersAreSkipped) {
    // want points at a fixture field, not at the object itself; null stands for no hit at all.
    struct Case {
        const char* name;
        std::function<void()> setup;
        GameObject** want;
    };
    CanvasGroup* group = b->AddComponent<CanvasGroup>();
    Case cases[] = {
        {"raycastTarget off", [&] { b->GetComponent<Image>()->raycastTarget = false; }, &a},
        {"group does not block", [&] { group->blocksRaycasts = false; }, &a},
        {"inactive", [&] { b->SetActive(false); }, &a},
        {"nothing there", [&] { a->SetActive(false); b->SetActive(false); }, nullptr},
    };
    for (auto& c : cases) {
        c.setup();
        GameObject* want = c.want ? *c.want : nullptr;
        EXPECT_EQ(EventSystem::Get().RaycastTop({100, 100}), want) << c.name;
        // Undoes the setup, so the next case starts with both boxes active and catching pointers
        // again.
        b->GetComponent<Image>()->raycastTarget = true;
        group->blocksRaycasts = true;
        a->SetActive(true);
        b->SetActive(true);
    }
}

TEST_F(UIEventTest, EventsBubbleToTheFirstHandler) {
    // A child image without handlers passes the events to its parent's handlers.
    auto* child = GameObject::Create("Icon", b);
    auto* rt = child->AddComponent<RectTransform>();
    rt->set_sizeDelta({20, 20});
    child->AddComponent<Image>();
    EXPECT_EQ(EventSystem::Get().RaycastTop(EventSystem::ScreenCenterOf(child).value()), child);
    Vec2 p = EventSystem::ScreenCenterOf(child).value();
    Tap(p.x, p.y);
    EXPECT_EQ(Only({"down", "up", "click"}), (V{"B:down", "B:up", "B:click"}));

    // A click-only handler takes the press when nothing handles down.
    auto* c2 = GameObject::Create("Clickable", canvas);
    c2->AddComponent<RectTransform>()->set_sizeDelta({10, 10});
    c2->AddComponent<Image>();
    c2->AddComponent<ClickOnly>();
    log.clear();
    Tap(100, 100);
    EXPECT_EQ(Only({"down", "up", "click"}), (V{"Clickable:click"}));
}

TEST_F(UIEventTest, DragStartsAfterTheThresholdAndCancelsOtherPresses) {
    Send(PointerPhase::Down, 150, 100);
    Send(PointerPhase::Move, 155, 100);
    EXPECT_TRUE(Only({"begindrag", "drag"}).empty()) << "5 px is below the threshold";
    // At 20 px from the press the threshold is crossed: this one move yields begindrag and the
    // first drag, the next move the second drag. B owns both the press and the drag, so the
    // release still clicks, ahead of enddrag.
    Send(PointerPhase::Move, 170, 100);
    Send(PointerPhase::Move, 175, 100);
    Send(PointerPhase::Up, 175, 100);
    EXPECT_EQ(Only({"down", "up", "click", "begindrag", "drag", "enddrag"}),
              (V{"B:down", "B:begindrag", "B:drag", "B:drag", "B:up", "B:click", "B:enddrag"}));

    // A drag taken by a parent (a scroll view) ends the child's press: no click.
    log.clear();
    auto* button = GameObject::Create("Button", b);
    button->AddComponent<RectTransform>()->set_sizeDelta({40, 40});
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Vec2 p = EventSystem::ScreenCenterOf(button).value();
    Send(PointerPhase::Down, p.x, p.y);
    Send(PointerPhase::Move, p.x, p.y + 15);
    // Releases at the point of the press, back over the button, so the missing click comes from
    // the drag that B took and not from where the pointer ended.
    Send(PointerPhase::Up, p.x, p.y);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Only({"begindrag", "enddrag"}), (V{"B:begindrag", "B:enddrag"}));
}

TEST_F(UIEventTest, EnterAndExitFollowThePointer) {
    Send(PointerPhase::Move, 40, 100);
    // x 100 is still within A, but B lies on top, so A gets exit and B gets enter. The move to y
    // 120 stays on B and adds nothing, and x 300 is off the 200 px screen, so B gets exit.
    Send(PointerPhase::Move, 100, 100);
    Send(PointerPhase::Move, 100, 120);
    Send(PointerPhase::Move, 300, 100);
    EXPECT_EQ(Only({"enter", "exit"}), (V{"A:enter", "A:exit", "B:enter", "B:exit"}));
}

TEST_F(UIEventTest, ButtonClicksOnlyWhenInteractable) {
    auto* go = GameObject::Create("Play", canvas);
    go->AddComponent<RectTransform>()->set_sizeDelta({50, 50});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(100, 100);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Tap(100, 100);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap(100, 100);
    EXPECT_EQ(clicks, 1) << "a group above switches it off";
}

TEST_F(UIEventTest, InputFeedReachesTheUi) {
    Input::Reset();
    ASSERT_TRUE(EventSystem::Get().installed());
    // Goes through Input instead of Process(). The log is read with no frame advanced in between,
    // so the events have to be delivered during these two calls.
    Input::PointerDown({40, 100});
    Input::PointerUp({40, 100});
    EXPECT_EQ(Only({"down", "up", "click"}), (V{"A:down", "A:up", "A:click"}));
    Input::Reset();
}

TEST_F(UIEventTest, SeparatePointersKeepSeparatePresses) {
    Send(PointerPhase::Down, 40, 100, 0);
    // The second press starts while the first is still held; with one shared press, B would take
    // A's place as the pressed object. Clicks follow the order of the releases, so B comes first.
    Send(PointerPhase::Down, 150, 100, 1);
    Send(PointerPhase::Up, 150, 100, 1);
    Send(PointerPhase::Up, 40, 100, 0);
    EXPECT_EQ(Only({"click"}), (V{"B:click", "A:click"}));
}

}  // namespace
