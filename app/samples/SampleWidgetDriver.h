#pragma once
// Sample: wires the widget sample scene. The animated button counts its
// clicks, the long-press target notes the statuses it reports, a swipe over
// the pages turns to the nearest page and selects its dot, the progress bar
// starts at 40 and the loading indicator loops its 68 frames in 3 s. The
// counts and notes show in the events label and as fields for scenarios.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class AnimateButton;
class UITouchEvent;
class UIScrollViewTouchEvent;
class UIScrollViewDot;
class UIProgress;

class SampleWidgetDriver : public engine::Component {
    ENGINE_COMPONENT(SampleWidgetDriver)
public:
    static constexpr int kPages = 3;
    static constexpr int kLoadingFrames = 68;

    engine::Ref<AnimateButton> button;
    engine::Ref<UITouchEvent> holdTarget;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<UIScrollViewTouchEvent> scrollTouch;
    engine::Ref<UIScrollViewDot> dots;
    engine::Ref<UIProgress> progress;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::Text> events;
    std::vector<engine::Ref<engine::Text>> pageNumbers;

    int clicks = 0;
    std::string touches;  // the long-press target's statuses, space separated
    int page = 0;
    int dragEnds = 0;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Show();
};
