/*
 * Runs the play screen around one board: it picks the level, instantiates the level's template,
 * brings the interface in by waves, and then passes button taps on to the board, the popups and
 * the stored help counts. The board reports back here when its tiles have landed and when it is
 * won or lost. ConfigTile::gameState is shared with the popups and decides whether pause, spin,
 * piggy bank and the idle hint respond. The help buttons go by isButtonsReact, boardError and the
 * level instead, so a change to either flag must be followed by ApplyButtonStates. A board takes
 * one result, a win or a loss, until a revive takes back the loss.
 */
#include "tilegame/play/GamePlayManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "tilegame/meta/BuyItemPopup.h"
#include "tilegame/meta/ChestPopup.h"
#include "tilegame/meta/EndGamePopup.h"
#include "tilegame/meta/FreeItemPopup.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/LosePopup2.h"
#include "tilegame/meta/PausePopup2.h"
#include "tilegame/meta/PiggyBankPopup.h"
#include "tilegame/meta/RatePopup.h"
#include "tilegame/meta/RewardPopup.h"
#include "tilegame/meta/ShopPopup2.h"
#include "tilegame/meta/SpinPopup.h"
#include "tilegame/meta/WinPopup2.h"
#include "tilegame/play/ButtonItemLockManager.h"
#include "tilegame/play/ConfigLevelGame.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/SoundManager.h"
#include "tilegame/play/StarGroup.h"

using engine::GameObject;
using engine::Log;

// Set in Awake and cleared in OnDestroy by the screen that still holds it.
engine::Ref<GamePlayManager> GamePlayManager::instance;

ENGINE_REGISTER_COMPONENT(GamePlayManager);

void GamePlayManager::Awake() { instance = this; }

void GamePlayManager::OnDestroy() {
    // Stops the interface waves that are still to come, so that none starts on a screen being torn
    // down.
    showSequence_.Kill();
    ConfigTile::SavePiggyBank();  // a level left half-played keeps its triples' share
    // If another screen's Awake has already taken over the reference, this one must leave it
    // alone.
    if (instance.get() == this) instance.reset();
}

void GamePlayManager::VisitFields(engine::FieldVisitor& v) {
    v("level", level);
    v("isTest", isTest);
    v("isPlayTest", isPlayTest);
    v("txtLevel", txtLevel);
    v("bgFooter", bgFooter);
    v("lockGroup", lockGroup);
    v("levelGame", levelGame);
    v("tut1Obj", tut1Obj);
    v("slotBGTranform", slotBGTranform);
    v("isBoardWon", isBoardWon);
    v("isBoardLost", isBoardLost);
    v("showWaves", showWaves);
    v("starGroup", starGroup);
    v("isRevive", isRevive);
    v("btnPause", btnPause);
    v("btnUndo", btnUndo);
    v("btnSuggest", btnSuggest);
    v("btnShuffle", btnShuffle);
    v("btnWatchVideo", btnWatchVideo);
    v("btnPigBank", btnPigBank);
    v("txtUndoCount", txtUndoCount);
    v("txtSuggestCount", txtSuggestCount);
    v("txtShuffleCount", txtShuffleCount);
    v("txtUndoAdd", txtUndoAdd);
    v("txtSuggestAdd", txtSuggestAdd);
    v("txtShuffleAdd", txtShuffleAdd);
    v("objUndoBG", objUndoBG);
    v("objSuggestBG", objSuggestBG);
    v("objShuffleBG", objShuffleBG);
    v("tut2Obj", tut2Obj);
    v("tut3Obj", tut3Obj);
    v("tut4Obj", tut4Obj);
    v("timeAutoSuggest_Shuffle", timeAutoSuggest_Shuffle);
    v("isShowAutoSuggest_Shuffle", isShowAutoSuggest_Shuffle);
    v("isButtonsReact", isButtonsReact);
    v("handTarget", handTarget);
    v("ratePopups", ratePopups);
    // What the popups were handed, for checks: counts and the last values.
    int wins = static_cast<int>(winPopups.size()), loses = static_cast<int>(losePopups.size());
    // -1 means no win popup so far, which keeps that case apart from a win with 0 stars or 0
    // coins.
    int lastWinStars = winPopups.empty() ? -1 : winPopups.back().stars;
    int lastWinCoins = winPopups.empty() ? -1 : winPopups.back().coins;
    bool lastLoseRevive = !losePopups.empty() && losePopups.back().isRevive;
    // These values are locals worked out from the popup lists, so they are offered for writing
    // only; anything read into them would be lost on return.
    if (!v.reading()) {
        v("winPopups", wins);
        v("lastWinStars", lastWinStars);
        v("lastWinCoins", lastWinCoins);
        v("losePopups", loses);
        v("lastLoseRevive", lastLoseRevive);
    }
}

