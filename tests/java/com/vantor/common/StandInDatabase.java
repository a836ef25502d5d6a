package com.vantor.common;

public final class StandInDatabase {
    private final String name;
    StandInDatabase(String name) { this.name = name; }
    @Override public String toString() { return "@" + name; }
}
