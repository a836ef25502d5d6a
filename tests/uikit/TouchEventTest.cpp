// Touch components: down, up, click and long press by press duration on the
// injectable clock, the release filter, and dragging through the pointer
// routing.
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "UikitTestSupport.h"
#include "uikit/widget/UIEventDrag.h"
#include "uikit/widget/UIScrollViewTouchEvent.h"
#include "uikit/widget/UITouchEvent.h"

using engine::Engine;
using engine::GameObject;
using uikittest::UikitTest;

namespace {

class TouchEventTest : public UikitTest {
protected:
    void TearDown() override {
        // The virtual clock is global, so a frozen time would otherwise leak into the tests that
        // follow.
        engine::Clock::UseSystem();
        UikitTest::TearDown();
    }
    // A start time in milliseconds, too large for 32 bits. Only the difference from it matters in
    // the checks.
    static constexpr int64_t kT0 = 1'800'000'000'000;
    std::vector<int> statuses;
    UITouchEvent* Touch(bool longPress) {
        auto* t = GameObject::Create("Touch")->AddComponent<UITouchEvent>();
        t->enableLongPress = longPress;
        // Every component made here reports into the same `statuses`, so a test with several cases
        // must clear it between them.
        t->callBackTouch = [this](UITouchEvent*, engine::PointerEventData&, int s) { statuses.push_back(s); };
        return t;
    }
};

constexpr int D = UITouchEvent::STATUS_TOUCH_DOWN, U = UITouchEvent::STATUS_TOUCH_UP,
              C = UITouchEvent::STATUS_Click, L = UITouchEvent::STATUS_LongPress;

}  // namespace

// A long press takes strictly more than 2000 ms: at 2000 the release is still Up and then Click,
// at 2001 LongPress replaces both. With long press disabled, even 5000 ms is a click.
TEST_F(TouchEventTest, PressDurationDecidesBetweenClickAndLongPress) {
    struct Case {
        int64_t heldMs;
        bool longPress;
        std::vector<int> want;
    };
    for (const Case& c : {Case{2001, true, {D, L}}, Case{2000, true, {D, U, C}}, Case{100, true, {D, U, C}},
                          Case{5000, false, {D, U, C}}}) {
        SCOPED_TRACE(c.heldMs);
        statuses.clear();
        UITouchEvent* t = Touch(c.longPress);
        engine::PointerEventData e;
        // Press and release are stamped from the clock, so no real waiting is needed and the limit
        // can be hit to the millisecond.
        engine::Clock::SetVirtual(kT0, 0);
        t->OnPointerDown(e);
        engine::Clock::SetVirtual(kT0 + c.heldMs, 0);
        t->OnPointerUp(e);
        EXPECT_EQ(statuses, c.want);
        // Two expected statuses mean the long press case, after which tickPress is back at 0.
        // After a click it keeps the held time, for example 2000.
        EXPECT_EQ(t->tickPress, c.want.size() == 2 ? 0 : c.heldMs);
    }
}

TEST_F(TouchEventTest, ReleasesCloserThanTheMinimumAreDropped) {
    UITouchEvent* t = Touch(false);
    t->timeTouchMin = 0.5f;
    engine::PointerEventData e;
    // The gaps are engine time, so the releases fall at 0, 0.3 and 0.9 s. The filter drops Up and
    // Click of the second but not its Down, which leaves two Downs in a row. A dropped release
    // still restarts the wait: the third is measured from 0.3, not from 0.
    for (double gap : {0.0, 0.3, 0.6}) {
        Engine::Get().Advance(gap, 0.1);
        t->OnPointerDown(e);
        t->OnPointerUp(e);
    }
    // The second release came 0.3 s after the first; the third 0.6 s after it.
    EXPECT_EQ(statuses, (std::vector<int>{D, U, C, D, D, U, C}));
}

TEST_F(TouchEventTest, WithoutACallbackNothingIsRecorded) {
    auto* t = GameObject::Create("Touch")->AddComponent<UITouchEvent>();
    engine::PointerEventData e;
    t->OnPointerDown(e);
    // Without a listener the press is not even begun, so no half-finished state waits for a
    // callback set later.
    EXPECT_FALSE(t->isTouchDown);
    EXPECT_EQ(t->tickPress, 0);
}

TEST_F(TouchEventTest, DragMovesTheObjectWithThePointerThroughTheRouting) {
    GameObject* canvas = GameObject::Create("Canvas");
    engine::RectTransform::Of(canvas);
    canvas->AddComponent<engine::Canvas>();
    GameObject* box = Element("Box", canvas, {200, 200}, {0, 0});
    box->AddComponent<engine::Image>();
    auto* drag = box->AddComponent<UIEventDrag>();
    std::vector<int> seen;
    drag->callBackDrag = [&](UITouchEvent*, engine::PointerEventData&, int s) { seen.push_back(s); };
    // A scroll notifier elsewhere is not told about this drag.
    int scrollTold = 0;
    Element("Other", canvas, {10, 10}, {400, 400})->AddComponent<UIScrollViewTouchEvent>()->callbackTouch =
        [&](engine::PointerEventData&, int) { ++scrollTold; };
    Engine::Get().Step(0.02f);
    // Half of 1080 x 1920, the middle of the box. The box reaches 100 units to each side, and the
    // other element at 400, 400 stays clear of the pointer's path.
    engine::Vec2 centre{540, 960};
    engine::Input::PointerDown(centre);
    Engine::Get().Step(0.02f);
    engine::Input::PointerMove(centre + engine::Vec2{50, 0});
    Engine::Get().Step(0.02f);
    // Both moves are offsets from the centre, not from each other, so the box ends at 100, -40 and
    // not at 150, -40.
    engine::Input::PointerMove(centre + engine::Vec2{100, -40});
    Engine::Get().Step(0.02f);
    engine::Input::PointerUp(centre + engine::Vec2{100, -40});
    Engine::Get().Step(0.02f);
    // front() and back() on an empty vector are undefined, so the test stops here if no event
    // arrived.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), D);
    EXPECT_EQ(seen.back(), U);
    // The canvas is 1080 x 1920 on a 1080 x 1920 screen: one pixel one unit.
    EXPECT_NEAR(box->localPosition().x, 100, 1e-3);
    EXPECT_NEAR(box->localPosition().y, -40, 1e-3);
    EXPECT_EQ(scrollTold, 0);
}
