/*
 * Drains a score over time, shows it as a bar fill and star images, and gives points back on a
 * match. InitStarGroup comes first: it copies the level's settings and turns on the countdown,
 * which is off by default. Update feeds frame time to Tick, which lowers the score, redraws the
 * fill and lets UpdateStar take a star through ChangeStar. AddScore raises the score, restarts the
 * grace time and animates the fill.
 */
#include "tilegame/play/StarGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/play/ConfigTile.h"

using engine::Ease;
namespace tween = engine::tween;

ENGINE_REGISTER_COMPONENT(StarGroup);

void StarGroup::VisitFields(engine::FieldVisitor& v) {
    v("listStars", listStars);
    v("spriteStar_Normal", spriteStar_Normal);
    v("spriteStar_Dark", spriteStar_Dark);
    v("imgProgress", imgProgress);
    v("currStar", currStar);
    v("isCountDownTime", isCountDownTime);
    v("configLevelGame", configLevelGame);
    v("countDownTimeA", countDownTimeA);
    v("score", score);
}

// The star count is the list index, so entry 3 is the threshold for keeping three stars and entry
// 0 belongs to none.
float StarGroup::Threshold(int stars) const {
    const auto& t = configLevelGame.listScrore_Stars;
    return stars >= 0 && stars < static_cast<int>(t.size()) ? t[static_cast<size_t>(stars)] : 0.0f;
}

void StarGroup::InitStarGroup(const ConfigLevelGame& config) {
    configLevelGame = config;
    if (configLevelGame.listScrore_Stars.size() < 4)
        engine::Log::Error("StarGroup: the level has " + std::to_string(configLevelGame.listScrore_Stars.size()) +
                           " star thresholds, not 4; the missing ones count as 0");
    score = SCORE_MAX;
    isCountDownTime = true;
    for (size_t i = 0; i < listStars.size(); ++i) {
        engine::Image* star = listStars[i].get();
        if (!star || !star->rectTransform()) continue;
        // Image i marks the threshold of i + 1 stars, mapped from 0..100 to -286.5..286.5. A
        // threshold of 80 gives 458.4 - 286.5 = 171.9; a missing one counts as 0 and puts the star
        // at the left end.
        const float x = Threshold(static_cast<int>(i) + 1) / SCORE_MAX * kBarWidth - kBarWidth / 2;
        star->rectTransform()->set_anchoredPosition({x, 0});
    }
    if (imgProgress) imgProgress->set_fillAmount(score / SCORE_MAX);
}

void StarGroup::Update() { Tick(engine::Time::deltaTime()); }

void StarGroup::Tick(float dt) {
    // Frames outside play or with a tutorial due advance neither the grace timer nor the drain.
    if (ConfigTile::gameState != GAME_STATE::PLAYING) return;
    if (ConfigTile::CheckTutorial_1() || ConfigTile::CheckTutorial_2() || ConfigTile::CheckTutorial_3() ||
        ConfigTile::CheckTutorial_4())
        return;
    // Time since the last match, as AddScore sets it back to 0; the drain starts once it exceeds
    // timeA.
    countDownTimeA += dt;
    if (!isCountDownTime || countDownTimeA <= configLevelGame.timeA) return;
    score -= dt * ConfigLevelGame::scoreInterval_Decrease;
    // At 0 the bar is finished: with the flag cleared Tick drains no more and AddScore returns at
    // once, until InitStarGroup sets it again.
    if (score <= 0) {
        score = 0;
        isCountDownTime = false;
    }
    UpdateScore();
    UpdateStar();
}

void StarGroup::UpdateScore() {
    if (engine::Image* img = imgProgress.get()) img->set_fillAmount(score / SCORE_MAX);
}

void StarGroup::UpdateStar() {
    // With a threshold of 60, a score of 59.5 rounds up to 60 and keeps the star; at 59 it goes.
    // One call takes at most one star.
    if (currStar > 0 && Threshold(currStar) > std::ceil(score)) ChangeStar();
}

void StarGroup::ChangeStar() {
    if (currStar <= 0) return;
    // After the decrement currStar is also the index of the lost star's image: going from 3 to 2
    // darkens listStars[2]. The count drops even if that image is missing.
    --currStar;
    if (currStar >= static_cast<int>(listStars.size())) return;
    engine::Image* star = listStars[static_cast<size_t>(currStar)].get();
    if (!star) return;
    engine::GameObject* go = star->gameObject();
    engine::Ref<engine::Image> ref(star);
    const float angle = engine::Random::Range(90.0f, 180.0f);
    // Ends any animation still running on the star, which would otherwise compete for its scale
    // and rotation.
    tween::Kill(go);
    // The star shrinks and turns until 0.1 s, swaps its sprite while its scale is 0, then grows
    // back upright from 0.15 to 0.35 s.
    tween::NewSequence()
        .SetLink(go)
        .Insert(0, tween::Scale(go, 0.0f, 0.1f).SetEase(Ease::OutQuad))
        .Insert(0, tween::LocalRotateZ(go, angle, 0.1f).SetEase(Ease::OutQuad))
        .InsertCallback(0.1f,
                        [dark = spriteStar_Dark, ref] {
                            if (engine::Image* s = ref.get()) {
                                s->sprite = dark;
                                if (dark) s->SetNativeSize();
                            }
                        })
        .Insert(0.15f, tween::LocalRotateZ(go, 0, 0.2f).SetEase(Ease::OutBounce))
        .Insert(0.15f, tween::Scale(go, 1.0f, 0.2f).SetEase(Ease::OutBounce));
}

void StarGroup::AddScore() {
    if (!isCountDownTime) return;
    score += ConfigLevelGame::scoreInterval_Increase;
    countDownTimeA = 0;
    if (score >= SCORE_MAX) {
        score = SCORE_MAX;
    } else if (currStar < 3 && score >= Threshold(currStar + 1)) {
        // Stops just short of the lost star's threshold so the star stays lost: with two stars, a
        // third threshold of 60 and a score of 58, adding 3 gives 61, which becomes 59.99.
        score = Threshold(currStar + 1) - 0.01f;
    }
    // A fill animation from an earlier match must stop, or both would write the same image.
    fillTween_.Kill();
    if (engine::Image* img = imgProgress.get())
        fillTween_ = tween::FillAmount(img, score / SCORE_MAX, 0.2f).SetEase(Ease::Linear);
}
