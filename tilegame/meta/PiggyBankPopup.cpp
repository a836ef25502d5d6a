/*
 * Shows how full the bank is and sells its content through the store. OpenPiggyBank resets the
 * views and starts a timed reveal; TouchBuy sends one request and locks the popup until
 * OnPurchaseAnswer. A successful answer turns the bank into a pending coin line, passes it to the
 * reward popup and deactivates this object. Closing by button goes through the panel's hide
 * animation and HidePopup_Finished instead.
 */
#include "tilegame/meta/PiggyBankPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

using engine::Log;

engine::Ref<PiggyBankPopup> PiggyBankPopup::instance;

ENGINE_REGISTER_COMPONENT(PiggyBankPopup);

PiggyBankPopup::PiggyBankPopup() { instance = this; }

void PiggyBankPopup::Awake() { instance = this; }

void PiggyBankPopup::OnDestroy() {
    MetaPopup::OnDestroy();
    // Leaves `instance` alone when a newer popup has already replaced this one.
    if (instance.get() == this) instance.reset();
}

void PiggyBankPopup::VisitFields(engine::FieldVisitor& v) {
    VisitBase(v);
    v("btnBuy", btnBuy);
    v("txtMinBankCoin", txtMinBankCoin);
    v("txtMaxBankCoin", txtMaxBankCoin);
    v("txtCurrBankCoin", txtCurrBankCoin);
    v("txtPrice", txtPrice);
    v("imgBankCoinProgress", imgBankCoinProgress);
    v("isWaitingAnswer", isWaitingAnswer);
}

void PiggyBankPopup::Start() {
    OnClick(btnClose.get(), Step<PiggyBankPopup>(this, [](PiggyBankPopup& p) { p.TouchClose(); }));
    OnClick(btnBuy.get(), Step<PiggyBankPopup>(this, [](PiggyBankPopup& p) { p.TouchBuy(); }));
    OnPanelHidden(Step<PiggyBankPopup>(this, [](PiggyBankPopup& p) { p.HidePopup_Finished(); }));
}

void PiggyBankPopup::OpenPiggyBank() {
    gameObject()->SetActive(true);
    InitViews();
}

// Brings every view back to its starting state, so a reopened popup shows the current bank and
// plays its reveal from the beginning.
void PiggyBankPopup::InitViews() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    SetLock(false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnBuy.get(), false);
    if (engine::Text* t = txtPrice.get()) {
        PurchaserManager* store = PurchaserManager::instance.get();
        // Without a store the price is left blank.
        t->text = store ? store->GetLocalizedPriceString(ToString(IAP_ID::piggy_bank)) : std::string();
    }
    const int bank = ConfigTile::currPiggyBankCoin;
    popup::SetInteractable(btnBuy.get(), bank >= ConfigTile::PIGGYBANK_COIN_MIN);
    popup::SetActive(btnClose.get(), false);
    if (engine::Text* t = txtMaxBankCoin.get()) t->text = std::to_string(ConfigTile::PIGGYBANK_COIN_MAX);
    if (engine::Text* t = txtMinBankCoin.get()) t->text = std::to_string(ConfigTile::PIGGYBANK_COIN_MIN);
    if (engine::Text* t = txtCurrBankCoin.get()) t->text = std::to_string(bank);
    if (engine::Image* img = imgBankCoinProgress.get()) {
        // Ends a fill tween still running from an earlier opening, which would otherwise keep
        // writing fillAmount beside the new one.
        engine::tween::Kill(img);
        img->set_fillAmount(0);
        // The float cast keeps the fraction: a bank at half the maximum fills to 0.5. A maximum of
        // zero or less counts as full, and a bank above the maximum is cut to 1 below.
        const float to = ConfigTile::PIGGYBANK_COIN_MAX > 0
                             ? static_cast<float>(bank) / static_cast<float>(ConfigTile::PIGGYBANK_COIN_MAX)
                             : 1.0f;
        engine::tween::FillAmount(img, to > 1 ? 1 : to, 0.2f).SetEase(engine::Ease::OutQuad);
    }

    engine::Sequence& seq = NewReveal();
    // Times count from the start of the sequence: panel at 0.01 s, buy button at 0.4 s, close
    // button at 1.2 s.
    seq.InsertCallback(0.01f, Step<PiggyBankPopup>(this, [](PiggyBankPopup& p) { popup::ShowView(p.popup.get()); }));
    seq.InsertCallback(0.4f, Step<PiggyBankPopup>(this, [](PiggyBankPopup& p) {
        popup::SetActive(p.btnBuy.get(), false);
        popup::ShowButton(p.btnBuy.get());
    }));
    seq.InsertCallback(1.2f, Step<PiggyBankPopup>(this, [](PiggyBankPopup& p) {
        popup::SetActive(p.btnClose.get(), false);
        popup::ShowButton(p.btnClose.get());
    }));
}

