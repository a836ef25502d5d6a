#pragma once
// The play screen of the tile game (one per "Play" scene, static `instance`).
// On its first frame it shows the blocker, wires its buttons, chooses the
// level (the scene's own with isTest; else a level picked once in the menu or
// level list; else the stored reached level; kept within 1..1000), writes the
// level label ("{0}: {1}" of the text of "Level" and the level), instantiates
// "NewLevel/Level<N>" with its bar at the bar anchor, and brings the
// interface in at 0.2, 0.5 and 0.7 s. When the board has landed it starts
// play and the tutorials of levels 1, 3 and 4 (tutorial 2 starts from the
// bar). A screen without a bar anchor, or in a scene that built its own board
// (the board test scenes), keeps its level, its board and its interface as
// they are.
//
// It also carries what the board, the tiles and the popups ask of it: the
// start of play, the win and loss flows, the help handlers (undo, suggest,
// shuffle) with their stored counts, count display and level locks, the end
// of a revive, and the idle hint.
//
// Hooks for the popups, each recorded so a scene without the popup can be
// played and checked: OpenWinPopup (level, stars, coins), OpenLosePopup
// (level, isRevive), ShowRatePopup, OpenBuyItemPopup (help) and
// IsBlockingPopupOpen (the spin, piggy-bank, free-help or shop popup is up).
// The win, lose and pause hooks open the scene's WinPopup2, LosePopup2 and
// PausePopup2; a scene without the win or lose popup (the board test scenes)
// falls back to its end panel (EndGamePopup), which offers replay and next.
// OpenPausePopup, OpenSpinPopup and OpenPiggyBankPopup open the scene's
// popup and answer true, or answer false when the scene has none, and a
// spent help opens the scene's BuyItemPopup: without the popup the game
// stays in play. OpenRewardPopup (prizes, double offer) sets WIN and opens
// the RewardPopup; when it closes play goes on, unless the spin wheel is
// still open below it.
// ShowRatePopup opens the scene's RatePopup when there is one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Sequence.h"
#include "tilegame/play/TileEnums.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ItemTile;
class StarGroup;
class ButtonItemLockManager;

class GamePlayManager : public engine::Component {
    ENGINE_COMPONENT(GamePlayManager)
public:
    static engine::Ref<GamePlayManager> instance;
    static constexpr const char* kHandTemplate = "HandGuide2";
    static constexpr int kRateFirstLevel = 15;
    static constexpr int kRateInterval = 5;
    static constexpr int kIdleHintFirstLevel = 5;

    static constexpr const char* kPlayScene = "Play";
    static constexpr const char* kLevelTemplate = "NewLevel/Level";

    int level = 1;
    // When set, the scene's own `level` is played.
    bool isTest = false;
    bool isPlayTest = false;
    engine::Ref<StarGroup> starGroup;
    bool isRevive = false;

    // The screen's buttons (scene objects; a Selectable on them is switched
    // with the buttons' state) and the help counts' texts and objects.
    engine::Ref<engine::GameObject> btnPause, btnUndo, btnSuggest, btnShuffle, btnWatchVideo, btnPigBank;
    engine::Ref<engine::Text> txtUndoCount, txtSuggestCount, txtShuffleCount;
    engine::Ref<engine::GameObject> txtUndoAdd, txtSuggestAdd, txtShuffleAdd;
    engine::Ref<engine::GameObject> objUndoBG, objSuggestBG, objShuffleBG;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> bgFooter;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::GameObject> levelGame;
    engine::Ref<engine::GameObject> tut1Obj, tut2Obj, tut3Obj, tut4Obj;
    // The bar anchor: its world position places the bar.
    engine::Ref<engine::GameObject> slotBGTranform;
    engine::Ref<engine::GameObject> handGuild;
    float timeAutoSuggest_Shuffle = 0;
    bool isShowAutoSuggest_Shuffle = false;
    // False from the end of a board (win or loss) until a revive: the pause,
    // piggy-bank, video and help buttons do not react.
    bool isButtonsReact = true;

    // The level a new play scene plays: `sceneLevel` with isTest; else the
    // picked level (clearing the pick); else the stored "CURR_LEVEL" (0 when
    // absent); then kept within 1..MAX_LEVEL.
    static int ChooseLevel(bool isTest, int sceneLevel);
    // "{0}: {1}" of the text of "Level" and the level.
    static std::string LevelLabel(int level);

    // ---- start ----
    void LoadLevelGame();
    void InitViews();
    void InitViews_ShowView();
    void ShowTut1();
    void ShowTut3();
    void ShowTut4();

    // ---- the screen's buttons ----
    void TouchPause();
    void TouchWatchVideo();
    void TouchPiggyBank();

