#pragma once
// Steps the shop, the older shop and the starter pack share when the store
// answers a pack purchase.
#include <functional>
#include <string>

#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
}

namespace shop {

// Shows `lockGroup` and asks the store for `id` (every pack is bought as a
// consumable). The answer lifts the blocker, if it still exists; FAIL shows
// "Buy Fail!", SUCCESS runs `bought` with the product id. Without a store
// the answer is FAIL at once.
void BuyPack(engine::GameObject* lockGroup, IAP_ID id, std::function<void(const std::string& productId)> bought);

// A toast of the scene (nothing without a toast host).
void Toast(const char* text);
// True for the packs that remove the ads: "removead" and "removead_and_combo10".
bool RemovesAds(const std::string& productId);
// What a bought pack gives, in one durable save: with `removeAds` the ads
// removed and the purchase of the pack recorded; with `pendLines` the pack's
// lines kept as a pending reward, so that they are credited on the reward
// popup's collect or, when the run ends before, at the next start.
void RecordPurchase(const ConfigPackData& pack, bool removeAds, bool pendLines);
// The pack's (pending) lines to the scene's reward popup: the menu's when the
// menu is running, else the play screen's; they are credited there. Without
// either they stay pending.
void HandPackToReward(const ConfigPackData& pack);

}  // namespace shop
