package com.vantor.common;

// A cursor over one column; its calls are recorded under "@" + its name.
public final class StandInCursor {
    private final String cls;
    private final String[] rows;
    private int at = -1;

    StandInCursor(String name, String[] rows) {
        this.cls = "@" + name;
        this.rows = rows;
    }
    public boolean moveToNext() {
        CallRecord.add(cls, "moveToNext");
        if (at < rows.length) ++at;
        return at < rows.length;
    }
    public String getString(int column) {
        CallRecord.add(cls, "getString", column);
        if (at < 0 || at >= rows.length) throw new IllegalStateException("no row");
        return rows[at];
    }
    public int getCount() {
        CallRecord.add(cls, "getCount");
        return rows.length;
    }
    public void close() { CallRecord.add(cls, "close"); }
}
