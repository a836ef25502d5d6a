#pragma once
// A marker read by layout code: with ignoreLayout set, layouts leave the
// object out.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
