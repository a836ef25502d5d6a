#pragma once
// The tile game's background-music player. When it wakes it registers as the
// static `instance` (the last one to wake wins) and keeps its object across
// scene changes, so one looping clip plays on through every scene while
// ConfigTile::isMusic is set. The clip is drawn from `listBgMusic` at the first
// PlayMusicBG with music on and kept for the run. The list is set in the
// template "Prefab/Sound/MusicManager" (or the scene).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

class MusicManager : public engine::Component {
    ENGINE_COMPONENT(MusicManager)
public:
    static engine::Ref<MusicManager> instance;
    static constexpr const char* kTemplatePath = "Prefab/Sound/MusicManager";

    engine::Ref<engine::AudioSource> audioMusic;
    std::vector<std::shared_ptr<engine::AudioClip>> listBgMusic;

    // Music off: nothing. Otherwise, without a clip yet, draws one from the
    // list and sets it looping; then plays it from its start.
    void PlayMusicBG();
    void StopMusicBG();

    // The running player, made from its template when none is awake yet.
    static MusicManager* Ensure();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
