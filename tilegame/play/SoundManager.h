#pragma once
// The tile game's sound-effect player (static `instance`, the last one to wake).
// This first form plays nothing: it notes each play operation that would sound
// (sound switched on), so the board can be heard in tests; the clips and the
// audio source come with the game's sound.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SoundManager : public engine::Component {
    ENGINE_COMPONENT(SoundManager)
public:
    static engine::Ref<SoundManager> instance;

    void PlaySound_BlockClick() { Play("PlaySound_BlockClick"); }
    void PlaySound_BlockMoveFinish() { Play("PlaySound_BlockMoveFinish"); }
    void PlaySound_Wind() { Play("PlaySound_Wind"); }
    void PlaySound_ShowBoard() { Play("PlaySound_ShowBoard"); }

    // How often each operation sounded.
    int Count(const std::string& operation) const;
    const std::map<std::string, int>& played() const { return played_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const char* operation);
    std::map<std::string, int> played_;
};
