#pragma once
// Lays a row of labels and icons out centred on its object: the active
// children side by side, left to right in their order, `spacing` apart,
// each at its own height. A child with a text is as wide as its text on one
// line (its rectangle is set to that width and it does not wrap), any other
// child keeps its rectangle's width. A row wider than the object's rectangle is scaled down as a whole
// to fit, so a long translation stays inside its button.
//
//   "Revive [coin] 100" on a button: a LabelRow on a child that fills the
//   button's face, the text, the coin image and the price as its children.
//
// The row is laid out when it starts and again whenever a child's text or
// activity changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class LabelRow : public engine::Component {
    ENGINE_COMPONENT(LabelRow)
public:
    float spacing = 12;

    // Places the children now.
    void Layout();

    void Start() override { Layout(); }
    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::string Signature() const;
    std::string laidOut_;  // the children's texts and activity at the last layout
};
