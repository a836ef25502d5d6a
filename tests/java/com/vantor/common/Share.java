package com.vantor.common;

public final class Share {
    public static void ShareInit(String source, String appId, String appKey) {
        CallRecord.add(Share.class, "ShareInit", source, appId, appKey);
    }
    public static void SetObjectInfo(String objName) { CallRecord.add(Share.class, "SetObjectInfo", objName); }
    public static void InitPlatform(String source, String appId, String appKey) {
        CallRecord.add(Share.class, "InitPlatform", source, appId, appKey);
    }
    public static void ShareWeb(String source, String title, String detail, String url) {
        CallRecord.add(Share.class, "ShareWeb", source, title, detail, url);
    }
    public static void ShareImage(String source, String pic, String url) {
        CallRecord.add(Share.class, "ShareImage", source, pic, url);
    }
    public static void ShareImageText(String source, String title, String pic, String url) {
        CallRecord.add(Share.class, "ShareImageText", source, title, pic, url);
    }
}
