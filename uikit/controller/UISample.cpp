/*
 * Lays the view out at start, then calls OnUIDidFinish with 0.
 */
#include "uikit/controller/UISample.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(UISample);

void UISample::Start() {
    UIView::Start();
    LayOut();
    OnUIDidFinish(0);
}
