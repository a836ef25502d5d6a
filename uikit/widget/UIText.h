#pragma once
// A label: text by key from the language table, colour by key, and, with
// isFitFontWidth, a width fitted to the text plus offsetW (only labels
// anchored at the centre change; stretched ones keep their margins).
// The kit's font is the bundled CJK-capable sans; the engine draws no text
// outline, so a label asking for one gets plain text.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "uikit/view/UIView.h"

class UIText : public UIView {
    ENGINE_COMPONENT(UIText)
public:
    // The kit's font name; the engine maps it to the bundled CJK font.
    static constexpr const char* kFont = "Font/simhei";
    // The kit's font when it is packaged, else empty (keep the template's).
    static std::string KitFont();

    engine::Ref<engine::Text> title;
    bool isFitFontWidth = false;
    float offsetW = 0;
    float width = 0;

    std::string text() const;
    void set_text(const std::string& s);
    const std::string& keyTextValue() const { return keyText; }
    void set_keyText(const std::string& key);
    void UpdateTextByKey(const std::string& key);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int sz);
    void SetFontSize(int sz);
    engine::Color color() const;
    void set_color(engine::Color c);
    void UpdateColorByKey(const std::string& key);

    void LayOut() override;
    void UpdateLanguage() override;
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Text* label() const;
    int fontSize_ = 0;
};
