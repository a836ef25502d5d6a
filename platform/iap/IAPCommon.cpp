/*
 * Creates the purchase facade when the component wakes and keeps the first live instance as
 * `main`, which is cleared only when that same instance is destroyed.
 */
#include "platform/iap/IAPCommon.h"

#include "engine/serial/ComponentRegistry.h"
#include "platform/iap/IAP.h"

ENGINE_REGISTER_COMPONENT(IAPCommon);

namespace {
engine::Ref<IAPCommon>& Slot() {
    static engine::Ref<IAPCommon> s;
    return s;
}
}  // namespace

IAPCommon* IAPCommon::main() { return Slot().get(); }

void IAPCommon::Awake() {
    if (!Slot().get()) Slot() = this;
    Vantor::Game::IAP::main();
}

void IAPCommon::OnDestroy() {
    if (Slot().get() == this) Slot() = nullptr;
}
