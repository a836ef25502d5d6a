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
    // Runs one frame of `unscaledDt` seconds (negative or not finite: 0):
    // pre-frame hooks, main-thread queue, Start, Update, timed calls, delayed
    // destroys, routines, LateUpdate, the frame hooks, then the end of the
    // frame (scene loads, freeing of destroyed objects). A Step called from
    // inside a frame is refused with an error line.
    void Step(float unscaledDt);
    // Runs frames of `dt` until `seconds` of unscaled time have passed
    // (refused with an error line unless dt is above 0).
    void Advance(double seconds, float dt = 1.0f / 60.0f);
    // Hooks run after LateUpdate (rendering and input layers register here),
    // lowest order first. A hook added during a frame runs from the next
    // frame; a removed hook never runs again, even later in the same frame.
    using FrameHook = std::function<void()>;
    int AddFrameHook(FrameHook hook, int order = 0);
    // Removes a frame hook or a pre-frame hook.
    void RemoveFrameHook(int id);
    // Hooks run at the start of each frame, before the main-thread queue.
    int AddPreFrameHook(FrameHook hook, int order = 0);

    // ---- idle frames ----
    // Seconds of real time before a frame has engine work to do: 0 while
    // anything runs frame by frame (a Start or a main-thread action waiting,
    // a scene load pending, a routine waiting for frames or a condition, a
    // busy check answering true), else until the earliest timed call,
    // delayed destroy or routine wait on a clock comes due; infinity when
    // nothing will (scaled waits while the time scale is 0). A window loop
    // whose frames show nothing new sleeps that long (or until an event).
    double SecondsUntilWork() const;
    // A check asked by SecondsUntilWork: true while its system changes things
    // every frame (running tweens). Checks belong to systems, not scenes:
    // Reset keeps them.
    static int AddBusyCheck(std::function<bool()> check);
    static void RemoveBusyCheck(int id);

    // ---- objects ----
    void Destroy(Object* obj);
    void Destroy(Object* obj, float delay);
    // Marks a root object (or the root of a child) to survive scene changes.
    void KeepAcrossScenes(GameObject* obj);
    // Active scene roots and survivors, in order.
    std::vector<GameObject*> AllRoots() const;
    // The first active object with this name (depth first over the roots), or
    // the first active match of a path "a/b/c" that starts at a root (a
    // leading "/" changes nothing). Inactive objects are never found; see
    // GameObject::Find for that.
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
    // Loads at the end of the current frame. False (and an error line) when
    // the scene is unknown. Outside a frame the load happens at once, except
    // while a scene is being built, which it then follows. The old scene's
    // objects are destroyed (callbacks run) and freed at the end of a frame,
    // so handlers still running on them stay safe.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads at the end of the next frame (a frame or more later); null and an
    // error line when the scene is unknown.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);
    // Replaces the active scene now (start-up, tests).
    void LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    const Scene& activeScene() const { return *activeScene_; }
    Scene& survivorScene() { return *kept_; }
    using SceneLoadedHandler = std::function<void(Scene&)>;
    int AddSceneLoaded(SceneLoadedHandler h);

    // ---- time ----
    float deltaTime() const { return delta_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float timeScale() const { return timeScale_; }
    // Negative or not-a-number scales become 0.
    void SetTimeScale(float s) { timeScale_ = s >= 0 ? s : 0; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const;
    // Real seconds that never go back: unlike realtimeSinceStartup they are
    // not reset by Reset nor jump when the fixed-step mode is switched (the
    // virtual clock runs on them).
    double realtimeTotal() const { return realBase_ + realtimeSinceStartup(); }
    long long frameCount() const { return frameCount_; }
    // In fixed-step runs (headless) real time advances with the frames.
    void SetFixedStepRealTime(bool on);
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
    void PurgeRoutines();
    void PerformSceneLoad(const std::string& name);
    void LoadPendingNow();
    struct Hook;
    void RunHooks(std::vector<Hook>& hooks);
    const std::pair<int, SceneBuilder>* FindScene(const std::string& name) const;
    std::string SceneNameByIndex(int index) const;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> kept_;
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
        std::shared_ptr<FrameHook> fn;  // shared: a running hook may remove itself
    };
    std::vector<Hook> frameHooks_;
    std::vector<Hook> preFrameHooks_;
    int nextHookId_ = 1;

    std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;
    std::vector<std::unique_ptr<Scene>> graveyardScenes_;

    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    long long frameCount_ = 0;
    bool fixedStepRealTime_ = false;
    double realStart_ = 0;
    double realBase_ = 0;  // real seconds before the last Reset or mode switch
    bool inFrame_ = false;
    bool loading_ = false;  // a scene is being unloaded or built
};

// Shorthands.
inline void Destroy(Object* obj) { Engine::Get().Destroy(obj); }
inline void Destroy(Object* obj, float delay) { Engine::Get().Destroy(obj, delay); }
inline void KeepAcrossScenes(GameObject* obj) { Engine::Get().KeepAcrossScenes(obj); }

}  // namespace engine
