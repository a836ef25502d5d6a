/*
 * Checks the timing and the state changes of the kit's buttons and views, and how the safe-area
 * panel follows the screen. Time moves only when a test steps the engine in 0.05 s frames, so each
 * wait can be placed to the frame. An accepted click reports its start, holds the button and
 * usually a gate shared by the kit buttons, and reports completion when its wait ends. Many tests
 * therefore look at three things together: the start and completion lists, the button's own state
 * and the gate. Views follow a similar path, with a delay before the start report and a change of
 * visibility at the end.
 */
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "engine/core/Time.h"
#include "tilegame/meta/SafeArea.h"
#include "tilegame/play/SoundManager.h"

using namespace engine;
using namespace metatest;

namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class MetaKitTest : public MetaTest {};

// ---------------------------------------------------------------- button timing

TEST_F(MetaKitTest, ClickReportsStartAtOnceAndCompletedWhenItsAnimationHasPlayed) {
    KTUIButton* b = MakeButton("A", 0.3f);
    Frames(1);
    bool usableInHandler = false;
    // Samples the state from inside the handler, because afterwards one could not tell whether the
    // release came before or after the handlers ran.
    b->OnPointerClickCallBack_Completed.AddListener(
        [&] { usableInHandler = SettingKTUIButton::isClickAvaiable() && b->Interactable(); });

    Click(b);
    EXPECT_EQ(Count(starts, "A"), 1);
    EXPECT_FALSE(b->Interactable());
    EXPECT_FALSE(SettingKTUIButton::isClickAvaiable());
    // The 0.3 s wait is six frames. After five the click must still be held, and the sixth
    // completes it.
    Frames(5);  // 0.25 s
    EXPECT_EQ(Count(completes, "A"), 0);
    EXPECT_FALSE(SettingKTUIButton::isClickAvaiable());
    Frames(1);  // 0.30 s
    EXPECT_EQ(Count(completes, "A"), 1);
    EXPECT_TRUE(usableInHandler) << "button and gate are usable again before the completed handlers run";
    EXPECT_TRUE(b->Interactable());
    Frames(10);
    EXPECT_EQ(Count(completes, "A"), 1);
}

// Two separate locks are at work: the button's own, lifted by AllowMultipleClicks, and the shared
// gate, closed by BlockAllButtonClicks. The four rows cover each combination.
TEST_F(MetaKitTest, TapsDuringTheClickAnimationFollowTheButtonsSwitches) {
    struct Case {
        bool allowMultiple, blockAll;
        int sameAccepted, otherAccepted;  // starts of a second tap within the 0.3 s
    };
    const Case cases[] = {
        {false, true, 0, 0},   // the defaults: both dropped
        {false, false, 0, 1},  // only the button itself is locked
        {true, false, 1, 1},   // nothing is locked
        {true, true, 0, 0},    // the gate holds every kit button, itself too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "allowMultiple " << c.allowMultiple << " blockAll " << c.blockAll);
        starts.clear();
        completes.clear();
        KTUIButton* a = MakeButton("A", 0.3f);
        KTUIButton* other = MakeButton("B", 0.3f);
        a->AllowMultipleClicks = c.allowMultiple;
        a->BlockAllButtonClicks = c.blockAll;
        Frames(1);
        Click(a);
        Frames(2);
        // Both taps come 0.10 s into the first click's 0.3 s, well inside its hold.
        Click(a);
        Click(other);
        EXPECT_EQ(Count(starts, "A"), 1 + c.sameAccepted);
        EXPECT_EQ(Count(starts, "B"), c.otherAccepted);
        // Long enough for an accepted second tap to finish too. With multiple clicks allowed, each
        // start needs its own completion, so A completes twice.
        Run(0.5);
        EXPECT_EQ(Count(completes, "A"), 1 + c.sameAccepted);
        EXPECT_TRUE(SettingKTUIButton::isClickAvaiable());
        // The next row makes new buttons with the same names, so the old pair is removed and given
        // a frame to go.
        Engine::Get().Destroy(a->gameObject());
        Engine::Get().Destroy(other->gameObject());
        Frames(1);
    }
}