// A test keeps the scene's own level. Otherwise a level picked by the player comes first and the
// stored current level second.
int GamePlayManager::ChooseLevel(bool test, int sceneLevel) {
    int lv = sceneLevel;
    if (!test) {
        if (ConfigTile::isSelectLevel) {
            // The pick is good for one load: with the flag cleared, the next load of the scene
            // goes back to the stored level.
            ConfigTile::isSelectLevel = false;
            lv = ConfigTile::currSelectLevel;
        } else {
            lv = ConfigTile::GetStoredInt(ConfigTile::CURR_LEVEL, 1, 1, ConfigTile::MAX_LEVEL + 1);
        }
    }
    // Winning the last level hands MAX_LEVEL + 1 to SetCurrLevel, and the stored read above lets
    // that value through. The clamp brings it back to MAX_LEVEL, so the last level is played
    // again. A scene level of 0 becomes 1.
    return std::clamp(lv, 1, ConfigTile::MAX_LEVEL);
}

std::string GamePlayManager::LevelLabel(int lv) { return Language::main().GetString("Level") + ": " + std::to_string(lv); }

void GamePlayManager::Start() {
    // Only a screen with a bar anchor and no board yet plays a level of its
    // own; the board test scenes and set-ups keep their level, board and
    // interface as they are.
    ownsBoard_ = slotBGTranform && GameLevelManager::instance.get() == nullptr;
    // The blocker stays up while the board builds itself. SetStartPlayingGame takes it down, or
    // BoardErrorRoutine when the level cannot be played.
    if (lockGroup) lockGroup->SetActive(true);
    isRevive = false;
    isBoardWon = isBoardLost = false;
    BindButtons();
    // The level must be settled before the label, the help locks and the template path below,
    // which are all built from it.
    if (ownsBoard_) level = ChooseLevel(isTest, level);
    if (txtLevel) txtLevel->text = LevelLabel(level);
    if (!ownsBoard_) {
        // The test scenes lay out no interface: the help buttons only get their locks and counts.
        InitHelpButtonLocks();
        for (GameObject* bg : {objUndoBG.get(), objSuggestBG.get(), objShuffleBG.get()})
            if (bg) bg->SetActive(true);
        SetUpdate_CountItem();
        return;
    }
    // Until SetStartPlayingGame changes this to PLAYING, pause, spin and piggy bank ignore taps
    // and the idle timer stands still.
    ConfigTile::gameState = GAME_STATE::START;
    // A failed load does not end the start-up. The interface still comes in, because the player
    // needs the pause popup to leave the level.
    LoadLevelGame();
    InitViews();
    InitViews_ShowView();
}

// Called once from Start. A second call would add the listeners again and make one tap act twice.
// A button that is absent or has no KTUIButton is skipped.
void GamePlayManager::BindButtons() {
    auto bind = [](const engine::Ref<GameObject>& button, std::function<void()> fn) {
        if (GameObject* b = button.get())
            if (auto* k = b->GetComponent<KTUIButton>()) k->OnPointerClickCallBack_Completed.AddListener(std::move(fn));
    };
    bind(btnPause, [this] { TouchPause(); });
    bind(btnUndo, [this] { TouchUndo(); });
    bind(btnSuggest, [this] { TouchSuggest(); });
    bind(btnShuffle, [this] { TouchShuffle(); });
    bind(btnWatchVideo, [this] { TouchWatchVideo(); });
    bind(btnPigBank, [this] { TouchPiggyBank(); });
}

// The path is the prefix with the level number appended, so level 12 loads kLevelTemplate + "12".
// Both failures end in ShowBoardError, which leaves the help buttons off and offers the way out.
void GamePlayManager::LoadLevelGame() {
    const std::string path = kLevelTemplate + std::to_string(level);
    auto tmpl = engine::Template::Load(path);
    if (!tmpl) {
        Log::Error("GamePlayManager: missing level template " + path);
        ShowBoardError("no level template");
        return;
    }
    levelGame = tmpl->Instantiate();
    GameLevelManager* board = levelGame ? levelGame->GetComponent<GameLevelManager>() : nullptr;
    if (!board) {
        Log::Error("GamePlayManager: level template " + path + " has no board");
        ShowBoardError("the level template has no board");
        return;
    }
    SetSlotBGPos();
    // The board needs the anchor's position before its bar can be placed. This first placement
    // uses the layout as it is now, and InitSlotPositionAgain repeats it shortly after.
    if (slotBGTranform) board->InitSlotPosition(slotBGTranform->position());
    if (starGroup) starGroup->InitStarGroup(board->configLevelGame);
    StartRoutine(InitSlotPositionAgain());
}

// Once the screen's layout has settled, the bar follows the anchor again.
engine::Routine GamePlayManager::InitSlotPositionAgain() {
    co_await engine::WaitSeconds(0.02);
    SetSlotBGPos();
    // The board is looked up again after the wait rather than kept across it, since it may be gone
    // by then.
    if (GameLevelManager* board = GameLevelManager::instance.get())
        if (slotBGTranform) board->InitSlotPosition(slotBGTranform->position());
}

// Moves nothing: it logs the anchor's world position. The bar itself is moved by the board's
// InitSlotPosition.
void GamePlayManager::SetSlotBGPos() {
    if (!slotBGTranform) return;
    const engine::Vec3 p = slotBGTranform->position();
    Log::Debug(Log::Cat("slotBGTranform: (", p.x, ", ", p.y, ", ", p.z, ")"));
}

