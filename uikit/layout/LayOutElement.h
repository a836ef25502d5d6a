#pragma once
// Marks a child that the layout groups leave out (ignoreLayout set). Not the
// engine's own layout-element marker, which the groups also honour.
#include "engine/core/Component.h"

class LayOutElement : public engine::Component {
    ENGINE_COMPONENT(LayOutElement)
public:
    bool ignoreLayout = false;
    void VisitFields(engine::FieldVisitor& v) override;
};
