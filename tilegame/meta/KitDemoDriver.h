#pragma once
// Drives the kit demo scene: shows the panel on its first frame and answers
// the button's completed clicks with 10 coins and a toast; counts the events
// for scenario checks.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"

class KitDemoDriver : public engine::Component {
    ENGINE_COMPONENT(KitDemoDriver)
public:
    engine::Ref<KTUIView> panel;
    engine::Ref<KTUIButton> button;

    int showStarts = 0, showCompletes = 0, clickStarts = 0, clickCompletes = 0;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
