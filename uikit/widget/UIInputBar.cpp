/*
 * Wraps an engine input field and its placeholder text. The accessors work straight on those
 * elements, so the bar holds no second copy of text, size or colour. Awake fills texts and colours
 * from their keys, and a language change fills the texts again. The field's two events arrive
 * through methods registered by name and go on to the delegate.
 */
#include "uikit/widget/UIInputBar.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"

ENGINE_REGISTER_COMPONENT(UIInputBar);

// The strings are the names the handlers are looked up by, so renaming a method must not change
// its string unless the users of that name change too.
UIInputBar::UIInputBar() {
    RegisterMethod("OnInputFieldValueChanged", [this] { OnInputFieldValueChanged(); });
    RegisterMethod("OnInputFieldEnd", [this] { OnInputFieldEnd(); });
}

// Null when the field or its text component is missing; the getters then answer 0 or white and the
// setters change nothing.
engine::Text* UIInputBar::fieldText() const {
    auto* f = inputField.get();
    return f ? f->textComponent.get() : nullptr;
}

std::string UIInputBar::text() const {
    auto* f = inputField.get();
    return f ? f->text() : "";
}

void UIInputBar::set_text(const std::string& s) {
    if (auto* f = inputField.get()) f->set_text(s);
    LayOut();
}

std::string UIInputBar::textPlaceHold() const {
    auto* t = titlePlaceHold.get();
    return t ? t->text : "";
}

// The placeholder is a text element of its own, reached without going through the input field.
void UIInputBar::set_textPlaceHold(const std::string& s) {
    if (auto* t = titlePlaceHold.get()) t->text = s;
    LayOut();
}

int UIInputBar::fontSize() const {
    auto* t = fieldText();
    return t ? t->fontSize : 0;
}

void UIInputBar::set_fontSize(int sz) {
    if (auto* t = fieldText()) t->fontSize = sz;
    LayOut();
}

int UIInputBar::fontSizePlaceHold() const {
    auto* t = titlePlaceHold.get();
    return t ? t->fontSize : 0;
}

void UIInputBar::set_fontSizePlaceHold(int sz) {
    if (auto* t = titlePlaceHold.get()) t->fontSize = sz;
    LayOut();
}

engine::Color UIInputBar::color() const {
    auto* t = fieldText();
    return t ? t->color : engine::Color::White();
}

void UIInputBar::set_color(engine::Color c) {
    if (auto* t = fieldText()) t->color = c;
}

engine::Color UIInputBar::colorPlaceHold() const {
    auto* t = titlePlaceHold.get();
    return t ? t->color : engine::Color::White();
}

void UIInputBar::set_colorPlaceHold(engine::Color c) {
    if (auto* t = titlePlaceHold.get()) t->color = c;
}

// Blank colour keys leave the elements' own colours in place.
void UIInputBar::Awake() {
    UpdateLanguage();
    engine::Log::Debug("keyColor=" + keyColor);
    if (!Common::isBlankString(keyColor)) set_color(GetKeyColor());
    if (!Common::isBlankString(keyColorPlaceHold)) set_colorPlaceHold(GetColorOfKey(keyColorPlaceHold));
    LayOut();
}

// With a keyText set, a language change replaces whatever the player has typed; a blank key leaves
// the field as it is. The same holds for the placeholder and its key.
void UIInputBar::UpdateLanguage() {
    UIView::UpdateLanguage();
    if (!Common::isBlankString(keyText)) set_text(GetKeyText());
    if (!Common::isBlankString(keyTextPlaceHold)) set_textPlaceHold(GetTextOfKey(keyTextPlaceHold));
    LayOut();
}

// The field already holds the new text here, so the delegate can read it with text().
void UIInputBar::OnInputFieldValueChanged() {
    engine::Log::Debug("OnInputFieldValueChanged text=" + text());
    if (iDelegate) iDelegate->OnUIInputBarValueChanged(this);
}

void UIInputBar::OnInputFieldEnd() {
    engine::Log::Debug("OnInputFieldEnd text=" + text());
    if (iDelegate) iDelegate->OnUIInputBarEnd(this);
}

void UIInputBar::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("inputField", inputField);
    v("titlePlaceHold", titlePlaceHold);
    v("isFitFontWidth", isFitFontWidth);
    v("offsetW", offsetW);
    v("keyTextPlaceHold", keyTextPlaceHold);
    v("keyColorPlaceHold", keyColorPlaceHold);
}
