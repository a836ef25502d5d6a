#pragma once
// Search of an object's descendants by name, ignoring letter case.
#include <string>

#include "engine/core/GameObject.h"

class UIFind {
public:
    // The first descendant in depth-first order (inactive ones included, the
    // parent itself not) whose name equals `name` ignoring case; null if none.
    static engine::GameObject* FindByName(engine::GameObject* parent, const std::string& name);
    static engine::GameObject* FindChild(engine::GameObject* parent, const std::string& name) {
        return FindByName(parent, name);
    }
    // The T component of the found object (a log line when none is found).
    template <typename T>
    static T* FindChild(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* obj = FindByName(parent, name);
        if (!obj) {
            LogNotFound();
            return nullptr;
        }
        return obj->GetComponent<T>();
    }

private:
    static void LogNotFound();
};
