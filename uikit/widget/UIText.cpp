/*
 * Wraps an engine text component and feeds it text, colour and size, either directly or through
 * keys. Text and size setters end in LayOut, which fits the width to the text when isFitFontWidth
 * is set. Awake applies language text, key colour, size and font in turn and lays out last,
 * because the measured width depends on the text, font and size together.
 */
#include "uikit/widget/UIText.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "uikit/widget/WidgetRect.h"

#include <filesystem>

ENGINE_REGISTER_COMPONENT(UIText);

// Passing an error code makes a failed file check return false instead of throwing, so an
// unreadable font file counts as not packaged.
std::string UIText::KitFont() {
    std::error_code ec;
    auto face = engine::FontLibrary::Resolve(kFont);
    return std::filesystem::exists(face.file, ec) ? kFont : "";
}

// Falls back to a text component on the same object, and may still return null; callers check for
// that.
engine::Text* UIText::label() const {
    if (auto* t = title.get()) return t;
    return gameObject()->GetComponent<engine::Text>();
}

std::string UIText::text() const {
    engine::Text* t = label();
    return t ? t->text : "";
}

void UIText::set_text(const std::string& s) {
    if (engine::Text* t = label()) t->text = s;
    LayOut();
}

// A blank key is stored but leaves the shown text as it is.
void UIText::set_keyText(const std::string& key) {
    keyText = key;
    if (!Common::isBlankString(key)) set_text(GetTextOfKey(key));
    LayOut();
}

// Shows the key's text without storing the key, so keyText still holds the earlier one.
void UIText::UpdateTextByKey(const std::string& key) {
    set_text(GetTextOfKey(key));
}

void UIText::set_fontSize(int sz) {
    if (engine::Text* t = label()) t->fontSize = sz;
    fontSize_ = sz;
    LayOut();
}

void UIText::SetFontSize(int sz) {
    if (engine::Text* t = label()) t->fontSize = sz;
    LayOut();
}

engine::Color UIText::color() const {
    engine::Text* t = label();
    return t ? t->color : engine::Color::White();
}

void UIText::set_color(engine::Color c) {
    if (engine::Text* t = label()) t->color = c;
}

void UIText::UpdateColorByKey(const std::string& key) { set_color(GetColorOfKey(key)); }

void UIText::Awake() {
    if (!title.get()) title = gameObject()->GetComponent<engine::Text>();
    UpdateLanguage();
    engine::Log::Debug("keyColor=" + keyColor);
    if (!Common::isBlankString(keyColor)) set_color(GetKeyColor());
    if (!Common::isBlankString(keyText)) set_text(GetKeyText());
    if (engine::Text* t = label()) {
        // A template without its own size keeps the element's.
        if (fontSize_ > 0)
            t->fontSize = fontSize_;
        else
            fontSize_ = t->fontSize;
        if (std::string f = KitFont(); !f.empty()) t->font = f;
    }
    // The layouts run by the set_text calls above measured with the old font and possibly a size
    // of 0; this one uses the final values.
    LayOut();
}

void UIText::Start() {
    UIView::Start();
    LayOut();
}

void UIText::LayOut() {
    UIView::LayOut();
    if (!isFitFontWidth) return;
    engine::Text* t = label();
    if (!t) return;
    auto* rt = engine::RectTransform::Of(gameObject());
    auto kept = WidgetRect::KeptOffsets::Of(rt);
    // A text measured at 130 with an offsetW of 20 gives a width of 150. On a stretched label the
    // field still becomes 150, while the restore below puts the rectangle back to its margins.
    width = offsetW + static_cast<float>(Common::GetStringLength(t->text, t->font, fontSize_));
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    kept.RestoreIfStretched(rt);
}

void UIText::UpdateLanguage() {
    UIView::UpdateLanguage();
    std::string s = GetKeyText();
    // Labels without a text for their key keep what they show.
    if (!Common::isBlankString(s)) set_text(s);
    LayOut();
}

void UIText::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("title", title);
    v("isFitFontWidth", isFitFontWidth);
    v("offsetW", offsetW);
    v("width", width);
    v("fontSize", fontSize_);
}
