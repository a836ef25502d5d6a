/*
 * Drives popups, a modal controller, alert boxes and the loading picture through simulated frames
 * and checks what remains alive after each step. Show only makes a request: the popup, its holder
 * and the dark panel appear on the next frame, so the tests step the engine before they look. Open
 * popups share one holder and one panel, which go when the last popup closes. A popup without an
 * animator closes at once, while one with an animator needs time to pass. The alert tests work on
 * the shared manager, whose alert reference is cleared before each of them.
 */
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "uikit/popup/PopViewController.h"
#include "uikit/anim/ActionImage.h"
#include "uikit/popup/UIViewLoading.h"
#include "uikit/popup/UIViewAlert.h"
#include "uikit/popup/UIViewPop.h"
#include "uikit/popup/ViewAlertManager.h"

using engine::Engine;
using engine::GameObject;

namespace {

const char* kPopup = ViewAlertManager::kPath;

class PopupTest : public uikittest::KitTest {
protected:
    // Opens a popup and runs the frame in which it appears; `closes` counts
    // its close actions.
    UIViewPop* Open(int* closes = nullptr, bool animated = false) {
        // The open callback writes to this local by reference, so it has to run before Open
        // returns. The Step below makes that happen; if no popup opens, the result is null.
        UIViewPop* shown = nullptr;
        manager->Show<UIViewPop>(
            kPopup,
            [&](UIViewPop* p) {
                shown = p;
                // Setting the animator is what turns the immediate close into a delayed one, so it
                // is done before a test can call Close.
                if (animated) p->animator = p->gameObject()->AddComponent<engine::Animator>();
            },
            [closes](UIViewPop*) {
                // The pointer is captured by value because this runs long after Open has returned;
                // the caller's counter must live until the popup closes.
                if (closes) ++*closes;
            });
        Engine::Get().Step(1.0f / 60);
        return shown;
    }
    GameObject* Holder() const { return manager->objContent.get(); }
    // Counting by name rather than reading the manager's `panel` also finds a panel that the
    // manager no longer points to.
    int LivePanels() const { return CountNamed("Panel"); }
};

TEST_F(PopupTest, ShownPopupAppearsTheNextFrameOverOnePanel) {
    UIViewPop* got = nullptr;
    manager->Show<UIViewPop>(kPopup, [&](UIViewPop* p) { got = p; }, nullptr);
    // Nothing is created inside Show itself, not even the holder.
    EXPECT_EQ(Holder(), nullptr);
    Engine::Get().Step(1.0f / 60);
    ASSERT_NE(got, nullptr);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(got->gameObject()->parent(), Holder());
    EXPECT_EQ(LivePanels(), 1);
    // The panel lies below the holder, and fades from 0.5 towards 0.86.
    GameObject* panel = manager->panel.get();
    EXPECT_LT(panel->GetSiblingIndex(), Holder()->GetSiblingIndex());
    Engine::Get().Advance(0.1, 1.0 / 60);
    float a = panel->GetComponent<engine::Image>()->color.a;
    // The bounds rule out both a fade that has not begun, at 0.5, and one that jumped straight to
    // its end.
    EXPECT_GT(a, 0.6f);
    EXPECT_LT(a, 0.86f);
}

TEST_F(PopupTest, ClosingTheUpperOfTwoKeepsTheLowerAndThePanel) {
    int closesA = 0, closesB = 0;
    UIViewPop* a = Open(&closesA);
    UIViewPop* b = Open(&closesB);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(LivePanels(), 1);
    EXPECT_EQ(b->gameObject()->parent(), Holder());
    b->Close();
    // No frame is stepped after Close: without an animator the callback and the removal happen
    // inside the call.
    EXPECT_EQ(closesB, 1);
    EXPECT_EQ(closesA, 0);
    EXPECT_TRUE(a->alive());
    EXPECT_NE(Holder(), nullptr);
    EXPECT_EQ(manager->currentPanels.size(), 1u);
    a->Close();
    EXPECT_EQ(closesA, 1);
    // The holder goes with the last popup, in the same call, and not with the first one closed.
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_TRUE(manager->currentPopups.empty());
}

TEST_F(PopupTest, ClosingTheLowerFirstTakesItsOwnEntryAndASecondCloseDoesNothing) {
    int closesA = 0, closesB = 0;
    UIViewPop* a = Open(&closesA);
    UIViewPop* b = Open(&closesB);
    // The lower popup is the older entry. Removing simply the newest entry would drop b here, and
    // the checks on entry 0 and on b would fail.
    a->Close();
    a->Close();
    EXPECT_EQ(closesA, 1);
    EXPECT_EQ(closesB, 0);
    ASSERT_EQ(manager->currentPopups.size(), 1u);
    EXPECT_EQ(manager->currentPopups[0].obj.get(), b->gameObject());
    EXPECT_TRUE(b->alive());
    EXPECT_EQ(LivePanels(), 1);
}

TEST_F(PopupTest, AnimatedCloseWaitsHalfASecond) {
    // A Ref is used because the popup is destroyed during the test: it then tests false, where a
    // raw pointer would dangle.
    engine::Ref<UIViewPop> a = Open(nullptr, true);
    a->Close();
    // The two advances lie on either side of the half second: 0.4 s is too early, 0.6 s in total
    // is past it.
    Engine::Get().Advance(0.4, 1.0 / 60);
    EXPECT_TRUE(a);
    Engine::Get().Advance(0.2, 1.0 / 60);
    EXPECT_FALSE(a);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_EQ(LivePanels(), 0);
}

// Mended: a popup that opens while the last one is still closing gets a dark
// panel of its own, drawn below the holder.
TEST_F(PopupTest, PopupOpenedWhileTheLastClosesStillGetsAPanel) {
    engine::Ref<UIViewPop> a = Open(nullptr, true);
    a->Close();
    engine::Ref<UIViewPop> b = Open();
    ASSERT_TRUE(b);
    // Long enough for a's half-second close to end while b stays open, and for b's panel to fade
    // from 0.5 to beyond 0.8.
    Engine::Get().Advance(0.7, 1.0 / 60);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(LivePanels(), 1);
    GameObject* panel = manager->panel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->GetSiblingIndex(), Holder()->GetSiblingIndex());
    EXPECT_GT(panel->GetComponent<engine::Image>()->color.a, 0.8f);
}

