#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

// Freed without being switched off (only at process exit): leave the world
// without events so no dangling entry stays behind.
BoxCollider2D::~BoxCollider2D() { Physics2D::Forget(this); }

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    v("size", size);
    v("offset", offset);
    v("isTrigger", isTrigger);
}

namespace {

// The world position when no parent is rotated (the usual case: boards and
// tiles are not), without building the parents' matrices; false otherwise.
bool UnrotatedPosition(const GameObject* go, Vec3& out) {
    Vec3 p = go->localPosition();
    for (const GameObject* q = go->parent(); q; q = q->parent()) {
        if (q->localEulerAngles() != Vec3{}) return false;
        Vec3 s = q->localScale(), t = q->localPosition();
        p = {p.x * s.x + t.x, p.y * s.y + t.y, p.z * s.z + t.z};
    }
    out = p;
    return true;
}

}  // namespace

Bounds2D BoxCollider2D::bounds() const {
    GameObject* go = gameObject();
    Vec3 p{};
    if (go && !UnrotatedPosition(go, p)) p = go->position();
    Vec3 s = go ? go->lossyScale() : Vec3::One();
    Vec2 center{p.x + offset.x * s.x, p.y + offset.y * s.y};
    Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    return {center - half, center + half};
}

float BoxCollider2D::worldZ() const {
    GameObject* go = gameObject();
    return go ? go->position().z : 0.0f;
}

void BoxCollider2D::OnEnable() { Physics2D::Register(this); }

void BoxCollider2D::OnDisable() { Physics2D::Unregister(this); }

}  // namespace engine
