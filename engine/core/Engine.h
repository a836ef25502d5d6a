#pragma once
// The engine's one world: the active scene and the survivors, the frame loop,
// deferred freeing of destroyed objects, scene loading, frame time, timed
// calls, routines, messages and application notices.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

struct RoutineState;
struct TimedCall;

// A scene loaded later; done when the new scene is in place.
struct AsyncLoad {
    bool isDone = false;
    float progress = 0;
    int framesLeft = 1;
    std::string name;
    int buildIndex = -1;
};

class Engine {
public:
    static Engine& Get();

    // Destroys everything and resets time, scenes and queues (tests, restarts).
    void Reset();

    // ---- frame loop ----
    // Runs one frame of `unscaledDt` seconds: main-thread queue, Start, Update,
    // timed calls, routines, LateUpdate, the frame hooks, then the end of the
    // frame (scene loads, freeing of destroyed objects).
    void Step(float unscaledDt);
    // Runs frames of `dt` until `seconds` of unscaled time have passed.
    void Advance(double seconds, float dt = 1.0f / 60.0f);
    // Hooks run after LateUpdate (rendering and input layers register here).
    using FrameHook = std::function<void()>;
    int AddFrameHook(FrameHook hook, int order = 0);
    void RemoveFrameHook(int id);
    // Hooks run at the start of each frame, before the main-thread queue.
    int AddPreFrameHook(FrameHook hook, int order = 0);

    // ---- objects ----
    void Destroy(Object* obj);
    void Destroy(Object* obj, float delay);
    // Marks a root object (or the root of a child) to survive scene changes.
    void DontDestroyOnLoad(GameObject* obj);
    // Active scene roots and survivors, in order.
    std::vector<GameObject*> AllRoots() const;
    // The first active object with this name; "a/b" paths from a root; a
    // leading "/" anchors at the roots.
    GameObject* FindObject(const std::string& nameOrPath) const;
    // Every component of type T in every loaded scene, depth first.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : AllRoots()) {
            auto v = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : AllRoots())
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    size_t pendingFreeCount() const { return graveyardObjects_.size() + graveyardComponents_.size(); }

    // ---- scenes ----
    using SceneBuilder = std::function<void()>;
    // Registers a scene; its builder creates the scene's objects. A build index
    // of -1 leaves the scene reachable by name only.
    void RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Loads at the end of the current frame. False when the scene is unknown.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads a frame or more later.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    // Replaces the active scene now (start-up, tests).
    void LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    const Scene& activeScene() const { return *activeScene_; }
    Scene& survivorScene() { return *survivors_; }
    using SceneLoadedHandler = std::function<void(Scene&)>;
    int AddSceneLoaded(SceneLoadedHandler h);

    // ---- time ----
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const;
    long long frameCount() const { return frameCount_; }
    // In fixed-step runs (headless) real time advances with the frames.
    void SetFixedStepRealTime(bool on) { fixedStepRealTime_ = on; }
    bool fixedStepRealTime() const { return fixedStepRealTime_; }

    // ---- messages and notices ----
    // Sends a named message with one text argument to the components of the
    // first active object with that name that registered it. Unknown objects
    // or methods are logged and dropped. Returns whether anything ran.
    bool SendMessage(const std::string& objectName, const std::string& method, const std::string& arg);
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // ---- used by GameObject and Component ----
    void OnComponentAwake(Component* c);
    void QueueStart(Component* c);
    void AddTimedCall(Component* owner, const std::string& name, float delay, float rate);
    void CancelTimedCalls(Component* owner, const std::string* name);
    bool HasTimedCall(const Component* owner, const std::string* name) const;
    Ref<Object> AddRoutine(std::unique_ptr<RoutineState> state);
    void StopRoutines(Component* owner, Object* only);
    void StopRoutinesOf(GameObject* obj);
    void Bury(std::unique_ptr<GameObject> obj);
    void Bury(std::unique_ptr<Component> c);

    ~Engine();

private:
    Engine();
    void RunStarts();
    void RunUpdates(bool late);
    void RunTimedCalls();
    void RunRoutines();
    void RunDelayedDestroys();
    void EndOfFrame();
    void PerformSceneLoad(const std::string& name);
    const std::pair<int, SceneBuilder>* FindScene(const std::string& name) const;
    std::string SceneNameByIndex(int index) const;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> survivors_;
    std::map<std::string, std::pair<int, SceneBuilder>> scenes_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::vector<std::pair<int, SceneLoadedHandler>> sceneLoaded_;

    std::vector<Ref<Component>> updaters_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::unique_ptr<TimedCall>> timedCalls_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    struct Hook {
        int id;
        int order;
        FrameHook fn;
    };
    std::vector<Hook> frameHooks_;
    std::vector<Hook> preFrameHooks_;
    int nextHookId_ = 1;

    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;

    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    long long frameCount_ = 0;
    bool fixedStepRealTime_ = false;
    double realStart_ = 0;
    bool inFrame_ = false;
};

// Shorthands.
inline void Destroy(Object* obj) { Engine::Get().Destroy(obj); }
inline void Destroy(Object* obj, float delay) { Engine::Get().Destroy(obj, delay); }
inline void DontDestroyOnLoad(GameObject* obj) { Engine::Get().DontDestroyOnLoad(obj); }

}  // namespace engine
