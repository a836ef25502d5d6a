#pragma once
// The scene root: the one component that owns the app's start scene. On
// waking it empties the cache folder, applies the first-run defaults and the
// stored language and sets the canvas scaler's match; when it starts (at once
// in landscape, 0.1 s later in portrait) its first frame sizes the UI and the
// 2D main world and calls RunApp; every frame it then watches the screen size
// and the layout and language requests of AppSceneUtil.
//
#include <string>
#include <vector>

#include "foundation/ScriptBase.h"

class UIViewController;
class UIViewPop;

class AppSceneBase : public ScriptBase {
    ENGINE_COMPONENT(AppSceneBase)
public:
    // The scene root of the running app (the first to wake); null when there
    // is none, also once its scene has gone.
    static AppSceneBase* main();
    static inline int runCount = 0;

    engine::Ref<engine::GameObject> imageBg, canvasMain, canvasWorld, lightMain, canvasCamera, objMainWorld,
        objSpriteBg, objuAudio;
    bool multiScene = false;
    // The root screen (its class's singleton, not owned), null until one is set.
    UIViewController* rootViewController = nullptr;
    std::vector<engine::Ref<UIViewPop>> listPopup;
    float _adBannerHeightCanvas = 0;
    // Layout passes that ran (diagnostics and tests).
    int layoutCount = 0;
    int updateLanguageCount = 0;
    // Frames on which the screen was seen to change, and the width and
    // height the detectors held then (diagnostics and scenarios).
    int screenChangeCount = 0, screenSeenWidth = 0, screenSeenHeight = 0;

    virtual void RunApp();
    // The first-run values (gold 10, sound and music on, the system language,
    // stored together) or a later run's stored language, set on the language
    // tables; returns the language. The tile game's host object runs it too.
    static int ApplyRunValues();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Destroys the old root screen's object, then builds the new one under
    // the main canvas.
    void SetRootViewController(UIViewController* controller);
    void ShowRootViewController(bool isShow);
    void OnCloseAllPopView();
    void LayOut();
    void OnResize();
    void UpdateMainWorldRect(float adBannerHeightCanvas);
    void UpdateLanguage();
    void AddObjToMainWorld(engine::GameObject* obj) { AddTo(obj, objMainWorld.get()); }
    void AddObjToMainCanvas(engine::GameObject* obj) { AddTo(obj, canvasMain.get()); }
    void AddObjToCanvasWorld(engine::GameObject* obj) { AddTo(obj, canvasWorld.get()); }
    void AddObjToCanvasCamera(engine::GameObject* obj) { AddTo(obj, canvasCamera.get()); }
    engine::Rect GetRectMainWorld() const;
    // Sets the world background sprite from the image (or the image of that
    // key) and lays out; an image that cannot be loaded changes nothing.
    void UpdateWorldBg(const std::string& pic, bool isByKey);
    void UpdateWorldBgByKey(const std::string& key) { UpdateWorldBg(key, true); }
    // Destroys everything under the main world but the world background.
    void ClearMainWorld();
    void ShowMainCamera2D(bool isShow);
    void ShowCanvas(bool isShow);
    // 1 is the camera-space mode, whose camera becomes mainCamera.
    void SetCanvasRenderMode(int mode);
    void SetMode3D(bool is3D);
    // After the privacy consent: attaches the purchase receiver.
    void OnPrivacyFinish();
    int privacyFinishCount = 0;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void OnStart();
    void InitValue();
    void AddTo(engine::GameObject* obj, engine::GameObject* parent);
};
