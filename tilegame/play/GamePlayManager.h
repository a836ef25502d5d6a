#pragma once
// The play screen of the tile game (one per "Play" scene, static `instance`).
// This form carries what the board, the tiles and the popups ask of it: the
// start of play, the win and loss flows, the help handlers (undo, suggest,
// shuffle) with their stored counts, count display and level locks, the end
// of a revive, and the idle hint. The interface itself (buttons, tutorials'
// panels, the popups) is wired around it by the scene.
//
// Hooks for the popups, each recorded so a scene without the popup can be
// played and checked: OpenWinPopup (level, stars, coins), OpenLosePopup
// (level, isRevive), ShowRatePopup, OpenBuyItemPopup (help) and
// IsBlockingPopupOpen (the spin, piggy-bank, free-help or shop popup is up).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/play/TileEnums.h"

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

    int level = 1;
    bool isPlayTest = false;
    engine::Ref<StarGroup> starGroup;
    bool isRevive = false;

    // The screen's buttons (scene objects; a Selectable on them is switched
    // with the buttons' state) and the help counts' texts and objects.
    engine::Ref<engine::GameObject> btnPause, btnUndo, btnSuggest, btnShuffle, btnWatchVideo, btnPigBank;
    engine::Ref<engine::Text> txtUndoCount, txtSuggestCount, txtShuffleCount;
    engine::Ref<engine::GameObject> txtUndoAdd, txtSuggestAdd, txtShuffleAdd;
    engine::Ref<engine::GameObject> objUndoBG, objSuggestBG, objShuffleBG;
    engine::Ref<engine::GameObject> tut2Obj, tut3Obj, tut4Obj;
    engine::Ref<engine::GameObject> handGuild;
    float timeAutoSuggest_Shuffle = 0;
    bool isShowAutoSuggest_Shuffle = false;
    // False from the end of a board (win or loss) until a revive: the pause,
    // piggy-bank, video and help buttons do not react.
    bool isButtonsReact = true;

    // ---- what the board and the tiles call ----
    virtual void SetStartPlayingGame();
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
    virtual bool IsBlockingPopupOpen() const { return false; }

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
};
