#pragma once
// The game view of this app's game type. It loads the game template of key
// "GameFlorp" when it wakes and, on every level change, places a new copy of
// it in the 2D main world; its own template shows the place and the level.
#include <memory>

#include "engine/core/Object.h"
#include "screens/game/UIGameBase.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

class GameFlorp;

class UIGameFlorp : public UIGameBase {
    ENGINE_COMPONENT(UIGameFlorp)
public:
    static constexpr const char* kGameTemplateKey = "GameFlorp";
    // The view that woke last; null once it has gone.
    static inline UIGameFlorp* main = nullptr;

    std::shared_ptr<engine::Template> gamePrefab;
    engine::Ref<GameFlorp> game;
    engine::Ref<engine::Text> textTitle;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LayOut() override;
    void UpdateLevel(int level) override;
    void VisitFields(engine::FieldVisitor& v) override;

    void AutoReady() {}
    void OnGameFinish(bool isFinish) {}
};
