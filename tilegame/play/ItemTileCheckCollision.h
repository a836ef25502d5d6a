#pragma once
// The overlap sensor of a tile: a child trigger tagged "TileCheckCollision"
// that counts the sensors of higher floors lying over its tile. While the
// count is above 0 the tile is covered: its own collider is off and its shadow
// shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics2d/TriggerHandler2D.h"

class ItemTile;
namespace engine {
class GameObject;
}

class ItemTileCheckCollision : public engine::Component, public engine::TriggerHandler2D {
    ENGINE_COMPONENT(ItemTileCheckCollision)
public:
    static constexpr const char* kTag = "TileCheckCollision";

    engine::Ref<ItemTile> itemTile;
    int countCollision = 0;
    // Every higher-floor sensor that ever entered (for inspection only).
    std::vector<engine::Ref<engine::GameObject>> listCollisionObjecs;

    void ResetCollisionCount() { countCollision = 0; }

    void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
    void OnTriggerExit2D(engine::BoxCollider2D& other) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The tile of another tagged sensor, or null.
    static ItemTile* TileOf(engine::BoxCollider2D& other);
};
