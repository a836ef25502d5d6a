#pragma once
// The line views of the reward and chest popups: one template per prize
// kind, instantiated under a content object.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class RewardItem;

struct RewardLineTemplates {
    std::shared_ptr<engine::Template> coin, undo, suggest, shuffle;

    // The template of a kind (null for another kind).
    engine::Template* For(SHOPITEM kind) const;
    // Destroys the old views under `content` and makes one per line (a line
    // without a template gets none), each hidden by InitSpinItem, side by
    // side and centred.
    std::vector<engine::Ref<RewardItem>> MakeViews(engine::GameObject* content,
                                                   const std::vector<ConfigItemShopData>& lines) const;
    // rewardItem_Coin_Prefab and the other three fields.
    void Visit(engine::FieldVisitor& v, const char* prefix);
};

// The light behind a prize turns for ever, z -90 degrees a second.
void TurnLight(engine::GameObject* light);
// Each line view pops in with the star-pop sound.
void PopIn(const std::vector<engine::Ref<RewardItem>>& items);
// Destroys every child of `parent` at once (nothing for null).
void DestroyChildren(engine::GameObject* parent);
