#include "tilegame/play/prototype/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"

namespace proto {

using engine::GameObject;

ENGINE_REGISTER_COMPONENT(GameManager);

engine::Ref<GameManager> GameManager::instance;

void GameManager::Awake() {
    if (!instance) instance = this;
    if (isTest) return;
    currentLevel = StoredLevel();
    LoadLevel();
}

void GameManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

int GameManager::LevelAfter(int current) const {
    const int next = current + 1;
    if (next <= maxLevel) return next;
    return engine::Random::Range(1, maxLevel);
}

int GameManager::StoredLevel() const {
    if (!engine::Preferences::HasKey(kCurrentLevelKey)) return currentLevel;
    const int stored = engine::Preferences::GetInt(kCurrentLevelKey, currentLevel);
    if (stored >= 1 && stored <= maxLevel) return stored;
    if (stored < 1) {
        engine::Log::Warning("prototype: stored " + std::string(kCurrentLevelKey) + " " + std::to_string(stored) +
                             " is below 1; starting at level 1");
        return 1;
    }
    // Past the last level: the win was stored but the next board never
    // chosen; choose it now, as the popup's button would, and keep it.
    const int pick = LevelAfter(maxLevel);
    engine::Preferences::SetInt(kCurrentLevelKey, pick);
    engine::Preferences::Save();
    return pick;
}

void GameManager::LoadLevel() {
    GameObject* self = gameObject();
    if (GameObject* old = level.get()) engine::Destroy(old);
    level.reset();
    winPending_ = false;
    winCountdown_ = 0;

    // The manager's own children (the win popup) step aside while the board
    // is made and come back after it, so they draw over it.
    std::vector<GameObject*> earlier = self->children();
    for (GameObject* c : earlier) c->SetParent(self->parent());

    const std::string path = kLevelPathPrefix + std::to_string(currentLevel);
    auto tmpl = engine::Template::Load(path);
    if (!tmpl) engine::Log::Error("prototype: missing level template " + path);
    else if (GameObject* board = tmpl->Instantiate(self)) {
        const engine::Vec3 s = board->localScale(), m = self->localScale();
        board->set_localPosition({0, 0, 0});
        board->set_localScale({s.x * m.x, s.y * m.y, s.z * m.z});
        level = board;
    }

    for (GameObject* c : earlier)
        if (c->alive()) {
            c->SetParent(self);
            c->set_localPosition({0, 0, 0});
        }
    engine::Log::Debug("Current Level " + std::to_string(currentLevel));
}

void GameManager::WinPhase() {
    if (winPending_) return;
    winPending_ = true;
    winCountdown_ = kWinPopupDelay;
    engine::Preferences::SetInt(kCurrentLevelKey, currentLevel + 1);
    engine::Preferences::Save();
    engine::Log::Debug("prototype: level " + std::to_string(currentLevel) + " won");
}

void GameManager::Update() {
    if (!winPending_ || winCountdown_ <= 0) return;
    winCountdown_ -= engine::Time::deltaTime();
    if (winCountdown_ > 0) return;
    if (GameObject* popup = winPopUp.get()) popup->SetActive(true);
    if (GameObject* board = level.get()) engine::Destroy(board);
    level.reset();
}

void GameManager::NextLevel() {
    currentLevel = LevelAfter(currentLevel);
    // The win stored the next level already; a random pick after the last
    // one is stored here, so a restart resumes the board shown.
    engine::Preferences::SetInt(kCurrentLevelKey, currentLevel);
    engine::Preferences::Save();
    LoadLevel();
    if (GameObject* popup = winPopUp.get()) popup->SetActive(false);
}

void GameManager::VisitFields(engine::FieldVisitor& v) {
    v("winPopUp", winPopUp);
    v("isTest", isTest);
    v("currentLevel", currentLevel);
    v("maxLevel", maxLevel);
    v("level", level);
}

}  // namespace proto
