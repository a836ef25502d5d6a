package com.vantor.common;

public final class AdNativeCommon {
    public static void adNative_SetObjectInfo(String objName, String objMethod) {
        CallRecord.add(AdNativeCommon.class, "adNative_SetObjectInfo", objName, objMethod);
    }
    public static void adNative_setAd(String source) { CallRecord.add(AdNativeCommon.class, "adNative_setAd", source); }
    public static void adNative_show() { CallRecord.add(AdNativeCommon.class, "adNative_show"); }
    public static void adNative_onClick() { CallRecord.add(AdNativeCommon.class, "adNative_onClick"); }
}
