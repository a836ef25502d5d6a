/*
 * Creates toasts from a template under the host object and hands each its text. The host found
 * through the static pointer is the one that woke last. A failure at any stage logs an error and
 * returns null, so callers must check the result before using it.
 */
#include "tilegame/meta/NotificationPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/ItemNotification.h"
#include "tilegame/meta/KitSound.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(NotificationPopup);

Ref<NotificationPopup> NotificationPopup::instance;

void NotificationPopup::Awake() { instance = this; }

ItemNotification* NotificationPopup::AddNotification(const std::string& content) {
    // The sound comes before the checks, so it plays even when no toast can be shown.
    kitsound::Notification();
    if (!itemNotificationPrefab) {
        Log::Error("NotificationPopup: no toast template, \"" + content + "\" not shown");
        return nullptr;
    }
    GameObject* go = itemNotificationPrefab->Instantiate(gameObject());
    if (!go) {
        Log::Error("NotificationPopup: the toast template made nothing");
        return nullptr;
    }
    auto* item = go->GetComponent<ItemNotification>();
    if (!item) {
        Log::Error("NotificationPopup: the toast template has no ItemNotification");
        // The instance is already a child of the host, so it is removed rather than left there
        // without its text.
        Engine::Get().Destroy(go);
        return nullptr;
    }
    item->ShowNotification(content);
    return item;
}

void NotificationPopup::VisitFields(FieldVisitor& v) { v("itemNotificationPrefab", itemNotificationPrefab); }
