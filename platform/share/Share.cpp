/*
 * Offers one shared object through which share requests reach the platform wrapper. The first
 * Share::main call runs InitValue, which picks the wrapper and then registers the accounts read
 * from Config; later calls return the same object. The forwarding methods rely on platformWrapper
 * being set, so InitValue must run before them, as main() ensures.
 */
#include "platform/share/Share.h"

#include "foundation/Config.h"

namespace Vantor::Game {

namespace {
std::unique_ptr<Share>& Slot() {
    static std::unique_ptr<Share> s;
    return s;
}
}  // namespace

Share& Share::main() {
    if (!Slot()) {
        // The slot is filled before InitValue runs, so a main() call made during set-up would get
        // this same object instead of starting another.
        Slot() = std::make_unique<Share>();
        Slot()->InitValue();
    }
    return *Slot();
}

void Share::ResetMain() { Slot().reset(); }

void Share::InitValue() {
    // Must come first, because the Init and InitPlatform calls below go through this wrapper.
    platformWrapper = PlatformWrapper::platform();
    Config& config = Config::main();
    Init(kUmeng, config.GetShareAppId(kUmeng), config.GetShareAppKey(kUmeng));
    // Null entries are skipped: two platforms with a null between them give one Init and two
    // InitPlatform calls.
    for (auto& info : config.listSharePlatform)
        if (info) InitPlatform(info->source, info->appId, info->appKey);
}

void Share::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    platformWrapper->Init(source, appId, appKey);
}
void Share::InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey) {
    platformWrapper->InitPlatform(source, appId, appKey);
}
void Share::SetObjectInfo(const std::string& objName) { platformWrapper->SetObjectInfo(objName); }
void Share::ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                     const std::string& url) {
    platformWrapper->ShareWeb(source, title, detail, url);
}
void Share::ShareText(const std::string& source, const std::string& title, const std::string& url) {
    platformWrapper->ShareText(source, title, url);
}
void Share::ShareImage(const std::string& source, const std::string& pic, const std::string& url) {
    platformWrapper->ShareImage(source, pic, url);
}
void Share::ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                           const std::string& url) {
    platformWrapper->ShareImageText(source, title, pic, url);
}

}  // namespace Vantor::Game
