#pragma once
// The piggy bank of the play scene (static `instance`, set when the
// component is made): the coins saved by cleared triples ("piggyBank"), the
// buy threshold PIGGYBANK_COIN_MIN and the ceiling PIGGYBANK_COIN_MAX, and a
// buy button, interactable from the threshold on, that buys the bank as the
// store product piggy_bank. A SUCCESS answer for that product empties the
// bank and stores its coins as pending in one save, hands them to the reward
// popup (no double offer) and closes at once; FAIL shows "Buy Fail!" and
// leaves the bank as it was. Each request is answered once.
#include "tilegame/meta/MetaPopup.h"
#include "tilegame/meta/PurchaserManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PiggyBankPopup : public MetaPopup {
    ENGINE_COMPONENT(PiggyBankPopup)
public:
    static engine::Ref<PiggyBankPopup> instance;

    engine::Ref<KTUIButton> btnBuy;
    engine::Ref<engine::Text> txtMinBankCoin, txtMaxBankCoin, txtCurrBankCoin, txtPrice;
    engine::Ref<engine::Image> imgBankCoinProgress;

    // A purchase request is waiting for its answer.
    bool isWaitingAnswer = false;

    PiggyBankPopup();

    void OpenPiggyBank();
    void TouchBuy();
    void TouchClose();
    // Handles one purchase answer.
    void OnPurchaseAnswer(const std::string& productId, PurchaserManager::IAP_CALLBACK_STATE state);
    void BuyPiggyBankCoin_Success();
    void HidePopup_Finished();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void InitViews();
};
