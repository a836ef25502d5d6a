/*
 * Finds and reads files that may be packaged resources, packaged assets or plain files, and adds
 * writing, directory and path helpers on top of std::filesystem. ReadDataAuto picks the source;
 * asset calls go to Java on Android and to engine::Resources elsewhere, except that an existing
 * plain file wins while isCloudRes() holds. Text reads are byte reads passed through ToText, so
 * they share the same lookup and the UTF-8 repair. The class keeps no state of its own. File
 * system calls take a std::error_code, so a failure ends as false, an empty optional or a log
 * line.
 */
#include "foundation/FileUtil.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/resources/Resources.h"
#include "foundation/Common.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

const char* const kJavaFileUtil = "com.vantor.common.FileUtil";

// True only for a regular file, links followed; a directory, an empty path and a failed query all
// give false.
bool PlainFileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

FileUtil::Bytes ToBytes(const std::string& s) { return FileUtil::Bytes(s.begin(), s.end()); }

// An absent read stays absent instead of turning into an empty string.
std::optional<std::string> ToText(const std::optional<FileUtil::Bytes>& data) {
    if (!data) return std::nullopt;
    return FileUtil::DecodeUtf8(*data);
}

// Index of the dot that starts the extension of the last segment, or npos.
size_t ExtDot(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return dot;
    size_t slash = path.rfind('/');
    // In "a.b/c" the last dot (1) lies before the last slash (3), so it belongs to a directory and
    // there is no extension.
    if (slash != std::string::npos && slash > dot) return std::string::npos;
    return dot;
}

// Replaces the whole content of the file. Parent directories are not created here, so a missing
// one shows up as a failed open.
bool WriteAll(const std::string& filePath, const std::string& text) {
    std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("FileUtil cannot write file=" + filePath);
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the stream is tested only afterwards; a test before it could
    // miss a write that fails on flush.
    out.close();
    if (!out) {
        Log::Error("FileUtil write failed file=" + filePath);
        return false;
    }
    return true;
}

// symlink_status looks at the link itself, so a link to a directory answers false. This keeps the
// recursive helpers from walking into linked trees or link loops.
bool IsRealDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
}

// Removing an entry needs write and search rights on the directory that holds it, so only
// directories are changed. Failures are ignored here; the removal that follows reports what it
// could not delete.
void MakeWritable(const fs::path& dir) {
    std::error_code ec;
    // The top directory comes first, since the iterator below must be able to open it.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code ec2;
        // The iterator enters a subdirectory on the next increment, so its rights have to be added
        // before that. fs::permissions follows links, hence the IsRealDir test: a link's target is
        // left alone.
        if (IsRealDir(it->path())) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec2);
    }
}

// Merges src into dst: files of the same name are overwritten, other files in dst stay.
// Subdirectories are copied by recursion, also empty ones. One failed file is logged and the rest
// still go on.
void CopyDirInternal(const fs::path& src, const fs::path& dst) {
    std::error_code ec;
    fs::create_directories(dst, ec);
    for (auto it = fs::directory_iterator(src, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        const fs::path& p = it->path();
        if (IsRealDir(p)) {
            CopyDirInternal(p, dst / p.filename());
        } else if (fs::is_regular_file(p, ec2)) {
            fs::copy_file(p, dst / p.filename(), fs::copy_options::overwrite_existing, ec2);
            if (ec2) Log::Error("FileUtil CopyDir cannot copy " + p.string() + ": " + ec2.message());
        }
    }
}

}  // namespace

// ---- Reading -------------------------------------------------------------

std::optional<FileUtil::Bytes> FileUtil::ReadDataAuto(const std::string& filePath) {
    Log::Debug("FileUtil ReadDataAuto file=" + filePath);
    if (filePath.empty()) return std::nullopt;
    // The first source that has the path decides. Once FileIsExistAsset says yes, a failed asset
    // read gives nothing and the plain file step is not tried.
    if (auto text = engine::Resources::LoadText(filePath)) return ToBytes(*text);
    if (FileIsExistAsset(filePath)) return ReadDataAsset(filePath);
    if (FileIsExist(filePath)) return ReadDataFromFile(filePath);
    return std::nullopt;
}

std::optional<std::string> FileUtil::ReadStringAuto(const std::string& filePath) {
    Log::Debug("FileUtil ReadStringAuto file=" + filePath);
    return ToText(ReadDataAuto(filePath));
}

// Takes the same route as ReadStringAuto, so a text resource of that path is found before the
// asset.
std::optional<std::string> FileUtil::ReadStringAsset(const std::string& file) {
    Log::Debug("FileUtil ReadStringAsset file=" + file);
    return ToText(ReadDataAuto(file));
}

