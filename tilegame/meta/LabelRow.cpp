/*
 * Measures the active children, centres them as one row and shrinks the row when it is too wide.
 * Each late update compares a signature of the children with the one stored by the last layout and
 * lays out again when they differ.
 */
#include "tilegame/meta/LabelRow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(LabelRow);

void LabelRow::VisitFields(engine::FieldVisitor& v) { v("spacing", spacing); }

// The separators keep neighbouring texts and sizes apart. Spacing and an icon's width are not part
// of the signature, so changing those alone needs a call to Layout().
std::string LabelRow::Signature() const {
    std::string s;
    for (engine::GameObject* child : gameObject()->children()) {
        s += child->activeSelf() ? '1' : '0';
        if (auto* t = child->GetComponent<engine::Text>()) s += t->text + '\x1f' + std::to_string(t->fontSize);
        s += '\x1e';
    }
    return s;
}

void LabelRow::LateUpdate() {
    if (Signature() != laidOut_) Layout();
}

void LabelRow::Layout() {
    laidOut_ = Signature();
    struct Item {
        engine::RectTransform* rect;
        float width;
    };
    std::vector<Item> items;
    for (engine::GameObject* child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        auto* rect = engine::RectTransform::Of(child);
        float width = rect->sizeDelta().x;
        if (auto* t = child->GetComponent<engine::Text>()) {
            t->horizontalOverflow = engine::Text::HorizontalWrap::Overflow;  // one line, as measured
            width = std::ceil(t->preferredWidth());
            rect->set_sizeDelta({width, rect->sizeDelta().y});
        }
        items.push_back({rect, width});
    }
    float total = 0;
    for (const Item& it : items) total += it.width;
    if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
    // Widths 100, 40 and 60 with spacing 12 total 224: x starts at -112 and the centres land at
    // -62, 20 and 82.
    float x = -total / 2;
    for (const Item& it : items) {
        it.rect->set_anchoredPosition({x + it.width / 2, it.rect->anchoredPosition().y});
        x += it.width + spacing;
    }
    const float room = engine::RectTransform::Of(gameObject())->rect().width;
    // A room of 112 for a total of 224 gives 0.5. A row that fits, or an object without width,
    // gets 1, which also undoes an earlier shrink.
    const float scale = total > room && room > 0 ? room / total : 1.0f;
    gameObject()->set_localScale({scale, scale, 1});
}
