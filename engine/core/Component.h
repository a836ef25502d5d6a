#pragma once
// A behaviour attached to a scene object. The engine calls, in this order:
//   Awake      once, when added to an active object, else on first activation
//   OnEnable   whenever the component becomes enabled and active in hierarchy
//   Start      once, before the first Update, only while active and enabled
//   Update / LateUpdate  every frame while active and enabled (after Start)
//   OnDisable  when it stops being enabled and active (also before OnDestroy)
//   OnDestroy  once, when destroyed, if it had woken
// Timed calls of named methods and routines belong to a component and die with
// it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class FieldVisitor;
class Routine;
struct RoutineState;
class Engine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool isActiveAndEnabled() const;

    // Type name used by the component registry and object dumps.
    virtual const char* TypeName() const { return "Component"; }

    // Reads and writes the component's named fields (templates, copies, dumps).
    virtual void VisitFields(FieldVisitor& v) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    // ---- named methods (timed calls) and messages ----
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void RegisterMessage(const std::string& name, std::function<void(const std::string&)> fn);
    bool HasMethod(const std::string& name) const { return methods_.count(name) > 0; }
    bool HasMessage(const std::string& name) const { return messages_.count(name) > 0; }
    // Runs a registered method now; false (and an error line) when unknown.
    bool CallMethod(const std::string& name);
    bool CallMessage(const std::string& name, const std::string& arg);

    // Calls the registered method `name` after `delay` seconds of scaled time.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // ---- routines ----
    // Runs the routine at once up to its first wait. Refused (null handle and
    // an error line) when the object is inactive.
    Ref<Object> StartRoutine(Routine routine);
    void StopRoutine(const Ref<Object>& handle);
    void StopAllRoutines();

    bool awakened() const { return awakened_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    // AddComponent<T> clears these when T keeps the empty base step; a
    // component attached without its static type always gets its steps.
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::map<std::string, std::function<void()>> methods_;
    std::map<std::string, std::function<void(const std::string&)>> messages_;
};

// Declares the registry type name of a component class.
#define ENGINE_COMPONENT(Type)                                   \
public:                                                          \
    static constexpr const char* kTypeName = #Type;              \
    const char* TypeName() const override { return kTypeName; }  \
                                                                 \
private:

}  // namespace engine
