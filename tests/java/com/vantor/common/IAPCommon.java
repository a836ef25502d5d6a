package com.vantor.common;

public final class IAPCommon {
    public static void SetSource(String source) { CallRecord.add(IAPCommon.class, "SetSource", source); }
    public static void SetAppKey(String key) { CallRecord.add(IAPCommon.class, "SetAppKey", key); }
    public static void SetObjectInfo(String objName, String objMethod) {
        CallRecord.add(IAPCommon.class, "SetObjectInfo", objName, objMethod);
    }
    public static void StartBuy(String product, Boolean isConsume) {
        CallRecord.add(IAPCommon.class, "StartBuy", product, isConsume);
    }
    public static void RestoreBuy(String product) { CallRecord.add(IAPCommon.class, "RestoreBuy", product); }
}
