// Image widgets, kit buttons and the animated button: the second picture
// key, progress clamping and knob placement, picture fitting, button parts by
// type, page dots, the frame animation's pace, and the animated button's
// click delay, tap gate and sound.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioSink.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/AppString.h"
#include "foundation/AudioCache.h"
#include "foundation/AudioPlay.h"
#include "foundation/Common.h"
#include "support/TestFolder.h"
#include "UikitTestSupport.h"
#include "uikit/anim/ActionImage.h"
#include "uikit/anim/AnimateButton.h"
#include "uikit/layout/LayOutSize.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIImageText.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIScrollViewDot.h"
#include "uikit/widget/UIText.h"

using engine::Engine;
using engine::GameObject;
using uikittest::UikitTest;

namespace {

// Every test starts with an empty audio recorder and its own preferences file, so plays and stored
// flags from one test can't change the counts of the next.
class WidgetTest : public UikitTest {
protected:
    void SetUp() override {
        UikitTest::SetUp();
        engine::Audio::Reset();
        engine::Preferences::Open((FreshTestFolder("tm_widget") / "prefs.json").string());
    }
    // The base tear-down resets the engine first, while audio and preferences are still open for
    // whatever its components do as they go.
    void TearDown() override {
        UikitTest::TearDown();
        engine::Audio::Reset();
        engine::Preferences::Close();
    }
    // UIImage finds the engine Image on its own object: no caller sets `image`, yet the
    // picture-fit test writes a sprite through it.
    static UIImage* ImageChild(const std::string& name, GameObject* parent, engine::Vec2 size) {
        GameObject* go = Element(name, parent, size);
        go->AddComponent<engine::Image>();
        return go->AddComponent<UIImage>();
    }
    static int Plays(const std::string& prefix) {
        int n = 0;
        // rfind with start 0 can match only at the beginning of the name, so this is a prefix
        // test; the bool adds 0 or 1.
        for (auto& e : engine::Audio::recorder()->plays()) n += e.clip.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace

TEST_F(WidgetTest, ImageFallsBackToTheSecondKeyWhenTheFirstFileIsMissing) {
    GameObject* go = GameObject::Create("Holder");
    // The parent is off while the child is put together, so the child doesn't wake before both
    // keys are set. Switching the parent on later wakes it with the keys in place.
    go->SetActive(false);
    GameObject* img = Element("Image", go, {10, 10});
    img->AddComponent<engine::Image>();
    auto* ui = img->AddComponent<UIImage>();
    ui->keyImage = "UIKitSampleMissing";
    ui->keyImage2 = "UIKitSamplePanel";
    EXPECT_EQ(ui->WakeKey(), "UIKitSamplePanel");
    go->SetActive(true);
    auto* el = img->GetComponent<engine::Image>();
    ASSERT_TRUE(el->sprite);
    // The panel's width of 168 tells which of the two keys was really loaded.
    EXPECT_EQ(el->sprite->texture()->width(), 168);
    // The panel's nine-slice border comes from the image table.
    EXPECT_EQ(el->sprite->border(), (engine::Border{76, 84, 76, 68}));
    // The element was made 10 x 10, so this shows that loading also resized it to the picture.
    EXPECT_EQ(SizeOf(img), (engine::Vec2{168, 168}));
    // A first key whose file exists is kept.
    ui->keyImage = "UIKitSampleKnob";
    EXPECT_EQ(ui->WakeKey(), "UIKitSampleKnob");
}

TEST_F(WidgetTest, ProgressClampsAndKeepsTheKnobInsideTheBar) {
    GameObject* bar = Element("Bar", nullptr, {600, 40});
    GameObject* fill = Element("Fill", bar, {600, 40});
    // The fill takes its width from the bar times ratioW, which is the value the progress drives.
    fill->AddComponent<LayOutSize>()->typeX = LayOutSize::Type::PARENT;
    UIImage* ft = fill->AddComponent<UIImage>();
    UIImage* knob = ImageChild("Knob", bar, {40, 40});
    auto* p = bar->AddComponent<UIProgress>();
    p->imageFt = ft;
    p->imageSlider = knob;
    struct Case {
        float set, want, knobX;
    };
    // The knob's centre can move (600 - 40) / 2 = 280 to each side of the middle. The knob sits on
    // the end of the fill and is then held inside the bar: at 2 percent the fill ends at -300 + 12
    // = -288, which is held at -280. Spreading 0 to 100 over the travel would give -268.8 instead,
    // so this case tells the two rules apart.
    for (Case c : {Case{150, 100, 280}, Case{-5, 0, -280}, Case{50, 50, 0}, Case{0, 0, -280}, Case{100, 100, 280},
                   Case{2, 2, -280}}) {
        SCOPED_TRACE(c.set);
        p->set_percent(c.set);
        EXPECT_EQ(p->percent(), c.want);
        EXPECT_NEAR(fill->GetComponent<LayOutSize>()->ratioW, c.want / 100, 1e-6);
        // The bar is 600 wide, so one percent is 6 units of fill.
        EXPECT_NEAR(SizeOf(fill).x, 6 * c.want, 1e-3);
        EXPECT_NEAR(knob->gameObject()->localPosition().x, c.knobX, 1e-3);
    }
    // NaN from a broken pointer reading counts as 0.
    p->set_percent(std::nanf(""));
    // Comparisons with NaN are all false, so a clamp made only of "below 0" and "above 100" checks
    // would let it through.
    EXPECT_EQ(p->percent(), 0);
}

TEST_F(WidgetTest, ImageTextFitsThePictureIntoTheView) {
    GameObject* view = Element("View", nullptr, {100, 100});
    UIImage* bg = ImageChild("Bg", view, {200, 100});
    // The sprite is made in memory at 200 x 100, so the expected scale doesn't hang on a picture
    // file.
    bg->image->sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(200, 100));
    GameObject* cap = Element("Caption", view, {100, 30});
    cap->AddComponent<engine::Text>();
    auto* title = cap->AddComponent<UIText>();
    auto* it = view->AddComponent<UIImageText>();
    it->imageBg = bg;
    it->textTitle = title;
    it->set_type(UIImageText::Type::IMAGE_ONLY);
    // The smaller of 100 / 200 and 100 / 100 wins, so the whole picture fits and keeps its
    // proportions.
    EXPECT_NEAR(bg->gameObject()->localScale().x, 0.5, 1e-6);
    EXPECT_FALSE(cap->activeSelf());
    it->set_type(UIImageText::Type::TEXT_ONLY);
    EXPECT_TRUE(cap->activeSelf());
    EXPECT_FALSE(bg->gameObject()->activeSelf());
    // A blank caption takes the whole width.
    EXPECT_NEAR(SizeOf(cap).x, 100, 1e-3);
}

TEST_F(WidgetTest, ButtonShowsItsPartsByType) {
    GameObject* go = Element("Button", nullptr, {300, 120});
    UIImage* bg = ImageChild("Bg", go, {300, 120});
    UIImage* icon = ImageChild("Icon", go, {60, 60});
    GameObject* t = Element("Title", go, {300, 120});
    t->AddComponent<engine::Text>();
    auto* b = go->AddComponent<Vantor::Game::UIButton>();
    b->imageBg = bg;
    b->imageIcon = icon;
    b->textTitle = t->AddComponent<UIText>();
    using T = Vantor::Game::UIButton::Type;
    struct Case {
        T type;
        bool bgOn, iconOn, titleOn;
    };
    // TEXT has to stay last: it leaves the background off, and only then can the unknown type
    // below be seen to bring it back.
    for (Case c : {Case{T::IMAGE, true, false, false}, Case{T::IMAGE_TEXT, true, false, true},
                   Case{T::IMAGE_ICON, true, true, false}, Case{T::TEXT, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        b->set_type(c.type);
        EXPECT_EQ(bg->gameObject()->activeSelf(), c.bgOn);
        EXPECT_EQ(icon->gameObject()->activeSelf(), c.iconOn);
        EXPECT_EQ(t->activeSelf(), c.titleOn);
    }
    // An unknown type from a template only brings the background back.
    b->set_type(static_cast<T>(9));
    // The icon and the title keep what the TEXT case left: icon off, title on.
    EXPECT_TRUE(bg->gameObject()->activeSelf());
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_TRUE(t->activeSelf());
}

TEST_F(WidgetTest, PageDotsStartOverOnEverySetTotal) {
    GameObject* row = Element("Dots", nullptr, {200, 30});
    auto* dots = row->AddComponent<UIScrollViewDot>();
    auto selected = [&] {
        std::vector<bool> v;
        // A dot whose object is gone counts as not selected.
        for (auto& d : dots->listItem) v.push_back(d.get() && d.get()->isSelected());
        return v;
    };
    // The second round starts with three dots already there and a selection other than the first,
    // so it shows that SetTotal replaces the dots instead of adding to them and puts the selection
    // back to 0.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        dots->UpdateItem(2);
        dots->SetTotal(3);
        // One frame passes before the children are counted, which gives dots removed by SetTotal
        // time to go.
        Engine::Get().Step(0.02f);
        EXPECT_EQ(row->children().size(), 3u);
        EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
        EXPECT_EQ(SizeOf(row->children()[1]), (engine::Vec2{30, 30}));
    }
    // A selection past the last dot is remembered and changes no dot.
    dots->UpdateItem(5);
    EXPECT_EQ(dots->indexSel, 5);
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));
    // indexSel is 5 here while dot 0 is the lit one, so dot 0 has to go dark although indexSel
    // doesn't point to it.
    dots->UpdateItem(1);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
}

TEST_F(WidgetTest, SixtyEightFrameAnimationLoopsInAboutThreeSeconds) {
    GameObject* go = Element("Loading", nullptr, {10, 10});
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* a = go->AddComponent<ActionImage>();
    // The duration is that of the whole loop, not of one picture: 3 / 68 is about 0.044 s each.
    a->duration = 3;
    a->isLoop = true;
    for (int i = 0; i < 68; i++) a->AddPic("UI/UIKit/UIViewLoading/loading_animate" + std::to_string(i));
    a->Run();
    std::vector<const engine::Texture*> shown;
    double firstChange = -1, t = 0;
    const engine::Texture* last = nullptr;
    // Seventy changes are due after about 3.09 s. The limit of 4000 steps, or 4 s, ends the loop
    // if the animation stands still, and the size check below then fails.
    for (int f = 0; f < 4000 && shown.size() < 70; f++) {
        Engine::Get().Step(0.001f);
        t += 0.001;
        // The texture starts as null, so the first change counted is the first picture coming up,
        // one picture time after Run. Later changes are told by pointer, which relies on a
        // repeated picture giving the same texture object.
        if (raw->texture.get() != last) {
            last = raw->texture.get();
            shown.push_back(last);
            if (firstChange < 0) firstChange = t;
        }
    }
    ASSERT_EQ(shown.size(), 70u);
    EXPECT_NEAR(firstChange, 3.0 / 68, 0.002);
    // The 69th picture shown is the first again: the loop started over.
    EXPECT_EQ(shown[68], shown[0]);
    EXPECT_NE(shown[67], shown[0]);
    // Seventy pictures that are each up to one step of 1 ms late add up to 0.07 s, within the 0.1
    // allowed.
    EXPECT_NEAR(t, 70 * 3.0 / 68, 0.1);
    EXPECT_EQ(SizeOf(go), (engine::Vec2{128, 128}));
}

namespace {

// Keeps a clock of its own in step with the engine and notes the clock at every click, so tests
// can check when a click came as well as how many there were.
class AnimateButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // This comes after the base set-up, which opens the fresh preferences and resets the
        // audio. The click sound counts below need sound switched on and an AudioPlay in the
        // scene.
        Common::SetBool(AppString::KEY_ENABLE_PLAYSOUND, true);
        GameObject::Create("Sound")->AddComponent<AudioPlay>();
        button = GameObject::Create("Button")->AddComponent<AnimateButton>();
        button->AddListener([this] { clickTimes.push_back(now); });
    }
    // Calls the click handler directly, so no screen position or hit test takes part.
    void Tap() {
        engine::PointerEventData e;
        button->OnPointerClick(e);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step; without it a product just under 190 would be cut
        // to 189 steps.
        for (int i = 0; i < static_cast<int>(seconds * 1000 + 0.5); i++) {
            Engine::Get().Step(0.001f);
            // The clock moves after the step, so a click inside a step is noted up to 1 ms early.
            // The 0.002 tolerance of the time checks covers this.
            now += 0.001;
        }
    }
    AnimateButton* button = nullptr;
    std::vector<double> clickTimes;
    double now = 0;
};

}  // namespace

