/*
 * Grants a shop item in exchange for a watched reward video. OnEnable refills the daily count,
 * ShowCount draws it, and a completed click on btnBuy runs TouchBuy, whose ad callback pays out
 * and then redraws. The count is kept by ConfigTile rather than in this component, so ShowCount
 * reads it again after each change.
 */
#include "tilegame/meta/ItemShop_VideoCoin.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/ShopPurchase.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ItemShop_VideoCoin);

void ItemShop_VideoCoin::Start() {
    engine::Ref<ItemShop_VideoCoin> self = this;
    if (KTUIButton* b = btnBuy.get())
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            // The listener holds a Ref instead of a bare this, so a click that completes after the
            // item is destroyed does nothing.
            if (ItemShop_VideoCoin* item = self.get()) item->TouchBuy();
        });
    if (engine::Text* t = txtCounItem.get()) t->text = "x" + std::to_string(itemShopData.countItem);
}

void ItemShop_VideoCoin::OnEnable() {
    if (ConfigTile::CheckDaily_VideoCoin()) {
        engine::PreferencesBatch batch;
        ConfigTile::SetDaily_VideoCoin();
        ConfigTile::SetDaily_VideoCoin_Count(ConfigTile::DAILY_VIDEOCOIN_MAX);
    }
    ShowCount();
}

void ItemShop_VideoCoin::ShowCount() {
    const int n = ConfigTile::GetDaily_VideoCoin_Count();
    // A count of 3 shows "3" with the button on; 0 or a negative count shows "0" with the button
    // off.
    if (engine::Text* t = txtCountVideo.get()) t->text = n >= 1 ? std::to_string(n) : "0";
    popup::SetInteractable(btnBuy.get(), n >= 1);
}

void ItemShop_VideoCoin::TouchBuy() {
    // The lock goes up before the availability check, so each way out has to take it down again:
    // the early return below and the ad callback.
    popup::SetActive(lockGroup.get(), true);
    AdmobManager* ads = AdmobManager::instance.get();
    if (!ads || !ads->isRewardAds_Avaiable()) {
        popup::SetActive(lockGroup.get(), false);
        shop::Toast(NotificationPopup::kNoVideoAvailable);
        return;
    }
    engine::Ref<ItemShop_VideoCoin> self = this;
    ads->ShowRewardAd_CallBack(
        [self](AdmobManager::ADS_CALLBACK_STATE state) {
            ItemShop_VideoCoin* item = self.get();
            if (!item) return;
            popup::SetActive(item->lockGroup.get(), false);
            // A state other than SUCCESS leaves the daily count untouched, so the player can try
            // again.
            if (state != AdmobManager::ADS_CALLBACK_STATE::SUCCESS) {
                shop::Toast(NotificationPopup::kClaimRewardFail);
                return;
            }
            if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Cash();
            {
                // The inner scope closes the batch before ShowCount reads the count back.
                engine::PreferencesBatch batch;
                ConfigTile::SetDaily_VideoCoin();
                ConfigTile::SetDaily_VideoCoin_AddCount();
                ConfigTile::BuySucces_ItemShop(item->itemShopData);
            }
            item->ShowCount();
        },
        "", 0);
}

void ItemShop_VideoCoin::VisitFields(engine::FieldVisitor& v) {
    v("itemShopData", itemShopData);
    v("txtCounItem", txtCounItem);
    v("txtCountVideo", txtCountVideo);
    v("btnBuy", btnBuy);
    v("lockGroup", lockGroup);
}
