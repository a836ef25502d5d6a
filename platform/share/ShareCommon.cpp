/*
 * Keeps the first ShareCommon that wakes as the shared instance until that one is destroyed.
 */
#include "platform/share/ShareCommon.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ShareCommon);

namespace {
engine::Ref<ShareCommon>& Slot() {
    static engine::Ref<ShareCommon> s;
    return s;
}
}  // namespace

ShareCommon* ShareCommon::main() { return Slot().get(); }

void ShareCommon::Awake() {
    if (!Slot().get()) Slot() = this;
}

void ShareCommon::OnDestroy() {
    // A duplicate being destroyed must not clear the slot of the instance in use.
    if (Slot().get() == this) Slot() = nullptr;
}
