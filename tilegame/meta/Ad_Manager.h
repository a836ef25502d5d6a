#pragma once
// A second, dormant reward hook (static `instance`, the first to wake, kept
// across scenes; a later one removes itself). Show_Interstitial and
// Show_Rewarded do nothing. When a watched video is reported (ad_watched),
// Skip_Level runs on the next frame: 10 coins when `free_coin` was asked for,
// and the lose popup's video revive through the hook it registered.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Ad_Manager : public engine::Component {
    ENGINE_COMPONENT(Ad_Manager)
public:
    static engine::Ref<Ad_Manager> instance;

    bool ad_watched = false;
    bool free_coin = false;

    void Show_Interstitial() {}
    void Show_Rewarded() {}
    void Show_VideoAd() { free_coin = true; }
    void Check_Rewarded_Ads() { ad_watched = true; }
    void Skip_Level();

    // The lose popup's video revive: `continueVideo` runs on a watched video
    // while `owner` lives; the popup tests its is_continue flag there, calls
    // TouchContinue_Video and clears the flag.
    static void SetContinueHook(engine::Object* owner, std::function<void()> continueVideo);
    static void ClearContinueHook();

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