void PiggyBankPopup::TouchBuy() {
    // A second tap while a request is open is dropped, so one answer belongs to one request.
    if (isWaitingAnswer) return;
    PurchaserManager* store = PurchaserManager::instance.get();
    if (!store) {
        Log::Error("PiggyBankPopup: no store hook; nothing bought");
        if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(NotificationPopup::kBuyFail);
        return;
    }
    SetLock(true);
    // Set before the store is called: an answer delivered inside BuyConsumable would otherwise be
    // discarded by OnPurchaseAnswer.
    isWaitingAnswer = true;
    engine::Ref<PiggyBankPopup> self = this;
    store->BuyConsumable(IAP_ID::piggy_bank, [self](const std::string& id, PurchaserManager::IAP_CALLBACK_STATE s) {
        if (PiggyBankPopup* p = self.get()) p->OnPurchaseAnswer(id, s);
    });
}

void PiggyBankPopup::OnPurchaseAnswer(const std::string& productId, PurchaserManager::IAP_CALLBACK_STATE state) {
    if (!isWaitingAnswer) return;  // one answer per request
    // Flag and lock are released before the result is looked at, so the popup is usable again
    // after a failure. A success for a different product changes nothing further.
    isWaitingAnswer = false;
    SetLock(false);
    if (state == PurchaserManager::IAP_CALLBACK_STATE::FAIL) {
        if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(NotificationPopup::kBuyFail);
        return;
    }
    if (productId == ToString(IAP_ID::piggy_bank)) BuyPiggyBankCoin_Success();
}

void PiggyBankPopup::BuyPiggyBankCoin_Success() {
    ConfigItemShopData line;
    line.shopItemType = SHOPITEM::COIN;
    // Must be computed before SetPiggyBank(0) clears the amount. The product is taken in long long
    // and capped at the int maximum; a multiplier of 3 on 700 coins would give 2100.
    const long long coins = static_cast<long long>(ConfigTile::PIGGYBANK_COIN_xVALUE) * ConfigTile::currPiggyBankCoin;
    line.countItem = coins > 2147483647LL ? 2147483647 : static_cast<int>(coins);
    line.price = 0;
    {
        engine::PreferencesBatch batch;  // the emptied bank and its coins reach the disk together
        ConfigTile::SetPiggyBank(0);
        PendingReward::Add({line});
    }
    // Opened after the batch has closed. It gets the same line that was stored, so
    // PendingReward::Collect can match it by kind and count.
    popup::OpenRewardPopup({line}, false);
    // Closes without HideView, so this path does not call CloseShopSucces from here.
    gameObject()->SetActive(false);
}

void PiggyBankPopup::TouchClose() {
    // Closing is refused while an answer is awaited, which keeps the popup open to receive it.
    if (isWaitingAnswer) return;
    SetLock(true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void PiggyBankPopup::HidePopup_Finished() {
    // Returns control to play once the panel has gone, before this object is deactivated.
    popup::CloseShopSucces();
    gameObject()->SetActive(false);
}
