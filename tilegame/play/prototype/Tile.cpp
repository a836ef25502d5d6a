/*
 * Connects a tile's button to the level above it in the object tree and steps the tile through its
 * moves. Awake takes the floor from the parent's name and Start records the position, so both must
 * be in place by then. A tap passes the tile to the level, while a move keeps asking that level to
 * recompute what is clickable.
 */
#include "tilegame/play/prototype/Tile.h"

#include "engine/core/Time.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "tilegame/play/prototype/LevelController.h"

namespace proto {

ENGINE_REGISTER_COMPONENT(Tile);

int Tile::FloorIndexOf(const std::string& parentName) {
    if (parentName == "Floor1") return 1;
    if (parentName == "Floor2") return 2;
    if (parentName == "Floor3" || parentName == "Floor4" || parentName == "Floor5") return 3;
    return 0;
}

// Without a parent, floorIndex keeps the value it already had.
void Tile::Awake() {
    if (auto* p = gameObject()->parent()) floorIndex = FloorIndexOf(p->name());
}

void Tile::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnTap(); });
    const engine::Vec3 p = gameObject()->localPosition();
    x = p.x;
    y = p.y;
}

void Tile::SetClickAble(bool on) {
    isClickable = on;
    if (auto* s = shadow.get()) s->SetActive(!on);
}

void Tile::OnTap() {
    if (auto* level = gameObject()->GetComponentInParent<LevelController>()) level->PutTileToBar(this);
}

void Tile::MoveTo(engine::Vec3 target, float duration) {
    // Stopping the old routine keeps two moves from writing the position in turn, and keeps the
    // old one from clearing the new handle.
    if (move_) StopRoutine(move_);
    move_ = StartRoutine(Move(target, duration));
}

engine::Routine Tile::Move(engine::Vec3 target, float duration) {
    engine::GameObject* go = gameObject();
    const engine::Vec3 from = go->localPosition();
    go->set_localPosition(from + (target - from) * 0.5f);
    Recheck();
    float elapsed = 0;
    while (true) {
        co_await engine::NextFrame();
        go->set_localPosition(target);
        elapsed += engine::Time::deltaTime();
        // With a duration of 0.1 s and frames of 0.04 s, elapsed reads 0.04, 0.08, 0.12, so the
        // move ends on the third frame.
        if (elapsed >= duration) break;
        Recheck();
    }
    // Clearing the handle makes moving() answer false.
    move_.reset();
}

void Tile::Recheck() {
    if (auto* level = gameObject()->GetComponentInParent<LevelController>()) level->CheckClicked();
}

void Tile::VisitFields(engine::FieldVisitor& v) {
    v("shadow", shadow);
    v("isClickable", isClickable);
    v("isActive", isActive);
    v("x", x);
    v("y", y);
    v("tileType", tileType);
    v("floorIndex", floorIndex);
}

}  // namespace proto
