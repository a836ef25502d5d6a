#pragma once
// Sample: scrolls a ScrollRect's content from the top to the bottom at
// `speed` units per second, starting `startAfter` seconds after its first
// frame; `reachedEnd` turns true at the bottom.
#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"

class SampleGridScroller : public engine::Component {
    ENGINE_COMPONENT(SampleGridScroller)
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    float speed = 12000;
    float startAfter = 1;
    bool reachedEnd = false;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float waited_ = 0;
};
