#pragma once
// Coins for a reward video, DAILY_VIDEOCOIN_MAX (10) times per local day:
// each time the entry is enabled a new day restarts the count at 10; the
// button shows the videos left and is interactable while any are. A
// granted video credits the coins and counts one video fewer, in one save.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KTUIButton;

class ItemShop_VideoCoin : public engine::Component {
    ENGINE_COMPONENT(ItemShop_VideoCoin)
public:
    ConfigItemShopData itemShopData;
    engine::Ref<engine::Text> txtCounItem, txtCountVideo;
    engine::Ref<KTUIButton> btnBuy;
    engine::Ref<engine::GameObject> lockGroup;

    void TouchBuy();
    // The videos left and the button's state.
    void ShowCount();

    void Start() override;
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
