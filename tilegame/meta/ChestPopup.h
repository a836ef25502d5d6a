#pragma once
// The star-chest prize popup (static `instance`, set when the component is
// made; in the "Menu" and "Play" scenes; nothing in the game opens it).
// OpenChestPopup draws the contents: 50 to 99 coins always, an undo and a
// shuffle each with one chance in two, one suggest with one chance in two,
// or one or two with a full star chest. The chest flies in, shakes and
// bursts, the lines pop in; the video button credits them once after a
// reward video, the close button only closes (the contents are forfeit).
#include <vector>

#include "tilegame/meta/MetaPopup.h"
#include "tilegame/meta/RewardLines.h"

class RewardItem;

class ChestPopup : public MetaPopup {
    ENGINE_COMPONENT(ChestPopup)
public:
    static engine::Ref<ChestPopup> instance;

    engine::Ref<KTUIButton> btnWatchAds;
    engine::Ref<engine::GameObject> objLight, objChest, objChest2;
    std::vector<ConfigItemShopData> listDatas;
    RewardLineTemplates rewardItems;
    engine::Ref<engine::GameObject> contentReward;
    engine::Ref<engine::GameObject> fx1, fx2, fx3;

    bool isCollected = false;
    std::vector<engine::Ref<RewardItem>> items;

    ChestPopup();

    // The contents of a chest, drawn with engine::Random.
    static std::vector<ConfigItemShopData> DrawContents(bool isFullStar);
    void OpenChestPopup(bool isFullStar);
    void TouchWatchAds();
    void TouchClose();
    void HidePopup_Finished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void InitViews();
};