TEST_F(PopupTest, MissingTemplateLeavesNothingBehind) {
    bool opened = false;
    // The open callback must not run without a popup to hand over, and the holder and panel must
    // not stay behind for a popup that never came.
    manager->Show<UIViewPop>("Prefab/NoSuchPopup", [&](UIViewPop*) { opened = true; }, nullptr);
    Engine::Get().Advance(0.1, 1.0 / 60);
    EXPECT_FALSE(opened);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_EQ(LivePanels(), 0);
}

TEST_F(PopupTest, CloseAllLetsTheNextPopupStartAFreshSeries) {
    Open();
    manager->OnCloseAll();
    // The holder is gone as soon as the call returns, while the panel is counted only after a
    // frame has run.
    EXPECT_EQ(Holder(), nullptr);
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(LivePanels(), 0);
    Open();
    EXPECT_NE(Holder(), nullptr);
    EXPECT_EQ(LivePanels(), 1);
}

// Whether the root still exists can only be seen during the callback, so the answer is stored
// there; after Close the root is gone in any case.
struct Delegate : IPopViewControllerDelegate {
    void OnPopViewControllerDidClose(PopViewController* c) override { rootAlive = c->objController.get() != nullptr; }
    bool rootAlive = false;
};

TEST_F(PopupTest, ModalControllerWithoutRootGoesOnTheCanvasAndTellsBeforeItGoes) {
    PopViewController modal;
    Delegate d;
    // With a null root the main canvas becomes the parent. The delegate is passed by address and
    // is used again in Close, so it must still exist then.
    modal.Show(nullptr, &d);
    ASSERT_NE(modal.objController.get(), nullptr);
    EXPECT_EQ(modal.objController->parent(), canvas);
    modal.Close();
    EXPECT_TRUE(d.rootAlive);
    EXPECT_EQ(modal.objController.get(), nullptr);
}

class AlertTest : public uikittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The manager returned by main() is shared between tests, so an alert from an earlier one
        // must not be taken for the current one.
        ViewAlertManager::main().ui = nullptr;
    }
    // Lists alerts in sibling order, which is the order they were opened in. A missing holder
    // gives an empty list, and children no longer alive are skipped.
    std::vector<UIViewAlert*> Alerts() const {
        std::vector<UIViewAlert*> out;
        if (GameObject* h = manager->objContent.get())
            for (GameObject* c : h->children())
                if (auto* a = c->GetComponent<UIViewAlert>(); a && c->alive()) out.push_back(a);
        return out;
    }
    // Requires a Text on the button or below it, as the result is used directly.
    static std::string Caption(engine::Button* b) { return b->gameObject()->GetComponentInChildren<engine::Text>(true)->text; }
};

