package com.vantor.common;

import android.database.Cursor;
import android.database.sqlite.SQLiteDatabase;
import java.util.ArrayList;
import java.util.List;

// A database whose one table holds the names "ann" and "bob". A query with
// no values answers both rows; with values, the rows equal to one of them.
// The values of a statement come as texts after it.
public final class DBInterfaceHost {
    private static final String[] NAMES = {"ann", "bob"};

    public static void CopyFromAsset(String dbfile) { CallRecord.add(DBInterfaceHost.class, "CopyFromAsset", dbfile); }
    public static void SetFromeCache(Boolean isCache, String filepath) {
        CallRecord.add(DBInterfaceHost.class, "SetFromeCache", isCache, filepath);
    }
    public static SQLiteDatabase OpenDB(String dbfile) {
        CallRecord.add(DBInterfaceHost.class, "OpenDB", dbfile);
        return new StandInDatabase("db");
    }
    public static void CloseDB() { CallRecord.add(DBInterfaceHost.class, "CloseDB"); }

    public static Cursor Query(SQLiteDatabase db, String sql) { return query(db, sql); }
    public static Cursor Query(SQLiteDatabase db, String sql, String v1) { return query(db, sql, v1); }
    public static Cursor Query(SQLiteDatabase db, String sql, String v1, String v2) { return query(db, sql, v1, v2); }
    public static void ExecSQL(SQLiteDatabase db, String sql) { exec(db, sql); }
    public static void ExecSQL(SQLiteDatabase db, String sql, String v1) { exec(db, sql, v1); }
    public static void ExecSQL(SQLiteDatabase db, String sql, String v1, String v2) { exec(db, sql, v1, v2); }

    private static Object[] line(SQLiteDatabase db, String sql, String... values) {
        Object[] all = new Object[values.length + 2];
        all[0] = db;
        all[1] = sql;
        System.arraycopy(values, 0, all, 2, values.length);
        return all;
    }
    private static Cursor query(SQLiteDatabase db, String sql, String... values) {
        CallRecord.add(DBInterfaceHost.class, "Query", line(db, sql, values));
        if (sql.isEmpty()) return null;
        List<String> rows = new ArrayList<>();
        for (String n : NAMES)
            if (values.length == 0 || java.util.Arrays.asList(values).contains(n)) rows.add(n);
        return new StandInCursor("rows", rows.toArray(new String[0]));
    }
    private static void exec(SQLiteDatabase db, String sql, String... values) {
        CallRecord.add(DBInterfaceHost.class, "ExecSQL", line(db, sql, values));
    }
}
