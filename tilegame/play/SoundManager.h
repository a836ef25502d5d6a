#pragma once
// The tile game's sound-effect player. When it wakes it registers as the
// static `instance` (the last one to wake wins) and keeps its object across
// scene changes. Every play operation plays its clip once on the object's own
// audio source (overlapping sounds allowed) while ConfigTile::isSound is set,
// and does nothing otherwise. The clips are set in the template
// "Prefab/Sound/SoundManager" (or the scene); a missing clip logs once and
// stays silent.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

class SoundManager : public engine::Component {
    ENGINE_COMPONENT(SoundManager)
public:
    static engine::Ref<SoundManager> instance;
    static constexpr const char* kTemplatePath = "Prefab/Sound/SoundManager";

    engine::Ref<engine::AudioSource> audioSound;
    using Clip = std::shared_ptr<engine::AudioClip>;
    Clip click1, click2, click3, block_click, blockMoveFinish, blockCash, blockClear;
    // Encouragement voices; PlaySound_Voice (i) plays entry i - 1.
    std::vector<Clip> voice;
    Clip free_block, game_over, gold, horeo, no_more_move, phaogiay, sfx_popup, sfx_wind, showBoard, win, showView,
        hideView, winstarPop, notification, reward, spin;

    void PlaySound_Click() { Play("PlaySound_Click", click2, "click2"); }
    void PlaySound_BlockClick() { Play("PlaySound_BlockClick", block_click, "block_click"); }
    void PlaySound_BlockMoveFinish() { Play("PlaySound_BlockMoveFinish", blockMoveFinish, "blockMoveFinish"); }
    void PlaySound_Cash() { Play("PlaySound_Cash", blockCash, "blockCash"); }
    void PlaySound_Clear() { Play("PlaySound_Clear", blockClear, "blockClear"); }
    // index 1 to the number of voices; anything else logs and stays silent.
    void PlaySound_Voice(int index);
    void PlaySound_FreeBlock() { Play("PlaySound_FreeBlock", free_block, "free_block"); }
    void PlaySound_GameOver() { Play("PlaySound_GameOver", game_over, "game_over"); }
    void PlaySound_Gold() { Play("PlaySound_Gold", gold, "gold"); }
    void PlaySound_Horeo() { Play("PlaySound_Horeo", horeo, "horeo"); }
    void PlaySound_NoMoreMove() { Play("PlaySound_NoMoreMove", no_more_move, "no_more_move"); }
    void PlaySound_PhaoGiay() { Play("PlaySound_PhaoGiay", phaogiay, "phaogiay"); }
    void PlaySound_Popup() { Play("PlaySound_Popup", sfx_popup, "sfx_popup"); }
    void PlaySound_Wind() { Play("PlaySound_Wind", sfx_wind, "sfx_wind"); }
    void PlaySound_ShowBoard() { Play("PlaySound_ShowBoard", showBoard, "showBoard"); }
    void PlaySound_Win() { Play("PlaySound_Win", win, "win"); }
    void PlaySound_ShowView() { Play("PlaySound_ShowView", showView, "showView"); }
    void PlaySound_HideView() { Play("PlaySound_HideView", hideView, "hideView"); }
    void PlaySound_WinStarPop() { Play("PlaySound_WinStarPop", winstarPop, "winstarPop"); }
    void PlaySound_Notification() { Play("PlaySound_Notification", notification, "notification"); }
    void PlaySound_Reward() { Play("PlaySound_Reward", reward, "reward"); }
    void PlaySound_Spin() { Play("PlaySound_Spin", spin, "spin"); }

    // How often each operation sounded (sound on), clip or not.
    int Count(const std::string& operation) const;
    const std::map<std::string, int>& played() const { return played_; }

    // The running player, made from its template when none is awake yet.
    static SoundManager* Ensure();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Play(const char* operation, const Clip& clip, const std::string& clipName);
    std::map<std::string, int> played_;
    std::set<std::string> reportedMissing_;
};
