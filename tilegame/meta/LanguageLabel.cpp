/*
 * Looks up the label's key in the main language once, at start, and writes the result into the
 * Text beside it.
 */
#include "tilegame/meta/LanguageLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"

ENGINE_REGISTER_COMPONENT(LanguageLabel);

void LanguageLabel::Start() {
    auto* t = gameObject()->GetComponent<engine::Text>();
    if (!t) {
        engine::Log::Error("LanguageLabel on " + gameObject()->name() + ": no Text");
        return;
    }
    // An empty key leaves the text as the scene set it.
    if (!key.empty()) t->text = Language::main().GetString(key);
}

void LanguageLabel::VisitFields(engine::FieldVisitor& v) { v("key", key); }
