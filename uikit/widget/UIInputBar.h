/*
 * Declares a text input bar and the interface through which it reports to its owner. The bar
 * refers to an input field and a separate placeholder element, and its accessors read and write
 * those two. Edits reach the delegate through the two handler methods.
 */
#pragma once
// A text input with a placeholder, both filled by key; changes and the end
// of an edit go to the delegate.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "uikit/view/UIView.h"

class UIInputBar;

// Both calls pass the bar, so one delegate can serve several bars and tell them apart.
class IUIInputBarDelegate {
public:
    virtual ~IUIInputBarDelegate() = default;
    virtual void OnUIInputBarValueChanged(UIInputBar* ui) = 0;
    virtual void OnUIInputBarEnd(UIInputBar* ui) = 0;
};

class UIInputBar : public UIView {
    ENGINE_COMPONENT(UIInputBar)
public:
    UIInputBar();

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> titlePlaceHold;
    bool isFitFontWidth = false;  // not read
    float offsetW = 0;            // not read
    std::string keyTextPlaceHold, keyColorPlaceHold;
    // Not owned: whoever sets it must keep it alive as long as the bar can report, or set it back
    // to null.
    IUIInputBarDelegate* iDelegate = nullptr;

    std::string text() const;
    void set_text(const std::string& s);
    std::string textPlaceHold() const;
    void set_textPlaceHold(const std::string& s);
    int fontSize() const;
    void set_fontSize(int sz);
    int fontSizePlaceHold() const;
    void set_fontSizePlaceHold(int sz);
    engine::Color color() const;
    void set_color(engine::Color c);
    engine::Color colorPlaceHold() const;
    void set_colorPlaceHold(engine::Color c);
    // Ignores the size and only lays out again; set_fontSize is the one that changes the text.
    void SetFontSize(int) { LayOut(); }

    void OnInputFieldValueChanged();
    void OnInputFieldEnd();

    void UpdateLanguage() override;
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Text* fieldText() const;
};
