/*
 * Turns a watched video into its rewards. The flags are set from outside, Update polls ad_watched
 * each frame, and Skip_Level pays out and clears them. The revive hook is static, so it can be set
 * without an Ad_Manager in the scene.
 */
#include "tilegame/meta/Ad_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/SaturatingMath.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(Ad_Manager);

Ref<Ad_Manager> Ad_Manager::instance;

namespace {
struct ContinueHook {
    Ref<Object> owner;
    std::function<void()> fn;
};
ContinueHook& Hook() {
    static ContinueHook hook;
    return hook;
}
}  // namespace

void Ad_Manager::SetContinueHook(Object* owner, std::function<void()> continueVideo) {
    Hook() = {owner, std::move(continueVideo)};
}

void Ad_Manager::ClearContinueHook() { Hook() = {}; }

void Ad_Manager::Awake() {
    if (Ad_Manager* other = instance.get(); other && other != this) {
        Engine::Get().Destroy(this);
        return;
    }
    instance = this;
    Engine::Get().KeepAcrossScenes(gameObject());
    // Drops a coin request that came in with the scene data.
    free_coin = false;
}

void Ad_Manager::Update() {
    if (ad_watched) Skip_Level();
}

void Ad_Manager::Skip_Level() {
    Log::Debug("Video Watched");
    if (free_coin) {
        ConfigTile::SetCoin(SaturatingAdd(ConfigTile::GetCoin(), 10));
        free_coin = false;
    }
    if (Hook().owner && Hook().fn) {
        // Runs a copy, so the callback may clear or replace the hook without destroying the
        // function that is running.
        auto fn = Hook().fn;
        fn();
    }
    ad_watched = false;
}

void Ad_Manager::VisitFields(FieldVisitor& v) {
    v("ad_watched", ad_watched);
    v("free_coin", free_coin);
}
