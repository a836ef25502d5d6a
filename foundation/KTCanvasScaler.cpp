/*
 * Sets the canvas scaler's match once: Awake caches the scaler found on the same object, and Start
 * does nothing when there was none.
 */
#include "foundation/KTCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/CanvasScaler.h"

ENGINE_REGISTER_COMPONENT(KTCanvasScaler);

void KTCanvasScaler::Awake() { canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>(); }

void KTCanvasScaler::Start() {
    engine::CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return;
    float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // 1080 x 1920 is exactly 0.5625 and stays on width (0); 1536 x 2048 is 0.75 and matches height
    // (1).
    scaler->set_matchWidthOrHeight(ratio > 0.5625f ? 1.f : 0.f);
}
