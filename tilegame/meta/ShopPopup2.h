#pragma once
// The shop (static `instance`, set when the component is made), in the menu
// and in the play scene: a scrolling list of entries placed by the scene
// data (store packs, coin bundles, free and video coins), a load-more button
// that uncovers `listLoadMore_ItemShops`, and the remove-ad pack, shown only
// while the ads are on. A pack purchase waits behind the blocker for the
// store's answer: FAIL shows "Buy Fail!"; a pack that removes the ads
// ("removead", "removead_and_combo10") removes them, records the purchase,
// shows "RemoveAd Success!" and hides the remove-ad pack; every pack with
// lines ("removead_and_combo10" too) hands them to the scene's reward popup,
// which credits them, and the shop closes at once.
//
//   ShopPopup2::instance->OpenPopup();
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine
class KTUIButton;
class KTUIView;
class ItemShopIAP;

class ShopPopup2 : public engine::Component {
    ENGINE_COMPONENT(ShopPopup2)
public:
    static engine::Ref<ShopPopup2> instance;
    // The list's margin above its first and below its last entry, and the
    // space between entries.
    static constexpr float kListPadding = 20, kListGap = 18;

    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnClose, btnLoadMores;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> loadMoreObj;
    std::vector<engine::Ref<engine::GameObject>> listLoadMore_ItemShops;
    engine::Ref<ItemShopIAP> iapRemoveAd;
    std::vector<engine::Ref<ItemShopIAP>> listItemShopIAPs;

    ShopPopup2();

    void OpenPopup();
    void InitIAP();
    void TouchLoadMore();
    void TouchClose();
    void TouchBuy_ShopItem(const ConfigPackData& configPackData);
    void BuyPackSuccess(const ConfigPackData& configPackData);
    // The remove-ad pack shown exactly while the ads are on (the list then
    // stacked again).
    void UpdateRemoveAd();

    // Purchases asked for so far.
    int purchaseRequests = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Stacks the shown entries from the top; the list is as tall as they are.
    void FitContent();
    engine::Routine ShowSequence();
    int initListener_ = -1;
};