// Hides what the waves of InitViews_ShowView bring in. The two must name the same objects: one
// hidden here and left out there would stay invisible for the whole level.
void GamePlayManager::InitViews() {
    for (GameObject* g : {btnPause.get(), btnUndo.get(), btnSuggest.get(), btnShuffle.get(), btnWatchVideo.get(),
                          btnPigBank.get(), bgFooter.get()})
        if (g) g->SetActive(false);
    if (starGroup) starGroup->gameObject()->SetActive(false);
    if (txtLevel) txtLevel->gameObject()->SetActive(false);
    for (GameObject* bg : {objUndoBG.get(), objSuggestBG.get(), objShuffleBG.get()})
        if (bg) bg->SetActive(true);
    InitHelpButtonLocks();
    SetUpdate_CountItem();
}

// An object with a KTUIView is shown through that view; one without it is simply switched on.
void GamePlayManager::ShowViewOf(GameObject* go) {
    if (!go) return;
    if (auto* view = go->GetComponent<KTUIView>()) view->ShowView();
    else go->SetActive(true);
}

void GamePlayManager::InitViews_ShowView() {
    engine::Ref<GamePlayManager> self = this;
    // Wraps a wave so that it looks up the screen when it fires and does nothing if the screen is
    // gone.
    auto step = [self](std::function<void(GamePlayManager&)> fn) {
        return [self, fn] {
            if (auto* p = self.get()) fn(*p);
        };
    };
    showSequence_ = engine::tween::NewSequence().SetLink(this);
    // The waves come at 0.2, 0.5 and 0.7 seconds, and showWaves holds the number of the latest
    // one, so 2 means that pause, spin and shuffle are still hidden.
    showSequence_.InsertCallback(0.2f, step([](GamePlayManager& p) {
        if (auto* s = SoundManager::instance.get()) s->PlaySound_ShowView();
        p.ShowViewOf(p.bgFooter.get());
        p.ShowViewOf(p.btnPigBank.get());
        p.ShowViewOf(p.btnUndo.get());
        p.showWaves = 1;
    }));
    showSequence_.InsertCallback(0.5f, step([](GamePlayManager& p) {
        if (p.txtLevel) p.ShowViewOf(p.txtLevel->gameObject());
        if (p.starGroup) p.ShowViewOf(p.starGroup->gameObject());
        p.ShowViewOf(p.btnSuggest.get());
        p.showWaves = 2;
    }));
    showSequence_.InsertCallback(0.7f, step([](GamePlayManager& p) {
        p.ShowViewOf(p.btnPause.get());
        p.ShowViewOf(p.btnWatchVideo.get());
        p.ShowViewOf(p.btnShuffle.get());
        p.showWaves = 3;
    }));
    // Does no work itself. It keeps the sequence alive until 1.5 seconds, 0.8 after the last wave.
    showSequence_.InsertCallback(1.5f, [] {});
}

// Opens play. The state becomes PLAYING first, so that a spin offer further down can replace it
// with SHOP; in the opposite order the game would run on under the open wheel.
void GamePlayManager::SetStartPlayingGame() {
    ++startPlayingCalls;
    Log::Debug("SetStartPlayingGameSetStartPlayingGame");
    ConfigTile::gameState = GAME_STATE::PLAYING;
    if (ConfigTile::CheckTutorial_1()) ShowTut1();
    if (ConfigTile::CheckTutorial_3()) ShowTut3();
    if (ConfigTile::CheckTutorial_4()) ShowTut4();
    Log::Debug(Log::Cat("SetStartPlayingGame:", level));
    Log::Debug(std::string("SetStartPlayingGame:") +
               (ConfigTile::GetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5) ? "True" : "False"));
    // The level-5 spin offer waits for the spin wheel: it is neither made nor
    // marked as made while the scene has no wheel to open.
    if (level == 5 && !ConfigTile::GetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5) && ConfigTile::CheckSpinAvaiable() &&
        OpenSpinPopup()) {
        // Reached only when the wheel did open: OpenSpinPopup stands last in the condition because
        // calling it opens the popup, and the checks before it must pass first. Storing the flag
        // keeps the offer from coming back on a replay of level 5.
        ConfigTile::SetTut_Finished(TUT::TUT_TOUCHSPIN_LEVEL5);
        ConfigTile::gameState = GAME_STATE::SHOP;
    }
    if (lockGroup) lockGroup->SetActive(false);
}

// Counts the call and does not look at the tile.
void GamePlayManager::SetNextTut1(ItemTile*) { ++nextTut1Calls; }
// Does nothing. ShowTut1 gets its hand from the board's method of the same name.
void GamePlayManager::ShowTut1_HandGuild() {}

void GamePlayManager::ShowTut1() {
    if (tut1Obj) tut1Obj->SetActive(true);
    if (GameLevelManager* board = GameLevelManager::instance.get()) board->ShowTut1_HandGuild();
}

// Tutorial 1 ends: its panel hides and it is stored as done.
void GamePlayManager::HideTut1() {
    ++hideTut1Calls;
    if (tut1Obj) tut1Obj->SetActive(false);
    ConfigTile::SetTut_1_Finished();
}

