#pragma once
// The build platform. This is the Android build: `isAndroid` is set and every
// other platform flag is clear. The flags are fixed by the build; tests may
// flip one to run the paths of another build.
#include <string>

class Platform2 {
public:
    static inline bool isAndroid = true;
    static inline bool isiOS = false, isDesktopPlayer = false, isWeb = false, isPC = false, isMac = false,
                       isWin = false, isWinUWP = false, isCloudRes = false, isWeixin = false, isQQ = false,
                       isFacebook = false, isMiniProgram = false, isbyte = false, iskuaishou = false,
                       isminiprogram_4399 = false, isQuickGame = false, isMiniprogam_vivo = false,
                       isMiniprogam_oppo = false, isMiniprogam_huawei = false, isMiniprogam_xiaomi = false,
                       ish5_4399 = false;
    // Only inside the editor, which this build never is.
    static inline bool isEditor = false;

    // The sales channel (Config::main().channel()).
    static std::string channel();
};
