/*
 * Puts the text of a key on the engine text element of its object. Awake sets the font and the
 * text, Start sets the text again, and a language change looks the key up anew. Writes go through
 * set_text, which also lays out.
 */
#include "uikit/widget/UIKeyText.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIKeyText);

engine::Text* UIKeyText::label() const { return gameObject()->GetComponent<engine::Text>(); }

std::string UIKeyText::text() const {
    engine::Text* t = label();
    return t ? t->text : "";
}

void UIKeyText::set_text(const std::string& s) {
    if (engine::Text* t = label()) t->text = s;
    LayOut();
}

// A blank key is stored, but the text shown stays.
void UIKeyText::set_keyText(const std::string& key) {
    keyText = key;
    if (!Common::isBlankString(key)) set_text(GetKeyText());
    LayOut();
}

void UIKeyText::Awake() {
    if (engine::Text* t = label())
        if (std::string f = UIText::KitFont(); !f.empty()) t->font = f;
    UpdateLanguage();
    if (!Common::isBlankString(keyText)) set_text(GetKeyText());
    LayOut();
}

void UIKeyText::Start() {
    UIView::Start();
    if (!Common::isBlankString(keyText)) set_text(GetKeyText());
    LayOut();
}

// Tests the looked-up text, not the key, so a lookup that gives nothing does not blank the label.
void UIKeyText::UpdateLanguage() {
    UIView::UpdateLanguage();
    std::string s = GetKeyText();
    if (!Common::isBlankString(s)) set_text(s);
    LayOut();
}