// isShowTut3 marks the tutorial as being on screen. TouchSuggest needs it to end the tutorial, so
// a hand put up by the idle hint does not count as one. The button moves to the end of its
// siblings until HideTut3 puts it back.
void GamePlayManager::ShowTut3() {
    ConfigTile::isShowTut3 = true;
    if (GameObject* b = btnSuggest.get()) b->SetAsLastSibling();
    if (tut3Obj) tut3Obj->SetActive(true);
    ShowTut3_HandGuild();
}

// Works as ShowTut3 does, for the shuffle button, with TouchShuffle ending the tutorial.
void GamePlayManager::ShowTut4() {
    ConfigTile::isShowTut4 = true;
    if (GameObject* b = btnShuffle.get()) b->SetAsLastSibling();
    if (tut4Obj) tut4Obj->SetActive(true);
    ShowTut4_HandGuild();
}

// ------------------------------------------------------------------ the screen's buttons

void GamePlayManager::TouchPause() {
    Log::Error("GAME PAUSE");
    // Taps are dropped before play starts, while a popup holds the state, and after the board is
    // decided.
    if (ConfigTile::gameState != GAME_STATE::PLAYING || !isButtonsReact) return;
    // The state and the hand change only if a popup really opened. Without one, nothing could hand
    // play back and the game would be stuck in PAUSE.
    if (OpenPausePopup(level)) {
        ConfigTile::gameState = GAME_STATE::PAUSE;
        HideTut_HandGuide();
    }
}

// Opens the spin wheel, under the same conditions as the pause button.
void GamePlayManager::TouchWatchVideo() {
    if (ConfigTile::gameState != GAME_STATE::PLAYING || !isButtonsReact) return;
    if (OpenSpinPopup()) {
        ConfigTile::gameState = GAME_STATE::SHOP;
        HideTut_HandGuide();
    }
}

void GamePlayManager::TouchPiggyBank() {
    if (ConfigTile::gameState != GAME_STATE::PLAYING || !isButtonsReact) return;
    if (OpenPiggyBankPopup()) {
        ConfigTile::gameState = GAME_STATE::SHOP;
        HideTut_HandGuide();
    }
}

// ------------------------------------------------------------------ tutorials 2 to 4

void GamePlayManager::ShowTut2() {
    ConfigTile::isShowTut2 = true;
    if (GameObject* b = btnUndo.get()) b->SetAsLastSibling();
    if (tut2Obj) tut2Obj->SetActive(true);
    ShowTut2_HandGuild();
}

// Takes the hand down by itself and leaves the idle timer running, unlike HideTut3 and HideTut4,
// which go through HideTut_HandGuide. When an undo tap ends the tutorial, TouchUndo resets the
// timer right after.
void GamePlayManager::HideTut2() {
    if (handGuild) engine::Engine::Get().Destroy(handGuild.get());
    handGuild.reset();
    handTarget.clear();
    if (tut2Obj) tut2Obj->SetActive(false);
    // Undoes the SetAsLastSibling of ShowTut2. Undo, suggest and shuffle go back to the fixed
    // places 1, 2 and 3, so these numbers must follow the scene if its button order changes.
    if (GameObject* b = btnUndo.get()) b->SetSiblingIndex(1);
    ConfigTile::isShowTut2 = false;
    ConfigTile::SetTut_2_Finished();
}

void GamePlayManager::HideTut3() {
    HideTut_HandGuide();
    if (tut3Obj) tut3Obj->SetActive(false);
    if (GameObject* b = btnSuggest.get()) b->SetSiblingIndex(2);
    ConfigTile::isShowTut3 = false;
    ConfigTile::SetTut_3_Finished();
}

void GamePlayManager::HideTut4() {
    HideTut_HandGuide();
    if (tut4Obj) tut4Obj->SetActive(false);
    if (GameObject* b = btnShuffle.get()) b->SetSiblingIndex(3);
    ConfigTile::isShowTut4 = false;
    ConfigTile::SetTut_4_Finished();
}

// ------------------------------------------------------------------ win and loss

void GamePlayManager::SetFinishedGame() {
    isButtonsReact = false;
    ApplyButtonStates();
}

void GamePlayManager::SetGameWin() {
    // The first result stands. A second call, or a win after a loss, would otherwise open another
    // popup and store the rewards again.
    if (isBoardWon || isBoardLost) return;
    isBoardWon = true;
    SetFinishedGame();
    ConfigTile::gameState = GAME_STATE::WIN;
    const int stars = starGroup ? starGroup->GetCurrStar() : 0;
    int coins = 0;
    if (GameLevelManager* board = GameLevelManager::instance.get()) {
        const auto& values = board->configLevelGame.listRewards_CoinValue;
        // The star count is the index into the level's coin list: with values 5, 10, 15 and 20,
        // two stars pay 15. A count outside the list is logged and pays 0 coins, and the win goes
        // on.
        if (stars >= 0 && stars < static_cast<int>(values.size())) coins = values[static_cast<size_t>(stars)];
        else Log::Error(Log::Cat("GamePlayManager: the level has no coin value for ", stars, " stars"));
    }
    {
        // Everything a win stores (stars, chest stars, coins, the level's
        // piggy-bank share and the next level) reaches the disk in one save:
        // a crash leaves the store wholly before or wholly after the win.
        engine::PreferencesBatch batch;
        // The popup is opened inside the batch so that what it stores goes into the same save as
        // the piggy bank and the next level.
        OpenWinPopup(level, stars, coins);
        ConfigTile::SavePiggyBank();
        ConfigTile::SetCurrLevel(level + 1);
    }
    ConfigTile::currSelectLevel = ConfigTile::currLevel;
    // Asks for a rating on levels that are multiples of kRateInterval, from kRateFirstLevel on, as
    // long as GetRate is false.
    if (level >= kRateFirstLevel && level % kRateInterval == 0 && !ConfigTile::GetRate()) OpenRatePopup();
}

