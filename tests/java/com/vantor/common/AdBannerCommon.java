package com.vantor.common;

public final class AdBannerCommon {
    public static void adBanner_setAd(String source) { CallRecord.add(AdBannerCommon.class, "adBanner_setAd", source); }
    public static void adBanner_show(Boolean isShow, Integer second) {
        CallRecord.add(AdBannerCommon.class, "adBanner_show", isShow, second);
    }
}
