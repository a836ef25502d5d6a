/*
 * Finds views below a grid cell's object by child path, logging an error when the object or
 * component asked for is missing.
 */
#include "engine/uilist/GridCellViewsHolder.h"

#include "engine/core/Log.h"

namespace engine {

GameObject* GridCellViewsHolder::FindView(const std::string& path) const {
    GameObject* root = root_.get();
    // Without a cell object the lookup gives null and logs nothing.
    if (!root) return nullptr;
    GameObject* go = path.empty() ? root : root->Find(path);
    if (!go) Log::Error("grid cell " + root->name() + ": no view at \"" + path + "\"");
    return go;
}

void GridCellViewsHolder::MissingComponent(const std::string& path) const {
    Log::Error("grid cell " + (root_ ? root_->name() : std::string("?")) + ": the view at \"" + path +
               "\" lacks the component asked for");
}

}  // namespace engine
