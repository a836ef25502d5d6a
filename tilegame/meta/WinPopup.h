#pragma once
// The older win popup (static `instance`). Nothing opens it; the shop's store
// rows use its remove-ads purchase, and the chest popup switches whether its
// background catches taps.
//   WinPopup::instance->BuyRemoveAd(pack);
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class WinPopup : public engine::Component {
    ENGINE_COMPONENT(WinPopup)
public:
    static engine::Ref<WinPopup> instance;

    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::Image> bgPopup;
    engine::Ref<engine::GameObject> itemShopRemoveAd;

    WinPopup();

    // Buys the pack as a consumable; a successful "removead" stores the
    // remove-ads flag, shows "RemoveAd Success!" and hides the offer; a
    // failure shows "Buy Fail!". The blocker is up until the answer.
    void BuyRemoveAd(const ConfigPackData& pack);
    // The background catches taps / lets them through.
    void SetDisableNativeAd();
    void SetEnableNativeAd();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

// An empty component of the older popup's layout.
class WinPopup_ChestGroup : public engine::Component {
    ENGINE_COMPONENT(WinPopup_ChestGroup)
};
