package com.vantor.common;

import android.database.Cursor;

// A cursor over one column, "name"; its calls are recorded under "@" + its name.
public final class StandInCursor implements Cursor {
    private final String cls;
    private final String[] rows;
    private int at = -1;

    StandInCursor(String name, String[] rows) {
        this.cls = "@" + name;
        this.rows = rows;
    }
    @Override public boolean moveToFirst() {
        CallRecord.add(cls, "moveToFirst");
        at = 0;
        return rows.length > 0;
    }
    @Override public boolean moveToNext() {
        CallRecord.add(cls, "moveToNext");
        if (at < rows.length) ++at;
        return at < rows.length;
    }
    @Override public int getColumnIndex(String name) {
        CallRecord.add(cls, "getColumnIndex", name);
        return name.equals("name") ? 0 : -1;
    }
    @Override public String getString(int column) {
        CallRecord.add(cls, "getString", column);
        if (at < 0 || at >= rows.length || column != 0) throw new IllegalStateException("no row");
        return rows[at];
    }
    @Override public int getCount() {
        CallRecord.add(cls, "getCount");
        return rows.length;
    }
    @Override public void close() { CallRecord.add(cls, "close"); }
}
