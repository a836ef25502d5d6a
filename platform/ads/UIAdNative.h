#pragma once
// The placeholder view of a native ad: one picture, no behaviour of its own
// (the Java layer draws the ad itself).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class UIAdNative : public engine::Component {
    ENGINE_COMPONENT(UIAdNative)
public:
    engine::Ref<engine::Image> image;
    void VisitFields(engine::FieldVisitor& v) override;
};
