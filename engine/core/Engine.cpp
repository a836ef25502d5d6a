#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

struct TimedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    float rate;  // < 0: once
    bool cancelled = false;
};

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      kept_(std::make_unique<Scene>("Kept", -1)),
      realStart_(SteadySeconds()) {}

Engine::~Engine() {
    // At process exit, free without callbacks: the objects' own code may
    // reference statics that are already gone.
    routines_.clear();
}

void Engine::Reset() {
    realBase_ += realtimeSinceStartup();
    for (auto* r : AllRoots()) Destroy(r);
    // Coroutine frames go before the objects they may point at.
    routines_.clear();
    timedCalls_.clear();
    delayedDestroys_.clear();
    updaters_.clear();
    pendingStarts_.clear();
    asyncLoads_.clear();
    pendingScene_.clear();
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    graveyardScenes_.clear();
    frameHooks_.clear();
    preFrameHooks_.clear();
    sceneLoaded_.clear();
    scenes_.clear();
    MainThread::Clear();
    activeScene_ = std::make_unique<Scene>("Untitled", -1);
    kept_ = std::make_unique<Scene>("Kept", -1);
    delta_ = unscaledDelta_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
    realStart_ = SteadySeconds();
    inFrame_ = false;
    loading_ = false;
}

double Engine::realtimeSinceStartup() const {
    return fixedStepRealTime_ ? unscaledTime_ : SteadySeconds() - realStart_;
}

void Engine::SetFixedStepRealTime(bool on) {
    double before = realtimeSinceStartup();
    fixedStepRealTime_ = on;
    realBase_ += before - realtimeSinceStartup();
}

// ---------------------------------------------------------------- idle frames

namespace {
std::vector<std::pair<int, std::function<bool()>>>& BusyChecks() {
    static std::vector<std::pair<int, std::function<bool()>>> checks;
    return checks;
}
}  // namespace

int Engine::AddBusyCheck(std::function<bool()> check) {
    static int next = 1;
    BusyChecks().emplace_back(next, std::move(check));
    return next++;
}

