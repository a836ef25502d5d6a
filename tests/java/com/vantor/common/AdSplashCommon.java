package com.vantor.common;

public final class AdSplashCommon {
    public static void SetObjectInfo(String objName, String objMethod) {
        CallRecord.add(AdSplashCommon.class, "SetObjectInfo", objName, objMethod);
    }
    public static void setAd(String source) { CallRecord.add(AdSplashCommon.class, "setAd", source); }
    public static void show() { CallRecord.add(AdSplashCommon.class, "show"); }
    public static void onClick() { CallRecord.add(AdSplashCommon.class, "onClick"); }
}
