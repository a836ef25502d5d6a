/*
 * Tells the start-up code whether the consent page can be skipped.
 */
#include "screens/startup/DataPrivacy.h"

#include <string>

#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/Platform2.h"

DataPrivacy& DataPrivacy::main() {
    static DataPrivacy instance;
    return instance;
}

bool DataPrivacy::isFinish() const {
    if (Platform2::isMiniProgram || Device::main().isScreenShot || Platform2::isiOS || Config::main().isGP()) return true;
    std::string ch = Config::main().channel();
    if (ch == "taptap" || ch == "huawei" || ch == "vivo" || ch == "xiaomi" || ch == "oppo") return true;
    // UIPrivacy writes true here when the user agrees at start-up, so later launches pass without
    // asking.
    return Common::GetBool(KEY_DISABLE_UIPRIVACY, false);
}