void Engine::RemoveBusyCheck(int id) {
    auto& v = BusyChecks();
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

double Engine::SecondsUntilWork() const {
    if (!pendingStarts_.empty() || MainThread::Pending() > 0 || !pendingScene_.empty() || !asyncLoads_.empty())
        return 0;
    for (auto& [id, check] : BusyChecks())
        if (check && check()) return 0;
    double wait = std::numeric_limits<double>::infinity();
    // Scaled seconds ahead as real seconds.
    auto scaled = [this](double due) {
        return timeScale_ > 0 ? (due - time_) / timeScale_ : std::numeric_limits<double>::infinity();
    };
    for (auto& r : routines_) {
        if (r->cancelled || r->done) continue;
        if (r->wakeScaled >= 0) wait = std::min(wait, scaled(r->wakeScaled));
        else if (r->wakeReal >= 0) wait = std::min(wait, r->wakeReal - realtimeSinceStartup());
        else return 0;
    }
    for (auto& t : timedCalls_)
        if (!t->cancelled && t->owner) wait = std::min(wait, scaled(t->due));
    for (auto& d : delayedDestroys_)
        if (d.target) wait = std::min(wait, scaled(d.due));
    return std::max(0.0, wait);
}

// ---------------------------------------------------------------- frame loop

void Engine::Step(float unscaledDt) {
    if (inFrame_) {
        Log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    if (!(unscaledDt >= 0) || !std::isfinite(unscaledDt)) unscaledDt = 0;
    inFrame_ = true;
    // Leaves the frame even when a handler throws.
    struct FrameScope {
        bool& flag;
        ~FrameScope() { flag = false; }
    } scope{inFrame_};
    ++frameCount_;
    unscaledDelta_ = unscaledDt;
    delta_ = unscaledDt * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += delta_;

    RunHooks(preFrameHooks_);
    MainThread::Drain();
    RunStarts();
    RunUpdates(false);
    RunTimedCalls();
    RunDelayedDestroys();
    RunRoutines();
    RunUpdates(true);
    RunHooks(frameHooks_);
    EndOfFrame();
}

void Engine::Advance(double seconds, float dt) {
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Error(Log::Cat("Engine::Advance needs a step above 0, got ", dt));
        return;
    }
    double end = unscaledTime_ + seconds - 1e-9;
    while (unscaledTime_ < end) Step(dt);
}

void Engine::RunHooks(std::vector<Hook>& hooks) {
    // A copy, so hooks may add or remove hooks; a removed one is skipped.
    std::vector<Hook> snapshot = hooks;
    for (auto& h : snapshot) {
        bool registered = std::any_of(hooks.begin(), hooks.end(), [&h](const Hook& x) { return x.id == h.id; });
        if (registered && h.fn && *h.fn) (*h.fn)();
    }
}

int Engine::AddFrameHook(FrameHook hook, int order) {
    int id = nextHookId_++;
    frameHooks_.push_back({id, order, std::make_shared<FrameHook>(std::move(hook))});
    std::stable_sort(frameHooks_.begin(), frameHooks_.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

int Engine::AddPreFrameHook(FrameHook hook, int order) {
    int id = nextHookId_++;
    preFrameHooks_.push_back({id, order, std::make_shared<FrameHook>(std::move(hook))});
    std::stable_sort(preFrameHooks_.begin(), preFrameHooks_.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

void Engine::RemoveFrameHook(int id) {
    auto drop = [id](auto& v) { v.erase(std::remove_if(v.begin(), v.end(), [id](auto& h) { return h.id == id; }), v.end()); };
    drop(frameHooks_);
    drop(preFrameHooks_);
}

void Engine::RunStarts() {
    // Objects made during a Start start in this same frame.
    int guard = 0;
    while (!pendingStarts_.empty() && guard++ < 1000) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunUpdates(bool late) {
    size_t n = updaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i].get();
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        if (late) {
            if (c->wantsLateUpdate_) c->LateUpdate();
        } else if (c->wantsUpdate_) {
            c->Update();
        }
    }
}

void Engine::RunTimedCalls() {
    // Timed calls run in scaled time: none fires while time stands still,
    // not even one asked for with no delay.
    size_t n = timeScale_ > 0 ? timedCalls_.size() : 0;
    for (size_t i = 0; i < n; ++i) {
        TimedCall* t = timedCalls_[i].get();
        if (t->cancelled || !t->owner) continue;
        if (time_ + 1e-7 < t->due) continue;
        if (t->rate < 0) t->cancelled = true;
        else t->due += t->rate;
        Component* c = t->owner.get();
        std::string name = t->name;
        c->CallMethod(name);
    }
    timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(),
                                     [](auto& t) { return t->cancelled || !t->owner; }),
                      timedCalls_.end());
}

void Engine::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<Ref<Object>> due;
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->target) {
            it = delayedDestroys_.erase(it);
        } else if (time_ + 1e-7 >= it->due) {
            due.push_back(it->target);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& d : due)
        if (auto* o = d.get()) Destroy(o);
}

void Engine::RunRoutines() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->cancelled || s->done) continue;
        Component* owner = s->owner.get();
        if (!owner || !owner->gameObject_->activeInHierarchy()) {
            s->cancelled = true;
            continue;
        }
        // Every wait lasts into a later frame, wherever the routine was
        // started or suspended.
        if (s->suspendedFrame >= frameCount_) continue;
        if (s->ready && !s->ready()) continue;
        s->ready = nullptr;
        s->running = true;
        s->handle.resume();
        s->running = false;
        s->suspendedFrame = frameCount_;
        if (s->handle.done()) s->done = true;
    }
    PurgeRoutines();
}

void Engine::PurgeRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](auto& s) { return (s->cancelled || s->done) && !s->running; }),
                    routines_.end());
}

void Engine::EndOfFrame() {
    std::vector<std::shared_ptr<AsyncLoad>> matured;
    for (auto& a : asyncLoads_) {
        if (a->isDone) continue;
        if (--a->framesLeft <= 0) {
            matured.push_back(a);
            if (pendingScene_.empty()) pendingScene_ = a->name;
        } else {
            a->progress = 0.5f;
        }
    }
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        PerformSceneLoad(name);
        // Loads asked for by the new scene's builder wait for the next frame.
        for (auto& a : matured)
            if (a->name == name) {
                a->isDone = true;
                a->progress = 1;
            }
        asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](auto& a) { return a->isDone; }),
                          asyncLoads_.end());
    }
    updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](auto& r) { return !r; }), updaters_.end());
    // Stopped routines' frames hold locals that may point into the objects
    // freed below, so they go first.
    PurgeRoutines();
    timedCalls_.erase(std::remove_if(timedCalls_.begin(), timedCalls_.end(),
                                     [](auto& t) { return t->cancelled || !t->owner; }),
                      timedCalls_.end());
    // Free what was destroyed. Destructors run no callbacks.
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    graveyardScenes_.clear();
}

