#pragma once
// The capture targets of the store screenshot tool, in capture order: every
// store device size (both orientations where the store wants both) once per
// language, Chinese first, then the copyright page, the icon and the promo
// banners. 42 entries, indexed 0 to 41.
#include <vector>

#include "tools/screenshot/ScreenShotInfo.h"

class ScreenDeviceInfo {
public:
    static constexpr int Screen_Width_Design = 2048, Screen_Height_Design = 1536;
    static constexpr int SCREEN_WIDTH_IPADPRO = 2732, SCREEN_HEIGHT_IPADPRO = 2048;
    static constexpr const char* DEVICE_NAME_IPADPRO = "ipadpro";
    static constexpr int SCREEN_WIDTH_IPAD = 2048, SCREEN_HEIGHT_IPAD = 1536;
    static constexpr const char* DEVICE_NAME_IPAD = "ipad";
    static constexpr int SCREEN_WIDTH_IPHONE = 2208, SCREEN_HEIGHT_IPHONE = 1242;
    static constexpr const char* DEVICE_NAME_IPHONE = "iphone";
    static constexpr int SCREEN_WIDTH_IPHONE_6_5 = 2688, SCREEN_HEIGHT_IPHONE_6_5 = 1242;
    static constexpr const char* DEVICE_NAME_IPHONE_6_5 = "iphone_6_5";
    static constexpr int SCREEN_WIDTH_1080P = 1920, SCREEN_HEIGHT_1080P = 1080;
    static constexpr const char* DEVICE_NAME_1080P = "1080p";
    static constexpr const char* DEVICE_NAME_huawei = "huawei";
    static constexpr int SCREEN_WIDTH_480P = 800, SCREEN_HEIGHT_480P = 480;
    static constexpr const char* DEVICE_NAME_480P = "480p";
    static constexpr int SCREEN_WIDTH_WEIBO = 450, SCREEN_HEIGHT_WEIBO = 300;
    static constexpr const char* DEVICE_NAME_WEIBO = "weibo";
    static constexpr const char* DEVICE_NAME_AD = "adhome";
    static constexpr const char* DEVICE_NAME_ICON = "icon";
    static constexpr int SCREEN_WIDTH_ICON = 1024, SCREEN_HEIGHT_ICON = 1024;
    static constexpr const char* DEVICE_NAME_COPY_RIGHT_HUAWEI = "copyright";
    static constexpr const char* DEVICE_NAME_COPY_RIGHT_HD_HUAWEI = "copyright_hd";
    static constexpr int SCREEN_WIDTH_COPY_RIGHT_HUAWEI = 750, SCREEN_HEIGHT_COPY_RIGHT_HUAWEI = 1334;
    static constexpr int WIDTH_SCREEN_PC = 1920, HEIGHT_SCREEN_PC = 1080;

    static ScreenDeviceInfo& main();

    std::vector<ScreenShotInfo> listDevice;
    std::vector<int> listLanguage;

    ScreenDeviceInfo() { InitDevice(); }
    void Init() { InitDevice(); }
    void InitDevice();
    ScreenShotInfo& CreateDeviceItem(const std::string& name, int w, int h, int lan, bool isMain, bool isHd);
    // "icon" and "copyright": a normal and an HD Chinese entry of w x h;
    // "copyright_hd": nothing; isBoth: portrait then landscape entries per
    // language ("adhome": landscape, normal then HD); else w x h per language.
    void CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain);
};
