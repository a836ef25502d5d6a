/*
 * Builds the ordered list of screenshot targets. InitDevice resets the list and sets the
 * languages, then passes each size to CreateDevice, which turns it into orientation, language and
 * HD variants and has CreateDeviceItem append them. The languages must be set first because
 * CreateDevice loops over them, and the order of the calls fixes each entry's index.
 */
#include "tools/screenshot/ScreenDeviceInfo.h"

#include <algorithm>

// Built on the first call, and the constructor fills the list, so callers need no Init.
ScreenDeviceInfo& ScreenDeviceInfo::main() {
    static ScreenDeviceInfo instance;
    return instance;
}

ScreenShotInfo& ScreenDeviceInfo::CreateDeviceItem(const std::string& name, int w, int h, int lan, bool isMain,
                                                   bool isHd) {
    ScreenShotInfo info;
    info.name = name;
    info.width = w;
    info.height = h;
    info.lan = lan;
    info.isMain = isMain;
    info.isHd = isHd;
    // Taken before the append, so it equals the entry's position. The reference returned holds
    // only until a later append makes the vector grow.
    info.index = static_cast<int>(listDevice.size());
    listDevice.push_back(info);
    return listDevice.back();
}

void ScreenDeviceInfo::CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain) {
    if (name == DEVICE_NAME_COPY_RIGHT_HD_HUAWEI) return;
    if (name == DEVICE_NAME_ICON || name == DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        // Both entries have the same size and differ only in the HD flag.
        CreateDeviceItem(name, w, h, Chinese, isMain, false);
        CreateDeviceItem(name, w, h, Chinese, isMain, true);
        return;
    }
    const int small = std::min(w, h), large = std::max(w, h);
    if (!isBoth) {
        for (int lan : listLanguage) CreateDeviceItem(name, w, h, lan, isMain, false);
    } else if (name == DEVICE_NAME_AD) {
        // 1024 x 500 gives four landscape entries: Chinese and English normal, then both in HD.
        for (bool hd : {false, true})
            for (int lan : listLanguage) CreateDeviceItem(name, large, small, lan, isMain, hd);
    } else {
        // 2732 x 2048 gives 2048 x 2732 in both languages, then 2732 x 2048 in both.
        for (int lan : listLanguage) CreateDeviceItem(name, small, large, lan, isMain, false);
        for (int lan : listLanguage) CreateDeviceItem(name, large, small, lan, isMain, false);
    }
}

void ScreenDeviceInfo::InitDevice() {
    listDevice.clear();
    listLanguage = {Chinese, English};
    CreateDevice(DEVICE_NAME_IPADPRO, SCREEN_WIDTH_IPADPRO, SCREEN_HEIGHT_IPADPRO, true, true);
    CreateDevice(DEVICE_NAME_IPHONE_6_5, SCREEN_WIDTH_IPHONE_6_5, SCREEN_HEIGHT_IPHONE_6_5, true, true);
    CreateDevice(DEVICE_NAME_IPHONE, SCREEN_WIDTH_IPHONE, SCREEN_HEIGHT_IPHONE, true, true);
    CreateDevice(DEVICE_NAME_IPAD, SCREEN_WIDTH_IPAD, SCREEN_HEIGHT_IPAD, true, false);
    CreateDevice(DEVICE_NAME_1080P, SCREEN_WIDTH_1080P, SCREEN_HEIGHT_1080P, true, false);
    CreateDevice(DEVICE_NAME_480P, SCREEN_WIDTH_480P, SCREEN_HEIGHT_480P, true, true);
    CreateDevice(DEVICE_NAME_WEIBO, SCREEN_WIDTH_WEIBO, SCREEN_HEIGHT_WEIBO, false, true);
    CreateDevice(DEVICE_NAME_COPY_RIGHT_HUAWEI, SCREEN_WIDTH_COPY_RIGHT_HUAWEI, SCREEN_HEIGHT_COPY_RIGHT_HUAWEI, false,
                 true);
    CreateDevice(DEVICE_NAME_ICON, SCREEN_WIDTH_ICON, SCREEN_HEIGHT_ICON, false, true);
    CreateDevice(DEVICE_NAME_AD, 1024, 500, true, true);
    CreateDevice(DEVICE_NAME_AD, 1080, 480, true, true);
    CreateDevice(DEVICE_NAME_AD, 1920, 1080, true, true);
}
