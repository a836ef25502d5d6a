#pragma once
// The share facade. Making `main` starts the share service "umeng" (also
// with no platform configured) and then every configured share platform, in
// the configuration's order, once per run. The Java layer answers a share
// with "ShareDidFinish" or "ShareDidFail" to the object named last by
// SetObjectInfo.
#include <memory>
#include <string>

#include "platform/share/SharePlatformWrapper.h"

namespace Vantor::Game {

class Share {
public:
    static constexpr int SHARE_TYPE_TEXT = 0;
    static constexpr int SHARE_TYPE_IMAGE = 1;
    static constexpr int SHARE_TYPE_IMAGE_TEXT = 2;
    static constexpr int SHARE_TYPE_WEB = 3;
    static constexpr int SHARE_TYPE_MUSIC = 4;
    static constexpr int SHARE_TYPE_VIDEO = 5;
    static constexpr int SHARE_TYPE_WEIXIN_MINIAPP = 6;
    static constexpr const char* kUmeng = "umeng";

    static Share& main();
    static void ResetMain();

    std::unique_ptr<BasePlatformWrapper> platformWrapper;

    void InitValue();
    void Init(const std::string& source, const std::string& appId, const std::string& appKey);
    void InitPlatform(const std::string& source, const std::string& appId, const std::string& appKey);
    void SetObjectInfo(const std::string& objName);
    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url);
    void ShareText(const std::string& source, const std::string& title, const std::string& url);
    void ShareImage(const std::string& source, const std::string& pic, const std::string& url);
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url);
};

}  // namespace Vantor::Game
