/*
 * Registers the component so that scene data can create it.
 */
#include "tilegame/meta/AdmobController.h"

#include "engine/serial/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(AdmobController);
