/*
 * Shows a tile's picture and frame and passes presses on to the AdMode board, which calls
 * UnSelected when it drops the run.
 */
#include "tilegame/meta/AdTile.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/AdMode.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(AdTile);

void AdTile::InIt(int kind) {
    type = kind;
    // A kind outside the list is still stored as `type`; only the picture stays as it was.
    if (kind >= 0 && kind < static_cast<int>(spriteList.size())) ChangeIcon(spriteList[kind]);
    else Log::Error(Log::Cat("AdTile: no picture for kind ", kind));
}

void AdTile::ChangeIcon(std::shared_ptr<Sprite> sprite) {
    if (SpriteRenderer* r = icon.get()) r->sprite = std::move(sprite);
}

void AdTile::UnSelected() {
    if (GameObject* b = boder.get()) b->SetActive(false);
}

void AdTile::OnMouseDown() {
    // The frame goes on before the report, because TileSelected may switch it off again at once.
    if (GameObject* b = boder.get()) b->SetActive(true);
    if (AdMode* mode = AdMode::instance.get()) mode->TileSelected(type, gameObject());
}

void AdTile::VisitFields(FieldVisitor& v) {
    v("icon", icon);
    v("boder", boder);
    v("spriteList", spriteList);
    v("type", type);
}