TEST_F(AlertTest, YesAloneReportsYesAndTheBoxIsASquare) {
    std::vector<std::pair<std::string, bool>> answers;
    // The false hides the No button even though a caption for it is passed.
    ViewAlertManager::main().ShowFull("Title", "Message", "OK", "No", false, "STR_KEYNAME_VIEWALERT_NOAD",
                                      [&](UIViewAlert* a, bool yes) { answers.emplace_back(a->keyName, yes); });
    Engine::Get().Step(1.0f / 60);
    auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u);
    UIViewAlert* a = alerts[0];
    EXPECT_EQ(a->textTitle->text, "Title");
    EXPECT_EQ(a->textMsg->text, "Message");
    EXPECT_EQ(Caption(a->btnYes.get()), "OK");
    EXPECT_FALSE(a->btnNo->gameObject()->activeSelf());
    // A function, not a value, because the position is read anew after each ShowBtnNo; that of No
    // is read once.
    auto yesX = [&] { return engine::RectTransform::Of(a->btnYes->gameObject())->anchoredPosition().x; };
    const float noX = engine::RectTransform::Of(a->btnNo->gameObject())->anchoredPosition().x;
    EXPECT_FLOAT_EQ(yesX(), 0.0f) << "a lone Yes stands in the middle";
    a->ShowBtnNo(true);
    // Yes and No stand mirrored about x = 0, so the place of Yes is the negated x of No.
    EXPECT_FLOAT_EQ(yesX(), -noX) << "beside No it goes back to its own place";
    a->ShowBtnNo(false);
    EXPECT_FLOAT_EQ(yesX(), 0.0f);
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(SizeOf(a->objContent.get()), (engine::Vec2{576, 576}));  // 0.8 x 720
    a->OnClickBtnYes();
    a->OnClickBtnYes();  // already closing
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (std::pair<std::string, bool>{"STR_KEYNAME_VIEWALERT_NOAD", true}));
}

// Title, message and captions belong to each request, but key name and callback are shared and
// read when the alerts open a frame later. By then the second request has replaced the first
// one's, so both alerts carry "second" and answer to the second callback.
TEST_F(AlertTest, TwoRequestsInOneFrameGiveTwoAlertsWithTheSecondKeyName) {
    std::vector<std::string> first, second;
    auto& m = ViewAlertManager::main();
    m.ShowFull("T1", "M1", "Y1", "N1", false, "first", [&](UIViewAlert* a, bool) { first.push_back(a->keyName); });
    m.ShowFull("T2", "M2", "Y2", "N2", true, "second", [&](UIViewAlert* a, bool) { second.push_back(a->keyName); });
    Engine::Get().Step(1.0f / 60);
    auto alerts = Alerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0]->textTitle->text, "T1");
    EXPECT_EQ(alerts[1]->textTitle->text, "T2");
    for (UIViewAlert* a : alerts) {
        EXPECT_EQ(a->keyName, "second");
        EXPECT_TRUE(a->btnNo->gameObject()->activeSelf());
    }
    alerts[0]->OnClickBtnNo();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<std::string>{"second"}));
    // The manager points to the alert opened last, and closing the earlier one leaves that
    // reference alone.
    EXPECT_EQ(m.ui.get(), alerts[1]);
}

TEST_F(AlertTest, HideWithoutAlertDoesNothing) {
    ViewAlertManager::main().Hide();
    Engine::Get().Step(1.0f / 60);
    EXPECT_EQ(manager->objContent.get(), nullptr);
}

}  // namespace

namespace {

class LoadingTest : public uikittest::KitTest {};

TEST_F(LoadingTest, SixtyEightFramesGoRoundEveryThreeSeconds) {
    GameObject* go = Element("Loading", canvas, {96, 96});
    GameObject* pic = Element("Pic", go, {96, 96});
    auto* raw = pic->AddComponent<engine::RawImage>();
    auto* loading = go->AddComponent<UIViewLoading>();
    // The picture has to be assigned before the first frame, since that frame sets up the
    // animation that is read below.
    loading->imageLoading = raw;
    Engine::Get().Step(1.0f / 60);
    ActionImage* action = loading->acImage.get();
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->listPic.size(), 68u);
    EXPECT_EQ(action->listPic[67], "UI/UIKit/UIViewLoading/loading_animate67");
    EXPECT_FLOAT_EQ(action->duration, 3);
    EXPECT_TRUE(action->isLoop);
    Engine::Get().Advance(0.2, 1.0 / 60);
    const engine::Texture* early = raw->texture.get();
    ASSERT_NE(early, nullptr);
    // Three seconds over 68 pictures is about 0.044 s each, so 1.5 s moves on by some 34 pictures,
    // half a round, and cannot land on the early one again.
    Engine::Get().Advance(1.5, 1.0 / 60);
    EXPECT_NE(raw->texture.get(), early);
    loading->Show(false);
    EXPECT_FALSE(pic->activeSelf());
}

}  // namespace
