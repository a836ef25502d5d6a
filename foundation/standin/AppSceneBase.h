#pragma once
// The scene root. Until it lands there is none: `main` is null, so nothing
// has a main canvas, and the end of the privacy consent only counts.
namespace engine {
class GameObject;
}

class AppSceneBase {
public:
    // The scene root of the running app; null until there is one.
    static AppSceneBase* main();
    // The root's main canvas object.
    engine::GameObject* canvasMain() const { return nullptr; }
    // After the privacy consent (attaches the purchase receiver).
    static void OnPrivacyFinish();
    static int privacyFinishCount;
};
