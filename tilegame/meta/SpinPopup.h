#pragma once
// The prize wheel of the play scene (static `instance`, set when the
// component is made). Eight positions carry the prizes of `listDatas` in a
// new random order at every opening; `listPercents` weighs the positions
// (weight i belongs to sector (i + 1) mod 8). A free spin once every 24
// hours (the video button, interactable when "spin_lastTime" is more than
// TIME_SPIN seconds old) or a paid one for SPIN_PRICE coins turns the wheel
// for 5 s to rest with the won sector k at 45 x k degrees; the prize goes to
// the reward popup, offered twice for a video, and the wheel stays open
// below it. Every spin stores "spin_lastTime".
//
// The prize is stored as pending (PendingReward) in the save that takes the
// price of a paid spin, and for a free spin in the save that stores
// "spin_lastTime", so a crash before the collect loses nothing.
#include <memory>
#include <vector>

#include "tilegame/meta/MetaPopup.h"
#include "tilegame/meta/RewardLines.h"

class SpinPopup : public MetaPopup {
    ENGINE_COMPONENT(SpinPopup)
public:
    static engine::Ref<SpinPopup> instance;
    static constexpr float kSpinSeconds = 5;

    engine::Ref<KTUIButton> btnWatchAds, btnCoin;
    engine::Ref<engine::GameObject> spinObj;
    std::vector<ConfigItemShopData> listDatas;
    std::vector<float> listPercents;
    std::vector<ConfigItemShopData> listSpinDatas;
    RewardLineTemplates spinItems;  // spinItem_Coin_Prefab and the others
    std::vector<engine::Ref<engine::GameObject>> listItemsPos;
    int rotateSoundIndex = 0;
    int indexResult = 0;
    bool isSpin = false;

    SpinPopup();

    // The sector a RandomPercentage answer stands for (8 is sector 0).
    static int SectorOf(int pick) { return pick == 8 ? 0 : pick; }
    // The angle the wheel rests at for sector k (in [0, 360)).
    static float RestAngle(int sector);

    void OpenSpinPopup();
    void TouchClose();
    void TouchWatchAds();
    void TouchSpinCoin();
    void HidePopup_Finished();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void InitViews();
    void InitListItems();
    // Draws the sector; turns the wheel to it (the prize already stored as
    // pending when `prizeStored`).
    void WatchAds_Finished(int sector, bool prizeStored);
    int DrawSector() const;
    ConfigItemShopData PrizeAt(int sector) const;
    void SpinFinished();
    bool prizeStored_ = false;
};
