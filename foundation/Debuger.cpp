/*
 * Drops unmarked lines in mini-program builds and passes the rest on.
 */
#include "foundation/Debuger.h"

#include "engine/core/Log.h"
#include "foundation/Platform2.h"

void Debuger::Log(const std::string& str, bool isAlways) {
    if (Platform2::isMiniProgram && !isAlways) return;
    engine::Log::Debug(str);
}