void GamePlayManager::SetGameLose() {
    if (isBoardWon || isBoardLost) return;
    isBoardLost = true;
    SetFinishedGame();
    ConfigTile::gameState = GAME_STATE::LOSE;
    ConfigTile::SavePiggyBank();  // a lost level keeps its triples' share
    // isRevive tells the popup whether this board has already been revived once.
    OpenLosePopup(level, isRevive);
}

// Reopens a lost board. Clearing isBoardLost lets the next win or loss count again, while isRevive
// stays true until the next Start, so a second loss reaches the popup as a revived one.
void GamePlayManager::SetRevive_Success() {
    isRevive = true;
    isBoardLost = false;
    if (starGroup) starGroup->Revive_InitStarGroup();
    ConfigTile::gameState = GAME_STATE::PLAYING;
    isButtonsReact = true;
    ApplyButtonStates();
}

void GamePlayManager::SetUnPause() { ConfigTile::gameState = GAME_STATE::PLAYING; }

// Next and replay are the same load; the level is chosen by ChooseLevel in the new screen's Start.
// A win has already passed level + 1 to SetCurrLevel, while a loss leaves the stored level alone.
void GamePlayManager::SetNextGame() { engine::Engine::Get().LoadScene(kPlayScene); }
void GamePlayManager::SetReplayGame() { engine::Engine::Get().LoadScene(kPlayScene); }

void GamePlayManager::SetFreeItem_Success() {
    ConfigTile::countShowFreeItem = 0;
    Log::Debug("SetFreeItem_SuccessSetFreeItem_Success");
    SetUpdate_CountItem();
}

void GamePlayManager::SetAddScore() {
    if (starGroup) starGroup->AddScore();
}

// Adds 20 undos to the stored count, so 3 become 23, and refreshes the labels.
void GamePlayManager::test_button() {
    ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO) + 20);
    SetUpdate_CountItem();
}

void GamePlayManager::OpenRatePopup() {
    // The request is dropped when the screen is inactive, since the popup depends on a routine run
    // by this object.
    if (gameObject()->activeInHierarchy()) StartRoutine(RatePopupRoutine());
}

engine::Routine GamePlayManager::RatePopupRoutine() {
    co_await engine::WaitSeconds(0.5);
    ShowRatePopup();
}

void GamePlayManager::OpenWinPopup(int lv, int stars, int coins) {
    Log::Debug(Log::Cat("GamePlayManager: win popup (level ", lv, ", stars ", stars, ", coins ", coins, ")"));
    // The call is recorded even when the scene has no popup to show; VisitFields reports the size
    // and the last entry of this list.
    winPopups.push_back({lv, stars, coins});
    // WinPopup2 is preferred and EndGamePopup stands in for it. OpenLosePopup chooses in the same
    // way.
    if (WinPopup2* win = WinPopup2::instance.get()) win->ShowWinPopup(lv, stars, coins);
    else if (auto* end = EndGamePopup::instance.get()) end->OpenWin(lv, stars, coins);
}

void GamePlayManager::OpenLosePopup(int lv, bool revived) {
    Log::Debug(Log::Cat("GamePlayManager: lose popup (level ", lv, ", revived ", revived ? "true" : "false", ")"));
    losePopups.push_back({lv, revived});
    if (LosePopup2* lose = LosePopup2::instance.get()) {
        ConfigTile::gameState = GAME_STATE::LOSE;
        lose->ShowLosePopup(lv, revived);
    } else if (auto* end = EndGamePopup::instance.get()) {
        end->OpenLose(lv, revived);
    }
}

// Returns false and leaves the state untouched when the scene has no pause popup; callers rely on
// this to keep the game in play.
bool GamePlayManager::OpenPausePopup(int lv) {
    PausePopup2* pause = PausePopup2::instance.get();
    if (!pause) return false;
    ConfigTile::gameState = GAME_STATE::PAUSE;
    pause->OpenPausePopup(lv);
    return true;
}

void GamePlayManager::ShowRatePopup() {
    ++ratePopups;
    if (RatePopup* rate = RatePopup::instance.get()) rate->OpenRatePopup();
}

