#pragma once
// Scrolling multi-line text: the scroll content grows to the measured height
// of the text at the view's width.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "uikit/view/UIView.h"

class UITextView : public UIView {
    ENGINE_COMPONENT(UITextView)
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> objScrollContent;
    engine::Ref<engine::Text> textContent;

    std::string text() const;
    void set_text(const std::string& s);
    void SetTextColor(engine::Color c);
    void SetFontSize(int sz);
    void SetContentHeight(float h);
    // (L / w + 1) x f x 1.6 for a text L pixels long at width w and size f;
    // 0 when w is 0.
    static float ContentHeightFor(float length, float w, int f);

    void LayOut() override;
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
