#pragma once
// The one component of type T on a root object of that name kept across
// scenes, made at the first call (and again after the engine was reset).
#include "engine/core/Engine.h"

template <class T>
T* KeptComponent(const char* objectName) {
    static engine::Ref<T> slot;
    if (T* c = slot.get()) return c;
    auto* go = engine::GameObject::Create(objectName);
    engine::Engine::Get().KeepAcrossScenes(go);
    T* c = go->AddComponent<T>();
    slot = c;
    return c;
}
