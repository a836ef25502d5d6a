/*
 * Sells the removal of ads from a single button. A click raises the lock and sends the request to
 * PurchaserManager, and OnAnswer later lowers the lock, stores the purchase and refreshes the
 * button from the stored mark. Because the answer arrives after the click has returned, OnAnswer
 * is static and works from a Ref that may have become null by then.
 */
#include "tilegame/meta/RemoveAdButton.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(RemoveAdButton);

namespace {
// The text is dropped silently when no notification popup exists.
void Toast(const char* text) {
    if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(text);
}
}  // namespace

void RemoveAdButton::Start() {
    // This listener captures a raw this, so its id is kept and OnDestroy must remove it; otherwise
    // a button that outlives this component would call into freed memory.
    if (KTUIButton* b = btnRemoveAd.get())
        listener_ = b->OnPointerClickCallBack_Completed.AddListener([this] { TouchRemoveAd(); });
    Init_Button();
}

void RemoveAdButton::OnDestroy() {
    if (KTUIButton* b = btnRemoveAd.get(); b && listener_) b->OnPointerClickCallBack_Completed.RemoveListener(listener_);
    listener_ = 0;
}

void RemoveAdButton::Init_Button() {
    // Reads the stored mark each time, so calling it again after a purchase is enough to hide the
    // button.
    if (KTUIButton* b = btnRemoveAd.get()) b->gameObject()->SetActive(!ConfigTile::GetRemoveAd());
}

void RemoveAdButton::SetLock(bool on) {
    if (GameObject* g = lockGroup.get()) g->SetActive(on);
}

void RemoveAdButton::TouchRemoveAd() {
    PurchaserManager* store = PurchaserManager::instance.get();
    // Checked before the lock goes up, since without a store no answer would come to lower it
    // again.
    if (!store) {
        Log::Error("RemoveAdButton: no PurchaserManager in the scenes");
        Toast(NotificationPopup::kBuyFail);
        return;
    }
    SetLock(true);
    Ref<RemoveAdButton> self = this;
    store->BuyConsumable(IAP_ID::removead, [self](const std::string& productId,
                                                  PurchaserManager::IAP_CALLBACK_STATE state) {
        OnAnswer(self, productId, state);
    });
}

void RemoveAdButton::OnAnswer(Ref<RemoveAdButton> self, const std::string& productId,
                              PurchaserManager::IAP_CALLBACK_STATE state) {
    if (state != PurchaserManager::IAP_CALLBACK_STATE::SUCCESS) {
        Log::Debug("RemoveAdButton: buy " + productId + " failed");
        // A failure that arrives after the button is gone is only logged, with no toast.
        if (RemoveAdButton* b = self.get()) {
            b->SetLock(false);
            Toast(NotificationPopup::kBuyFail);
        }
        return;
    }
    Log::Debug("RemoveAdButton: buy " + productId + " succeeded");
    // The lock is lowered before the product id is compared, so an answer for another product
    // still frees the screen but stores nothing.
    if (RemoveAdButton* b = self.get()) b->SetLock(false);
    if (productId != ToString(IAP_ID::removead)) return;
    {
        // The inner scope ends the batch before Init_Button reads the mark back. The writes do not
        // depend on self, so a paid purchase is recorded even when the button no longer exists.
        engine::PreferencesBatch batch;  // both marks of the purchase, or neither
        ConfigTile::SetRemoveAd();
        ConfigTile::SetBuyIAP(IAP_ID::removead);
    }
    if (RemoveAdButton* b = self.get()) {
        Toast(NotificationPopup::kRemoveAdSuccess);
        b->Init_Button();
    }
}

void RemoveAdButton::VisitFields(FieldVisitor& v) {
    v("btnRemoveAd", btnRemoveAd);
    v("lockGroup", lockGroup);
}
