#pragma once
// One button tile of the prototype's board. `tileType` comes from its
// template; `x`, `y` are its local position when it starts (what the floor
// below is tested against). It is clickable while nothing of the floor
// directly above covers it (the shadow shows otherwise) and active while it
// is on the board (a tile in the bar is inactive).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "tilegame/play/prototype/ProtoComponent.h"

namespace proto {

class Tile : public engine::Component {
    PROTO_COMPONENT(Tile)
public:
    engine::Ref<engine::GameObject> shadow;
    bool isClickable = false;
    bool isActive = true;
    float x = 0, y = 0;
    int tileType = 0;
    int floorIndex = 0;

    // The floor index a parent's name gives: "Floor1" 1, "Floor2" 2,
    // "Floor3" to "Floor5" 3, anything else 0. Stored only.
    static int FloorIndexOf(const std::string& parentName);

    void Awake() override;
    void Start() override;
    void SetClickAble(bool on);
    // The button's tap: the level puts the tile into the bar when it may.
    void OnTap();
    // Moves the tile to a local position: half-way in this frame, on the
    // target from the next one; the level's clickability is recomputed every
    // frame until `duration` seconds (frame time) have passed. A new move
    // replaces one in progress.
    void MoveTo(engine::Vec3 target, float duration);
    bool moving() const { return static_cast<bool>(move_); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine Move(engine::Vec3 target, float duration);
    void Recheck();
    engine::Ref<engine::Object> move_;
};

}  // namespace proto
