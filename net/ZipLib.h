#pragma once
// Unpacks a zip archive on a worker thread and answers a percentage of its
// entries while it runs; the listener hears the finish on the worker thread
// and moves its own work to the main thread.
//
// Every entry name is checked as a downloaded relative path (no absolute
// name, "..", backslash, drive letter or NUL) and links are refused: one such
// entry refuses the whole archive before anything is written. Entries outside
// `requiredPrefix` (when set) are skipped, and the entries' total size may not
// pass `maxTotalBytes` (when above 0), counted both from the archive's
// directory and from the bytes actually written.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

class ZipLib;

class IZipLibDelegate {
public:
    virtual ~IZipLibDelegate() = default;
    virtual void OnZipLibDidFinish(ZipLib* zip) = 0;
};

// What one unpack did, and the checks it applied.
struct ZipExtract {
    enum Code { OK = 0, CANNOT_OPEN = 1, UNSAFE_ENTRY = 2, TOO_LARGE = 3, IO_ERROR = 4 };
    struct Rules {
        std::string requiredPrefix;
        uint64_t maxTotalBytes = 0;
    };
    int code = OK;
    std::string text;       // what went wrong, "" when OK
    int entries = 0;        // entries in the archive
    int written = 0;        // files written
    int skipped = 0;        // entries outside the prefix

    // Unpacks `zipPath` into `outPath` (made when missing), counting entries
    // done and bytes written into the two counters when given.
    static ZipExtract Run(const std::string& zipPath, const std::string& outPath, const Rules& rules,
                          std::atomic<int>* entriesDone = nullptr, std::atomic<uint64_t>* bytesDone = nullptr);
    // Entries in the archive; -1 when it cannot be opened.
    static int CountEntries(const std::string& zipPath);
};

class ZipLib {
public:
    static ZipLib& main();
    ZipLib() = default;
    ~ZipLib();  // waits for a running unpack
    ZipLib(const ZipLib&) = delete;
    ZipLib& operator=(const ZipLib&) = delete;

    // Entries done and bytes written by the running or last unpack.
    std::atomic<int> progress{0};
    std::atomic<uint64_t> progress2{0};
    std::string zipFilePath, zipOutPut;
    int totalFile = 0;
    ZipExtract::Rules rules;

    void SetDelegate(IZipLibDelegate* d);
    IZipLibDelegate* delegate();
    // Counts the entries, then unpacks on a new worker thread; returns at once.
    void UnZipFile(const std::string& zipPath, const std::string& outPath);
    // Entries done x 100 / entries, 0 while the count is 0.
    int GetPercent();
    void Stop() {}
    bool isRunning() const { return running_; }
    // The result of the last finished unpack (read after the finish report).
    ZipExtract lastResult();
    // Waits for the worker (tests, shutdown).
    void Wait();

private:
    std::recursive_mutex mutex_;
    IZipLibDelegate* iDelegate_ = nullptr;
    ZipExtract last_;
    std::thread threadZip_;
    std::atomic<bool> running_{false};
};
