#pragma once
// The win popup of the play scene (static `instance`). ShowWinPopup pays the
// level coins by the stars at once (1 star 2, 2 stars 3, 3 stars 5), stores
// the level's best stars, adds newly earned stars to the star chest, reveals
// the stars one by one and offers a bonus of the coins times a multiplier
// that sweeps on a slider, by reward video; then Next Level and Home, which
// leave through the interstitial gate. Its first frame tells the host that a
// game was won.
//
// The coins of a win are paid once, however often the claim runs, and the
// bonus can be taken once per win: after it both claim buttons are off.
//
// The object starts inactive in the play scene; `instance` is set as soon as
// the component exists, so the play screen can open it while inactive:
//   WinPopup2::instance->ShowWinPopup(level, stars, coins);
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine
class KTUIView;
class KTUIButton;

class WinPopup2 : public engine::Component {
    ENGINE_COMPONENT(WinPopup2)
public:
    static engine::Ref<WinPopup2> instance;

    std::vector<engine::Ref<engine::GameObject>> listStars;
    engine::Ref<engine::GameObject> bgStars;
    engine::Ref<KTUIView> popupReward;
    engine::Ref<engine::Slider> sliderReward;
    int xReward = 2;
    engine::Ref<KTUIButton> btnClaim;
    engine::Ref<engine::Text> txtClaimCoin;
    engine::Ref<KTUIButton> btnClaimxReward;
    engine::Ref<engine::Text> txtClaimxRewardCoin;
    engine::Ref<KTUIView> popupAction;
    engine::Ref<KTUIButton> btnNextLevel;
    engine::Ref<KTUIButton> btnHome;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::Text> txtLevel;  // "Level 12"
    int countStar = 0;
    int coinValue = 0;
    int addStar = 0;
    int level = 0;

    // This win's coins were paid; the bonus was taken.
    bool isCoinPaid = false;
    bool isBonusTaken = false;

    WinPopup2();

    void ShowWinPopup(int _level, int _countStar, int _coinValue);
    // The multiplier of a slider value (the sweep's table).
    static int MultiplierAt(float v);
    // Coins a win pays by its stars; -1 for a star count that pays nothing new.
    static int CoinsForStars(int stars);

    void TouchClaim();
    void TouchClaimxReward_Start();
    void TouchClaimxReward();
    void TouchNextLevel();
    void TouchHome();
    void Slider_UpdateValue(float v);
    void PopupReward_ShowView_Finished() {}
    void PopupReward_HideView_Finished();
    void PopupAction_ShowView_Finished() {}
    void PopupAction_HideView_Finished() {}

    bool sliderRunning() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowViews();
    void InitSlider_Reward();
    void StopSlider();
    void SetLock(bool on);
    void AddCoinsOnce(int coins);
    engine::Routine ShowSequence();
    engine::Routine Claim_Finished();
    engine::Routine ActionSequence();

    engine::Tween sliderTween_;
    bool wired_ = false;
    bool actionStarted_ = false;
};
