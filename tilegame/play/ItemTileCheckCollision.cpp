/*
 * Counts the higher-floor tiles that overlap a tile and switches that tile's touch and shadow to
 * match. Both trigger callbacks resolve the other collider to its tile through TileOf and act only
 * while their own tile is in state FLOOR. The floor comparison makes each pair one-sided: with
 * floors 1 and 2 overlapping, the tile on 1 counts and the tile on 2 does not.
 */
#include "tilegame/play/ItemTileCheckCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/play/ItemTile.h"

ENGINE_REGISTER_COMPONENT(ItemTileCheckCollision);

void ItemTileCheckCollision::VisitFields(engine::FieldVisitor& v) {
    v("itemTile", itemTile);
    v("countCollision", countCollision);
    v("listCollisionObjecs", listCollisionObjecs);
}

// A sensor's own itemTile reference is preferred; the parent lookup serves a tagged object with no
// sensor or an unset reference.
ItemTile* ItemTileCheckCollision::TileOf(engine::BoxCollider2D& other) {
    engine::GameObject* go = other.gameObject();
    if (!go || !go->CompareTag(kTag)) return nullptr;
    auto* sensor = go->GetComponent<ItemTileCheckCollision>();
    if (sensor && sensor->itemTile) return sensor->itemTile.get();
    return go->GetComponentInParent<ItemTile>();
}

void ItemTileCheckCollision::OnTriggerEnter2D(engine::BoxCollider2D& other) {
    ItemTile* own = itemTile.get();
    ItemTile* theirs = TileOf(other);
    if (!own || !theirs || own->itemTileState != ITEMTILE_STATE::FLOOR) return;
    if (theirs->floorIndex <= own->floorIndex) return;
    listCollisionObjecs.emplace_back(other.gameObject());
    ++countCollision;
    own->SetTouch_Avaiable(false);
    own->SetShadow_Avaiable(true);
}

void ItemTileCheckCollision::OnTriggerExit2D(engine::BoxCollider2D& other) {
    ItemTile* own = itemTile.get();
    ItemTile* theirs = TileOf(other);
    if (!own || !theirs || own->itemTileState != ITEMTILE_STATE::FLOOR) return;
    if (theirs->floorIndex > own->floorIndex) --countCollision;
    if (countCollision <= 0) own->SetTouch_Enable();
}
