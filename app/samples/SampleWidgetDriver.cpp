/*
 * Connects the widgets of a sample scene to one driver. Start installs callbacks that update the
 * public counters and then call Show, which rebuilds the label from them. Each widget reference is
 * checked before use, so a scene may leave some out and the others still work.
 */
#include "app/samples/SampleWidgetDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/AudioPlay.h"
#include "uikit/anim/ActionImage.h"
#include "uikit/anim/AnimateButton.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIScrollViewDot.h"
#include "uikit/widget/UIScrollViewTouchEvent.h"
#include "uikit/widget/UITouchEvent.h"

namespace {
// These words go into `touches` as they are, so changing one changes what the label and the
// visited field hold.
const char* StatusName(int s) {
    switch (s) {
    case UITouchEvent::STATUS_TOUCH_DOWN: return "DOWN";
    case UITouchEvent::STATUS_TOUCH_MOVE: return "MOVE";
    case UITouchEvent::STATUS_TOUCH_UP: return "UP";
    case UITouchEvent::STATUS_Click: return "CLICK";
    case UITouchEvent::STATUS_LongPress: return "LONGPRESS";
    default: return "?";
    }
}
}  // namespace

void SampleWidgetDriver::Start() {
    // A sample scene loaded by name has no scene root and so no sound player.
    if (!AudioPlay::main()) gameObject()->AddComponent<AudioPlay>();
    if (auto* b = button.get())
        b->AddListener([this] {
            ++clicks;
            Show();
        });
    if (auto* h = holdTarget.get())
        h->callBackTouch = [this](UITouchEvent*, engine::PointerEventData&, int status) {
            touches += touches.empty() ? "" : " ";
            touches += StatusName(status);
            Show();
        };
    for (size_t i = 0; i < pageNumbers.size(); i++)
        if (auto* t = pageNumbers[i].get()) t->text = std::to_string(i + 1);
    if (auto* d = dots.get()) {
        d->SetTotal(kPages);
        d->LayOut();
    }
    if (auto* st = scrollTouch.get())
        st->callbackTouch = [this](engine::PointerEventData&, int status) {
            // The touch reports other statuses too; snapping waits for the end of the drag so that
            // it does not pull against the finger.
            if (status != UIScrollViewTouchEvent::DRAG_END) return;
            // Counted before the scroll view is looked up, so it rises even without one.
            ++dragEnds;
            engine::ScrollRect* s = scroll.get();
            if (!s) return;
            // Three pages sit at 0, 0.5 and 1. Released at 0.7, 0.7 * 2 = 1.4 rounds to page 1;
            // the clamp holds an overscrolled position such as -0.3 (rounded to -1) at page 0.
            page = std::clamp(static_cast<int>(std::lround(s->horizontalNormalizedPosition() * (kPages - 1))), 0,
                              kPages - 1);
            // The cast keeps this from being an integer division: page 1 gives 0.5, not 0.
            s->set_horizontalNormalizedPosition(static_cast<float>(page) / (kPages - 1));
            if (auto* d = dots.get()) d->UpdateItem(page);
            Show();
        };
    if (auto* p = progress.get()) p->set_percent(40);
    if (engine::GameObject* l = loading.get()) {
        auto* action = l->AddComponent<ActionImage>();
        action->duration = 3;
        action->isLoop = true;
        // Frames are added in playing order, numbered 0 to 67; 3 s over 68 frames is about 0.044 s
        // each.
        for (int i = 0; i < kLoadingFrames; i++) action->AddPic("UI/UIKit/UIViewLoading/loading_animate" + std::to_string(i));
        action->UpdateImage();
        action->Run();
    }
    // Fills the label before the first event, with zero clicks and a dash for the touches, unless
    // the fields were set beforehand.
    Show();
}

void SampleWidgetDriver::Show() {
    auto* t = events.get();
    if (!t) return;
    // `page` is zero-based, so the label adds one.
    t->text = "Clicks " + std::to_string(clicks) + "  |  Page " + std::to_string(page + 1) + "\n" +
              (touches.empty() ? "-" : touches);
}

void SampleWidgetDriver::VisitFields(engine::FieldVisitor& v) {
    v("button", button);
    v("holdTarget", holdTarget);
    v("scroll", scroll);
    v("scrollTouch", scrollTouch);
    v("dots", dots);
    v("progress", progress);
    v("loading", loading);
    v("events", events);
    v("pageNumbers", pageNumbers);
    v("clicks", clicks);
    v("touches", touches);
    v("page", page);
    v("dragEnds", dragEnds);
}
