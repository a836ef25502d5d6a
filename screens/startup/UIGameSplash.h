#pragma once
// The splash view: the health notice (a title and four fixed lines), the age
// image and, while the store review runs, the rights holder and its
// registration number. It moves on 2.5 s after its first frame.
#include <memory>

#include "uikit/view/UIView.h"

class AppVersion;
class UIImage;
class UIText;

class UIGameSplash : public UIView {
    ENGINE_COMPONENT(UIGameSplash)
public:
    static constexpr const char* kTitle = "健康忠告";
    static constexpr const char* kMsg0 = "抵制不良游戏，拒绝盗版游戏。";
    static constexpr const char* kMsg1 = "注意自我保护，谨防受骗上当。";
    static constexpr const char* kMsg2 = "适度游戏益脑，沉迷游戏伤身。";
    static constexpr const char* kMsg3 = "合理安排时间，享受健康生活。";
    static constexpr float kGotoGameDelay = 2.5f;

    UIGameSplash();

    engine::Ref<UIText> textTitle, textMsg0, textMsg1, textMsg2, textMsg3, textRuanZhuOwner, textRuanZhuNumber;
    engine::Ref<UIImage> imageAge;
    // The splash's own review probe (not AppVersion::main), made on waking.
    std::shared_ptr<AppVersion> appVersion;

    void Awake() override;
    void Start() override;
    // A check still out when the splash goes answers nobody: its checker
    // outlives the probe while the request runs.
    void OnDestroy() override;
    void LayOut() override;
    void InitText();
    void GotoGame();
    void OnAppVersionFinished(AppVersion* app);

    void VisitFields(engine::FieldVisitor& v) override;
};
