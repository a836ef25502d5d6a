/*
 * Works out the answer afresh on each call from platform and channel, storing nothing.
 */
#include "screens/startup/DataGameSplash.h"

#include <string>

#include "foundation/Config.h"
#include "foundation/Platform2.h"

DataGameSplash& DataGameSplash::main() {
    static DataGameSplash instance;
    return instance;
}

bool DataGameSplash::isShow() const {
    if (Platform2::isEditor) return true;
    if (Platform2::isMiniProgram) return false;
    const Config& config = Config::main();
    std::string ch = config.channel();
    // Tested before the later rules, so a children's or iOS build on this channel still shows the
    // splash.
    if (ch == "game4399") return true;
    if (ch == "taptap" || ch == "huawei" || config.APP_FOR_KIDS() || config.isGP()) return false;
    return !Platform2::isiOS;
}
