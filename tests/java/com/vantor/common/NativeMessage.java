package com.vantor.common;

// The Java layer's way back to the engine: a message to a named object.
public final class NativeMessage {
    private NativeMessage() {}

    public static native void send(String objectName, String method, String text);
}
