package com.vantor.common;

public final class AdOfferWallCommon {
    public static void setObjectInfo(String objName, String objMethod) {
        CallRecord.add(AdOfferWallCommon.class, "setObjectInfo", objName, objMethod);
    }
    public static void setType(Integer type) { CallRecord.add(AdOfferWallCommon.class, "setType", type); }
    public static void setAd(String source) { CallRecord.add(AdOfferWallCommon.class, "setAd", source); }
    public static void PreLoad(String source) { CallRecord.add(AdOfferWallCommon.class, "PreLoad", source); }
    public static void show() { CallRecord.add(AdOfferWallCommon.class, "show"); }
    public static void onClick() { CallRecord.add(AdOfferWallCommon.class, "onClick"); }
}
