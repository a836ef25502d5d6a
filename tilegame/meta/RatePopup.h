#pragma once
// The rate popup (static `instance`, set when the component is made), in the
// menu and in the play scene: Like stores "rate" 1, opens the store's rating
// link (rateLinkAndorid, set in the scene data; the built-in default is only
// "market://details") through the engine's URL opener, and closes at once;
// Close hides the panel and stores nothing. Opening shows the panel at
// 0.01 s, the close button at 0.4 s and the like button at 0.5 s.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class KTUIButton;
class KTUIView;

class RatePopup : public engine::Component {
    ENGINE_COMPONENT(RatePopup)
public:
    static engine::Ref<RatePopup> instance;

    std::string rateLinkAndorid = "market://details";
    std::string rateLinkIOS;
    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnClose, btnLike;
    engine::Ref<engine::GameObject> lockGroup;

    RatePopup();

    void OpenRatePopup();
    void TouchLike();
    void TouchClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine ShowSequence();
};