// SHOP only when there is a popup to hand play back: a scene without it
// leaves the game in play.
void GamePlayManager::OpenBuyItemPopup(ITEMHELP_TYPE kind) {
    if (BuyItemPopup::instance) ConfigTile::gameState = GAME_STATE::SHOP;
    ShowBuyItemPopup(kind);
}

void GamePlayManager::ShowBuyItemPopup(ITEMHELP_TYPE kind) {
    // Recorded before the lookup, so the list also holds requests made in a scene without the
    // popup.
    buyItemPopups.push_back(kind);
    if (BuyItemPopup* p = BuyItemPopup::instance.get()) p->OpenBuyItemPopup(kind);
}

bool GamePlayManager::OpenSpinPopup() {
    SpinPopup* p = SpinPopup::instance.get();
    if (!p) return false;
    ConfigTile::gameState = GAME_STATE::SHOP;
    p->OpenSpinPopup();
    return true;
}

bool GamePlayManager::OpenPiggyBankPopup() {
    PiggyBankPopup* p = PiggyBankPopup::instance.get();
    if (!p) return false;
    ConfigTile::gameState = GAME_STATE::SHOP;
    p->OpenPiggyBank();
    return true;
}

// A popup can exist while hidden, so its object must also be active. The pause and buy popups are
// not asked about: opening them takes the state off PLAYING, which already stops TickIdleHint.
bool GamePlayManager::IsBlockingPopupOpen() const {
    auto open = [](engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); };
    return open(SpinPopup::instance.get()) || open(PiggyBankPopup::instance.get()) ||
           open(FreeItemPopup::instance.get()) || open(ShopPopup2::instance.get());
}

void GamePlayManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2) {
    // WIN only holds the game out of play while the prizes are shown. isBoardWon is not touched,
    // so the board is still undecided.
    ConfigTile::gameState = GAME_STATE::WIN;
    Log::Debug(Log::Cat("OpenRewardPopup:", _listDatas.size()));
    if (RewardPopup* p = RewardPopup::instance.get()) p->OpenRewardPopup(_listDatas, _isShowCollectx2);
    else Log::Error("GamePlayManager: no reward popup in this scene; the prizes stay pending");
}

// Prizes won on the wheel return to the wheel: while it is still open the state goes back to SHOP,
// since PLAYING would let the idle timer run beneath it. Otherwise play resumes.
void GamePlayManager::SetRewardPpopup_Finished() {
    SpinPopup* spin = SpinPopup::instance.get();
    if (spin && spin->gameObject()->activeInHierarchy()) ConfigTile::gameState = GAME_STATE::SHOP;
    else SetUnPause();
}

void GamePlayManager::OpenChestPopup(bool isFullStar) {
    if (ChestPopup* p = ChestPopup::instance.get()) p->OpenChestPopup(isFullStar);
}

void GamePlayManager::OpenFreeItemPopup(ITEMHELP_TYPE itemHelpType) {
    FreeItemPopup* p = FreeItemPopup::instance.get();
    // Leaves before the state changes, so a scene without this popup stays in play.
    if (!p) return;
    ConfigTile::gameState = GAME_STATE::SHOP;
    p->OpenFreeItemPopup(itemHelpType);
}

// ------------------------------------------------------------------ help buttons

int GamePlayManager::HelpFirstLevel(ITEMHELP_TYPE kind) {
    switch (kind) {
        case ITEMHELP_TYPE::UNDO: return 2;
        case ITEMHELP_TYPE::SUGGEST: return 3;
        case ITEMHELP_TYPE::SHUFFLE: return 4;
    }
    return 2;
}

// The game state plays no part here, so the Touch methods of the helps do not require PLAYING as
// the pause button does.
bool GamePlayManager::IsHelpButtonReacting(ITEMHELP_TYPE kind) const {
    return isButtonsReact && !boardError && level >= HelpFirstLevel(kind);
}

void GamePlayManager::ShowBoardError(const std::string& why) {
    // The first reason is kept. A later one would start a second routine and open the pause popup
    // again.
    if (boardError) return;
    // Must be set before ApplyButtonStates, which reads it through IsHelpButtonReacting. Pause
    // does not depend on it and stays usable as the way out.
    boardError = true;
    Log::Error(Log::Cat("GamePlayManager: level ", level, " cannot be played (", why, "); offering Home"));
    ApplyButtonStates();
    StartRoutine(BoardErrorRoutine());
}

// Once the interface has come in, the blocker goes and the pause popup opens
// over the empty board; closed, it leaves the board in play with nothing on
// it, so the pause button opens it again.
engine::Routine GamePlayManager::BoardErrorRoutine() {
    co_await engine::WaitSeconds(0.5);
    if (lockGroup) lockGroup->SetActive(false);
    if (!OpenPausePopup(level)) Log::Error("GamePlayManager: no pause popup to leave the broken level by");
}

