/*
 * Defines the kit's time scale switch, which starts as true.
 */
#include "engine/uianim/UIAnimSettings.h"

namespace engine::uianim {

bool UIAnimSettings::ignoreTimeScale = true;

}  // namespace engine::uianim
