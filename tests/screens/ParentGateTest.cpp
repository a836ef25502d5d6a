// The parental gate: its question, the right answer reported after 0.5 s, a
// wrong one shown for 1 s, Back and Close reporting nothing.
#include <regex>

#include "ScreensTestSupport.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"

using namespace screenstest;

namespace {

class ParentGateTest : public ScreensTest {
protected:
    // The callback is set after Show(), because the view exists only from then on. Gates opened
    // later in the same test add to the same answers list, so a test can check that earlier ones
    // reported nothing.
    UIParentGate* Open() {
        auto& gate = ParentGateViewController::main();
        gate.Show(nullptr, nullptr);
        UIParentGate* ui = gate.ui.get();
        if (ui)
            ui->callbackClose = [this](UIParentGate*, bool ok) { answers.push_back(ok); };
        Frames(2);
        return ui;
    }
    static void Press(UIParentGate* ui, int digit) { ui->OnClickImageNum(ui->imageNum[digit].get()); }
    // Keys in the tens and then the units, so 42 is pressed as 4 and 2. The value must lie between
    // 0 and 99, since each part is used as an index into the ten keys.
    static void Answer(UIParentGate* ui, int value) {
        Press(ui, value / 10);
        Press(ui, value % 10);
    }
    static bool StatusShown(UIParentGate* ui) { return ui->imageStatus->gameObject()->activeInHierarchy(); }
    static bool IsOpen() { return ParentGateViewController::main().objController.get() != nullptr; }
    std::vector<bool> answers;
};

// The smallest product is 3 x 4 = 12 and the largest 9 x 9 = 81, so an answer always fills both
// result fields. The fixed seed makes each run draw the same thousand questions.
TEST_F(ParentGateTest, EveryQuestionIsAOneDigitProductWithATwoDigitAnswer) {
    const std::regex form("^[3-9]X[4-9]=$");
    engine::Random::InitState(7);
    auto* holder = engine::GameObject::Create("Holder");
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("Gate", holder);
        auto* text = engine::GameObject::Create("Math", go)->AddComponent<engine::Text>();
        // The object is switched off before the gate is added, so that the gate does not wake
        // before textMath is set; it would otherwise draw its question with no text to write it
        // to.
        go->SetActive(false);
        auto* gate = go->AddComponent<UIParentGate>();
        gate->textMath = text;
        go->SetActive(true);  // wakes: draws the question
        ASSERT_TRUE(std::regex_match(text->text, form)) << text->text;
        EXPECT_EQ(gate->resultValue, gate->randomNum0 * gate->randomNum1);
        EXPECT_GE(gate->resultValue, 12);
        EXPECT_LE(gate->resultValue, 81);
        engine::Destroy(go);
    }
}

TEST_F(ParentGateTest, OpensWithItsTitleImagesAndAnEmptyAnswer) {
    MakeRoot();
    UIParentGate* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->textTitle->text, Language::main().GetString("STR_PARENTGATE"));
    EXPECT_EQ(ui->textMath->text, std::to_string(ui->randomNum0) + "X" + std::to_string(ui->randomNum1) + "=");
    EXPECT_FALSE(StatusShown(ui));
    ASSERT_TRUE(ui->textResult0 && ui->textResult1);
    EXPECT_EQ(ui->textResult0->text, "");
    for (engine::Image* img : {ui->imageLogoBg.get(), ui->imageLogo.get(), ui->imageNumBoardBg.get(),
                               ui->imageResult0.get(), ui->imageNum[0].get(), ui->imageNum[9].get()}) {
        ASSERT_NE(img, nullptr);
        EXPECT_TRUE(img->sprite && img->sprite->texture());
    }
    for (int d = 0; d < 10; ++d) EXPECT_EQ(UIParentGate::GetImageText(ui->imageNum[d].get())->text, std::to_string(d));
    // Portrait: the logo above, the pad below; square keys of at most 160.
    auto* pad = engine::RectTransform::Of(ui->objNumBoard.get());
    // The ten keys lie in two rows of five, so a key's square is limited by a fifth of the width,
    // half of the height and 160. A pad of 1000 by 300 gives min(200, 150, 160) = 150, and the key
    // itself takes 0.8 of that, 120.
    float side = std::min({pad->rect().width / 5, pad->rect().height / 2, 160.0f});
    EXPECT_NEAR(engine::RectTransform::Of(ui->imageNum[1]->gameObject())->size().x, side * 0.8f, 0.5f);
    EXPECT_GT(engine::RectTransform::Of(ui->objLogo.get())->anchoredPosition().y, 0);
}