    // ---- what the board and the tiles call ----
    virtual void SetStartPlayingGame();
    // The level cannot be played (its template is missing or broken, its
    // tiles cannot be dealt): logs why, takes the blocker away, keeps the
    // helps from being spent and opens the pause popup, whose Home and
    // Restart lead on, so the player is never left on an empty board.
    void ShowBoardError(const std::string& why);
    bool boardError = false;
    void HideTut_HandGuide();
    virtual void SetNextTut1(ItemTile* tile);
    virtual void ShowTut1_HandGuild();
    virtual void HideTut1();
    void ShowTut2();
    void HideTut2();
    void HideTut3();
    void HideTut4();
    void SetGameWin();
    void SetGameLose();
    void SetFinishedGame();
    void SetSuggestSuccess();

    // ---- help buttons ----
    void TouchUndo();
    void TouchSuggest();
    void TouchShuffle();
    void SetUpdate_CountItem();
    // The help buttons interactable and shown locked or open by level.
    void InitHelpButtonLocks();
    // Whether a help's button reacts now (not locked by level, board not over).
    bool IsHelpButtonReacting(ITEMHELP_TYPE kind) const;
    // First level on which a help's button is open: 2 undo, 3 suggest, 4 shuffle.
    static int HelpFirstLevel(ITEMHELP_TYPE kind);

    // ---- called by the popups ----
    void SetRevive_Success();
    void SetUnPause();
    void CloseShopSucces() { SetUnPause(); }
    // PLAYING again, or SHOP while the spin wheel is still open.
    void SetRewardPpopup_Finished();
    // WIN, then the reward popup with the prizes (see RewardPopup).
    void OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas, bool _isShowCollectx2);
    // Nothing in the game calls these two.
    void OpenChestPopup(bool isFullStar);
    void OpenFreeItemPopup(ITEMHELP_TYPE itemHelpType);
    void CloseChestPopup() {}
    // Next level and replay: the scene "Play" again (synchronously).
    void SetNextGame();
    void SetReplayGame();
    void SetFreeItem_Success();
    // The play scene opens no shop when coins run short.
    void OpenShopPopup() {}
    void SetAddScore();
    void test_button();
    void SetSlotBGPos();
    // After 0.5 s, ShowRatePopup.
    void OpenRatePopup();
    void OpenBuyItemPopup(ITEMHELP_TYPE kind);

    // ---- idle hint ----
    void ShowAutoSuggest_Shuffle();
    void ShowTut2_HandGuild();
    void ShowTut3_HandGuild();
    void ShowTut4_HandGuild();
    void ResetTimeAutoSuggest();
    // One frame of the idle timer (the Update step).
    void TickIdleHint(float dt);

    // ---- popup hooks (recorded; the popups plug in here) ----
    virtual void OpenWinPopup(int level, int stars, int coins);
    virtual void OpenLosePopup(int level, bool isRevive);
    virtual void ShowRatePopup();
    virtual void ShowBuyItemPopup(ITEMHELP_TYPE kind);
    virtual bool IsBlockingPopupOpen() const;
    // Open the popup and answer true; false when the scene has none.
    virtual bool OpenPausePopup(int level);
    virtual bool OpenSpinPopup();
    virtual bool OpenPiggyBankPopup();

    struct WinRecord {
        int level, stars, coins;
    };
    struct LoseRecord {
        int level;
        bool isRevive;
    };
    std::vector<WinRecord> winPopups;
    std::vector<LoseRecord> losePopups;
    std::vector<ITEMHELP_TYPE> buyItemPopups;
    int ratePopups = 0;
    // Which button the hand points at: "undo", "suggest", "shuffle" or "".
    std::string handTarget;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The board's end: set by a win or a loss, cleared by a revive. A board
    // wins or loses once, whatever the play state (a reward popup may set WIN
    // during the wait before the win).
    bool isBoardWon = false, isBoardLost = false;
    // The three waves of the interface have run (0 to 3).
    int showWaves = 0;

    // Counters that tests read.
    int startPlayingCalls = 0;
    int hideHandCalls = 0;
    int nextTut1Calls = 0;
    int hideTut1Calls = 0;

private:
    void ApplyButtonStates();
    void ShowHandAt(engine::GameObject* button, const char* target);
    void ShowCountBG(ITEMHELP_TYPE kind);
    engine::Routine RatePopupRoutine();
    engine::Routine InitSlotPositionAgain();
    void BindButtons();
    void ShowViewOf(engine::GameObject* go);
    engine::Routine BoardErrorRoutine();
    bool ownsBoard_ = false;
    engine::Sequence showSequence_;
};