// ---------------------------------------------------------------- objects

void Engine::OnComponentAwake(Component* c) {
    if (!c) return;
    Ref<Component> r(c);
    if (c->wantsUpdate_ || c->wantsLateUpdate_) updaters_.push_back(r);
    c->Awake();
}

void Engine::QueueStart(Component* c) {
    if (c && !c->started_) pendingStarts_.emplace_back(c);
}

void Engine::Bury(std::unique_ptr<GameObject> obj) {
    if (obj) graveyardObjects_.push_back(std::move(obj));
}
void Engine::Bury(std::unique_ptr<Component> c) {
    if (c) graveyardComponents_.push_back(std::move(c));
}

namespace {
void CollectSubtree(GameObject* o, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(o);
    for (auto* c : o->children()) CollectSubtree(c, out);
}
}  // namespace

void Engine::Destroy(Object* obj) {
    if (!obj || !obj->alive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<Ref<GameObject>> subtree;
        CollectSubtree(go, subtree);
        Ref<GameObject> rootRef(go);
        for (auto& r : subtree) r->destroying_ = true;
        // OnDisable for everything that was enabled, then OnDestroy.
        for (auto& r : subtree) {
            GameObject* o = r.get();
            if (!o) continue;
            for (auto* c : o->components()) {
                if (c->alive() && c->enableCalled_) {
                    c->enableCalled_ = false;
                    c->OnDisable();
                }
            }
        }
        for (auto& r : subtree) {
            GameObject* o = r.get();
            if (!o) continue;
            for (auto* c : o->components()) {
                if (c->alive() && c->awakened_) {
                    c->awakened_ = false;  // guards against a second OnDestroy
                    c->OnDestroy();
                }
            }
        }
        GameObject* g = rootRef.get();
        if (!g) return;  // destroyed by its own handlers
        // Walk the subtree again: children made by the handlers die with it.
        subtree.clear();
        CollectSubtree(g, subtree);
        for (auto& r : subtree) {
            GameObject* o = r.get();
            if (!o) continue;
            for (auto* c : o->components()) {
                CancelTimedCalls(c, nullptr);
                StopRoutines(c, nullptr);
                c->MarkDead();
            }
            o->activeInHierarchy_ = false;
        }
        std::unique_ptr<GameObject> owned = g->Detach();
        for (auto& r : subtree)
            if (auto* o = r.get()) o->MarkDead();
        Bury(std::move(owned));
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        Ref<Component> r(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
        if (r && c->awakened_) {
            c->awakened_ = false;
            c->OnDestroy();
        }
        if (!r) return;
        CancelTimedCalls(c, nullptr);
        StopRoutines(c, nullptr);
        GameObject* go2 = c->gameObject_;
        std::unique_ptr<Component> owned;
        if (go2) {
            auto& list = go2->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                owned = std::move(*it);
                list.erase(it);
            }
        }
        c->MarkDead();
        Bury(std::move(owned));
        return;
    }
    Log::Error("Destroy: not a scene object or component");
}

void Engine::Destroy(Object* obj, float delay) {
    if (!obj || !obj->alive()) return;
    if (delay <= 0) {
        Destroy(obj);
        return;
    }
    delayedDestroys_.push_back({Ref<Object>(obj), time_ + delay});
}

void Engine::KeepAcrossScenes(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    if (obj->parent()) {
        Log::Warning("KeepAcrossScenes only works for root objects: " + obj->name());
        obj = obj->root();
    }
    if (obj->scene_ == kept_.get()) return;
    auto owned = obj->Detach();
    if (!owned) return;
    obj->scene_ = kept_.get();
    kept_->roots_.push_back(std::move(owned));
}

std::vector<GameObject*> Engine::AllRoots() const {
    auto a = activeScene_->roots();
    auto b = kept_->roots();
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace {
// The first active object along `segs` from `o` (which must match segs[i]);
// tries every active sibling of the same name.
GameObject* FindActivePath(GameObject* o, const std::vector<std::string>& segs, size_t i) {
    if (!o->activeInHierarchy() || o->name() != segs[i]) return nullptr;
    if (i + 1 == segs.size()) return o;
    for (auto* c : o->children())
        if (auto* f = FindActivePath(c, segs, i + 1)) return f;
    return nullptr;
}

GameObject* FindByNameDeep(GameObject* o, const std::string& name) {
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name() == name) return o;
    for (auto* c : o->children())
        if (auto* f = FindByNameDeep(c, name)) return f;
    return nullptr;
}
}  // namespace