TEST_F(AnimateButtonTest, ClickFiresAfterTheDelayAndTapsMeanwhileAreIgnored) {
    struct Case {
        double second;  // seconds after the first tap
        size_t clicks;
    };
    // The click comes 0.2 s after its tap. Second taps at 0.1 and 0.19 fall into that wait and are
    // dropped, not queued; those at 0.3 and 0.6 count. The gate must therefore open somewhere
    // between 0.19 and 0.3, and the test leaves the exact moment open.
    for (Case c : {Case{0.1, 1}, Case{0.19, 1}, Case{0.3, 2}, Case{0.6, 2}}) {
        SCOPED_TRACE(c.second);
        // Cleared before the waiting second, so a click left over from the last case would show up
        // as one too many.
        clickTimes.clear();
        engine::Audio::recorder()->Clear();
        Run(1);  // a fresh start: every wait of the last case is over
        double t0 = now;
        Tap();
        Run(c.second);
        Tap();
        // Much longer than the 0.2 s delay, so a late or doubled click is still caught.
        Run(1);
        // Stops here on a wrong count, because the next lines index into the list.
        ASSERT_EQ(clickTimes.size(), c.clicks);
        EXPECT_NEAR(clickTimes[0] - t0, 0.2, 0.002);
        if (c.clicks == 2) {
            EXPECT_NEAR(clickTimes[1] - t0, c.second + 0.2, 0.002);
        }
        // A dropped tap must be silent too: there is one sound for each click that fires.
        EXPECT_EQ(Plays("AppCommon/Audio/BtnClick"), static_cast<int>(c.clicks));
    }
}

