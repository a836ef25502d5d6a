#pragma once
// The lose popup of the play scene (static `instance`). On a first loss it
// offers a revive by reward video or for 100 coins and, 2.5 s after the coin
// button, No Thanks; declining, or a loss on a revived board, leads to
// Restart and Home, which leave through the interstitial gate. Its first
// frame tells the host that a game was lost.
//
// The video button only asks Ad_Manager (dormant) for a video and sets
// is_continue: the revive runs when that hook reports a watched video and
// calls TouchContinue_Video. A revive (by coins or video) is done once per
// offer: a second tap before the panel has hidden neither charges nor
// revives again.
//
// The object starts inactive in the play scene; `instance` is set as soon as
// the component exists, so the play screen can open it while inactive:
//   LosePopup2::instance->ShowLosePopup(level, isRevive);
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class KTUIView;
class KTUIButton;

class LosePopup2 : public engine::Component {
    ENGINE_COMPONENT(LosePopup2)
public:
    enum class REWARD_ACTION { REVIVE = 0, CLOSE = 1 };

    static engine::Ref<LosePopup2> instance;

    bool is_continue = false;
    engine::Ref<KTUIView> popupReward;
    engine::Ref<engine::RectTransform> txtCleanAllBoxs;
    engine::Ref<KTUIButton> btnContinue_Video;
    engine::Ref<KTUIButton> btnContinue_Coin;
    engine::Ref<KTUIButton> btnNoThanks;
    engine::Ref<KTUIView> popupAction;
    engine::Ref<KTUIButton> btnRestart;
    engine::Ref<KTUIButton> btnHome;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::Text> txtLevel;  // "Level 12"
    // The panel (its top edge fixed) and its height when it holds the action
    // panel alone: it is shortened to that as Restart and Home come, so no
    // empty band is left where the revive offer was (0: never shortened).
    engine::Ref<engine::RectTransform> panel;
    float actionPanelHeight = 0;
    REWARD_ACTION rewardAction = REWARD_ACTION::CLOSE;
    int level = 0;
    bool isRevive = false;
    // A revive of this offer is under way (the panel is hiding).
    bool isReviving = false;

    LosePopup2();

    void ShowLosePopup(int _level, bool _isRevive);
    void ShowViews();
    void Show_Static_Ad();

    void Reward_Ads();
    void TouchContinue_Video();
    void TouchContinue_Coin();
    void TouchNoThank();
    void TouchRestart();
    void TouchHome();
    void PopupReward_ShowView_Finished() {}
    void PopupReward_HideView_Finished();
    void PopupAction_ShowView_Finished() {}
    void PopupAction_HideView_Finished() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetLock(bool on);
    void Revive();
    engine::Routine ReviveSequence();
    engine::Routine ActionSequence();
    // The panel's height for the revive offer or the action panel; at once,
    // or in a short tween.
    void FitPanel(bool action, bool animate);

    float reviveHeight_ = 0;  // the panel's height in its template
};
