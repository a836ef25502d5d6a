#pragma once
// The tile game's store hook (static `instance`, kept across scenes). No store
// is connected in this build. Every purchase request is still answered
// exactly once, on the main thread at the start of the next frame, with the
// product id (the IAP_ID member name, "removead" for example) and
// `unconnectedAnswer`: FAIL unless a test sets SUCCESS, since nothing was
// bought. Callers lift their blockers on either answer and show "Buy Fail!"
// on FAIL. The first hook to wake stays; a later one removes itself.
//
//   PurchaserManager::instance->BuyConsumable(IAP_ID::removead,
//       [](const std::string& id, PurchaserManager::IAP_CALLBACK_STATE s) { ... });
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileEnums.h"
#include "tilegame/play/TileEvent.h"

class PurchaserManager : public engine::Component {
    ENGINE_COMPONENT(PurchaserManager)
public:
    enum class IAP_CALLBACK_STATE { SUCCESS = 0, FAIL = 1 };
    using PurchaseCallback = std::function<void(const std::string& productId, IAP_CALLBACK_STATE)>;

    static engine::Ref<PurchaserManager> instance;

    static constexpr const char* kProductIDConsumable = "consumable";
    static constexpr const char* kProductIDNonConsumable = "nonconsumable";
    static constexpr const char* kProductIDSubscription = "subscription";
    static constexpr const char* kProductNameAppleSubscription = "com.vantor.tilematch.subscription.appstore";
    static constexpr const char* kProductNameGooglePlaySubscription = "com.vantor.tilematch.subscription.googleplay";

    // The answer every request gets while no store is connected.
    static IAP_CALLBACK_STATE unconnectedAnswer;

    // Fired when a store is ready (never: none is connected), and by restores.
    static TileEvent<> InitializeSucceeded;
    static TileEvent<> RestoreCompleted;
    static TileEvent<> RestoreFailed;

    // The caller of the last request.
    PurchaseCallback PurchaserManager_Callback = [](const std::string&, IAP_CALLBACK_STATE) {};

    void BuyConsumable(IAP_ID iapID, PurchaseCallback callback);
    void BuyNonConsumable(IAP_ID iapID, PurchaseCallback callback);
    // The store's price text: empty without a store.
    std::string GetLocalizedPriceString(const std::string& productId) const { return {}; }

    // Store set-up, purchase by id and restore: nothing to do without a store.
    void InitializePurchasing() {}
    void BuyProductID(const std::string& productId) {}
    void RestorePurchases() {}
    void BuyConsumable() {}
    void BuyNonConsumable() {}
    void BuySubscription() {}

    // Requests answered so far (all hooks together).
    static int answeredCount() { return answered_; }
    // Back to the start of a run: FAIL answers, no listeners, no count.
    static void ResetStatics();

    void Awake() override;

private:
    void Request(IAP_ID iapID, PurchaseCallback callback);
    static int answered_;
};