TEST_F(AnimateButtonTest, PressedTriggerOnlyWithAnAnimatorAndNotWhenNotInteractable) {
    // With no animator set the click has to work all the same.
    Tap();
    Run(0.3);
    EXPECT_EQ(clickTimes.size(), 1u);
    auto* an = button->gameObject()->AddComponent<engine::Animator>();
    button->animator = an;
    // Lets the gate of the first tap open, or the next tap would be dropped.
    Run(0.5);
    Tap();
    Run(0.3);
    // Two taps were made, but only the second had an animator to trigger.
    EXPECT_EQ(an->triggerHistory(), std::vector<std::string>{"Pressed"});
    button->interactable = false;
    Tap();
    Run(0.3);
    // The two clicks and two sounds are those of the earlier taps; the tap on the non-interactable
    // button adds neither.
    EXPECT_EQ(clickTimes.size(), 2u);
    EXPECT_EQ(Plays("AppCommon/Audio/BtnClick"), 2);
}

TEST_F(AnimateButtonTest, ButtonTurnedOffDuringTheDelayIsNotLeftBlocked) {
    Tap();
    // Half of the 0.2 s delay, so the button is switched off while the click is still waiting.
    Run(0.1);
    button->gameObject()->SetActive(false);
    Run(1);
    button->gameObject()->SetActive(true);
    // The waiting routine ended with the switch-off and can't lift the block any more, so the
    // button has to lift it by itself. Otherwise it would ignore taps for good.
    EXPECT_FALSE(button->blockInput);
    Tap();
    Run(0.3);
    // The click of the first tap died with its routine; the second one fires.
    EXPECT_EQ(clickTimes.size(), 1u);
}

