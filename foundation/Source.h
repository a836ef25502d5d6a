/*
 * Holds fixed text keys as compile-time constants, with no state and no functions. They are plain
 * C strings, so == between two of them compares addresses; put one side in a std::string to
 * compare the text. Letters in the values are lower case whatever the case of the constant's name,
 * so an exact comparison needs lower-case input.
 */
#pragma once
// The keys that name channels, stores, share targets, platforms and ad
// networks.
struct Source {
    // Compare whole keys, not beginnings: "weixin" also starts "weixinfriend", and "qq" also
    // starts "qqzone".
    static constexpr const char* WEIXIN = "weixin";
    static constexpr const char* WEIXINFRIEND = "weixinfriend";
    static constexpr const char* QQ = "qq";
    static constexpr const char* QQZONE = "qqzone";
    static constexpr const char* WEIBO = "weibo";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* SMS = "sms";
    static constexpr const char* UMENG = "umeng";
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WIN = "win";
    static constexpr const char* APPSTORE = "appstore";
    static constexpr const char* XIAOMI = "xiaomi";
    static constexpr const char* TAPTAP = "taptap";
    static constexpr const char* HUAWEI = "huawei";
    static constexpr const char* GP = "gp";
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* GDT = "gdt";
    static constexpr const char* ORVANE = "orvane";
    static constexpr const char* WAPS = "waps";
    static constexpr const char* ADVIEW = "adview";
    static constexpr const char* MICROSOFT = "microsoft";
    static constexpr const char* MOBVISTA = "mobvista";
    static constexpr const char* VUNGLE = "vungle";
    static constexpr const char* VANTOR = "vantor";
    static constexpr const char* BAIDU = "baidu";
    static constexpr const char* CHSJ = "chsj";

    static constexpr const char* apple = "apple";
    // The "_miniprogram" keys are separate values from the plain ones, so a test for "xiaomi" does
    // not match this one.
    static constexpr const char* xiaomi_miniprogram = "xiaomi_miniprogram";
    static constexpr const char* honor = "honor";
    static constexpr const char* huawei_miniprogram = "huawei_miniprogram";
    // "gp", "gp_aab" and "gp_aab_noad" are three different keys; code that treats them alike has
    // to test for each.
    static constexpr const char* gp_aab = "gp_aab";
    static constexpr const char* gp_aab_noad = "gp_aab_noad";
    static constexpr const char* oppo = "oppo";
    static constexpr const char* oppo_miniprogram = "oppo_miniprogram";
    static constexpr const char* vivo = "vivo";
    static constexpr const char* vivo_miniprogram = "vivo_miniprogram";
    static constexpr const char* game4399 = "game4399";
    static constexpr const char* h5_4399 = "h5_4399";
    static constexpr const char* miniprogram_4399 = "miniprogram_4399";
    static constexpr const char* kuaishou = "kuaishou";

    // From here on some values are not the name in lower case, such as "fb", "bili", "mega_app"
    // and "inmobi". Use the constant and do not build the key from its name.
    static constexpr const char* FACEBOOK = "fb";
    static constexpr const char* bilibili = "bili";
    static constexpr const char* MegaApp = "mega_app";
    static constexpr const char* Byte = "byte";
    // A C++ name cannot begin with a digit, so the name has a prefix that the value lacks.
    static constexpr const char* QIHU_360 = "360";
    static constexpr const char* INMOB = "inmobi";
    static constexpr const char* Language_cn = "cn";
    static constexpr const char* Language_en = "en";
};
