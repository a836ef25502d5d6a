#include "tilegame/meta/RewardLines.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Template.h"
#include "tilegame/meta/RewardItem.h"

engine::Template* RewardLineTemplates::For(SHOPITEM kind) const {
    switch (kind) {
        case SHOPITEM::COIN: return coin.get();
        case SHOPITEM::UNDO: return undo.get();
        case SHOPITEM::SUGGEST: return suggest.get();
        case SHOPITEM::SHUFFLE: return shuffle.get();
    }
    return nullptr;
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    const auto children = parent->children();
    for (engine::GameObject* child : children) engine::Engine::Get().Destroy(child);
}

std::vector<engine::Ref<RewardItem>> RewardLineTemplates::MakeViews(engine::GameObject* content,
                                                                    const std::vector<ConfigItemShopData>& lines) const {
    std::vector<engine::Ref<RewardItem>> out;
    DestroyChildren(content);
    if (!content) return out;
    for (const ConfigItemShopData& line : lines) {
        engine::Template* t = For(line.shopItemType);
        if (!t) continue;
        engine::GameObject* go = t->Instantiate(content);
        RewardItem* item = go ? go->GetComponent<RewardItem>() : nullptr;
        if (!item) continue;
        item->InitSpinItem(line);
        out.emplace_back(item);
    }
    return out;
}

void RewardLineTemplates::Visit(engine::FieldVisitor& v, const char* prefix) {
    const std::string p = prefix;
    v((p + "_Coin_Prefab").c_str(), coin);
    v((p + "_Undo_Prefab").c_str(), undo);
    v((p + "_Suggest_Prefab").c_str(), suggest);
    v((p + "_Shuffle_Prefab").c_str(), shuffle);
}