#include "engine/render/SpriteRenderer.h"
#include "uikit/widget/UIInputBar.h"
#include "uikit/widget/UIRawImage.h"
#include "uikit/widget/UISprite.h"

TEST_F(WidgetTest, SpriteAndRawImageTakeThePictureSize) {
    GameObject* view = Element("Sprite", nullptr, {1, 1});
    GameObject* sp = GameObject::Create("Sp", view);
    sp->AddComponent<engine::SpriteRenderer>();
    auto* s = view->AddComponent<Vantor::Game::UISprite>();
    s->objSp = sp;
    s->set_imageKey("UIKitSampleKnob");
    ASSERT_TRUE(s->texture);
    EXPECT_TRUE(sp->GetComponent<engine::SpriteRenderer>()->sprite);
    // 72 x 76 pixels are 0.72 x 0.76 world units; a wider rectangle stretches the sprite.
    EXPECT_NEAR(SizeOf(view).x, 0.72, 1e-4);
    engine::RectTransform::Of(view)->set_sizeDelta({1.44f, 0.76f});
    // 1.44 / 0.72 = 2 across and 0.76 / 0.76 = 1 down: the two axes scale separately.
    s->LayOut();
    EXPECT_NEAR(sp->localScale().x, 2, 1e-4);
    EXPECT_NEAR(sp->localScale().y, 1, 1e-4);
    // A missing key changes nothing.
    s->UpdateImageByKey("NoSuchKey");
    // The width set by hand stays; a reload of the old picture would have put it back to 0.72.
    EXPECT_NEAR(SizeOf(view).x, 1.44, 1e-4);

    GameObject* rawObj = Element("Raw", nullptr, {10, 10});
    auto* raw = rawObj->AddComponent<engine::RawImage>();
    auto* r = rawObj->AddComponent<UIRawImage>();
    r->UpdateImageByKey("UIKitSamplePanel");
    ASSERT_TRUE(raw->texture);
    EXPECT_EQ(SizeOf(rawObj), (engine::Vec2{168, 168}));
}

