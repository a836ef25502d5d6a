/*
 * Gives callers of the language refresh an empty function to link to.
 */
#include "foundation/standin/SceneRootLanguage.h"

void UpdateSceneRootLanguage() {}
