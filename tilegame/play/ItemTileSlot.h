#pragma once
// One slot of the bar under the board: made from the level's slot template
// under the slot parent when a tile is tapped, it holds that tile as its child
// until the tile clears (the slot is destroyed with it), is undone, or the
// scene ends. Slot i rests at local (1.2 i - 3.6, 0, 0) of the slot parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class ItemTile;

class ItemTileSlot : public engine::Component {
    ENGINE_COMPONENT(ItemTileSlot)
public:
    static constexpr float kSlideTime = 0.2f;

    engine::Ref<ItemTile> itemTile;
    engine::Tween moveResetPosSlot_Sequence;
    // Set once the slot's tile started clearing; its later arrival counts for nothing.
    bool isMatched = false;

    // Local resting place of bar index i under the slot parent.
    static engine::Vec3 SlotPosition(int indexSlot);

    // The tile takes the bar order of index i; the slot stops its slide and
    // slides to index i in 0.2 s (OutQuad).
    void ResetPosSlot(int indexSlot);
    // The tile's clear animation, then ItemTileSlot_Match3_CallBack.
    void SetItemSlot_Match3();
    // Destroys the slot object together with its tile.
    void ItemTileSlot_Match3_CallBack();

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