std::optional<std::string> FileUtil::ReadString2(const std::string& file) { return ReadStringAsset(file); }

std::optional<FileUtil::Bytes> FileUtil::ReadDataFromResources(const std::string& file) {
    if (file.empty()) return std::nullopt;
    auto text = engine::Resources::LoadText(file);
    if (!text) return std::nullopt;
    return ToBytes(*text);
}

std::optional<std::string> FileUtil::ReadStringFromResources(const std::string& file) {
    return ToText(ReadDataFromResources(file));
}

bool FileUtil::FileIsExistResource(const std::string& file) {
    if (file.empty()) return false;
    return engine::Resources::ResourceExists(file);
}

// On Android the packaged assets are the Java layer's (com.vantor.common.FileUtil);
// a failing Java call is logged and reads as a missing asset.
bool FileUtil::FileIsExistAsset(const std::string& file) {
    if (Common::BlankString(file) || Platform2::isMiniProgram) return false;
    // Must agree with the same condition in ReadDataAsset, so that the file reported here is the
    // one read there.
    if (PlainFileExists(file) && isCloudRes()) return true;  // the switch reads the configuration: asked only when it matters
    if (Platform2::isAndroid) {
        try {
            return engine::JavaClass::StaticBool(kJavaFileUtil, "FileIsExistAsset", {engine::JavaArg::Text(file)});
        } catch (const engine::JavaError& e) {
            Log::Error("FileUtil FileIsExistAsset file=" + file + " failed: " + e.what());
            return false;
        }
    }
    return engine::Resources::AssetExists(file);
}

std::optional<FileUtil::Bytes> FileUtil::ReadDataAsset(const std::string& file) {
    if (file.empty()) return std::nullopt;
    // Downloaded files take precedence over packaged ones in this mode. ReadDataFromFile treats an
    // empty file as nothing, and there is no fallback to the package then.
    if (PlainFileExists(file) && isCloudRes()) return ReadDataFromFile(file);
    if (Platform2::isAndroid) {
        try {
            auto bytes = engine::JavaClass::StaticBytes(kJavaFileUtil, "ReadDataAsset", {engine::JavaArg::Text(file)});
            if (!bytes) return std::nullopt;
            return std::move(*bytes);
        } catch (const engine::JavaError& e) {
            Log::Error("FileUtil ReadDataAsset file=" + file + " failed: " + e.what());
            return std::nullopt;
        }
    }
    bool ok = false;
    std::string data = engine::Resources::ReadFile(engine::Resources::AssetFile(file), &ok);
    if (!ok) return std::nullopt;
    return ToBytes(data);
}

// The cheap disk test runs first; the Java call that the asset test may need on Android comes
// last.
bool FileUtil::FileIsExist(const std::string& file) {
    if (file.empty()) return false;
    return PlainFileExists(file) || FileIsExistResource(file) || FileIsExistAsset(file);
}

std::optional<FileUtil::Bytes> FileUtil::ReadDataFromFile(const std::string& filePath) {
    if (!PlainFileExists(filePath)) return std::nullopt;
    bool ok = false;
    std::string data = engine::Resources::ReadFile(filePath, &ok);
    if (!ok) {
        Log::Error("FileUtil cannot read file=" + filePath);
        return std::nullopt;
    }
    // An empty file reads as absent, so a file just made by CreateFile gives nothing until it has
    // content.
    if (data.empty()) return std::nullopt;
    return ToBytes(data);
}

std::optional<std::string> FileUtil::ReadStringFromFile(const std::string& filePath) {
    return ToText(ReadDataFromFile(filePath));
}

std::optional<std::string> FileUtil::ReadStringFromRawFile(const std::string& filePath) {
    return ReadStringFromFile(filePath);
}

std::optional<std::string> FileUtil::GetFileString(const std::string& filePath) { return ReadStringFromFile(filePath); }

std::optional<FileUtil::Bytes> FileUtil::ReadRGBDataFromByte(const Bytes&) { return std::nullopt; }

// Gives the asset's bytes as ReadDataAsset returns them; no pixels are decoded.
std::optional<FileUtil::Bytes> FileUtil::ReadRGBDataAsset(const std::string& file) { return ReadDataAsset(file); }

