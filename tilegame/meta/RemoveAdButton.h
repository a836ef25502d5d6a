#pragma once
// The remove-ad button: shown exactly while ads are not removed; its completed
// click buys "removead" through PurchaserManager behind `lockGroup`. FAIL
// shows "Buy Fail!"; SUCCESS removes the ads, records the purchase, shows
// "RemoveAd Success!" and hides the button. A SUCCESS that arrives after the
// button is gone still removes the ads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/PurchaserManager.h"

class RemoveAdButton : public engine::Component {
    ENGINE_COMPONENT(RemoveAdButton)
public:
    engine::Ref<KTUIButton> btnRemoveAd;
    engine::Ref<engine::GameObject> lockGroup;

    // Shows the button exactly while ads are not removed.
    void Init_Button();
    void TouchRemoveAd();

    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static void OnAnswer(engine::Ref<RemoveAdButton> self, const std::string& productId,
                         PurchaserManager::IAP_CALLBACK_STATE state);
    void SetLock(bool on);
    int listener_ = 0;
};
