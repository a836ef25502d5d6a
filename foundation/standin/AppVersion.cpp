#include "foundation/standin/AppVersion.h"

bool AppVersion::appForPad() { return false; }
