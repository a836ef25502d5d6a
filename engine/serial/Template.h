#pragma once
// Object templates: JSON descriptions of an object tree with components and
// their named fields. Instantiating builds the tree, fills the fields, resolves
// references inside the template, and only then wakes the components. Copying
// a live object goes through the same path, so references inside the copied
// tree point into the copy and references outside it stay as they were.
//
// File format (a packaged resource with the extension .prefab, or .scene for a
// scene whose "roots" array lists root nodes):
//   { "name": "Tile", "tag": "Untagged", "layer": 0, "active": true,
//     "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1],
//     "components": [ { "type": "ItemTile", "enabled": true,
//                       "fields": { "icon": {"ref": "Group/Icon"}, "pZ": 3.5 } } ],
//     "children": [ ... ] }
// A node may instead name another template, {"template": "Prefab/Star",
// "name": ..., "position": ..., "active": ...}, which is built in its place.
// {"ref": "a/b"} names an object by its path from the template root ("" is the
// root itself); a component field takes the first component of its type there.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

class Template : public Asset {
public:
    // Deepest nesting of arrays and objects a template or scene file may
    // have (a node and its "children" are two levels): far above any real
    // layout, far below what the builder's recursion can take.
    static constexpr int kMaxNesting = 1000;

    // Null (and an error line) when the JSON is not an object node or is
    // nested deeper than kMaxNesting.
    static std::shared_ptr<Template> FromJson(Json j, const std::string& path = {});
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& path = {});
    // A packaged template by path without extension (".prefab" parts dropped).
    static std::shared_ptr<Template> Load(const std::string& path);

    const Json& json() const { return json_; }

    // Builds the tree under `parent` (a root of the active scene when null).
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    // Builds the tree and returns the root's component of type T (null if absent).
    template <typename T>
    T* InstantiateAs(GameObject* parent = nullptr) const {
        GameObject* go = Instantiate(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

private:
    Json json_;
};

template <>
struct ResourceLoader<Template> {
    static std::vector<std::string> Extensions() { return {".prefab", ".json"}; }
    static std::shared_ptr<Template> Load(const std::string& file, const std::string& path);
};

// A deep copy of a live object tree under `parent`.
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
template <typename T>
T* Instantiate(T* original, GameObject* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

// A JSON view of a live tree: names, active flags, transforms and every
// component's fields (references as paths). Used by object dumps and copies.
Json DumpObject(GameObject* obj, bool recursive = true);

// Registers a scene built from a packaged .scene template.
void RegisterTemplateScene(const std::string& name, int buildIndex, const std::string& scenePath);

}  // namespace engine
