#pragma once
// Small builders of the code-made sample scenes: a UI node with its
// rectangle, a text on it, a nine-slice sprite.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sampleui {

engine::GameObject* UiNode(const char* name, engine::GameObject* parent, engine::Vec2 anchorMin,
                           engine::Vec2 anchorMax, engine::Vec2 pos, engine::Vec2 size);
engine::Text* AddText(engine::GameObject* go, const std::string& s, int size, engine::Color c, engine::TextAnchor a,
                      const char* font = "Arial");
// A nine-slice sprite with its border from UI/borders.json (left, bottom, right, top).
std::shared_ptr<engine::Sprite> Sliced(const char* path);
// An image on `go` drawing that nine-slice sprite.
engine::Image* AddSlicedImage(engine::GameObject* go, const char* path);
// A screen-space canvas scaled from the portrait 1080 x 1920 by width.
engine::GameObject* PortraitCanvas(engine::GameObject* parent = nullptr);

}  // namespace sampleui
