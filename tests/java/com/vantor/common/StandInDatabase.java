package com.vantor.common;

import android.database.sqlite.SQLiteDatabase;

public final class StandInDatabase extends SQLiteDatabase {
    private final String name;
    StandInDatabase(String name) { this.name = name; }
    @Override public String toString() { return "@" + name; }
}
