/*
 * Switches a help button between three looks (locked, open, add icon) by turning groups of objects
 * on and off; each switch sets all the groups, so it does not depend on the look before it.
 */
#include "tilegame/play/ButtonItemLockManager.h"

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(ButtonItemLockManager);

void ButtonItemLockManager::VisitFields(engine::FieldVisitor& v) {
    v("listObj_Opens", listObj_Opens);
    v("listObj_Locks", listObj_Locks);
    v("addObj", addObj);
}

void ButtonItemLockManager::Awake() {
    if (addObj) addObj->SetActive(false);
}

void ButtonItemLockManager::ShowButtonItem_Lock(bool isLock) {
    isLocked_ = isLock;
    for (auto& o : listObj_Locks)
        if (o) o->SetActive(isLock);
    for (auto& o : listObj_Opens)
        if (o) o->SetActive(!isLock);
    if (addObj) addObj->SetActive(false);
}

// isLocked_ is left alone, so isLocked() still gives the last lock state while the add icon is up.
void ButtonItemLockManager::ShowAddIcon() {
    for (auto& o : listObj_Locks)
        if (o) o->SetActive(false);
    for (auto& o : listObj_Opens)
        if (o) o->SetActive(false);
    if (addObj) addObj->SetActive(true);
}
