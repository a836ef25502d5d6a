/*
 * Slides a bar slot to its index and destroys it once its tile has cleared.
 */
#include "tilegame/play/ItemTileSlot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tilegame/play/ItemTile.h"

ENGINE_REGISTER_COMPONENT(ItemTileSlot);

void ItemTileSlot::VisitFields(engine::FieldVisitor& v) {
    v("itemTile", itemTile);
    v("isMatched", isMatched);
}

// With a tile size of 1.2, index 0 gives -3.6, index 3 gives 0 and index 6 gives 3.6, so seven
// slots centre on the parent.
engine::Vec3 ItemTileSlot::SlotPosition(int indexSlot) {
    return {ItemTile::TILE_SIZE * static_cast<float>(indexSlot) - 3.6f, 0, 0};
}

void ItemTileSlot::ResetPosSlot(int indexSlot) {
    if (ItemTile* t = itemTile.get()) t->ResetPosSlot(indexSlot);
    // An unfinished slide must end first, or two tweens would move the same object to different
    // places.
    engine::tween::Kill(gameObject());
    moveResetPosSlot_Sequence =
        engine::tween::LocalMove(gameObject(), SlotPosition(indexSlot), kSlideTime).SetEase(engine::Ease::OutQuad);
}

void ItemTileSlot::SetItemSlot_Match3() {
    isMatched = true;
    ItemTile* t = itemTile.get();
    // Without a tile no animation would call back, so the slot goes at once.
    if (!t) {
        ItemTileSlot_Match3_CallBack();
        return;
    }
    // The slot may be destroyed before the animation ends; the Ref then reads null and the
    // callback does nothing.
    engine::Ref<ItemTileSlot> self(this);
    t->SetItemTile_Match3([self] {
        if (ItemTileSlot* s = self.get()) s->ItemTileSlot_Match3_CallBack();
    });
}

void ItemTileSlot::ItemTileSlot_Match3_CallBack() { engine::Engine::Get().Destroy(gameObject()); }

void ItemTileSlot::OnDestroy() { engine::tween::Kill(gameObject()); }
