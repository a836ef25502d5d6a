package com.vantor.common;

// A database whose one table holds the names "ann" and "bob".
public final class DBInterfaceHost {
    public static StandInDatabase OpenDB(String dbfile) {
        CallRecord.add(DBInterfaceHost.class, "OpenDB", dbfile);
        return new StandInDatabase("db");
    }
    public static StandInCursor Query(StandInDatabase db, String sql) {
        CallRecord.add(DBInterfaceHost.class, "Query", db, sql);
        return sql.isEmpty() ? null : new StandInCursor("rows", new String[] {"ann", "bob"});
    }
}
