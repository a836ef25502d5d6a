/*
 * Builds UI objects in code for the sample scenes. The functions hold no state: each one creates
 * an object or adds components to one it is given, and returns the new part for further setup. A
 * caller typically makes a canvas, hangs nodes under it and then puts text or images on them.
 */
#include "app/samples/SampleUi.h"

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace sampleui {

GameObject* UiNode(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
}

Text* AddText(GameObject* go, const std::string& s, int size, Color c, TextAnchor a, const char* font) {
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = a;
    t->font = font;
    return t;
}

// Returns null when the texture does not load. The border table is read again on each call.
std::shared_ptr<Sprite> Sliced(const char* path) {
    auto tex = Resources::Load<Texture>(path);
    if (!tex) return nullptr;
    Border border;
    auto text = Resources::LoadText("UI/borders");
    // Parsing with exceptions off turns bad JSON into a value that is not an object, so a missing
    // or broken table, or a path without four entries, leaves the default border.
    auto j = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    if (j.is_object() && j.contains(path) && j[path].is_array() && j[path].size() == 4) {
        auto& b = j[path];
        border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    return Sprite::Create(tex, {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, border);
}

Image* AddSlicedImage(GameObject* go, const char* path) {
    auto* img = go->AddComponent<Image>();
    img->sprite = Sliced(path);
    img->type = Image::Type::Sliced;
    return img;
}

GameObject* PortraitCanvas(GameObject* parent) {
    auto* canvas = GameObject::Create("Canvas", parent);
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080, 1920});
    // 0 matches the width alone: a 540 x 1200 screen scales by 540 / 1080 = 0.5, whatever its
    // height.
    scaler->set_matchWidthOrHeight(0);
    return canvas;
}

}  // namespace sampleui
