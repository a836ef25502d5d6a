package com.vantor.common;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// The test's record of every call the stand-in classes take, one line per
// call: class, method and each argument, separated by tabs. A call may have a
// scripted reply, sent back through the native reply method from a thread of
// its own, as the ad networks' callbacks come.
public final class CallRecord {
    private static final List<String> lines = new ArrayList<>();
    private static final Map<String, String[]> replies = new HashMap<>();

    private CallRecord() {}

    static void add(String cls, String method, Object... args) {
        StringBuilder line = new StringBuilder(cls).append('\t').append(method);
        for (Object a : args) line.append('\t').append(String.valueOf(a));
        String[] reply;
        synchronized (CallRecord.class) {
            lines.add(line.toString());
            reply = replies.get(cls + "\t" + method);
        }
        if (reply == null) return;
        Thread t = new Thread(() -> NativeMessage.send(reply[0], reply[1], reply[2]));
        t.start();
        try {
            t.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    static void add(Class<?> cls, String method, Object... args) { add(cls.getName(), method, args); }

    // The lines recorded since the last take, joined by new lines.
    public static synchronized String take() {
        String all = String.join("\n", lines);
        lines.clear();
        return all;
    }

    // After every call of cls.method, `message` with `text` goes to `object`;
    // an empty message removes the reply.
    public static synchronized void setReply(String cls, String method, String object, String message, String text) {
        if (message.isEmpty()) replies.remove(cls + "\t" + method);
        else replies.put(cls + "\t" + method, new String[] {object, message, text});
    }

    public static synchronized void clear() {
        lines.clear();
        replies.clear();
    }

    public static String echo(String s) { return s; }

    public static int length(String s) { return s.length(); }

    public static int twice(int v) { return 2 * v; }

    public static byte[] bytes(String s) { return s == null ? null : s.getBytes(java.nio.charset.StandardCharsets.UTF_8); }

    public static boolean fail(String message) { throw new IllegalStateException(message); }
}
