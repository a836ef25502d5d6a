#pragma once
// On each help button of the play screen: the objects shown while the help is
// open, those shown while it is locked (the first levels), and an add icon.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ButtonItemLockManager : public engine::Component {
    ENGINE_COMPONENT(ButtonItemLockManager)
public:
    std::vector<engine::Ref<engine::GameObject>> listObj_Opens;
    std::vector<engine::Ref<engine::GameObject>> listObj_Locks;
    engine::Ref<engine::GameObject> addObj;

    // Lock objects shown when isLock, open objects when not; the add icon hidden.
    void ShowButtonItem_Lock(bool isLock);
    // Lock and open objects hidden, the add icon shown.
    void ShowAddIcon();
    bool isLocked() const { return isLocked_; }

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool isLocked_ = false;
};
