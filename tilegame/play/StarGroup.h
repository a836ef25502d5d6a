#pragma once
// The star bar of the play screen: a filled progress image and three star
// images placed along it at the level's star thresholds. The score starts
// full at 100 with three stars; after the level's grace time `timeA` without
// a match it drains one point per second; a match adds three points. A star
// goes when the ceiling of the score falls below its threshold and never comes
// back: a match refills only up to just under the next lost star's threshold.
// The bar runs only while the play state is PLAYING and no tutorial is due.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tilegame/play/ConfigLevelGame.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

class StarGroup : public engine::Component {
    ENGINE_COMPONENT(StarGroup)
public:
    static constexpr float SCORE_MAX = 100.0f;
    // Width of the bar the star positions assume, centred on 0.
    static constexpr float kBarWidth = 573.0f;

    std::vector<engine::Ref<engine::Image>> listStars;
    std::shared_ptr<engine::Sprite> spriteStar_Normal;
    std::shared_ptr<engine::Sprite> spriteStar_Dark;
    engine::Ref<engine::Image> imgProgress;
    int currStar = 3;
    bool isCountDownTime = false;
    ConfigLevelGame configLevelGame;
    float countDownTimeA = 0;
    float score = SCORE_MAX;

    void InitStarGroup(const ConfigLevelGame& config);
    void AddScore();
    int GetCurrStar() const { return currStar; }
    // A revive keeps the score and the stars.
    void Revive_InitStarGroup() {}

    // Threshold of holding `stars` stars (0 when the level's list is short).
    float Threshold(int stars) const;
    // One frame of `dt` seconds of the drain (the Update step).
    void Tick(float dt);

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void UpdateScore();
    void UpdateStar();
    void ChangeStar();
    engine::Tween fillTween_;
};
