#pragma once
// The framework's fail popup (nothing in this app opens it): a message,
// Revive by a reward video (hidden during the store review and for ad-free
// users) and Restart (back to the place's first level).
#include <string>

#include "engine/core/Object.h"
#include "uikit/popup/UIViewPop.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIViewAlert;

class UIGameFail : public UIViewPop {
    ENGINE_COMPONENT(UIGameFail)
public:
    static constexpr const char* KEYNAME_VIEWALERT_VIDEO_FAIL = "KEYNAME_VIEWALERT_VIDEO_FAIL";

    UIGameFail();

    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Button> btnRevive, btnRestart;
    int reviveCount = 0;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void OnClickBtnRevive();
    void OnClickBtnRestart();
    // Revived: the popup closes.
    void OnRevive();
    void ShowVideoFail();
    void OnAdKitAdVideoFinish(int type, int status, const std::string& str);
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {}
};
