/*
 * Copies a position and a draw order from other objects onto its own object in Follow. Without an
 * anchor nothing is changed; with one, placement still happens when the board, its bar or either
 * component is missing.
 */
#include "tilegame/meta/BarBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "tilegame/play/GameLevelManager.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(BarBackdrop);

void BarBackdrop::Follow() {
    engine::GameObject* a = anchor.get();
    if (!a) return;
    const engine::Vec3 p = gameObject()->position();
    const float y = a->position().y;
    // Writes the position only when it differs, and keeps the object's own z.
    if (p.x != 0 || p.y != y) gameObject()->set_position({0, y, p.z});
    GameLevelManager* board = GameLevelManager::instance.get();
    engine::GameObject* bar = board ? board->slotBG.get() : nullptr;
    auto* sr = bar ? bar->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (!sr || !canvas) return;
    canvas->sortingLayerName = sr->sortingLayerName;
    // One step above the bar on the same layer: a bar at order 5 puts this canvas at 6.
    canvas->sortingOrder = sr->sortingOrder + 1;
}

void BarBackdrop::VisitFields(engine::FieldVisitor& v) { v("anchor", anchor); }
