#include "engine/prefs/Preferences.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

// Bump when the layout of the file changes; older readers refuse newer files.
constexpr int kFormatVersion = 1;
constexpr const char* kTempInfix = ".tmp.";
constexpr const char* kCorruptInfix = ".corrupt-";

// Lock order: g_ioMutex before g_mutex. g_ioMutex keeps file writes in the
// order their contents were taken, so a later Save never loses to an earlier.
std::mutex g_ioMutex;
std::mutex g_mutex;
std::map<std::string, Value> g_values;
std::string g_path;
bool g_open = false;
int g_batchDepth = 0;       // open batches; guarded by g_mutex
bool g_batchSaveDue = false;  // a Save() came while a batch was open
// The store was there but could not be read (no permission, I/O error, not a
// regular file): nothing is saved over it this run. Guarded by g_mutex.
bool g_saveBlocked = false;
bool g_saveBlockedLogged = false;

std::string ErrnoText(int err) { return std::strerror(err); }

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    uint32_t cp = 0;
    while (p < end) {
        size_t n = utf8::SequenceLength(p, end, cp);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

// For log lines: keeps them on one line whatever the key holds.
std::string Printable(const std::string& key) { return Log::Quote(key, 1000); }

// The float as a JSON number that reads back as the same float: the shortest
// decimal form where that survives the reader's trip through double, else the
// exact value.
double ShortestFloat(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, r.ptr, d);
    if (static_cast<float>(d) != f || std::signbit(static_cast<float>(d)) != std::signbit(f)) d = f;
    return d;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Flushes a folder's entries (a rename in it) to the disk.
bool SyncFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open folder " + folder + ": " + ErrnoText(errno);
        return false;
    }
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; their renames are as durable as
    // they get.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) {
        error = "cannot flush folder " + folder + ": " + ErrnoText(err);
        return false;
    }
    return true;
}

bool WriteAll(int fd, const std::string& data, std::string& error) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "write failed: " + ErrnoText(errno);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Replaces `path` by `data` so that, whenever the process or the machine
// stops, the file holds either its old or its new contents.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string& error) {
    std::string tmp = path + kTempInfix + "XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temporary file next to " + path + ": " + ErrnoText(errno);
        return false;
    }
    bool ok = WriteAll(fd, data, error);
    if (ok && ::fsync(fd) != 0) {
        error = "cannot flush " + tmp + ": " + ErrnoText(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = "cannot close " + tmp + ": " + ErrnoText(errno);
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    return SyncFolder(FolderOf(path), error);
}

// Removes temporary files left by a save that was stopped before its rename;
// the store itself is whole either way.
void RemoveLeftoverTemps(const std::string& path) {
    std::string folder = FolderOf(path);
    std::string prefix = NameOf(path) + kTempInfix;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            std::string full = folder + "/" + name;
            if (::unlink(full.c_str()) == 0) Log::Debug("Preferences: removed unfinished save " + full);
        }
    }
    ::closedir(dir);
}

// Moves an unreadable store to the first free "<path>.corrupt-<n>", never
// replacing an earlier one. Returns the new name, or "" when it could not.
std::string SetAside(const std::string& path) {
    for (int n = 1; n <= 10000; ++n) {
        std::string aside = path + kCorruptInfix + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            std::string error;
            SyncFolder(FolderOf(path), error);
            return aside;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) break;
        // No no-replace rename here: a hard link fails the same way on a taken name.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            std::string error;
            SyncFolder(FolderOf(path), error);
            return aside;
        }
        if (errno != EEXIST) break;
    }
    Log::Error("Preferences: cannot keep the unreadable store " + path + " aside (" + ErrnoText(errno) +
               "); it will be replaced at the next save");
    return "";
}

enum class ReadResult { Missing, Read, Unreadable };

ReadResult ReadFile(const std::string& path, std::string& out, std::string& error) {
    // The type is checked before opening: opening a FIFO waits for a writer.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = ErrnoText(errno);
        return ReadResult::Unreadable;
    }
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
        error = "a link to nothing readable: " + ErrnoText(errno);
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return ReadResult::Unreadable;
    }
    // Non-blocking as well, should the name have been swapped for a FIFO meanwhile.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = ErrnoText(errno);
        return ReadResult::Unreadable;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return ReadResult::Unreadable;
    }
    out.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ErrnoText(errno);
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