TEST_F(MetaKitTest, ClicksAreDroppedWithoutUseOnPointerClickOrWhileNotInteractable) {
    KTUIButton* b = MakeButton("A", 0.3f);
    Frames(1);
    // Each of the three taps is blocked by one cause only: the switch, the button's own state,
    // then a canvas group on the same object. The earlier cause is lifted before the next is
    // tried.
    b->UseOnPointerClick = false;
    Click(b);
    b->UseOnPointerClick = true;
    b->SetInteractable(false);
    Click(b);
    b->SetInteractable(true);
    auto* group = b->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click(b);
    Run(0.5);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(completes.empty());
    // A dropped click must not have closed the gate, since no completion would follow to open it.
    EXPECT_TRUE(SettingKTUIButton::isClickAvaiable());
}

// A button the game switches off is drawn grey (its grey picture, the grey
// twin of a kit face, or its own picture tinted), and as before once switched
// on; the short hold of its own click is not drawn so. Switched off during
// that hold (as a handler of the click may do), it stays off after the hold.
TEST_F(MetaKitTest, ASwitchedOffButtonLooksGreyButItsOwnClickHoldDoesNot) {
    const Color green = Color::Bytes(0x5C, 0xC9, 0x5C);
    // The tint multiplies each colour channel and leaves alpha alone, so a fade does not get mixed
    // up with the grey look.
    const Color tinted{green.r * KTUIButton::kDisabledTint.r, green.g * KTUIButton::kDisabledTint.g,
                       green.b * KTUIButton::kDisabledTint.b, 1};
    struct Case {
        const char* name;
        const char* ownPath;  // resource path of the button's face
        bool greyPicture;     // disabledSprite set
        const char* greyPath;  // path of the face shown switched off; null: tinted
    };
    // The rows follow the choice of grey look: an assigned grey picture, else the grey twin found
    // through a kit face's path, else the button's own picture tinted.
    const Case cases[] = {
        {"own grey picture", "", true, "Mine/Grey"},
        {"kit face", "UI/RoundButtonOrange", false, "UI/RoundButtonGrey"},
        {"other picture", "Mine/Face", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto own = Sprite::Create(std::make_shared<Texture>(4, 4));
        own->resourcePath = c.ownPath;
        KTUIButton* b = MakeButton("B", 0.3f);
        auto* img = b->gameObject()->GetComponent<Image>();
        img->sprite = own;
        img->color = green;
        if (c.greyPicture) {
            b->disabledSprite = Sprite::Create(std::make_shared<Texture>(8, 4));
            b->disabledSprite->resourcePath = c.greyPath;
        }
        // The look is read from the image as well as from the button's flag, so the two cannot
        // drift apart unnoticed.
        const auto looksOwn = [&] { return img->sprite == own && img->color == green && !b->looksDisabled(); };
        // With a grey picture the colour must stay as it was; the tint is used only when there is
        // no such picture, and then the sprite stays.
        const auto looksGrey = [&] {
            if (!b->looksDisabled()) return false;
            if (!c.greyPath) return img->sprite == own && img->color == tinted;
            return img->sprite && img->sprite->resourcePath == c.greyPath && img->color == green;
        };
        Frames(1);
        Click(b);
        // The click's hold also makes the button non-interactable, so that state alone cannot
        // decide the grey look.
        EXPECT_FALSE(b->Interactable());
        EXPECT_TRUE(looksOwn()) << "during the click's own hold";
        Run(0.5);
        b->SetInteractable(false);
        EXPECT_TRUE(looksGrey());
        // Switching off twice must not save the grey look as the button's own. In the tinted row,
        // a second save would bring back the tinted colour instead of green.
        b->SetInteractable(false);
        b->SetInteractable(true);
        EXPECT_TRUE(looksOwn());

        img->color.a = 0.5f;  // a fade running meanwhile keeps its alpha
        b->SetInteractable(false);
        // Alpha changes from 0.5 to 0.25 while the button is off. Switching on restores the red,
        // green and blue values but keeps 0.25, or a running fade would jump back.
        img->color.a = 0.25f;
        b->SetInteractable(true);
        EXPECT_EQ(img->color, (Color{green.r, green.g, green.b, 0.25f}));
        img->color = green;

        Click(b);
        // Falls inside the hold. The end of the hold normally makes the button usable again, and
        // this call has to cancel that.
        b->SetInteractable(false);
        Run(0.5);
        EXPECT_FALSE(b->Interactable()) << "the hold's end does not switch it back on";
        EXPECT_TRUE(looksGrey());
        Engine::Get().Destroy(b->gameObject());
        Frames(1);
    }
}

TEST_F(MetaKitTest, EveryAcceptedClickSoundsAndADroppedOneDoesNot) {
    ConfigTile::isSound = true;
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    KTUIButton* a = MakeButton("A", 0.3f);
    KTUIButton* b = MakeButton("B", 0.3f);
    Frames(1);
    Click(a);
    // Here a's own lock and the gate are both closed, while the tap on b meets only the gate.
    // Neither may add to the sound count.
    Click(a);  // dropped: the button is locked
    Click(b);  // dropped: the gate is closed
    EXPECT_EQ(sound->Count("PlaySound_Click"), 1);
    // Seven frames, one more than the 0.3 s hold, so b's tap now finds the gate open.
    Run(0.35);
    Click(b);
    EXPECT_EQ(sound->Count("PlaySound_Click"), 2);
}

TEST_F(MetaKitTest, AnAnimatorButtonCompletesAfterAZeroWait) {
    // The 0.3 s in the animation data does not count for this kind: its total duration is 0. The
    // wait still ends in the next frame and not inside the click.
    KTUIButton* b = MakeButton("A", 0.3f, KTUIButtonAnimationType::Animator);
    Frames(1);
    EXPECT_FLOAT_EQ(b->OnPointerClick_KTUIButtonBehavior.GetTotalDuration(), 0);
    Click(b);
    EXPECT_EQ(Count(starts, "A"), 1);
    EXPECT_EQ(Count(completes, "A"), 0) << "a wait lasts into a later frame";
    Frames(1);
    EXPECT_EQ(Count(completes, "A"), 1);
    EXPECT_TRUE(b->Interactable());
    EXPECT_TRUE(SettingKTUIButton::isClickAvaiable());
}

TEST_F(MetaKitTest, TheTimeScaleHoldsScaledWaitsOnly) {
    struct Case {
        bool realTime;
        bool completesWhilePaused;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.realTime ? "real time" : "scaled time");
        completes.clear();
        // Set before the button is made, so that its click uses this clock from the start.
        uianim::UIAnimSettings::ignoreTimeScale = c.realTime;
        KTUIButton* b = MakeButton("A", 0.3f);
        Frames(1);
        Engine::Get().SetTimeScale(0);
        Click(b);
        // Real time passes but scaled time stands still. The real-time click finishes; the scaled
        // one has not moved, so the button and the gate stay held.
        Run(1.0);
        EXPECT_EQ(Count(completes, "A"), c.completesWhilePaused ? 1 : 0);
        EXPECT_EQ(SettingKTUIButton::isClickAvaiable(), c.completesWhilePaused);
        EXPECT_EQ(b->Interactable(), c.completesWhilePaused);
        Engine::Get().SetTimeScale(1);
        // With time running again the scaled click needs its full 0.3 s. The real-time click has
        // already completed and must not report a second time.
        Run(0.35);
        EXPECT_EQ(Count(completes, "A"), 1);
        EXPECT_TRUE(SettingKTUIButton::isClickAvaiable());
        EXPECT_TRUE(b->Interactable());
        Engine::Get().Destroy(b->gameObject());
        Frames(1);
    }
}

