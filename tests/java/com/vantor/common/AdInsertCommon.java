package com.vantor.common;

public final class AdInsertCommon {
    public static void adIndsert_setAd(String source) { CallRecord.add(AdInsertCommon.class, "adIndsert_setAd", source); }
    public static void adIndsert_show() { CallRecord.add(AdInsertCommon.class, "adIndsert_show"); }
}
