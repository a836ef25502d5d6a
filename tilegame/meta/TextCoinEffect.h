#pragma once
// A placeholder on coin texts; it does nothing.
#include "engine/core/Component.h"
#include "engine/serial/FieldVisitor.h"

class TextCoinEffect : public engine::Component {
    ENGINE_COMPONENT(TextCoinEffect)
public:
    int currValue = 0;
    void VisitFields(engine::FieldVisitor& v) override { v("currValue", currValue); }
};
