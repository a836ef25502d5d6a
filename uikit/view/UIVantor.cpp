/*
 * Reads and writes scene objects through whichever component they carry, falling back from one
 * source to the next when a component is absent. Instantiate builds a view from a template and
 * then passes the new object to the template form of ClonePrefabRectTransform, which works out the
 * margins from the template's JSON. The size functions prefer picture data and use the rectangle
 * after that. No state is kept between calls, and null objects lead to no action or to an empty or
 * zero result.
 */
#include "uikit/view/UIVantor.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "uikit/widget/UISprite.h"
#include "uikit/view/UIView.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// Collects names while climbing to the root, then joins them in reverse. A button in a panel in a
// canvas with splitter "/" gives "Canvas/Panel/Button"; a null object gives an empty string.
std::string UIVantor::GetRoute(const GameObject* obj, const std::string& splitter) {
    std::vector<std::string> names;
    for (const GameObject* o = obj; o; o = o->parent()) names.push_back(o->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) out += splitter;
        out += *it;
    }
    return out;
}

GameObject* UIVantor::Find(const std::string& path) { return engine::Engine::Get().FindObject(path); }

void UIVantor::SetPosition(GameObject* node, Vec2 pt) {
    if (!node) return;
    if (auto* rt = node->GetComponent<RectTransform>()) rt->set_anchoredPosition(pt);
}

// z is always 0. A zero result can mean either an element at its anchor or an object without a
// rectangle.
engine::Vec3 UIVantor::GetPosition(GameObject* node) {
    auto* rt = node ? node->GetComponent<RectTransform>() : nullptr;
    if (!rt) return {0, 0, 0};
    Vec2 p = rt->anchoredPosition();
    return {p.x, p.y, 0};
}

void UIVantor::SetActive(GameObject* obj, bool isShow) {
    if (obj) obj->SetActive(isShow);
}

UIView* UIVantor::Instantiate(const engine::Template& tpl, GameObject* parent) {
    UIView* view = tpl.InstantiateAs<UIView>(parent);
    if (view) ClonePrefabRectTransform(tpl, view->gameObject());
    return view;
}

// Both objects need a rectangle; otherwise the target keeps its present offsets.
void UIVantor::ClonePrefabRectTransform(GameObject* objPrefab, GameObject* obj) {
    auto* src = objPrefab ? objPrefab->GetComponent<RectTransform>() : nullptr;
    auto* dst = obj ? obj->GetComponent<RectTransform>() : nullptr;
    if (!src || !dst) return;
    dst->set_offsetMax(src->offsetMax());
    dst->set_offsetMin(src->offsetMin());
}

namespace {

// Falls back to the default unless the field is an array whose first two entries are numbers;
// further entries are ignored.
Vec2 JsonVec2(const engine::Json& fields, const char* name, Vec2 def) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return def;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

void UIVantor::ClonePrefabRectTransform(const engine::Template& tpl, GameObject* obj) {
    auto* dst = obj ? obj->GetComponent<RectTransform>() : nullptr;
    const engine::Json& j = tpl.json();
    if (!dst || !j.contains("components") || !j["components"].is_array()) return;
    // The first rectangle entry decides and ends the search. If the template lists none, the
    // object stays as it was instantiated.
    for (const auto& c : j["components"]) {
        if (!c.is_object() || c.value("type", "") != RectTransform::kTypeName) continue;
        // A lasting empty object lets the reference below bind when the entry has no fields, so
        // every value then takes its default.
        static const engine::Json kNone = engine::Json::object();
        const engine::Json& f = c.contains("fields") && c["fields"].is_object() ? c["fields"] : kNone;
        // The template's rectangle as the engine reads it: size and position,
        // or the margins themselves when given.
        Vec2 pivot = JsonVec2(f, "pivot", {0.5f, 0.5f});
        Vec2 size = JsonVec2(f, "sizeDelta", {100, 100});
        Vec2 pos = JsonVec2(f, "anchoredPosition", {0, 0});
        // Size and position become margins around the pivot. Size 100 by 100, pivot 0.5 and
        // position (10, 20) give a minimum of (-40, -30) and a maximum of (60, 70).
        Vec2 omin = JsonVec2(f, "offsetMin", {pos.x - size.x * pivot.x, pos.y - size.y * pivot.y});
        Vec2 omax = JsonVec2(f, "offsetMax", {pos.x + size.x * (1 - pivot.x), pos.y + size.y * (1 - pivot.y)});
        dst->set_offsetMax(omax);
        dst->set_offsetMin(omin);
        return;
    }
}

// The list is appended to and not cleared, so a caller reusing one must empty it first.
void UIVantor::GetChilds(GameObject* parent, std::vector<GameObject*>& listChild, bool isAll) {
    if (!parent) return;
    for (GameObject* child : parent->children()) {
        listChild.push_back(child);
        if (isAll) GetChilds(child, listChild, true);
    }
}

Vec2 UIVantor::GetContentSize(GameObject* obj) {
    if (!obj) return {0, 0};
    Vec2 size{0, 0};
    if (auto* view = obj->GetComponent<UIView>(); view && view->texture)
        size = {view->texture->width() / 100.0f, view->texture->height() / 100.0f};
    // The rectangle is used only when both sides are still 0.
    if (size.x == 0 && size.y == 0)
        if (auto* rt = obj->GetComponent<RectTransform>()) size = rt->size();
    return size;
}

Vec2 UIVantor::GetBoundSizeOfElement(GameObject* obj) {
    if (!obj) return {0, 0};
    engine::SpriteRenderer* sr = nullptr;
    // With a UISprite present, its renderer is the one used; if that is null, the rectangle
    // decides, even if the object has a SpriteRenderer of its own.
    if (auto* sp = obj->GetComponent<Vantor::Game::UISprite>())
        sr = sp->GetSpriteRenderer();
    else
        sr = obj->GetComponent<engine::SpriteRenderer>();
    if (sr) {
        engine::Bounds b = sr->bounds();
        return {b.size.x, b.size.y};
    }
    if (auto* rt = obj->GetComponent<RectTransform>()) {
        Vec2 s = rt->size();
        // Only the object's own scale counts, not its ancestors': 100 by 50 at scale 2 gives 200
        // by 100.
        engine::Vec3 k = obj->localScale();
        return {s.x * k.x, s.y * k.y};
    }
    return {0, 0};
}
