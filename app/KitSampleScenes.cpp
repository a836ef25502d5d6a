/*
 * Makes the kit's sample components known to the component registry and then registers the
 * template scenes that show them. It only registers: nothing is built until one of the scenes is
 * loaded.
 */
#include "app/KitSampleScenes.h"

#include "app/samples/SampleGridAdapter.h"
#include "app/samples/SampleGridScroller.h"
#include "app/samples/KitSampleList.h"
#include "app/samples/KitSampleRoot.h"
#include "app/samples/SamplePanelDriver.h"
#include "app/samples/SampleWidgetDriver.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"

// The component block runs on the first call only, because it initialises a function-local static.
// The scene registrations after it run on every call.
void RegisterKitSampleScenes() {
    // Registered here rather than by static initialisers: the app library is
    // linked by use, so only code reached from start-up is kept.
    static const bool registered = [] {
        engine::ComponentRegistry::Register<SamplePanelDriver>();
        engine::ComponentRegistry::Register<SampleGridAdapter>();
        engine::ComponentRegistry::Register<KitSampleRoot>();
        engine::ComponentRegistry::Register<KitSampleList>();
        engine::ComponentRegistry::Register<KitSampleItem>();
        engine::ComponentRegistry::Register<KitSampleLabel>();
        engine::ComponentRegistry::Register<SampleWidgetDriver>();
        // The last registration supplies the value that the static needs; nothing reads it.
        return engine::ComponentRegistry::Register<SampleGridScroller>();
    }();
    (void)registered;
    // The build index -1 leaves these scenes without a place in the build order, so a load by
    // number such as LoadScene(0) does not reach them.
    engine::RegisterTemplateScene("UIAnimSample", -1, "Samples/UIAnim/UIAnimSample");
    engine::RegisterTemplateScene("GridSample", -1, "Samples/Grid/GridSample");
    engine::RegisterTemplateScene("LayoutSample", -1, "Samples/Layout/LayoutSample");
    engine::RegisterTemplateScene("KitSample", -1, "Samples/Kit/KitSample");
    engine::RegisterTemplateScene("WidgetSample", -1, "Samples/Widgets/WidgetSample");
}
