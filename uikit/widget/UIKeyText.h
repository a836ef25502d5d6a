#pragma once
// A text by key on whichever text element its object carries. The engine has
// no signed-distance or 3D text, so only the plain text element is served,
// and a template's font stays when no signed-distance font is packaged.
#include <string>

#include "uikit/view/UIView.h"

namespace engine {
class Text;
}

class UIKeyText : public UIView {
    ENGINE_COMPONENT(UIKeyText)
public:
    std::string text() const;
    void set_text(const std::string& s);
    void set_keyText(const std::string& key);

    void UpdateLanguage() override;
    void Awake() override;
    void Start() override;

private:
    engine::Text* label() const;
};
