#pragma once
// A scene object: name, tag, layer, active flag, an ordered list of children,
// a transform (local position, Euler rotation in degrees, scale) and its
// components. Objects are owned by their parent, or by their scene when they
// are roots; Destroy takes them out of both at once.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the active scene (also,
    // with an error line, when `parent` is already destroyed).
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    // ---- identity ----
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    // ---- activity ----
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    // ---- hierarchy ----
    GameObject* parent() const { return parent_; }
    // Makes this the last child of `p` (a root of its scene when null). With
    // `worldPositionStays` the world position, rotation and scale are kept.
    // Setting the current parent again changes nothing. Refused, with an error
    // line, for cycles and for objects or parents destroyed or being destroyed.
    void SetParent(GameObject* p, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int i) const;
    std::vector<GameObject*> children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by relative path "a/b/c" (inactive ones too), or null.
    GameObject* Find(const std::string& path) const;
    // Path from the scene root: "/Root/Child".
    std::string Path() const;
    GameObject* root();
    bool IsChildOf(const GameObject* ancestor) const;
    Scene* scene() const;

    // ---- transform ----
    Vec3 localPosition() const { return localPosition_; }
    void set_localPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void set_localEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void set_localScale(Vec3 s) { localScale_ = s; }
    Mat4 localMatrix() const { return Mat4::TRS(localPosition_, localEuler_, localScale_); }
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 position() const;
    void set_position(Vec3 world);
    // Sum of Euler angles up the chain (exact for rotations about one axis).
    Vec3 eulerAngles() const;
    void set_eulerAngles(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint(world); }

    // ---- components ----
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->wantsUpdate_ =
            !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
        static_cast<Component*>(raw)->wantsLateUpdate_ =
            !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
        AttachComponent(std::move(c));
        return raw;
    }
    // Adds a component made elsewhere (the registry's factories). On a
    // destroyed object the component is dead at once (error line).
    Component* AttachComponent(std::unique_ptr<Component> c);

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> components() const;
    Component* GetComponentByTypeName(const std::string& typeName) const;

    bool dontDestroyOnLoad() const;

private:
    friend class Engine;
    friend class Component;
    GameObject() = default;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
    }

    std::unique_ptr<GameObject> Detach();
    void UpdateActiveInHierarchy(bool parentActive);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;  // its destroy callbacks are running
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
