/*
 * Edits one line of text and keeps its visuals, events and keyboard focus in step. Typing,
 * Backspace and the setters all go through Set, which applies the limit, updates the visuals and
 * then raises the event. At most one field is recorded as focused; activating another ends the
 * previous edit first.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Font.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {
Ref<InputField> gFocused;
}

InputField* InputField::focused() { return gFocused.get(); }

void InputField::set_text(const std::string& s) { Set(s, true); }
void InputField::SetTextWithoutNotify(const std::string& s) { Set(s, false); }

void InputField::Set(const std::string& s, bool notify) {
    std::string v = s;
    if (characterLimit > 0) {
        std::u32string cps = DecodeUtf8(v);
        // The cut counts code points, not bytes, so a multi-byte character is never split.
        if (static_cast<int>(cps.size()) > characterLimit) v = EncodeUtf8(cps.substr(0, characterLimit));
    }
    // Compared after the cut, so typing into a field already at its limit raises no event.
    bool changed = v != text_;
    text_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateVisuals() {
    if (auto* t = textComponent.get()) t->text = text_;
    if (auto* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // The other field raises its onEndEdit before this one takes the focus.
    if (InputField* other = gFocused.get(); other && other != this) other->DeactivateInputField();
    focused_ = true;
    gFocused = this;
    // The keyboard reaches the field through the input layer.
    Ref<InputField> self = this;
    // The callbacks hold a Ref and look the field up at each call, doing nothing if it is gone.
    Input::FocusTextEntry(this, {[self](const std::string& t) {
                                     if (auto* f = self.get()) f->TypeText(t);
                                 },
                                 [self] {
                                     if (auto* f = self.get()) f->Backspace();
                                 },
                                 [self] {
                                     if (auto* f = self.get()) f->DeactivateInputField();
                                 }});
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a nested call returns at once and onEndEdit is raised
    // once per edit.
    focused_ = false;
    if (gFocused.get() == this) gFocused = nullptr;
    Input::BlurTextEntry(this);
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(const std::string& s) {
    if (!focused_) return;
    Set(text_ + s, true);
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::u32string cps = DecodeUtf8(text_);
    cps.pop_back();
    Set(EncodeUtf8(cps), true);
}

void InputField::OnPointerClick(PointerEventData& e) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("characterLimit", characterLimit);
    v("text", text_);
    v("onValueChanged", onValueChanged);
    v("onEndEdit", onEndEdit);
    // Loading fills text_ without Set: no limit is applied and no event raised, but the visuals
    // still need refreshing.
    if (v.reading()) UpdateVisuals();
}

}  // namespace engine
