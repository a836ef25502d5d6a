package com.vantor.common;

public final class CommonAd {
    public static void InitPlatform(String source, Integer type, String appId, String appKey, String adKey) {
        CallRecord.add(CommonAd.class, "InitPlatform", source, type, appId, appKey, adKey);
    }
    public static void SetEnableAdSplash(Boolean enable) { CallRecord.add(CommonAd.class, "SetEnableAdSplash", enable); }
    public static void SetNoAd() { CallRecord.add(CommonAd.class, "SetNoAd"); }
    public static void SetNoAdDay(Integer day) { CallRecord.add(CommonAd.class, "SetNoAdDay", day); }
    public static void AdSplash_SetConfig(String source, String appId, String appKey) {
        CallRecord.add(CommonAd.class, "AdSplash_SetConfig", source, appId, appKey);
    }
}