// ---------------------------------------------------------------- the gate never stays closed

TEST_F(MetaKitTest, TheGateReopensWhenTheButtonHoldingItGoesBeforeItsWaitEnds) {
    Engine::Get().RegisterScene("Other", -1, [] { GameObject::Create("Other"); });
    enum class Way { Destroy, Deactivate, DisableComponent, ParentDeactivated, SceneUnload };
    struct Case {
        Way way;
        const char* name;
    };
    const Case cases[] = {{Way::Destroy, "destroyed"},
                          {Way::Deactivate, "deactivated"},
                          {Way::DisableComponent, "component disabled"},
                          {Way::ParentDeactivated, "parent deactivated"},
                          {Way::SceneUnload, "scene unloaded"}};
    // Scaled time and a paused game: without the mend nothing would ever open it.
    uianim::UIAnimSettings::ignoreTimeScale = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading a scene drops the objects of the previous round, including the fixture's canvas.
        // The canvas pointer is therefore replaced before MakeButton uses it as the parent.
        Engine::Get().LoadSceneNow("Other");
        canvas = GameObject::Create("Canvas");
        RectTransform::Of(canvas);
        canvas->AddComponent<Canvas>();
        starts.clear();
        completes.clear();
        // A 5 s click cannot end by itself in the single frame stepped below, so an open gate can
        // only come from the button's going.
        KTUIButton* a = MakeButton("A", 5.0f);
        Frames(1);
        Engine::Get().SetTimeScale(0);
        Click(a);
        ASSERT_FALSE(SettingKTUIButton::isClickAvaiable());
        // Five ways to lose the button. Destroying it directly and loading a scene take effect by
        // the end of the next frame, so the check follows one.
        switch (c.way) {
            case Way::Destroy: Engine::Get().Destroy(a->gameObject()); break;
            case Way::Deactivate: a->gameObject()->SetActive(false); break;
            case Way::DisableComponent: a->set_enabled(false); break;
            case Way::ParentDeactivated: canvas->SetActive(false); break;
            case Way::SceneUnload: Engine::Get().LoadScene("Other"); break;
        }
        Frames(1);
        EXPECT_TRUE(SettingKTUIButton::isClickAvaiable());
        // Counts the holds as well: the gate must have let go of this button's hold, and not just
        // read as open.
        EXPECT_EQ(SettingKTUIButton::holdCount(), 0);
        // Another kit button takes clicks again at once.
        canvas = GameObject::Create("Canvas2");
        // The old canvas may be inactive or unloaded by now, so the second button gets a new one.
        RectTransform::Of(canvas);
        canvas->AddComponent<Canvas>();
        KTUIButton* b = MakeButton("B", 0.3f);
        Frames(1);
        Click(b);
        EXPECT_EQ(Count(starts, "B"), 1);
        Engine::Get().SetTimeScale(1);
        // B's click is still running here. Clearing its hold lets the next round start with an
        // open gate.
        SettingKTUIButton::Reset();
    }
}

