/*
 * Connects the demo's button and panel to event counters, and pays coins when a click completes.
 * Start does all the wiring, and VisitFields lists the counters beside the references so that they
 * can be read from outside.
 */
#include "tilegame/meta/KitDemoDriver.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(KitDemoDriver);

void KitDemoDriver::Start() {
    Ref<KitDemoDriver> self = this;
    // Builds a listener from a pointer to member: count(&KitDemoDriver::showStarts) gives a
    // callback that adds one to showStarts, or does nothing once the driver is gone.
    auto count = [self](int KitDemoDriver::*field) {
        return [self, field] {
            if (KitDemoDriver* d = self.get()) ++(d->*field);
        };
    };
    if (KTUIButton* b = button.get()) {
        b->OnPointerClickCallBack_Start.AddListener(count(&KitDemoDriver::clickStarts));
        b->OnPointerClickCallBack_Completed.AddListener(count(&KitDemoDriver::clickCompletes));
        b->OnPointerClickCallBack_Completed.AddListener([] {
            ConfigTile::AddCoin(10);
            // The coins are added whether or not a popup exists to announce them.
            if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(NotificationPopup::kBuySuccess);
        });
    }
    if (KTUIView* p = panel.get()) {
        p->ShowBehavior.onCallback_Start.AddListener(count(&KitDemoDriver::showStarts));
        p->ShowBehavior.onCallback_Completed.AddListener(count(&KitDemoDriver::showCompletes));
        // Called after the listeners are in place, so no event of this show is missed.
        p->ShowView();
    }
}

void KitDemoDriver::VisitFields(FieldVisitor& v) {
    v("panel", panel);
    v("button", button);
    v("showStarts", showStarts);
    v("showCompletes", showCompletes);
    v("clickStarts", clickStarts);
    v("clickCompletes", clickCompletes);
}
