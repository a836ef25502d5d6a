#pragma once
// The scene root of the ad sample: the app's ad controller on its own object
// (attached by the scene root, as in the app) and one button per ad kind:
// banner, interstitial, reward video, splash, native ad and offer wall. The
// controller's answers are kept in `results` ("video:SUCCESFULL ...") and the
// last one is shown under the title; a banner that reports its size gets its
// area reserved at the bottom of the screen. The message "ShowHouseAd" puts
// the house-ad banner along the bottom and the remote link bar above it, each
// from its template, the way their hosts place them.
#include <string>

#include "engine/ui/Text.h"
#include "foundation/AppSceneBase.h"

class AdSampleRoot : public AppSceneBase {
    ENGINE_COMPONENT(AdSampleRoot)
public:
    void Awake() override;
    void RunApp() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // Every answer of the controller, space separated, as KIND:STATUS.
    std::string results;
    // Requests made by the buttons, space separated, by kind.
    std::string taps;

private:
    void Request(const char* kind);
    void Answer(int type, int status);
    void ShowHouseAd();
    engine::Ref<engine::Text> textStatus;
    engine::Ref<engine::GameObject> bannerArea, nativeView;
};

// Registers the scene "AdSample", built in code.
void RegisterAdSampleScene();
