/*
 * Builds a row of dots from one template and marks one as selected. SetTotal throws the old dots
 * away, adds new ones and selects the first; UpdateItem moves the selection later. A dot's index
 * is its place in listItem.
 */
#include "uikit/widget/UIScrollViewDot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PrefabCache.h"

ENGINE_REGISTER_COMPONENT(UIScrollViewDot);

// The guard matters when SetTotal is called before Awake: a second run would empty listItem and
// lose track of the dots already made.
void UIScrollViewDot::Init() {
    if (inited_) return;
    inited_ = true;
    indexSel = -1;
    listItem.clear();
    if (!PrefabCache::main().Load(UIDot::PREFAB_UIDOT)) engine::Log::Error("UIScrollViewDot: no dot template");
}

void UIScrollViewDot::ClearAllItem() {
    for (auto& d : listItem)
        if (UIDot* dot = d.get()) engine::Destroy(dot->gameObject());
    listItem.clear();
}

void UIScrollViewDot::SetTotal(int total) {
    Init();
    ClearAllItem();
    // The selection goes with the dots, so dot 0 is selected afresh.
    indexSel = -1;
    for (int i = 0; i < total; i++) AddItem();
    UpdateItem(0);
}

// A template that cannot be used adds nothing to the list, so the indexes of the dots stay without
// gaps.
void UIScrollViewDot::AddItem() {
    auto tpl = PrefabCache::main().Load(UIDot::PREFAB_UIDOT);
    engine::GameObject* go = tpl ? tpl->Instantiate(gameObject()) : nullptr;
    UIDot* dot = go ? go->GetComponent<UIDot>() : nullptr;
    if (!dot) {
        if (go) engine::Destroy(go);
        engine::Log::Error("UIScrollViewDot: the dot template has no UIDot");
        return;
    }
    go->set_localScale({1, 1, 1});
    dot->index = count();
    // Dots are square, with the row's height as their side.
    float h = engine::RectTransform::Of(gameObject())->size().y;
    auto* rt = engine::RectTransform::Of(go);
    rt->set_sizeDelta({h, h});
    dot->UpdateItem(false);
    listItem.push_back(dot);
}

void UIScrollViewDot::UpdateItem(int sel) {
    if (sel == indexSel) return;
    indexSel = sel;
    // An index outside the row is remembered but changes no dot; SetTotal(0) ends here with
    // indexSel at 0.
    if (sel < 0 || sel >= count()) return;
    for (auto& d : listItem)
        if (UIDot* dot = d.get()) dot->UpdateItem(dot->index == sel);
}

void UIScrollViewDot::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("uiDotPrefab", uiDotPrefab);
    v("indexSel", indexSel);
}
