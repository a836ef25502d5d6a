/*
 * Fits the UI scale to the screen in two stages. InitScalerMatch finds a scaler and sets its match
 * side and reference by orientation; InitUiScaler then reads those values back and works out the
 * scale. Run them in that order, since a scale taken first would rest on the old match and
 * reference. Both use FindScaler, and both log and leave the fields alone when it finds none.
 */
#include "foundation/ScriptBase.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(ScriptBase);

engine::GameObject* ScriptBase::GetUICanvas() {
    if (auto* go = engine::Engine::Get().FindObject("Canvas")) return go;
    return engine::Engine::Get().FindObject("UI");
}

engine::CanvasScaler* ScriptBase::FindScaler() const {
    if (auto* s = gameObject()->GetComponent<engine::CanvasScaler>()) return s;
    if (auto* ui = GetUICanvas()) return ui->GetComponent<engine::CanvasScaler>();
    return nullptr;
}

void ScriptBase::ApplyMatch(engine::CanvasScaler& scaler) {
    // The field takes the reference as it was before the sides are put in order; InitUiScaler
    // reads the new one.
    sizeRef = scaler.referenceResolution();
    float lo = std::min(sizeRef.x, sizeRef.y), hi = std::max(sizeRef.x, sizeRef.y);
    // A square screen counts as landscape. Sorting the sides first makes repeated calls harmless:
    // in portrait, 2048 x 1536 becomes 1536 x 2048 and stays so.
    if (engine::Screen::height() > engine::Screen::width()) {
        scaler.set_matchWidthOrHeight(1);
        scaler.set_referenceResolution({lo, hi});
    } else {
        scaler.set_matchWidthOrHeight(0);
        scaler.set_referenceResolution({hi, lo});
    }
}

void ScriptBase::InitScalerMatch() {
    engine::CanvasScaler* scaler = FindScaler();
    if (!scaler) {
        Log::Debug("InitScalerMatch canvasScaler is null");
        return;
    }
    ApplyMatch(*scaler);
}

void ScriptBase::SetCanvasScalerMatch(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* scaler = obj->GetComponent<engine::CanvasScaler>()) ApplyMatch(*scaler);
}

void ScriptBase::InitUiScaler() {
    if (!gameObject()->GetComponent<engine::CanvasScaler>() && !GetUICanvas()) Log::Debug("InitUiScaler not Find UI");
    engine::CanvasScaler* scaler = FindScaler();
    if (!scaler) {
        Log::Debug("InitUiScaler canvasScaler is null");
        return;
    }
    // Without a rect transform beside the scaler, sizeCanvas keeps its earlier value.
    if (auto* rt = scaler->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Rect r = rt->rect();
        sizeCanvas = {r.width, r.height};
    }
    sizeRef = scaler->referenceResolution();
    float match = scaler->matchWidthOrHeight();
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Blends the width and height ratios by the match value. A 1080 x 1920 screen with reference
    // 1536 x 2048 and match 1 gives 1920 / 2048 = 0.9375; match 0 would give 1080 / 1536, about
    // 0.70. A reference side of zero or less would spoil the division, so scaleUI then keeps its
    // value.
    if (sizeRef.x > 0 && sizeRef.y > 0) scaleUI = w / sizeRef.x * (1 - match) + match * (h / sizeRef.y);
}

void ScriptBase::VisitFields(engine::FieldVisitor& v) {
    v("sizeRef", sizeRef);
    v("scaleUI", scaleUI);
    v("sizeCanvas", sizeCanvas);
    v("isHasStarted", isHasStarted);
}