// Reads the values out of a store's text. Returns false when the text is not
// a store at all; entries of a wrong type are skipped and listed in `bad`.
bool Decode(const std::string& text, std::map<std::string, Value>& values, std::string& error,
            std::vector<std::string>& bad) {
    Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = text.empty() ? "empty file" : "not valid JSON (damaged or cut short)";
        return false;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) {
        error = "no format version";
        return false;
    }
    if (version->get<long long>() != kFormatVersion) {
        error = "format version " + version->dump() + " is not readable by this build";
        return false;
    }
    auto entries = doc.find("values");
    if (entries == doc.end() || !entries->is_object()) {
        error = "no \"values\" object";
        return false;
    }
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const Json& v = it.value();
        if (v.is_number_integer()) {
            bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= std::numeric_limits<int>::max()
                                               : v.get<long long>() >= std::numeric_limits<int>::min() &&
                                                     v.get<long long>() <= std::numeric_limits<int>::max();
            if (fits) {
                values[it.key()] = static_cast<int>(v.get<long long>());
                continue;
            }
        } else if (v.is_number_float()) {
            double d = v.get<double>();
            // Below this, a double rounds to a finite float (FLT_MAX plus half its step).
            constexpr double kFloatLimit = 0x1.ffffffp+127;
            if (std::isfinite(d) && std::fabs(d) < kFloatLimit) {
                values[it.key()] = static_cast<float>(d);
                continue;
            }
        } else if (v.is_string()) {
            values[it.key()] = v.get<std::string>();
            continue;
        }
        bad.push_back(it.key());
    }
    return true;
}

std::string Encode(const std::map<std::string, Value>& values) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value)) entries[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) entries[key] = ShortestFloat(*f);
        else entries[key] = std::get<std::string>(value);
    }
    // Written in this order (version first, keys sorted) for people reading the file.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["version"] = kFormatVersion;
    doc["values"] = std::move(entries);
    // Keys and texts were checked for UTF-8 when set, so this cannot throw.
    return doc.dump(2, ' ', /*ensure_ascii=*/false) + "\n";
}

std::string DefaultPath() { return Application::persistentDataPath() + "/prefs.json"; }

// Both locks held. Returns false when the store was there but unreadable.
bool LoadLocked(const std::string& filePath, bool& saveNow) {
    saveNow = false;
    g_path = filePath;
    g_values.clear();
    g_open = true;
    g_saveBlocked = false;
    g_saveBlockedLogged = false;
    RemoveLeftoverTemps(filePath);

    std::string text, error;
    ReadResult r = ReadFile(filePath, text, error);
    if (r == ReadResult::Missing) {
        Log::Debug("Preferences: no store at " + filePath + " yet; starting empty");
        return true;
    }
    if (r == ReadResult::Unreadable) {
        // The file may hold all the progress and the fault may pass (EMFILE,
        // EIO, a permission put right): it stays exactly as it is.
        g_saveBlocked = true;
        Log::Error("Preferences: cannot read " + filePath + " (" + error +
                   "); starting with defaults and saving nothing this run, the file is left as it is");
        return false;
    }
    std::vector<std::string> bad;
    if (!Decode(text, g_values, error, bad)) {
        g_values.clear();
        std::string aside = SetAside(filePath);
        Log::Error("Preferences: store " + filePath + " is unreadable (" + error + "); starting with defaults" +
                   (aside.empty() ? "" : ", old file kept as " + aside));
        return false;
    }
    if (!bad.empty()) {
        std::string list;
        for (const auto& k : bad) list += (list.empty() ? "\"" : ", \"") + Printable(k) + "\"";
        std::string aside = SetAside(filePath);
        Log::Error("Preferences: store " + filePath + " has values of a wrong type (" + list +
                   "); those start with defaults" + (aside.empty() ? "" : ", old file kept as " + aside));
        // The good values now live only in memory and the kept file: store them again.
        saveNow = true;
        return false;
    }
    return true;
}

bool SaveLocked(std::unique_lock<std::mutex>& valuesLock) {
    if (g_saveBlocked) {
        if (!g_saveBlockedLogged) {
            g_saveBlockedLogged = true;
            Log::Error("Preferences: save refused, " + g_path +
                       " could not be read and is not replaced; values kept in memory only");
        }
        return false;
    }
    std::string text = Encode(g_values);
    std::string path = g_path;
    valuesLock.unlock();  // setters need not wait for the disk
    std::string error;
    if (!WriteFileAtomically(path, text, error)) {
        Log::Error("Preferences: save failed, values kept in memory only: " + error);
        return false;
    }
    return true;
}

