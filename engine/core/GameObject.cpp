/*
 * Builds and rearranges the object tree, and wakes, enables and disables components as the active
 * state changes. A parent's child list or a scene's root list owns each attached object; Create,
 * Detach and SetParent move the unique_ptr and keep parent_ and scene_ in step. SetActive and
 * SetParent go through UpdateActiveInHierarchy, which runs the component callbacks and passes the
 * result down the tree, while AttachComponent takes the same wake and enable steps for one new
 * component. World transforms are worked out from local values up the parent chain at each call,
 * with no cache.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject());
    obj->set_name(name);
    GameObject* raw = obj.get();
    if (parent && !parent->alive()) {
        Log::Error("GameObject::Create: parent of " + name + " is destroyed; made a root instead");
        parent = nullptr;
    }
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene& s = Engine::Get().activeScene();
        raw->scene_ = &s;
        raw->activeInHierarchy_ = true;
        s.roots_.push_back(std::move(obj));
    }
    return raw;
}

GameObject::~GameObject() = default;

GameObject* GameObject::child(int i) const {
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    return children_[i].get();
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (auto& c : components_) out.push_back(c.get());
    return out;
}

Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
    for (auto& c : components_)
        if (typeName == c->TypeName()) return c.get();
    return nullptr;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // A root counts as having an active parent. Under an inactive parent, SetActive(true) records
    // the flag, but the hierarchy state stays false and no callback runs.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && alive();
    // No change here means none below either, so the whole subtree is skipped.
    if (now == activeInHierarchy_) return;
    // Callbacks below can destroy this object, so self is tested after each component before
    // members are touched again.
    Ref<GameObject> self(this);
    activeInHierarchy_ = now;
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    // Walks a copy, since a callback that attaches a component could reallocate components_ under
    // the loop.
    for (auto& c : components_) comps.emplace_back(c.get());
    if (now) {
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            if (!c->awakened_) {
                // Set before the call, so a nested activation from inside it cannot wake the
                // component twice.
                c->awakened_ = true;
                Engine::Get().OnComponentAwake(c);
            }
            // Waking may have destroyed the component, disabled it or switched this object off, so
            // everything is checked afresh before OnEnable.
            c = r.get();
            if (c && c->enabled_ && !c->enableCalled_ && activeInHierarchy_) {
                c->enableCalled_ = true;
                c->OnEnable();
                if (r.get()) Engine::Get().QueueStart(r.get());
            }
            if (!self) return;
        }
    } else {
        for (auto& r : comps) {
            Component* c = r.get();
            if (c && c->enableCalled_) {
                // Only a component that got OnEnable gets OnDisable, and clearing the flag first
                // keeps the call from repeating when callbacks nest.
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (!self) return;
        }
        Engine::Get().StopRoutinesOf(this);
    }
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids) {
        GameObject* ch = k.get();
        if (!self) return;
        // Passes the current member rather than now, because a callback may have flipped it; a
        // child moved elsewhere meanwhile is left to its new parent.
        if (ch && ch->parent_ == this) ch->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (!alive()) {
        // Freed with the object at the end of the frame; never wakes.
        Log::Error(Log::Cat("AddComponent ", raw->TypeName(), " on destroyed object ", name()));
        raw->MarkDead();
        return raw;
    }
    // On an inactive object nothing runs yet; UpdateActiveInHierarchy wakes the component when the
    // object becomes active.
    if (activeInHierarchy_) {
        Ref<Component> r(raw);
        raw->awakened_ = true;
        Engine::Get().OnComponentAwake(raw);
        if (r && raw->enabled_ && !raw->enableCalled_ && activeInHierarchy_) {
            raw->enableCalled_ = true;
            raw->OnEnable();
            if (r) Engine::Get().QueueStart(raw);
        }
    }
    return raw;
}

// Hands ownership to the caller, who must store the result or the object and its subtree are
// deleted. Null when no list holds it. The active flags are left as they were.
std::unique_ptr<GameObject> GameObject::Detach() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (scene_) {
        list = &scene_->roots_;
    }
    std::unique_ptr<GameObject> out;
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
        if (it != list->end()) {
            out = std::move(*it);
            list->erase(it);
        }
    }
    parent_ = nullptr;
    scene_ = nullptr;
    return out;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
    if (!alive() || (p && !p->alive())) {
        Log::Error("SetParent: " + name() + (alive() ? " cannot move under a destroyed object" : " is destroyed"));
        return;
    }
    if (destroying_ || (p && p->destroying_)) {
        Log::Error("SetParent: " + name() + " cannot move while a destroy is running on it or its new parent");
        return;
    }
    if (p == parent_ && (p || scene_)) return;
    if (p && p->IsChildOf(this)) {
        Log::Error("SetParent: " + name() + " cannot become a child of its own descendant " + p->name());
        return;
    }
    // World values and the target scene are read before Detach, which clears the parent_ and
    // scene_ they depend on.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    Scene* targetScene = p ? nullptr : (scene() ? scene() : &Engine::Get().activeScene());
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    if (p) {
        parent_ = p;
        p->children_.push_back(std::move(self));
    } else {
        scene_ = targetScene;
        targetScene->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        set_position(worldPos);
        Vec3 pe = p ? p->eulerAngles() : Vec3{};
        localEuler_ = worldEuler - pe;
        Vec3 ps = p ? p->lossyScale() : Vec3::One();
        // Divides out the parent's scale: world 6 under parent 2 gives local 3. A zero parent axis
        // cannot be divided out, so the world value is stored as it is.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // Comes last so that callbacks see the finished parent and transform.
    UpdateActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
    if (!list) return;
    int cur = GetSiblingIndex();
    // The index is the final position, counted after removal: in A, B, C, moving A to 2 leaves B,
    // C and then inserts at 2, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (cur == index) return;
    auto self = std::move((*list)[cur]);
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows the first child of matching name at each step and never backtracks, so a later sibling
// of the same name is not searched. Empty segments are skipped: "/a//b" finds the same as "a/b",
// and a path without names gives null.
GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!seg.empty()) {
            const GameObject* next = nullptr;
            for (auto& c : cur->children_)
                if (c->name() == seg) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string p;
    for (const GameObject* o = this; o; o = o->parent_) p = "/" + o->name() + p;
    return p;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool GameObject::dontDestroyOnLoad() const { return scene() == &Engine::Get().survivorScene(); }

// Each ancestor's matrix goes on the left, so a point passes through the local matrix first and
// the root's last.
Mat4 GameObject::localToWorld() const {
    Mat4 m = localMatrix();
    for (const GameObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->localToWorld().MultiplyPoint(localPosition_) : localPosition_;
}

void GameObject::set_position(Vec3 world) {
    localPosition_ = parent_ ? parent_->worldToLocal().MultiplyPoint(world) : world;
}

Vec3 GameObject::eulerAngles() const {
    Vec3 e = localEuler_;
    for (const GameObject* p = parent_; p; p = p->parent_) e = e + p->localEuler_;
    return e;
}

void GameObject::set_eulerAngles(Vec3 world) { localEuler_ = world - (parent_ ? parent_->eulerAngles() : Vec3{}); }

// Multiplies per axis and ignores rotation, so it is only approximate when a scaled ancestor has
// rotated children.
Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

}  // namespace engine