TEST_F(ParentGateTest, RightAnswerIsReportedAfterHalfASecondAndCloses) {
    MakeRoot();
    UIParentGate* ui = Open();
    Answer(ui, ui->resultValue);
    EXPECT_TRUE(StatusShown(ui));
    // The two waits bracket the delay: nothing may be reported at 0.4 s, and the report must have
    // come by 0.6 s.
    Seconds(0.4);
    EXPECT_TRUE(answers.empty());
    Seconds(0.2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(IsOpen());
}

TEST_F(ParentGateTest, WrongAnswerShowsForASecondThenTheSameQuestionWaits) {
    MakeRoot();
    UIParentGate* ui = Open();
    std::string question = ui->textMath->text;
    // 99 is above the largest product, 81, so it is wrong for any question the gate draws.
    int wrong = ui->resultValue == 99 ? 98 : 99;
    Answer(ui, wrong);
    EXPECT_TRUE(StatusShown(ui));
    EXPECT_EQ(ui->textResult1->text, std::to_string(wrong % 10));
    Seconds(0.9);
    EXPECT_TRUE(StatusShown(ui));
    Seconds(0.2);
    EXPECT_FALSE(StatusShown(ui));
    EXPECT_EQ(ui->textResult0->text, "");
    EXPECT_EQ(ui->textResult1->text, "");
    EXPECT_EQ(ui->textMath->text, question);
    EXPECT_TRUE(answers.empty());
    // A third press during the pause starts a new entry that the reset empties.
    Answer(ui, wrong);
    // Both fields are full, so the entry starts over and the 4 replaces the 9 in the first field
    // while the wrong answer's pause still runs.
    Press(ui, 4);
    EXPECT_EQ(ui->textResult0->text, "4");
    Seconds(1.1);
    EXPECT_EQ(ui->textResult0->text, "");
    // The input position has to go back to 0 along with the texts. If it stayed at 1, the tens of
    // the next answer would land in the second field and a right answer would be read as wrong.
    EXPECT_EQ(ui->indexInputNum, 0);
    Answer(ui, ui->resultValue);
    Seconds(0.6);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_F(ParentGateTest, BackAndCloseReportNothingEvenWithARightAnswerPending) {
    MakeRoot();
    UIParentGate* ui = Open();
    engine::Input::PressBack();
    Frames(2);
    EXPECT_FALSE(IsOpen());
    ui = Open();
    ASSERT_NE(ui, nullptr);
    // The first report is due at 0.5 s and the second, keyed in 0.2 s later, at 0.7 s. Close()
    // comes before both, and the further second is long enough for either to show up if it had
    // survived.
    Answer(ui, ui->resultValue);  // the report waits 0.5 s ...
    Seconds(0.2);
    Answer(ui, ui->resultValue);  // ... more keys meanwhile ...
    ParentGateViewController::main().Close();  // ... then Close
    Seconds(1.0);
    EXPECT_TRUE(answers.empty());
    // Two right answers within the wait report once: the first report closes
    // the gate, whose timed calls die with its view.
    ui = Open();
    // Here nothing closes the gate from outside. The report at 0.5 s does, and the one due at 0.7
    // s must not follow; the 1.2 s in all cover both times.
    Answer(ui, ui->resultValue);
    Seconds(0.2);
    Answer(ui, ui->resultValue);
    Seconds(1.0);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(IsOpen());
}

}  // namespace
