/*
 * Unpacks an archive in two passes: the first decides for each entry whether to take it or refuse
 * the archive, the second writes the entries taken. ZipLib runs this on a single worker thread and
 * joins the previous one before starting another. The worker reports progress through atomic
 * counters that GetPercent reads, while the result and the listener are guarded by the mutex. Set
 * the rules before UnZipFile, since the worker gets its own copy of them.
 */
#include "net/ZipLib.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/FileUtil.h"

using engine::Log;
namespace fs = std::filesystem;

namespace {

// Holds the archive open for one scope, so every early return closes it. Discarding fits a
// read-only archive, as there are no changes to write back; a failed open leaves z null.
struct Archive {
    zip_t* z = nullptr;
    explicit Archive(const std::string& path) {
        int err = 0;
        z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    }
    ~Archive() {
        if (z) zip_discard(z);
    }
};

bool IsLink(zip_t* z, zip_uint64_t i) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(z, i, 0, &opsys, &attr) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    // For Unix entries the upper 16 bits of the attributes hold the file mode. With 0xA1FF0000 the
    // shift gives 0xA1FF, and masking the type bits leaves 0xA000, a symbolic link.
    return ((attr >> 16) & S_IFMT) == S_IFLNK;
}

}  // namespace

int ZipExtract::CountEntries(const std::string& zipPath) {
    Archive a(zipPath);
    // The -1 keeps an archive that cannot be opened apart from an empty one, which gives 0.
    if (!a.z) return -1;
    return int(zip_get_num_entries(a.z, 0));
}

ZipExtract ZipExtract::Run(const std::string& zipPath, const std::string& outPath, const Rules& rules,
                           std::atomic<int>* entriesDone, std::atomic<uint64_t>* bytesDone) {
    ZipExtract r;
    Archive a(zipPath);
    if (!a.z) {
        r.code = CANNOT_OPEN;
        r.text = "cannot open the archive " + zipPath;
        return r;
    }
    zip_int64_t n = zip_get_num_entries(a.z, 0);
    r.entries = int(n);
    // First pass: names, links and sizes, before anything is written.
    std::vector<bool> take(size_t(n), false);
    uint64_t declared = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(a.z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            r.code = IO_ERROR;
            r.text = "cannot read entry " + std::to_string(i);
            return r;
        }
        std::string name = st.name;
        // This check comes before the prefix test, so a refused name or link stops the unpack even
        // when the entry would have been skipped.
        if (!FileUtil::IsSafeRelativePath(name) || IsLink(a.z, zip_uint64_t(i))) {
            r.code = UNSAFE_ENTRY;
            r.text = "refused entry \"" + name + "\"";
            return r;
        }
        // The search is pinned to position 0: with the prefix "res/", "res/a.png" is taken and
        // "data/res/a.png" is skipped.
        if (!rules.requiredPrefix.empty() && name.rfind(rules.requiredPrefix, 0) != 0) {
            ++r.skipped;
            continue;
        }
        take[size_t(i)] = true;
        // Entries that state no size add nothing here; the second pass counts their real bytes.
        if (st.valid & ZIP_STAT_SIZE) declared += st.size;
    }
    // With a limit of 100, stated sizes of 60 and 50 add up to 110 and end the run before the
    // output folder is made. A limit of 0 means none.
    if (rules.maxTotalBytes > 0 && declared > rules.maxTotalBytes) {
        r.code = TOO_LARGE;
        r.text = "the entries hold " + std::to_string(declared) + " bytes, more than " +
                 std::to_string(rules.maxTotalBytes);
        return r;
    }
    std::error_code ec;
    fs::create_directories(outPath, ec);
    uint64_t total = 0;
    std::vector<char> buf(64 * 1024);
    // A failure in this pass returns at once and removes nothing: files already unpacked stay on
    // disk, and written counts the complete ones.
    for (zip_int64_t i = 0; i < n; ++i) {
        // Skipped entries count as done too, since the percentage is taken over all entries and
        // could not reach 100 otherwise.
        if (entriesDone && !take[size_t(i)]) ++*entriesDone;
        if (!take[size_t(i)]) continue;
        std::string name = zip_get_name(a.z, zip_uint64_t(i), 0);
        fs::path target = fs::path(outPath) / name;
        if (name.back() == '/') {
            fs::create_directories(target, ec);
            if (entriesDone) ++*entriesDone;
            continue;
        }
        // An archive need not list a folder before its files, so the parent is made here. An error
        // is not read from ec; it shows when the file below fails to open.
        fs::create_directories(target.parent_path(), ec);
        zip_file_t* f = zip_fopen_index(a.z, zip_uint64_t(i), 0);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!f || !out) {
            if (f) zip_fclose(f);
            r.code = IO_ERROR;
            r.text = "cannot unpack \"" + name + "\"";
            return r;
        }
        bool ok = true;
        for (;;) {
            zip_int64_t got = zip_fread(f, buf.data(), buf.size());
            if (got < 0) {
                ok = false;
                r.text = "cannot read \"" + name + "\": " + zip_file_strerror(f);
                break;
            }
            if (got == 0) break;
            // The total runs across all entries and is tested before the block is written, so the
            // bytes handed to the files never exceed the limit.
            total += uint64_t(got);
            if (rules.maxTotalBytes > 0 && total > rules.maxTotalBytes) {
                zip_fclose(f);
                r.code = TOO_LARGE;
                r.text = "more than " + std::to_string(rules.maxTotalBytes) + " bytes unpacked";
                return r;
            }
            out.write(buf.data(), std::streamsize(got));
            if (bytesDone) *bytesDone += uint64_t(got);
        }
        zip_fclose(f);
        // Closing flushes what is still buffered, so a write that fails only at that point, on a
        // full disk for example, is seen by the test below.
        out.close();
        if (!ok || !out) {
            r.code = IO_ERROR;
            // A read error has already set its own text, which is kept.
            if (r.text.empty()) r.text = "cannot write \"" + target.string() + "\"";
            return r;
        }
        ++r.written;
        if (entriesDone) ++*entriesDone;
    }
    return r;
}

