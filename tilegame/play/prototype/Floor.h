#pragma once
// One floor of the prototype's board: its tile children, listed again on
// every clickability pass.
#include <vector>

#include "engine/core/GameObject.h"
#include "tilegame/play/prototype/ProtoComponent.h"

namespace proto {

class Tile;

class Floor : public engine::Component {
    PROTO_COMPONENT(Floor)
public:
    std::vector<engine::Ref<engine::GameObject>> tiles;

    // Lists the children that carry a Tile, in child order, each made
    // clickable; returns how many there are.
    int RebuildTiles();
    // The Tile components of `tiles` that are still alive.
    std::vector<Tile*> TileComponents() const;

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace proto
