#pragma once
// The older two-tab shop (static `instance`, set when the component is made;
// no step of the game opens it): a coin tab (shopItemGroup) and a store tab
// (shopIAPGroup). Its store answers follow the shop's: "removead" removes the
// ads and reruns the store tab; "removead_and_combo10" does the same and
// hands its lines to the menu's reward popup; other packs only hand their
// lines on; each pack with lines closes the shop.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
}
class CoinGroup;
class KTUIButton;
class KTUIView;
class ShopIAPGroup;

class ShopPopup : public engine::Component {
    ENGINE_COMPONENT(ShopPopup)
public:
    static engine::Ref<ShopPopup> instance;

    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnClose, btnCoin, btnStore;
    engine::Ref<CoinGroup> coinGroup;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<ShopIAPGroup> shopIAPGroup;
    engine::Ref<engine::GameObject> shopItemGroup, imageItem, imageIAP;

    ShopPopup();

    void OpenShopPopup(bool isShopIAP);
    void TouchCoinTab();
    void TouchStoreTab();
    void TouchBuy_ShopItem(const ConfigPackData& configPackData);
    void TouchClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine ShowSequence(bool isShopIAP);
    int initListener_ = -1;
};
