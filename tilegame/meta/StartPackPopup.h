#pragma once
// The starter pack offer (static `instance`, set when the component is made;
// no step of the game opens it). Buying asks the store for
// "glimbrook_starter_pack"; its SUCCESS removes the ads, records the
// purchase, shows "Buy Success!", and in the menu hides the gift and
// remove-ad buttons and hands the pack's lines to the reward popup; then the
// offer closes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ItemPack;
class KTUIButton;
class KTUIView;

class StartPackPopup : public engine::Component {
    ENGINE_COMPONENT(StartPackPopup)
public:
    static engine::Ref<StartPackPopup> instance;

    ConfigPackData configPackData;
    std::vector<engine::Ref<ItemPack>> listItemPack;
    engine::Ref<KTUIButton> btnClose, btnBuy;
    engine::Ref<KTUIView> popup;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> lockGroup;

    StartPackPopup();

    void ShowStartPack();
    // Fills the pack lines from the pack, line by line (nothing runs it).
    void InitPack();
    void TouchBuy();
    void TouchClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static void BuySuccess(const ConfigPackData& pack);
    engine::Routine ShowSequence();
    int initListener_ = -1;
};
