/*
 * Starts each GET or POST on a runner object of its own, so requests run side by side and share no
 * state here. HttpRequest reaches the manager through main, which is null until an instance has
 * woken.
 */
#include "net/HttpManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/serial/ComponentRegistry.h"
#include "net/HttpRequestRunner.h"

ENGINE_REGISTER_COMPONENT(HttpManager);

namespace {
engine::Ref<HttpManager>& MainSlot() {
    static engine::Ref<HttpManager> s;
    return s;
}
}  // namespace

HttpManager* HttpManager::main() { return MainSlot().get(); }

void HttpManager::Awake() {
    // A later instance does not take the place of a living first one, so main stays the same while
    // several exist.
    if (!main()) MainSlot() = this;
}

void HttpManager::OnDestroy() {}

void HttpManager::Get(const std::string& url, HttpRequest::Action action) {
    auto* obj = engine::GameObject::Create("Http");
    obj->AddComponent<HttpRequestRunner>()->Get(url, std::move(action));
}

void HttpManager::Post(const std::string& url, std::string data, HttpRequest::Action action) {
    auto* obj = engine::GameObject::Create("Http");
    obj->AddComponent<HttpRequestRunner>()->Post(url, std::move(data), std::move(action));
}