// Copies the current rules onto the buttons' interactable flags. Nothing calls it by itself when
// isButtonsReact or boardError changes, so whoever changes them must. The Touch methods test the
// same conditions again, which covers a button without a Selectable.
void GamePlayManager::ApplyButtonStates() {
    auto set = [](GameObject* button, bool on) {
        if (!button) return;
        if (auto* sel = button->GetComponent<engine::Selectable>()) sel->interactable = on;
    };
    set(btnPause.get(), isButtonsReact);
    set(btnWatchVideo.get(), isButtonsReact);
    set(btnPigBank.get(), isButtonsReact);
    set(btnUndo.get(), IsHelpButtonReacting(ITEMHELP_TYPE::UNDO));
    set(btnSuggest.get(), IsHelpButtonReacting(ITEMHELP_TYPE::SUGGEST));
    set(btnShuffle.get(), IsHelpButtonReacting(ITEMHELP_TYPE::SHUFFLE));
}

// Sets the locks whatever the counts are. SetUpdate_CountItem skips the lock of a help whose count
// is 0, so this has to run at start-up as well.
void GamePlayManager::InitHelpButtonLocks() {
    ApplyButtonStates();
    const std::pair<GameObject*, ITEMHELP_TYPE> buttons[] = {{btnUndo.get(), ITEMHELP_TYPE::UNDO},
                                                             {btnSuggest.get(), ITEMHELP_TYPE::SUGGEST},
                                                             {btnShuffle.get(), ITEMHELP_TYPE::SHUFFLE}};
    for (auto [button, kind] : buttons)
        if (button)
            if (auto* lock = button->GetComponent<ButtonItemLockManager>())
                lock->ShowButtonItem_Lock(level < HelpFirstLevel(kind));
}

// Brings the three help buttons in line with the stored counts. With undo 3, suggest 0 and shuffle
// 1, undo shows "3", shuffle shows "1", and suggest hides its number and shows its add mark. Call
// it after any change to a count.
void GamePlayManager::SetUpdate_CountItem() {
    Log::Debug("SetFreeItem_SuccessSetFreeItem_Success");
    struct Help {
        ITEMHELP_TYPE kind;
        engine::Text* count;
        GameObject* add;
        GameObject* button;
    };
    const Help helps[] = {{ITEMHELP_TYPE::UNDO, txtUndoCount.get(), txtUndoAdd.get(), btnUndo.get()},
                          {ITEMHELP_TYPE::SUGGEST, txtSuggestCount.get(), txtSuggestAdd.get(), btnSuggest.get()},
                          {ITEMHELP_TYPE::SHUFFLE, txtShuffleCount.get(), txtShuffleAdd.get(), btnShuffle.get()}};
    bool allAbove0 = true;
    for (const Help& h : helps) {
        const int n = ConfigTile::GetCount_ItemHelp(h.kind);
        if (h.count) {
            h.count->text = std::to_string(n);
            h.count->gameObject()->SetActive(true);
        }
        if (h.add) h.add->SetActive(false);
        if (n == 0) {
            allAbove0 = false;
            if (h.add) h.add->SetActive(true);
            if (h.count) {
                h.count->gameObject()->SetActive(false);
                h.count->text = "+";
            }
        } else if (h.button) {
            if (auto* lock = h.button->GetComponent<ButtonItemLockManager>())
                lock->ShowButtonItem_Lock(level < HelpFirstLevel(h.kind));
        }
    }
    // The free-item counter starts over only when none of the three counts is 0; in the example
    // with suggest at 0 it is left as it is.
    if (allAbove0) ConfigTile::countShowFreeItem = 0;
}

void GamePlayManager::ShowCountBG(ITEMHELP_TYPE kind) {
    GameObject* bg = kind == ITEMHELP_TYPE::UNDO      ? objUndoBG.get()
                     : kind == ITEMHELP_TYPE::SUGGEST ? objSuggestBG.get()
                                                      : objShuffleBG.get();
    if (bg) bg->SetActive(true);
}

// A tap has three outcomes: with a count and something to undo, one undo is spent; with no count,
// the buy popup opens; with a count but nothing to undo, nothing is spent.
void GamePlayManager::TouchUndo() {
    if (!IsHelpButtonReacting(ITEMHELP_TYPE::UNDO)) return;
    Log::Error("Touch Undo");
    GameLevelManager* board = GameLevelManager::instance.get();
    engine::PreferencesBatch batch;  // the count and the tutorial's end together
    const int count = ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO);
    if (board && board->CheckUndoAvaiable() && count >= 1) {
        board->SetUndo();
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, count - 1);
        SetUpdate_CountItem();
        ShowCountBG(ITEMHELP_TYPE::UNDO);
        // Both tests are needed: the tutorial must still be due and also be on screen, or an
        // ordinary undo would mark it as done.
        if (ConfigTile::CheckTutorial_2() && ConfigTile::isShowTut2) HideTut2();
    } else if (count <= 0) {
        OpenBuyItemPopup(ITEMHELP_TYPE::UNDO);
    }
    // Every accepted tap, whatever its outcome, removes the hand and restarts the idle timer.
    HideTut_HandGuide();
}