// Opens the default store on first use. Takes both locks.
void EnsureOpen() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_open) return;
    }
    std::lock_guard<std::mutex> io(g_ioMutex);
    std::string path = DefaultPath();
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_open) return;
    bool saveNow;
    LoadLocked(path, saveNow);
    if (saveNow) SaveLocked(lock);
}

bool CheckKey(const std::string& key, const char* what) {
    if (IsValidUtf8(key)) return true;
    Log::Error(std::string("Preferences: ") + what + " refused, key is not valid UTF-8: " + Printable(key));
    return false;
}

template <typename T>
T GetAs(const std::string& key, T def) {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_values.find(key);
    if (it == g_values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Put(const std::string& key, Value value) {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    g_values.insert_or_assign(key, std::move(value));
}

}  // namespace

bool Preferences::Open(const std::string& filePath) {
    if (filePath.empty()) {
        Log::Error("Preferences: Open needs a file path; store left as it was");
        return false;
    }
    std::lock_guard<std::mutex> io(g_ioMutex);
    std::unique_lock<std::mutex> lock(g_mutex);
    g_batchDepth = 0;
    g_batchSaveDue = false;
    bool saveNow;
    bool ok = LoadLocked(filePath, saveNow);
    if (saveNow) SaveLocked(lock);
    return ok;
}

void Preferences::Close() {
    std::lock_guard<std::mutex> io(g_ioMutex);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_values.clear();
    g_path.clear();
    g_open = false;
    g_saveBlocked = false;
    g_batchDepth = 0;
    g_batchSaveDue = false;
}

std::string Preferences::path() {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_path;
}

void Preferences::SetInt(const std::string& key, int value) {
    if (CheckKey(key, "SetInt")) Put(key, value);
}

int Preferences::GetInt(const std::string& key, int def) { return GetAs<int>(key, def); }

void Preferences::SetFloat(const std::string& key, float value) {
    if (!CheckKey(key, "SetFloat")) return;
    if (!std::isfinite(value)) {
        Log::Error("Preferences: SetFloat refused for \"" + Printable(key) + "\", value is not finite");
        return;
    }
    Put(key, value);
}

float Preferences::GetFloat(const std::string& key, float def) { return GetAs<float>(key, def); }

void Preferences::SetString(const std::string& key, const std::string& value) {
    if (!CheckKey(key, "SetString")) return;
    if (!IsValidUtf8(value)) {
        Log::Error("Preferences: SetString refused for \"" + Printable(key) + "\", text is not valid UTF-8");
        return;
    }
    Put(key, value);
}

std::string Preferences::GetString(const std::string& key, const std::string& def) {
    return GetAs<std::string>(key, def);
}

bool Preferences::HasKey(const std::string& key) {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_values.count(key) != 0;
}

Preferences::Kind Preferences::KindOf(const std::string& key) {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_values.find(key);
    if (it == g_values.end()) return Kind::None;
    if (std::holds_alternative<int>(it->second)) return Kind::Int;
    if (std::holds_alternative<float>(it->second)) return Kind::Float;
    return Kind::String;
}

void Preferences::DeleteKey(const std::string& key) {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    g_values.erase(key);
}

void Preferences::DeleteAll() {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    g_values.clear();
}

bool Preferences::Save() {
    EnsureOpen();
    std::lock_guard<std::mutex> io(g_ioMutex);
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_batchDepth > 0) {
        g_batchSaveDue = true;
        return true;
    }
    return SaveLocked(lock);
}

void Preferences::BeginBatch() {
    EnsureOpen();
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_batchDepth;
}

bool Preferences::EndBatch() {
    EnsureOpen();
    std::lock_guard<std::mutex> io(g_ioMutex);
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_batchDepth == 0) {
        Log::Error("Preferences: EndBatch without an open batch");
        return false;
    }
    if (--g_batchDepth > 0 || !g_batchSaveDue) return true;
    g_batchSaveDue = false;
    return SaveLocked(lock);
}

bool Preferences::inBatch() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_batchDepth > 0;
}

}  // namespace engine
