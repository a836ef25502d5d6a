#pragma once
// The record a recycling grid keeps for one cell object: the object, its
// rectangle, the views found under it, and the index of the item it shows.
// Subclasses find their views by child path once, when the cell is made:
//
//   struct LevelCell : GridCellViewsHolder {
//       ItemLevel* itemLevel = nullptr;
//       void CollectViews() override {
//           GridCellViewsHolder::CollectViews();
//           itemLevel = FindView<ItemLevel>("itemLevelView");
//       }
//   };
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GridCellViewsHolder {
public:
    virtual ~GridCellViewsHolder() = default;

    // The item shown, -1 while the cell is pooled.
    int itemIndex = -1;

    GameObject* root() const { return root_.get(); }
    RectTransform* rectTransform() const { return root_ ? RectTransform::Of(root_.get()) : nullptr; }

    // Called once, after the cell object is made. The base step has nothing
    // to find; subclasses call it first.
    virtual void CollectViews() {}

    // A descendant of the cell by path "a/b" ("" is the cell itself); null
    // and an error line when missing.
    GameObject* FindView(const std::string& path) const;
    // The first component of type T on that descendant.
    template <typename T>
    T* FindView(const std::string& path) const {
        GameObject* go = FindView(path);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (go && !c) MissingComponent(path);
        return c;
    }

private:
    friend class RecyclingGridAdapter;
    void MissingComponent(const std::string& path) const;
    Ref<GameObject> root_;
};

}  // namespace engine
