#pragma once
// The play scene's end panel (static `instance`), standing in for the win and
// lose popups until they exist: it records what the play screen handed it and
// offers Next (a win), Replay, and Menu. Its blocker and panel stay hidden
// until the play screen opens it through OpenWinPopup and OpenLosePopup.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class KTUIButton;

class EndGamePopup : public engine::Component {
    ENGINE_COMPONENT(EndGamePopup)
public:
    static engine::Ref<EndGamePopup> instance;
    static constexpr const char* kMenuScene = "Menu";

    engine::Ref<engine::GameObject> blocker, panel;
    engine::Ref<engine::Text> txtTitle, txtLevel, txtCoins;
    engine::Ref<engine::GameObject> winGroup;   // stars and coins, shown on a win
    engine::Ref<engine::GameObject> loseGroup;  // shown on a loss
    std::vector<engine::Ref<engine::Image>> listStars;
    std::shared_ptr<engine::Sprite> spriteStar, spriteStarEmpty;
    engine::Ref<KTUIButton> btnNext, btnReplay, btnHome;
    std::string keyWin = "STR_TILE_WIN", keyLose = "STR_TILE_LOSE";

    // What it was handed.
    int winCalls = 0, loseCalls = 0;
    int lastLevel = 0, lastStars = -1, lastCoins = -1;
    bool lastRevived = false;

    void OpenWin(int level, int stars, int coins);
    void OpenLose(int level, bool isRevive);
    void TouchNext();
    void TouchReplay();
    void TouchHome();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Open(bool win, int level);
};
