#include "tilegame/play/SoundManager.h"

#include "engine/serial/ComponentRegistry.h"
#include "tilegame/play/ConfigTile.h"

engine::Ref<SoundManager> SoundManager::instance;

ENGINE_REGISTER_COMPONENT(SoundManager);

void SoundManager::Awake() { instance = this; }

void SoundManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

int SoundManager::Count(const std::string& operation) const {
    auto it = played_.find(operation);
    return it == played_.end() ? 0 : it->second;
}

void SoundManager::Play(const char* operation) {
    if (ConfigTile::isSound) ++played_[operation];
}
