#pragma once
// The toast host of a scene (static `instance`, set when it wakes). Every
// toast text of the game is one of the constants below.
//
//   if (auto* n = NotificationPopup::instance.get()) n->AddNotification(NotificationPopup::kBuyFail);
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/serial/Template.h"

class ItemNotification;

class NotificationPopup : public engine::Component {
    ENGINE_COMPONENT(NotificationPopup)
public:
    static constexpr const char* kNotEnoughCoin = "Not enough Coin!";
    static constexpr const char* kBuySuccess = "Buy Success!";
    static constexpr const char* kBuyFail = "Buy Fail!";
    static constexpr const char* kRemoveAdSuccess = "RemoveAd Success!";
    static constexpr const char* kNoVideoAvailable = "No Video Available!";
    static constexpr const char* kClaimRewardFail = "Claim Reward Fail!";
    static constexpr const char* kReviveFail = "Revive Fail!";

    static engine::Ref<NotificationPopup> instance;

    // Template of one toast (an ItemNotification at its root).
    std::shared_ptr<engine::Template> itemNotificationPrefab;

    // Plays the notification sound and shows a new toast as a child of this
    // object; returns it (null, with an error line, without a usable template).
    // A null text shows as empty.
    ItemNotification* AddNotification(const std::string& content);
    ItemNotification* AddNotification(const char* content) { return AddNotification(std::string(content ? content : "")); }

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
