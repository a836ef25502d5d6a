/*
 * Builds and animates the row of prize views that the reward popups show. MakeViews clears the
 * content object, instantiates the template that For picks for each line, and spaces out the views
 * that were made; the popup keeps the returned Refs and passes them to PopIn when its reveal gets
 * there. TurnLight is separate and runs until its tween is killed.
 */
#include "tilegame/meta/RewardLines.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/meta/RewardItem.h"
#include "tilegame/play/SoundManager.h"

engine::Template* RewardLineTemplates::For(SHOPITEM kind) const {
    switch (kind) {
        case SHOPITEM::COIN: return coin.get();
        case SHOPITEM::UNDO: return undo.get();
        case SHOPITEM::SUGGEST: return suggest.get();
        case SHOPITEM::SHUFFLE: return shuffle.get();
    }
    // Reached by a kind outside the four cases; MakeViews then skips the line.
    return nullptr;
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // The list is copied by value, so the loop stays valid if destroying a child changes the
    // parent's own list.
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
        // Skipped lines add nothing to the result, so its indexes can differ from those of the
        // lines, and the layout leaves no gap for them.
        if (!t) continue;
        engine::GameObject* go = t->Instantiate(content);
        RewardItem* item = go ? go->GetComponent<RewardItem>() : nullptr;
        if (!item) continue;
        item->InitSpinItem(line);
        out.emplace_back(item);
    }
    // Side by side, centred on the content.
    constexpr float kGap = 10;
    const float n = static_cast<float>(out.size());
    for (size_t i = 0; i < out.size(); ++i)
        if (auto* rt = engine::RectTransform::Of(out[i]->gameObject())) {
            const float w = rt->sizeDelta().x + kGap;
            // Offsets are counted from the middle index (n - 1) / 2. Three views 100 wide give w =
            // 110 and x = -110, 0, 110; two give -55 and 55. Each view uses its own width, so the
            // spacing is even only when the widths are equal. The y position is kept.
            rt->set_anchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * w, rt->anchoredPosition().y});
        }
    return out;
}

void RewardLineTemplates::Visit(engine::FieldVisitor& v, const char* prefix) {
    const std::string p = prefix;
    // The joined name is a temporary that lives until the end of this statement, which covers the
    // visitor call but no longer.
    v((p + "_Coin_Prefab").c_str(), coin);
    v((p + "_Undo_Prefab").c_str(), undo);
    v((p + "_Suggest_Prefab").c_str(), suggest);
    v((p + "_Shuffle_Prefab").c_str(), shuffle);
}

void TurnLight(engine::GameObject* light) {
    if (!light) return;
    // Each one-second loop adds another -90 degrees to where the last one ended, and the linear
    // ease keeps the speed constant, so the turn shows no jump or pause between loops.
    engine::tween::LocalRotateZ(light, -90, 1, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void PopIn(const std::vector<engine::Ref<RewardItem>>& items) {
    for (const auto& ref : items)
        if (RewardItem* item = ref.get()) {
            if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_WinStarPop();
            item->ShowView();
        }
}
