package android.database.sqlite;

// The device's database type, as the declared class of "OpenDB"'s answer.
public class SQLiteDatabase {
}
