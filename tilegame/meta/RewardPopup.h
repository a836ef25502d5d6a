#pragma once
// The one popup through which the tile game's prizes are credited (static
// `instance`, set when the component is made; in the "Menu" and "Play"
// scenes). OpenRewardPopup shows the prize lines under a turning light;
// Collect (btnClose) credits each line once, the video button (btnWatchAds,
// shown only when the opener asked for the double offer) credits each line
// twice after a reward video. One opening credits once in total. Crediting
// also takes the lines off the pending-reward record (PendingReward), which
// the opener filled in the same save that took the price.
//
// When the panel has hidden, the menu's or else the play screen's
// SetRewardPpopup_Finished runs and the popup deactivates.
//
//   RewardPopup::instance->OpenRewardPopup(lines, /*isShowCollectx2=*/true);
#include <vector>

#include "tilegame/meta/MetaPopup.h"
#include "tilegame/meta/RewardLines.h"

namespace engine {
class Text;
}
class RewardItem;

class RewardPopup : public MetaPopup {
    ENGINE_COMPONENT(RewardPopup)
public:
    static engine::Ref<RewardPopup> instance;

    engine::Ref<engine::GameObject> objLight;
    engine::Ref<engine::Text> txtCollect;
    std::vector<ConfigItemShopData> listDatas;
    RewardLineTemplates rewardItems;
    engine::Ref<engine::GameObject> contentReward;
    bool isShowCollectx2 = true;
    // The double-by-video control (shown only with isShowCollectx2).
    engine::Ref<KTUIButton> btnWatchAds;

    // This opening's lines were credited (once or twice).
    bool isCollected = false;
    std::vector<engine::Ref<RewardItem>> items;

    RewardPopup();

    void OpenRewardPopup(const std::vector<ConfigItemShopData>& lines, bool _isShowCollectx2);
    void TouchClose();
    void TouchWatchAds();
    void HidePopup_Finished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void InitViews();
    void Collect(int multiplier, float hideDelay);
};
