// The app-information bridge is not there yet: it knows no app name, so the
// language tables supply it.
#include "foundation/Common.h"

std::string Common::GetAppName() { return ""; }
