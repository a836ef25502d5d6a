#pragma once
// A one-line text entry: the typed text shows in its text element, the
// placeholder shows while the text is empty. Every change raises
// onValueChanged; finishing the edit (focus lost, Enter) raises onEndEdit.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit, counted in characters
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; raises onValueChanged when it changed.
    void set_text(const std::string& s);
    void SetTextWithoutNotify(const std::string& s);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (raises onEndEdit when it was focused).
    void DeactivateInputField();
    // Typing while focused: appends, or removes the last character.
    void TypeText(const std::string& s);
    void Backspace();
    // The focused field, if any.
    static InputField* focused();

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override { UpdateVisuals(); }
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void Set(const std::string& s, bool notify);
    void UpdateVisuals();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