GameObject* Engine::FindObject(const std::string& nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') == std::string::npos) {
        for (auto* r : AllRoots())
            if (auto* f = FindByNameDeep(r, nameOrPath)) return f;
        return nullptr;
    }
    std::vector<std::string> segs;
    size_t start = nameOrPath[0] == '/' ? 1 : 0;
    while (start <= nameOrPath.size()) {
        size_t slash = nameOrPath.find('/', start);
        std::string seg = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!seg.empty()) segs.push_back(std::move(seg));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (segs.empty()) return nullptr;
    for (auto* r : AllRoots())
        if (auto* f = FindActivePath(r, segs, 0)) return f;
    return nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    scenes_[name] = {buildIndex, std::move(builder)};
}

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

const std::pair<int, Engine::SceneBuilder>* Engine::FindScene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

std::string Engine::SceneNameByIndex(int index) const {
    for (auto& [name, entry] : scenes_)
        if (entry.first == index && index >= 0) return name;
    return "";
}

bool Engine::LoadScene(const std::string& name) {
    if (!FindScene(name)) {
        Log::Error("LoadScene: no scene named " + name);
        return false;
    }
    pendingScene_ = name;
    // Outside a frame there is no end of frame to wait for; while a scene is
    // being built, its build finishes first.
    if (!inFrame_ && !loading_) LoadPendingNow();
    return true;
}

void Engine::LoadPendingNow() {
    for (int guard = 0; !pendingScene_.empty() && guard < 16; ++guard) {
        std::string n = std::move(pendingScene_);
        pendingScene_.clear();
        PerformSceneLoad(n);
    }
}