void GamePlayManager::TouchShuffle() {
    if (!IsHelpButtonReacting(ITEMHELP_TYPE::SHUFFLE)) return;
    Log::Error("Touch Shuffle");
    engine::PreferencesBatch batch;  // the count and the tutorial's end together
    const int count = ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE);
    // Unlike undo, shuffle does not ask the board first whether there is anything to do; a tap
    // with a count of 1 or more costs one.
    if (count >= 1) {
        if (GameLevelManager* board = GameLevelManager::instance.get()) board->SetShuffle();
        ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, count - 1);
        SetUpdate_CountItem();
        ShowCountBG(ITEMHELP_TYPE::SHUFFLE);
        if (ConfigTile::CheckTutorial_4() && ConfigTile::isShowTut4) HideTut4();
    } else {
        OpenBuyItemPopup(ITEMHELP_TYPE::SHUFFLE);
    }
    HideTut_HandGuide();
}

// Does not spend the count. The board reports through SetSuggestSuccess once it sends a first
// tile, so a search that finds nothing costs nothing.
void GamePlayManager::TouchSuggest() {
    if (!IsHelpButtonReacting(ITEMHELP_TYPE::SUGGEST)) return;
    Log::Error("Touch Suggest");
    const int count = ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST);
    if (count >= 1) {
        if (GameLevelManager* board = GameLevelManager::instance.get()) board->SetSuggest();
        if (ConfigTile::CheckTutorial_3() && ConfigTile::isShowTut3) HideTut3();
    } else {
        OpenBuyItemPopup(ITEMHELP_TYPE::SUGGEST);
    }
    HideTut_HandGuide();
}

void GamePlayManager::SetSuggestSuccess() {
    const int count = ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST);
    // The count is read afresh, because this can run later than the tap that checked it; the floor
    // of 0 keeps it from going negative.
    ConfigTile::SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, count > 0 ? count - 1 : 0);
    SetUpdate_CountItem();
    ShowCountBG(ITEMHELP_TYPE::SUGGEST);
}

// ------------------------------------------------------------------ idle hint

void GamePlayManager::Update() { TickIdleHint(engine::Time::deltaTime()); }

// Adds up frame times while the game is in play. Outside PLAYING the timer stops but keeps its
// value, so a pause does not start the wait over.
void GamePlayManager::TickIdleHint(float dt) {
    if (ConfigTile::gameState != GAME_STATE::PLAYING || level < kIdleHintFirstLevel || isShowAutoSuggest_Shuffle) return;
    timeAutoSuggest_Shuffle += dt;
    if (timeAutoSuggest_Shuffle >= ConfigTile::AUTO_TIME_TO_SUGGEST_SHUFFLE) ShowAutoSuggest_Shuffle();
}

void GamePlayManager::ShowAutoSuggest_Shuffle() {
    timeAutoSuggest_Shuffle = 0;
    // Set before the popup test, so a hint that falls due under an open popup is dropped, not
    // retried each frame. The next one waits for ResetTimeAutoSuggest.
    isShowAutoSuggest_Shuffle = true;
    if (IsBlockingPopupOpen()) return;
    GameLevelManager* board = GameLevelManager::instance.get();
    // Points at suggest if the board has something to suggest and a suggest is left, else at
    // shuffle if one is left, else at suggest again. With suggest 0 and shuffle 2 the hand goes to
    // shuffle; with both at 0 it goes to suggest, where a tap opens the buy popup.
    if (board && board->CheckSuggestAvaiable() && ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST) >= 1)
        ShowTut3_HandGuild();
    else if (ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE) >= 1)
        ShowTut4_HandGuild();
    else
        ShowTut3_HandGuild();
}

// One hand serves all targets: it is created on first use under this screen and afterwards moved.
// handTarget is set even if the hand cannot be made or the button is absent.
void GamePlayManager::ShowHandAt(GameObject* button, const char* target) {
    handTarget = target;
    if (!handGuild) {
        if (auto hand = engine::Template::Load(kHandTemplate)) handGuild = hand->Instantiate(gameObject());
        else Log::Error(std::string("GamePlayManager: missing template ") + kHandTemplate);
    }
    if (handGuild && button) {
        const engine::Vec3 p = button->position();
        // Takes the button's x and y but puts the hand at depth 0.
        handGuild->set_position({p.x, p.y, 0});
    }
}

void GamePlayManager::ShowTut2_HandGuild() { ShowHandAt(btnUndo.get(), "undo"); }
// Shared by tutorial 3 and the idle hint; showing the hand alone does not set isShowTut3.
void GamePlayManager::ShowTut3_HandGuild() { ShowHandAt(btnSuggest.get(), "suggest"); }
void GamePlayManager::ShowTut4_HandGuild() { ShowHandAt(btnShuffle.get(), "shuffle"); }

// Can run twice for one tap, as when HideTut3 is followed by the end of TouchSuggest. The second
// call finds handGuild empty and destroys nothing.
void GamePlayManager::HideTut_HandGuide() {
    ++hideHandCalls;
    if (handGuild) engine::Engine::Get().Destroy(handGuild.get());
    handGuild.reset();
    handTarget.clear();
    ResetTimeAutoSuggest();
}

// Both values go together: with the flag left set, TickIdleHint would return early and the timer
// would not count again.
void GamePlayManager::ResetTimeAutoSuggest() {
    timeAutoSuggest_Shuffle = 0;
    isShowAutoSuggest_Shuffle = false;
}