std::string FileUtil::DecodeUtf8(const Bytes& bytes) {
    return DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Copies well-formed sequences unchanged and puts U+FFFD for each broken one, so the result is
// valid UTF-8 for any input. Each round of the loop consumes at least one byte. The output can be
// longer than the input, as one bad byte becomes three.
std::string FileUtil::DecodeUtf8(std::string_view in) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    const size_t n = in.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(in[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        size_t len = 0;
        // The second byte carries the special limits: after E0 and F0 a low value would be an
        // overlong form, after ED a surrogate, after F4 a code point above U+10FFFF. Later bytes
        // use the full 80 to BF range.
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // Stray continuation bytes (80 to BF), C0, C1 and F5 to FF cannot start a sequence; each
        // one is replaced by itself.
        if (len == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Take the longest valid prefix; a broken sequence is one replacement.
        size_t k = 1;
        bool ok = true;
        for (; k < len; ++k) {
            // Input that ends inside a sequence counts as broken; this test also keeps byte()
            // within the view.
            if (i + k >= n) {
                ok = false;
                break;
            }
            unsigned char b = byte(i + k);
            unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
            if (b < l || b > h) {
                ok = false;
                break;
            }
        }
        if (ok) {
            out.append(in.substr(i, len));
            i += len;
        } else {
            out += kReplacement;
            // Skips only the bytes that matched, so the offending byte is examined again as a new
            // start. E2 82 41 stops at k = 2 and gives U+FFFD followed by "A"; E0 80 stops at k =
            // 1 and gives two replacements.
            i += k;
        }
    }
    return out;
}

// ---- Writing and chores --------------------------------------------------

bool FileUtil::WriteStringToFile(const std::string& filePath, const std::string& text) {
    return WriteAll(filePath, text);
}

bool FileUtil::SaveString(const std::string& path, const std::string& text) { return WriteAll(path, text); }

bool FileUtil::SaveString2File(const std::string& text, const std::string& path) { return WriteAll(path, text); }

// Builds the new text in memory and then rewrites the file, even when nothing matched.
bool FileUtil::ReplaceFile(const std::string& filepath, const std::string& strOld, const std::string& strNew) {
    bool ok = false;
    std::string text = engine::Resources::ReadFile(filepath, &ok);
    if (!ok) {
        Log::Error("FileUtil ReplaceFile cannot read file=" + filepath);
        return false;
    }
    // An empty search text would match at every position without moving pos, so the loop would
    // never end.
    if (!strOld.empty()) {
        std::string out;
        size_t pos = 0;
        while (true) {
            size_t hit = text.find(strOld, pos);
            if (hit == std::string::npos) break;
            out.append(text, pos, hit - pos);
            out += strNew;
            // The search resumes behind the match in the old text, so inserted text is not
            // searched again: replacing "a" by "aa" ends. Matches do not overlap: "aaa" with "aa"
            // replaced by "b" gives "ba".
            pos = hit + strOld.size();
        }
        out.append(text, pos, std::string::npos);
        text = std::move(out);
    }
    return WriteAll(filepath, text);
}

// Existing content is left alone. A packaged resource or asset of that path also counts as
// existing, and then nothing is written to disk.
bool FileUtil::CreateFile(const std::string& filepath) {
    if (FileIsExist(filepath)) return true;
    // The result is not needed: if the directory could not be made, WriteAll fails and reports it.
    CreateDirByFilePath(filepath);
    Log::Debug("create file jsonfile=" + filepath);
    return WriteAll(filepath, "");
}

bool FileUtil::CreateDir(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    // The error code is tested, not the return value, because create_directories also returns
    // false when there was nothing to create.
    if (ec) {
        Log::Error("FileUtil CreateDir failed dir=" + dir + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtil::CreateDirByFilePath(const std::string& filepath) {
    fs::path parent = fs::path(filepath).parent_path();
    // A bare name such as "a.txt" has no parent and lives in the current directory, so there is
    // nothing to create.
    if (parent.empty()) return true;
    return CreateDir(parent.string());
}

bool FileUtil::DirIsExist(const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

// Works on regular files only. A missing source answers false without a log line, and an existing
// target file is replaced.
bool FileUtil::Rename(const std::string& path, const std::string& pathNew) {
    if (!PlainFileExists(path)) return false;
    std::error_code ec;
    fs::rename(path, pathNew, ec);
    if (ec) {
        Log::Error("FileUtil Rename failed " + path + " -> " + pathNew + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtil::DeleteFile(const std::string& file) {
    if (!PlainFileExists(file)) return false;
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) {
        Log::Error("FileUtil DeleteFile failed file=" + file + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtil::CopyOneFile(const std::string& src, const std::string& dst, bool rewrite) {
    if (!PlainFileExists(src)) return false;
    std::error_code ec;
    // With rewrite off, an existing target is kept and the answer is false, without a log line.
    if (!rewrite && fs::exists(dst, ec)) return false;
    fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Error("FileUtil CopyOneFile failed " + src + " -> " + dst + ": " + ec.message());
        return false;
    }
    return true;
}

void FileUtil::DeleteDir(const std::string& dir) {
    if (!DirIsExist(dir)) return;
    // Has to run before remove_all, which cannot empty a directory that lacks write permission.
    MakeWritable(dir);
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec) Log::Error("FileUtil DeleteDir failed dir=" + dir + ": " + ec.message());
}

void FileUtil::DeleteDirContent(const std::string& dir) {
    if (!DirIsExist(dir)) return;
    MakeWritable(dir);
    std::error_code ec;
    // The entries are collected first, so the directory does not change while it is being listed.
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    for (auto& p : entries) {
        std::error_code ec2;
        fs::remove_all(p, ec2);
        if (ec2) Log::Error("FileUtil DeleteDirContent failed " + p.string() + ": " + ec2.message());
    }
}

// Like DeleteDir but without the permission pass, so permissions stay as they are.
void FileUtil::DeleteDir2(const std::string& dir) {
    if (!DirIsExist(dir)) return;
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec) Log::Error("FileUtil DeleteDir2 failed dir=" + dir + ": " + ec.message());
}

void FileUtil::DeleteMetaFiles(const std::string& dir) {
    std::vector<std::string> files;
    GetFileList(dir, "meta", files);
    for (auto& f : files) DeleteFile(f);
}

void FileUtil::CopyDir(const std::string& src, const std::string& dst) {
    if (!DirIsExist(src)) return;
    std::error_code ec;
    // Both paths are made absolute and free of ".." and links as far as they exist, since the
    // comparison below is purely textual. The target need not exist yet.
    fs::path s = fs::weakly_canonical(src, ec);
    fs::path d = fs::weakly_canonical(dst, ec);
    auto rel = d.lexically_relative(s);
    // Source /a and target /a/b give "b", and equal paths give ".", both refused, as the copy
    // would feed on its own output. Target /c gives "../c" and passes.
    if (!rel.empty() && *rel.begin() != "..") {
        Log::Error("FileUtil CopyDir refuses to copy " + src + " into itself: " + dst);
        return;
    }
    CopyDirInternal(src, dst);
}

void FileUtil::CopyDir2(const std::string& src, const std::string& dst) {
    if (!DirIsExist(src)) return;
    std::error_code ec;
    fs::path s = fs::weakly_canonical(src, ec);
    fs::path d = fs::weakly_canonical(dst, ec);
    // Deleting the target must never delete the source.
    auto rel = s.lexically_relative(d);
    // The reverse of the CopyDir test: source /a/b with target /a gives "b" and is refused.
    if (!rel.empty() && *rel.begin() != "..") {
        Log::Error("FileUtil CopyDir2 refuses: " + dst + " holds the source " + src);
        return;
    }
    DeleteDir(dst);
    CopyDir(src, dst);
}

void FileUtil::GetFileList(const std::string& dir, const std::string& ext, std::vector<std::string>& list) {
    if (!DirIsExist(dir)) return;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        // Generic form uses "/" on each platform, which is the only separator GetFileExt knows.
        std::string p = it->path().generic_string();
        if (GetFileExt(p) == ext) list.push_back(p);
    }
}

// Needs a non-empty path, as an empty one never exists and the loop has no time limit. It returns
// once the file exists, which does not tell whether its writer has finished.
void FileUtil::WaitForFile(const std::string& file) {
    while (!PlainFileExists(file)) {
        Log::Debug("waitfor file filePath=" + file);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
}

// ---- Paths ---------------------------------------------------------------

std::string FileUtil::GetFileName(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string FileUtil::GetFileExt(const std::string& path) {
    size_t dot = ExtDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

// "a/b.txt" gives "a"; a path without a slash comes back unchanged, and "/x" gives "".
std::string FileUtil::GetFileDir(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

std::string FileUtil::GetLastDir(const std::string& path) { return GetFileDir(path); }

// Keeps the dot, so a new extension can be appended directly: "a/b.png" gives "a/b.".
std::string FileUtil::GetFileBeforeExt(const std::string& path) {
    size_t dot = ExtDot(path);
    return dot == std::string::npos ? path : path.substr(0, dot + 1);
}

std::string FileUtil::GetFileBeforeExtWithOutDot(const std::string& path) {
    size_t dot = ExtDot(path);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

bool FileUtil::isCloudRes() { return ResManager::isCloudRes(); }

bool FileUtil::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/') return false;
    // Matches two dots anywhere, so a plain name like "a..b.png" is turned down as well.
    if (path.find("..") != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t colon = path.find(':');
    // Only a colon in the first segment is refused: "c:/x" fails, "a/b:c" passes.
    if (colon != std::string_view::npos && path.substr(0, colon).find('/') == std::string_view::npos) return false;
    return true;
}
