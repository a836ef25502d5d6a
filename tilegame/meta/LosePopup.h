#pragma once
// The older lose popup (static `instance`); nothing opens it. It shows its
// panel with "Level:12", offers a revive by reward video, Replay and Close,
// both leaving through the interstitial gate.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KTUIView;
class KTUIButton;

class LosePopup : public engine::Component {
    ENGINE_COMPONENT(LosePopup)
public:
    enum class TYPE_ACTION { NONE = 0, REVIVE = 1, REPLAY = 2, CLOSE = 3 };

    static engine::Ref<LosePopup> instance;

    engine::Ref<KTUIView> popup;
    engine::Ref<KTUIButton> btnRevive, btnReplay;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> lockGroup;
    TYPE_ACTION typeAction = TYPE_ACTION::NONE;
    int level = 0;
    bool isRevive = false;

    LosePopup();

    void ShowLosePopup(int _level, bool _isRevive);
    void TouchRevive();
    void TouchReplay();
    void TouchClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
