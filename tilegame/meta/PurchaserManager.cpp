/*
 * Answers purchase requests without a store. Both buy methods go through Request, which fixes the
 * answer at the moment of the call and posts the callback to the main thread, so a caller can
 * finish its own set-up before it hears back. The answer setting, the events and the count are
 * static and therefore shared by all hooks, while the last callback is kept per component.
 */
#include "tilegame/meta/PurchaserManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/serial/ComponentRegistry.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(PurchaserManager);

namespace {
// Scenario command "store_answer SUCCESS|FAIL": the answer of the following
// purchase requests.
const bool kStoreAnswerCommand = [] {
    // Registered while the statics are initialised, before any scene runs. An accepted word
    // returns an empty string, anything else returns the message to report; a rejected word leaves
    // the previous answer in force.
    ScenarioRunner::RegisterCommand("store_answer", [](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "store_answer takes SUCCESS or FAIL";
        if (args[0] == "SUCCESS") PurchaserManager::unconnectedAnswer = PurchaserManager::IAP_CALLBACK_STATE::SUCCESS;
        else if (args[0] == "FAIL") PurchaserManager::unconnectedAnswer = PurchaserManager::IAP_CALLBACK_STATE::FAIL;
        else return "store_answer takes SUCCESS or FAIL, not " + args[0];
        return "";
    });
    return true;
}();
}  // namespace

Ref<PurchaserManager> PurchaserManager::instance;
PurchaserManager::IAP_CALLBACK_STATE PurchaserManager::unconnectedAnswer = PurchaserManager::IAP_CALLBACK_STATE::FAIL;
TileEvent<> PurchaserManager::InitializeSucceeded;
TileEvent<> PurchaserManager::RestoreCompleted;
TileEvent<> PurchaserManager::RestoreFailed;
int PurchaserManager::answered_ = 0;

void PurchaserManager::Awake() {
    // A second hook destroys only its own component, not the object it sits on, and returns before
    // it can replace instance or mark its object to be kept across scenes.
    if (PurchaserManager* other = instance.get(); other && other != this) {
        Engine::Get().Destroy(this);
        return;
    }
    instance = this;
    Engine::Get().KeepAcrossScenes(gameObject());
}

void PurchaserManager::BuyConsumable(IAP_ID iapID, PurchaseCallback callback) { Request(iapID, std::move(callback)); }

void PurchaserManager::BuyNonConsumable(IAP_ID iapID, PurchaseCallback callback) {
    Request(iapID, std::move(callback));
}

void PurchaserManager::Request(IAP_ID iapID, PurchaseCallback callback) {
    // Copied here, not moved, because the same callback is moved into the posted task below.
    PurchaserManager_Callback = callback;
    const std::string productId = ToString(iapID);
    // Read once per request: changing unconnectedAnswer after this call affects later requests
    // only, not one already queued.
    const IAP_CALLBACK_STATE answer = unconnectedAnswer;
    Log::Debug("PurchaserManager: no store connected, " + productId + " answered " +
               (answer == IAP_CALLBACK_STATE::SUCCESS ? "SUCCESS" : "FAIL"));
    // Each request carries its own caller, so overlapping requests are each
    // answered once; the answer comes on the main thread, never inside the call.
    MainThread::Post([cb = std::move(callback), productId, answer] {
        // Counted when the answer is delivered, not when it is asked for, and also for an empty
        // callback, which is then skipped.
        ++answered_;
        if (cb) cb(productId, answer);
    });
}

// Leaves instance alone, so a hook that is already awake goes on serving requests.
void PurchaserManager::ResetStatics() {
    unconnectedAnswer = IAP_CALLBACK_STATE::FAIL;
    InitializeSucceeded.Clear();
    RestoreCompleted.Clear();
    RestoreFailed.Clear();
    answered_ = 0;
}
