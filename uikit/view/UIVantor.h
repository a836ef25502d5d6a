#pragma once
// Static functions on scene objects and UI elements shared by the kit and the
// screens: routes, positions, view templates, child lists and sizes.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Template;
}
class UIView;

class UIVantor {
public:
    // The names from the top ancestor down to the element, joined by splitter.
    static std::string GetRoute(const engine::GameObject* obj, const std::string& splitter);
    static engine::GameObject* Find(const std::string& path);
    static void SetPosition(engine::GameObject* node, engine::Vec2 pt);
    static engine::Vec3 GetPosition(engine::GameObject* node);
    static void SetActive(engine::GameObject* obj, bool isShow);
    // Instantiates a view template under `parent` and gives the copy the
    // template's margins; null when the template's root has no view.
    static UIView* Instantiate(const engine::Template& tpl, engine::GameObject* parent = nullptr);
    // obj's maximum, then minimum offset become those of the template (a live
    // object, or a template's root rectangle); nothing when it has none.
    static void ClonePrefabRectTransform(engine::GameObject* objPrefab, engine::GameObject* obj);
    static void ClonePrefabRectTransform(const engine::Template& tpl, engine::GameObject* obj);
    // Appends the children (inactive ones too) in hierarchy order; with isAll
    // each child is followed by its descendants, depth first.
    static void GetChilds(engine::GameObject* parent, std::vector<engine::GameObject*>& listChild, bool isAll);
    // The view's texture in pixels / 100, else the rectangle's size, else 0.
    static engine::Vec2 GetContentSize(engine::GameObject* obj);
    // The renderer's bounds, else the rectangle times the local scale, else 0.
    static engine::Vec2 GetBoundSizeOfElement(engine::GameObject* obj);
};