namespace {
// Both events go into one list, so the test checks their order too, with the text the bar reports
// at that moment.
struct InputListener : IUIInputBarDelegate {
    std::vector<std::string> seen;
    void OnUIInputBarValueChanged(UIInputBar* ui) override { seen.push_back("change:" + ui->text()); }
    void OnUIInputBarEnd(UIInputBar* ui) override { seen.push_back("end:" + ui->text()); }
};
}  // namespace

TEST_F(WidgetTest, InputBarReportsChangesAndTheEndOfAnEdit) {
    GameObject* go = Element("Input", nullptr, {400, 80});
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = Element("Text", go, {400, 80})->AddComponent<engine::Text>();
    auto* ph = Element("Placeholder", go, {400, 80})->AddComponent<engine::Text>();
    field->placeholder = ph;
    auto* bar = go->AddComponent<UIInputBar>();
    bar->inputField = field;
    bar->titlePlaceHold = ph;
    InputListener listener;
    bar->iDelegate = &listener;
    // The template binds the field's events to the bar's methods by name.
    field->onValueChanged.calls.push_back({go, "OnInputFieldValueChanged"});
    // Each entry pairs an object with a method name; the bar sits on the same object as the field,
    // so `go` serves for both events.
    field->onEndEdit.calls.push_back({go, "OnInputFieldEnd"});
    field->ActivateInputField();
    field->TypeText("ab");
    field->DeactivateInputField();
    // The two letters typed in one call give one change event, not one per letter.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"change:ab", "end:ab"}));
    bar->set_textPlaceHold("Name");
    bar->set_fontSizePlaceHold(20);
    EXPECT_EQ(ph->text, "Name");
    EXPECT_EQ(bar->fontSizePlaceHold(), 20);
}
