package android.database;

// The device's cursor type, as far as the database tools use it.
public interface Cursor {
    int getCount();
    int getColumnIndex(String name);
    String getString(int column);
    boolean moveToFirst();
    boolean moveToNext();
    void close();
}
