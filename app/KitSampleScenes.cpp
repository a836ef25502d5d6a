#include "app/KitSampleScenes.h"

#include "app/samples/SampleGridAdapter.h"
#include "app/samples/SampleGridScroller.h"
#include "app/samples/SamplePanelDriver.h"
#include "app/samples/SampleWidgetDriver.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "uikit/widget/UIKitComponents.h"

void RegisterKitSampleScenes() {
    // Registered here rather than by static initialisers: the app library is
    // linked by use, so only code reached from start-up is kept.
    static const bool registered = [] {
        engine::ComponentRegistry::Register<SamplePanelDriver>();
        engine::ComponentRegistry::Register<SampleGridAdapter>();
        engine::ComponentRegistry::Register<SampleWidgetDriver>();
        return engine::ComponentRegistry::Register<SampleGridScroller>();
    }();
    (void)registered;
    RegisterUIKitComponents();
    engine::RegisterTemplateScene("UIAnimSample", -1, "Samples/UIAnim/UIAnimSample");
    engine::RegisterTemplateScene("GridSample", -1, "Samples/Grid/GridSample");
    engine::RegisterTemplateScene("LayoutSample", -1, "Samples/Layout/LayoutSample");
    engine::RegisterTemplateScene("WidgetSample", -1, "Samples/Widgets/WidgetSample");
}
