/*
 * Holds only the component registration of ScriptController; its members are inline.
 */
#include "uikit/controller/ScriptController.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ScriptController);
