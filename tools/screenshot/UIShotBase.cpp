/*
 * Enters UIShotBase in the component registry; the class needs nothing else here.
 */
#include "tools/screenshot/UIShotBase.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(UIShotBase);
