/*
 * Searches a hierarchy recursively by name, each child being tested before its own subtree and
 * that subtree before the next sibling.
 */
#include "uikit/view/UIFind.h"

#include <cctype>

#include "engine/core/Log.h"

namespace {

// Compares byte by byte after a length check. The cast to unsigned char is needed because tolower
// is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

engine::GameObject* UIFind::FindByName(engine::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (engine::GameObject* child : parent->children()) {
        if (SameIgnoringCase(child->name(), name)) return child;
        if (engine::GameObject* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

void UIFind::LogNotFound() { engine::Log::Debug("FindChild obj == null"); }
