#pragma once
// The platform sample's panel: one button each for buying the remove-ads
// product, restoring it, sharing, recording, logging in to the game centre
// and speaking. It names its own object for the purchase and share answers
// ("IAPCallBack", "ShareDidFinish", "ShareDidFail") and keeps what came
// back, for the status line and for scenario checks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class PlatformSample : public engine::Component {
    ENGINE_COMPONENT(PlatformSample)
public:
    PlatformSample();

    engine::Ref<engine::Text> textStatus;
    std::string lastIAP, lastShare;
    int recordCount = 0;
    bool lastSpeak = false;

    void OnClickBuy();
    void OnClickRestore();
    void OnClickShare();
    void OnClickRecord();
    void OnClickLogin();
    void OnClickSpeak();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Status(const std::string& s);
};