TEST_F(MetaKitTest, ADeactivatedButtonIsInteractableAndAtItsStartValuesWhenItComesBack) {
    KTUIButton* a = MakeButton("A", 1.0f);
    Frames(1);
    Click(a);
    // 0.2 s into a 1 s punch, so the scale is away from its start value when the button is
    // deactivated.
    Frames(4);
    EXPECT_NE(a->gameObject()->localScale().x, 1.0f) << "the punch is playing";
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(a->Interactable());
    // The button's own hold must be ended on deactivation, since the wait that would have ended it
    // is cut off too.
    EXPECT_FALSE(a->selfDisablePending());
    a->gameObject()->SetActive(true);
    // An exact comparison: the stored start value is put back, not approached by an animation.
    EXPECT_EQ(a->gameObject()->localScale().x, 1.0f);
    Run(1.5);
    EXPECT_EQ(Count(completes, "A"), 0) << "the cut-off click never completes";
    // The cut-off click must leave no lock behind, so this tap is accepted as a second start.
    Click(a);
    EXPECT_EQ(Count(starts, "A"), 2);
}

TEST_F(MetaKitTest, AStartHandlerThatDestroysTheButtonLeavesNothingBehind) {
    KTUIButton* a = MakeButton("A", 0.3f);
    Frames(1);
    // The button goes while its own click is still being handled, so the rest of the click has to
    // cope with that and must not leave the gate closed.
    a->OnPointerClickCallBack_Start.AddListener([a] { Engine::Get().Destroy(a->gameObject()); });
    Click(a);
    EXPECT_TRUE(SettingKTUIButton::isClickAvaiable());
    Run(0.5);
    EXPECT_TRUE(completes.empty());
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MetaKitTest, PointerDownAndUpAreReportedWhenAskedFor) {
    KTUIButton* a = MakeButton("A", 0.3f);
    int downs = 0, ups = 0;
    a->OnPointerDownCallBack.AddListener([&] { ++downs; });
    a->OnPointerUpCallBack.AddListener([&] { ++ups; });
    Frames(1);
    PointerEventData e;
    a->OnPointerDown(e);
    a->OnPointerUp(e);
    // The first pair of notices finds both switches off and must reach no listener; the same
    // notices count once the switches are on.
    EXPECT_EQ(downs + ups, 0);
    a->UseOnPointerDown = a->UseOnPointerUp = true;
    a->OnPointerDown(e);
    a->OnPointerUp(e);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(MetaKitTest, ATapRoutedThroughTheInputClicksOnce) {
    KTUIButton* a = MakeButton("A", 0.3f);
    Frames(1);
    auto at = EventSystem::ScreenCenterOf(a->gameObject());
    // The centre is optional, so it is checked before it is used as the tap position.
    ASSERT_TRUE(at.has_value());
    // Press and release are given in separate frames, each followed by a step so the input is
    // processed. The release is what makes the click, once.
    Input::PointerDown(*at);
    Frames(1);
    Input::PointerUp(*at);
    Frames(1);
    EXPECT_EQ(Count(starts, "A"), 1);
    Run(0.3);
    EXPECT_EQ(Count(completes, "A"), 1);
}

TEST_F(MetaKitTest, TheClickAnimationPunchesFromTheStartValues) {
    KTUIButton* a = MakeButton("A", 0.4f);
    Frames(1);
    Click(a);
    Frames(3);
    EXPECT_NE(a->gameObject()->localScale().x, 1.0f);
    // Ends 0.65 s after the click, past the 0.4 s animation. A punch returns to the start scale of
    // 1 and does not stop at the 1.2 in its data.
    Run(0.5);
    EXPECT_NEAR(a->gameObject()->localScale().x, 1.0f, 1e-4);
}

TEST_F(MetaKitTest, TheStateVariantWithCallbacksReportsAndResets) {
    KTUIButton* a = MakeButton("A", 0.3f, KTUIButtonAnimationType::State, 0.1f);
    auto& beh = a->OnPointerClick_KTUIButtonBehavior;
    // With the reset on, the object returns to its start scale at the end instead of keeping the
    // state's target of 1.2.
    beh.isType_State_Reset = true;
    Frames(1);
    int s = 0, e = 0;
    // Played directly, without a click, so only the behaviour's own callbacks are measured. Start
    // is due after the 0.1 s delay, end after 0.1 + 0.3 + 0.1 = 0.5 s.
    beh.PlayAnimation(a, [&] { ++s; }, [&] { ++e; });
    Frames(1);
    EXPECT_EQ(s, 0);
    Frames(2);  // 0.15 s: past the 0.1 s delay
    EXPECT_EQ(s, 1);
    Run(0.25);  // 0.40 s: before 0.4 + 0.1
    EXPECT_EQ(e, 0);
    // Brings the time to 0.55 s, the first point tested beyond the 0.5 s end.
    Run(0.15);
    EXPECT_EQ(e, 1);
    EXPECT_FLOAT_EQ(a->gameObject()->localScale().x, 1.0f);
    bool logged = false;
    // Comparing rfind at position 0 with 0 is a "starts with" test on each debug line.
    for (auto& l : debug) logged |= l.rfind("InvokeCallbacks:", 0) == 0;
    EXPECT_TRUE(logged);
}

// ---------------------------------------------------------------- view

TEST_F(MetaKitTest, ShowViewReportsStartAfterTheDelayAndCompletedAfterTheAnimation) {
    KTUIView* v = MakeView("Panel", RiseAnim(0.2f, 0.3f), nullptr);
    int s = 0, c = 0;
    double startAt = -1, completeAt = -1;
    // Real time is counted in frames here, so the measured times are exact multiples of 0.05 s and
    // a tight tolerance works.
    const double t0 = Time::realtimeSinceStartup();
    v->ShowBehavior.onCallback_Start.AddListener([&] { ++s, startAt = Time::realtimeSinceStartup() - t0; });
    v->ShowBehavior.onCallback_Completed.AddListener([&] {
        ++c;
        completeAt = Time::realtimeSinceStartup() - t0;
        // Checked inside the handler: the view must already count as visible when it reports
        // completion.
        EXPECT_TRUE(v->IsVisible());
    });
    v->ShowView();
    EXPECT_TRUE(v->IsShowing());
    v->ShowView();  // already showing: no second routine
    Run(1.0);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(c, 1);
    EXPECT_NEAR(startAt, 0.25, 1e-6);     // first frame past 0.2 s
    EXPECT_NEAR(completeAt, 0.65, 1e-6);  // first frame past 0.5 + 0.1 s
    EXPECT_TRUE(v->IsVisible());
    EXPECT_NEAR(uianim::UIAnimBase::AlphaOf(v->gameObject()), 1, 1e-5);
}

TEST_F(MetaKitTest, HideViewReportsBeforeItDeactivatesTheView) {
    KTUIView* v = MakeView("Panel", nullptr, ScaleAnim(0, 0.3f));
    int c = 0;
    bool activeInHandler = false;
    v->HideBehavior.onCallback_Completed.AddListener([&] {
        ++c;
        activeInHandler = v->gameObject()->activeSelf();
    });
    v->HideView();
    EXPECT_TRUE(v->IsHiding());
    // A second call while hiding must start no second routine, which would show up as a second
    // report.
    v->HideView();
    // A hide has no extra 0.1 s as a show does: its 0.3 s animation is still unreported at 0.30 s
    // and reported at 0.35 s.
    Frames(6);  // 0.30 s
    EXPECT_EQ(c, 0);
    Frames(1);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(activeInHandler);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_TRUE(v->IsHidden());
}

TEST_F(MetaKitTest, AHideHandlerThatShowsTheViewAgainKeepsItActive) {
    KTUIView* v = MakeView("Panel", ScaleAnim(0, 0.2f), ScaleAnim(0, 0.2f));
    int shown = 0;
    v->ShowBehavior.onCallback_Completed.AddListener([&] { ++shown; });
    // Deactivation comes after this report, so the view has to notice that a new show began in the
    // handler and skip it.
    v->HideBehavior.onCallback_Completed.AddListener([&] { v->ShowView(); });
    v->HideView();
    Run(0.3);
    EXPECT_TRUE(v->gameObject()->activeSelf());
    EXPECT_TRUE(v->IsShowing());
    // The new show needs 0.2 s plus the extra 0.1 s, which fits in this run.
    Run(0.4);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(v->IsVisible());
}

TEST_F(MetaKitTest, ViewsWithoutTheirBehaviourOnlyActivateOrDeactivate) {
    KTUIView* v = MakeView("Panel", nullptr, nullptr);
    int events = 0;
    // One counter listens to all four events, so a single stray report from either behaviour fails
    // the test.
    for (auto* e : {&v->ShowBehavior.onCallback_Start, &v->ShowBehavior.onCallback_Completed,
                    &v->HideBehavior.onCallback_Start, &v->HideBehavior.onCallback_Completed})
        e->AddListener([&] { ++events; });
    // With no animation there is nothing to wait for: the active flag changes inside the call,
    // before any frame.
    v->HideView();
    EXPECT_FALSE(v->gameObject()->activeSelf());
    v->ShowView();
    EXPECT_TRUE(v->gameObject()->activeSelf());
    Run(1.0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(v->IsVisible());
}

TEST_F(MetaKitTest, AViewCutOffWhileShowingShowsAgainLater) {
    KTUIView* v = MakeView("Panel", ScaleAnim(0, 0.5f), nullptr);
    int c = 0;
    v->ShowBehavior.onCallback_Completed.AddListener([&] { ++c; });
    v->ShowView();
    Frames(2);
    v->gameObject()->SetActive(false);
    // Deactivating in mid-show must reset the state to hidden. If it still read as showing, the
    // later ShowView would be ignored as a repeat.
    EXPECT_TRUE(v->IsHidden());
    Run(1.0);
    EXPECT_EQ(c, 0);
    v->ShowView();
    EXPECT_TRUE(v->IsShowing());
    Run(1.0);
    EXPECT_EQ(c, 1);
}

// ---------------------------------------------------------------- safe area

TEST_F(MetaKitTest, TheSafeAreaPanelIsUpdatedOnlyWhenTheSafeAreaChanges) {
    Screen::SetSize(1000, 2000);
    // Anchors are fractions of the screen: 100 / 2000 = 0.05 at the bottom and (100 + 1800) / 2000
    // = 0.95 at the top. They are in place as soon as the component is added.
    Screen::SetSafeArea({0, 100, 1000, 1800});
    auto* go = GameObject::Create("Safe", canvas);
    auto* sa = go->AddComponent<SafeArea>();
    RectTransform* rt = RectTransform::Of(go);
    EXPECT_NEAR(rt->anchorMin().y, 0.05f, 1e-6);
    EXPECT_NEAR(rt->anchorMax().y, 0.95f, 1e-6);
    int applied = 0;
    for (auto& l : debug) applied += l.rfind("New safe area applied to Safe: x=0, y=100, w=1000, h=1800", 0) == 0;
    EXPECT_EQ(applied, 1);
    // Overwrites the anchors by hand so that a needless update would show: it would put 0.05 back.
    rt->SetAnchors({0, 0}, {1, 1});
    Frames(3);
    EXPECT_EQ(rt->anchorMin().y, 0) << "same safe area: left alone";
    // Now the sides are inset: 50 / 1000 = 0.05 and (50 + 900) / 1000 = 0.95.
    Screen::SetSafeArea({50, 0, 900, 2000});
    Frames(1);
    EXPECT_NEAR(rt->anchorMin().x, 0.05f, 1e-6);
    EXPECT_NEAR(rt->anchorMax().x, 0.95f, 1e-6);
    EXPECT_EQ(sa->LastSafeArea, (Rect{50, 0, 900, 2000}));
}

}  // namespace