bool Engine::LoadScene(int buildIndex) {
    std::string name = SceneNameByIndex(buildIndex);
    if (name.empty()) {
        Log::Error(Log::Cat("LoadScene: no scene with build index ", buildIndex));
        return false;
    }
    return LoadScene(name);
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->name = name;
    if (!FindScene(name)) {
        Log::Error("LoadSceneAsync: no scene named " + name);
        return nullptr;
    }
    op->buildIndex = FindScene(name)->first;
    // Loaded at the end of the next frame: never within the calling frame.
    op->framesLeft = inFrame_ ? 2 : 1;
    asyncLoads_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(int buildIndex) {
    std::string name = SceneNameByIndex(buildIndex);
    if (name.empty()) {
        Log::Error(Log::Cat("LoadSceneAsync: no scene with build index ", buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(name);
}

void Engine::LoadSceneNow(const std::string& name) {
    if (loading_) {
        // From a builder or an unload handler: after the current build.
        if (FindScene(name)) pendingScene_ = name;
        else Log::Error("LoadScene: no scene named " + name);
        return;
    }
    PerformSceneLoad(name);
    if (!inFrame_) LoadPendingNow();
}

void Engine::PerformSceneLoad(const std::string& name) {
    const auto* entry = FindScene(name);
    if (!entry) {
        Log::Error("LoadScene: no scene named " + Log::Quote(name));
        return;
    }
    SceneBuilder builder = entry->second;
    int index = entry->first;
    loading_ = true;
    struct LoadScope {
        bool& flag;
        ~LoadScope() { flag = false; }
    } scope{loading_};
    // Unload: everything of the old scene is destroyed, also what its
    // handlers make meanwhile. The memory is freed at the end of the frame.
    for (int pass = 0; pass < 8 && activeScene_->rootCount() > 0; ++pass)
        for (auto* r : activeScene_->roots()) Destroy(r);
    if (activeScene_->rootCount() > 0) {
        Log::Error("LoadScene: objects keep being made while " + activeScene_->name() + " unloads; dropped");
        for (auto* r : activeScene_->roots()) {
            std::vector<Ref<GameObject>> subtree;
            CollectSubtree(r, subtree);
            for (auto& o : subtree) {
                for (auto* c : o->components()) {
                    CancelTimedCalls(c, nullptr);
                    StopRoutines(c, nullptr);
                    c->MarkDead();
                }
                o->activeInHierarchy_ = false;
            }
            auto owned = r->Detach();
            for (auto& o : subtree)
                if (auto* g = o.get()) g->MarkDead();
            Bury(std::move(owned));
        }
    }
    // Kept until the end of the frame: handlers may still hold it.
    graveyardScenes_.push_back(std::move(activeScene_));
    activeScene_ = std::make_unique<Scene>(name, index);
    Log::Debug("scene loaded: " + name);
    if (builder) builder();
    auto handlers = sceneLoaded_;
    for (auto& [id, h] : handlers) h(*activeScene_);
}

int Engine::AddSceneLoaded(SceneLoadedHandler h) {
    int id = nextHookId_++;
    sceneLoaded_.push_back({id, std::move(h)});
    return id;
}

// ---------------------------------------------------------------- timed calls

void Engine::AddTimedCall(Component* owner, const std::string& name, float delay, float rate) {
    auto t = std::make_unique<TimedCall>();
    t->owner = owner;
    t->name = name;
    t->due = time_ + (delay < 0 ? 0 : delay);
    t->rate = rate;
    timedCalls_.push_back(std::move(t));
}

void Engine::CancelTimedCalls(Component* owner, const std::string* name) {
    for (auto& t : timedCalls_)
        if (t->owner.get() == owner && (!name || t->name == *name)) t->cancelled = true;
}

bool Engine::HasTimedCall(const Component* owner, const std::string* name) const {
    for (auto& t : timedCalls_)
        if (!t->cancelled && t->owner.get() == owner && (!name || t->name == *name)) return true;
    return false;
}

// ---------------------------------------------------------------- routines

Ref<Object> Engine::AddRoutine(std::unique_ptr<RoutineState> state) {
    RoutineState* s = state.get();
    Ref<Object> handle(static_cast<Object*>(s));
    routines_.push_back(std::move(state));
    // Run at once up to the first wait.
    s->running = true;
    s->handle.resume();
    s->running = false;
    s->suspendedFrame = frameCount_;
    if (s->handle.done()) s->done = true;
    if (s->done || s->cancelled) {
        bool finished = s->done;  // `s` may be freed just below
        auto it = std::find_if(routines_.begin(), routines_.end(), [s](auto& p) { return p.get() == s; });
        if (it != routines_.end() && !inFrame_) routines_.erase(it);
        return finished ? Ref<Object>() : handle;
    }
    return handle;
}

void Engine::StopRoutines(Component* owner, Object* only) {
    for (auto& s : routines_) {
        if (s->owner.get() != owner && !(only && s.get() == only)) continue;
        if (only && s.get() != only) continue;
        s->cancelled = true;
    }
}

void Engine::StopRoutinesOf(GameObject* obj) {
    for (auto& s : routines_) {
        Component* c = s->owner.get();
        if (c && c->gameObject() == obj) s->cancelled = true;
    }
}

namespace {
// Handles of every active component, taken before any handler runs.
std::vector<Ref<Component>> ActiveComponents(const std::vector<GameObject*>& roots) {
    std::vector<Ref<Component>> out;
    for (auto* r : roots)
        for (auto* c : r->GetComponentsInChildren<Component>(false)) out.emplace_back(c);
    return out;
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    for (auto& ref : ActiveComponents(AllRoots()))
        if (Component* c = ref.get(); c && c->awakened()) c->OnApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    for (auto& ref : ActiveComponents(AllRoots()))
        if (Component* c = ref.get(); c && c->awakened()) c->OnApplicationFocus(focused);
}

bool Engine::SendMessage(const std::string& objectName, const std::string& method, const std::string& arg) {
    GameObject* target = FindObject(objectName);
    if (!target) {
        Log::Error("message " + Log::Quote(method) + " dropped: no active object named " + Log::Quote(objectName));
        return false;
    }
    bool handled = false;
    std::vector<Ref<Component>> receivers;
    for (auto* c : target->components()) receivers.emplace_back(c);
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (!c) continue;  // destroyed by an earlier handler
        if (c->HasMessage(method)) {
            c->CallMessage(method, arg);
            handled = true;
        }
    }
    if (!handled)
        Log::Error("message " + Log::Quote(method) + " dropped: " + Log::Quote(objectName) + " has no such handler");
    return handled;
}

// ---------------------------------------------------------------- Time

float Time::deltaTime() { return Engine::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
float Time::timeScale() { return Engine::Get().timeScale(); }
void Time::SetTimeScale(float s) { Engine::Get().SetTimeScale(s); }
double Time::time() { return Engine::Get().time(); }
double Time::unscaledTime() { return Engine::Get().unscaledTime(); }
double Time::realtimeSinceStartup() { return Engine::Get().realtimeSinceStartup(); }
long long Time::frameCount() { return Engine::Get().frameCount(); }

namespace detail {
double ScaledNow() { return Engine::Get().time(); }
double RealNow() { return Engine::Get().realtimeSinceStartup(); }
long long FrameNow() { return Engine::Get().frameCount(); }
}  // namespace detail

}  // namespace engine
