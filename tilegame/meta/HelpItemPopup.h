#pragma once
// The two popups that offer one piece of a spent help (undo, suggest or
// shuffle) in the play scene: BuyItemPopup sells it for COIN_PRICE_ITEM
// coins, FreeItemPopup gives it for a reward video. This base holds what
// both show: the help's picture, the count "1", the second button (the coin
// purchase or the video), the reveal (panel at 0.01 s, second button at
// 0.4 s, close at 1.2 s) and the close, which hands play back through
// SetUnPause once the panel has hidden.
#include <memory>

#include "tilegame/meta/MetaPopup.h"
#include "tilegame/play/TileEnums.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class HelpItemPopup : public MetaPopup {
public:
    engine::Ref<KTUIButton> btnWatchAds;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtCount;
    std::shared_ptr<engine::Sprite> sprite_Undo, sprite_Suggest, sprite_Shuffle;
    ConfigItemShopData configItemShop;

    void TouchClose();
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // Makes the offered line (one of the help at `price`), shows it, opens.
    void Open(ITEMHELP_TYPE itemHelpType, int price);
    void ShowRewardItem();
    // The second button's action and whether it can be tapped at opening.
    virtual void TouchSecond() = 0;
    virtual bool SecondInteractable() const = 0;
    // Runs after the panel has hidden, before SetUnPause.
    virtual void BeforeUnPause() {}

private:
    void HidePopup_Finished();
};
