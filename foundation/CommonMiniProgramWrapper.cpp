/*
 * Takes the app name from the language table through Language::main().
 */
#include "foundation/CommonMiniProgramWrapper.h"

#include "foundation/Language.h"

std::string CommonMiniProgramWrapper::GetAppName() { return Language::main().GetAppNameOfChannel(); }
