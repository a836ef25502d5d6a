package com.vantor.common;

public final class AdVideoCommon {
    public static void setObjectInfo(String objName, String objMethod) {
        CallRecord.add(AdVideoCommon.class, "setObjectInfo", objName, objMethod);
    }
    public static void setType(Integer type) { CallRecord.add(AdVideoCommon.class, "setType", type); }
    public static void setAd(String source) { CallRecord.add(AdVideoCommon.class, "setAd", source); }
    public static void PreLoad(String source) { CallRecord.add(AdVideoCommon.class, "PreLoad", source); }
    public static void show() { CallRecord.add(AdVideoCommon.class, "show"); }
    public static void onClick() { CallRecord.add(AdVideoCommon.class, "onClick"); }
}