ZipLib& ZipLib::main() {
    static ZipLib instance;
    return instance;
}

ZipLib::~ZipLib() { Wait(); }

void ZipLib::SetDelegate(IZipLibDelegate* d) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    iDelegate_ = d;
}

IZipLibDelegate* ZipLib::delegate() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return iDelegate_;
}

ZipExtract ZipLib::lastResult() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return last_;
}

void ZipLib::Wait() {
    // A thread that was never started or is already joined is not joinable, so repeated calls
    // return at once.
    if (threadZip_.joinable()) threadZip_.join();
}

// Blocks first if an unpack is still running. The old thread must be joined before the new one is
// assigned, because assigning over a joinable std::thread ends the program.
void ZipLib::UnZipFile(const std::string& zipPath, const std::string& outPath) {
    if (running_) Log::Warning("ZipLib UnZipFile waits for the running unpack of " + zipFilePath);
    Wait();
    zipFilePath = zipPath;
    zipOutPut = outPath;
    // Counted on the calling thread, so the total is in place before the worker moves the
    // counters.
    int count = ZipExtract::CountEntries(zipPath);
    totalFile = count < 0 ? 0 : count;
    progress = 0;
    progress2 = 0;
    running_ = true;
    ZipExtract::Rules r = rules;
    threadZip_ = std::thread([this, zipPath, outPath, r] {
        ZipExtract result = ZipExtract::Run(zipPath, outPath, r, &progress, &progress2);
        Log::Debug("decompress: " + std::to_string(result.code) + (result.text.empty() ? "" : " " + result.text));
        if (result.code != ZipExtract::OK) Log::Error("ZipLib " + zipPath + ": " + result.text);
        // The lock is held through the listener's call, so SetDelegate from another thread waits
        // until that call is over. The mutex is recursive so that the listener may call lastResult
        // or SetDelegate itself. It must not call Wait or UnZipFile, which would join the thread
        // it is running on.
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        last_ = result;
        running_ = false;
        // Under the lock: a listener that goes away clears itself first.
        if (iDelegate_) iDelegate_->OnZipLibDidFinish(this);
    });
}

int ZipLib::GetPercent() {
    int done = progress;
    Log::Debug("ZipLib progress=" + std::to_string(done) + " progress2=" + std::to_string(uint64_t(progress2)) +
               " totalFile=" + std::to_string(totalFile));
    if (totalFile <= 0) return 0;
    // Integer division rounds down: 1 of 3 entries gives 33. After a failed unpack the value stays
    // where the worker stopped.
    return done * 100 / totalFile;
}
