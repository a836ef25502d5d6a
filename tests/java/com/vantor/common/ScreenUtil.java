package com.vantor.common;

// The system bars of a phone without a notch or navigation bar.
public final class ScreenUtil {
    public static int getTopBarHeight() { return 0; }
    public static int getBottomNavigationBarHeight() { return 0; }
}
