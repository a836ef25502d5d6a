/*
 * Registers the scroll view's drag listener, whose code is all in its header.
 */
#include "uikit/widget/UIScrollViewTouchEvent.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(UIScrollViewTouchEvent);
