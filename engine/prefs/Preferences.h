#pragma once
// The stored preferences: integer, float and text values by key, one store per
// process, written to disk only by an explicit Save().
//
// A key holds one value of one type. Asking for a key with a getter of another
// type gives the default (GetInt of a text key returns `def`); a setter of
// another type replaces the value and its type.
//
// The store is a human-readable JSON file. Save() writes a temporary file next
// to it, flushes it to the disk, renames it over the store and flushes the
// folder, so the file on disk is always either the previous or the new store,
// whenever the process dies. A store whose contents are damaged is renamed
// aside to "<file>.corrupt-<n>" (never overwritten) and the game starts with
// defaults. A store that is there but cannot be read at all (no permission, an
// I/O error, not a regular file) is left untouched: the game starts with
// defaults and Save() refuses to replace it for as long as that store is open.
//
// Until Open() is called, the store is Application::persistentDataPath() +
// "/prefs.json", opened on first use. All functions may be called from any
// thread.
#include <string>

namespace engine {

class Preferences {
public:
    // Makes `filePath` the store and reads it, dropping the values held so far
    // (unsaved ones included). A missing file is an empty store. Returns false
    // when the file was there but could not be read (fully or partly); the
    // values that could be read are kept and saved at once.
    static bool Open(const std::string& filePath);
    // Forgets the store without saving; the next call opens the default one.
    static void Close();
    // The file of the store in use.
    static std::string path();

    // Keys and texts must be valid UTF-8; a setter given anything else logs
    // an error and stores nothing. Non-finite floats are refused the same way.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int def = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& def = "");

    static bool HasKey(const std::string& key);
    // The type a key holds (None when it holds nothing), for readers that
    // report a value of the wrong type instead of silently using a default.
    enum class Kind { None, Int, Float, String };
    static Kind KindOf(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to disk. Returns true only once the values are durable.
    // On failure logs an error and returns false; the values in memory and the
    // file on disk stay as they were.
    static bool Save();

    // Changes that belong together. While a batch is open (batches nest),
    // Save() writes nothing: it notes that a save is due and returns true. The
    // end of the outermost batch writes every change made meanwhile in one
    // durable save, so the file holds all of them or none. Readers in this
    // process see each value as soon as it is set. Open() and Close() end any
    // open batch without saving.
    static void BeginBatch();
    // Ends the innermost batch. At the end of the outermost one, saves when a
    // Save() was asked for meanwhile and returns that save's result (true
    // when none was due or the batch is still open).
    static bool EndBatch();
    static bool inBatch();
};

// A batch for the length of a scope: the setters and Save() calls in between
// reach the disk together when it ends (Commit() ends it early and reports
// whether the save succeeded).
class PreferencesBatch {
public:
    PreferencesBatch() { Preferences::BeginBatch(); }
    ~PreferencesBatch() {
        if (!ended_) Preferences::EndBatch();
    }
    bool Commit() {
        if (ended_) return true;
        ended_ = true;
        return Preferences::EndBatch();
    }
    PreferencesBatch(const PreferencesBatch&) = delete;
    PreferencesBatch& operator=(const PreferencesBatch&) = delete;

private:
    bool ended_ = false;
};

}  // namespace engine
