#pragma once
// The one way the framework reads packaged or downloaded files: a path is tried
// as a packaged resource (path without extension, text resources only), then
// as a packaged asset, then as a plain file. Also the path functions and the
// file chores of the desktop tools. Reads answer nothing (or false) when there
// is nothing to read; nothing here throws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileUtil {
public:
    using Bytes = std::vector<unsigned char>;

    // Reading.
    static std::optional<Bytes> ReadDataAuto(const std::string& filePath);
    static std::optional<std::string> ReadStringAuto(const std::string& filePath);
    static std::optional<std::string> ReadStringAsset(const std::string& file);
    static std::optional<std::string> ReadString2(const std::string& file);
    static std::optional<Bytes> ReadDataFromResources(const std::string& file);
    static std::optional<std::string> ReadStringFromResources(const std::string& file);
    static bool FileIsExistResource(const std::string& file);
    static bool FileIsExistAsset(const std::string& file);
    static std::optional<Bytes> ReadDataAsset(const std::string& file);
    // A plain file, a packaged resource or a packaged asset.
    static bool FileIsExist(const std::string& file);
    // Nothing when the file is missing or empty.
    static std::optional<Bytes> ReadDataFromFile(const std::string& filePath);
    static std::optional<std::string> ReadStringFromFile(const std::string& filePath);
    static std::optional<std::string> ReadStringFromRawFile(const std::string& filePath);
    static std::optional<std::string> GetFileString(const std::string& filePath);
    // Image decoding into raw RGB bytes is done by the Java layer only.
    static std::optional<Bytes> ReadRGBDataFromByte(const Bytes& data);
    static std::optional<Bytes> ReadRGBDataAsset(const std::string& file);

    // UTF-8 text of bytes; invalid sequences become U+FFFD.
    static std::string DecodeUtf8(std::string_view bytes);
    static std::string DecodeUtf8(const Bytes& bytes);

    // Writing and file chores. Those that can fail answer whether they did
    // their work and log an error when they did not.
    static bool WriteStringToFile(const std::string& filePath, const std::string& text);
    static bool SaveString(const std::string& path, const std::string& text);
    static bool SaveString2File(const std::string& text, const std::string& path);
    static bool ReplaceFile(const std::string& filepath, const std::string& strOld, const std::string& strNew);
    static bool CreateFile(const std::string& filepath);
    static bool CreateDir(const std::string& dir);
    static bool CreateDirByFilePath(const std::string& filepath);
    static bool DirIsExist(const std::string& dir);
    static bool Rename(const std::string& path, const std::string& pathNew);
    static bool DeleteFile(const std::string& file);
    static bool CopyOneFile(const std::string& src, const std::string& dst, bool rewrite);
    static void DeleteDir(const std::string& dir);
    static void DeleteDirContent(const std::string& dir);
    static void DeleteDir2(const std::string& dir);
    static void DeleteMetaFiles(const std::string& dir);
    static void CopyDir(const std::string& src, const std::string& dst);
    static void CopyDir2(const std::string& src, const std::string& dst);
    // Appends every file under dir, recursively, whose extension is exactly
    // `ext` (no dot, case counts), in the file system's listing order.
    static void GetFileList(const std::string& dir, const std::string& ext, std::vector<std::string>& list);
    // Blocks until the file exists (desktop tools only).
    static void WaitForFile(const std::string& file);

    // Path functions on "/" separated paths. Only a dot in the last segment
    // starts an extension.
    static std::string GetFileName(const std::string& path);
    static std::string GetFileExt(const std::string& path);
    static std::string GetFileDir(const std::string& path);
    static std::string GetLastDir(const std::string& path);
    static std::string GetFileBeforeExt(const std::string& path);
    static std::string GetFileBeforeExtWithOutDot(const std::string& path);
    static bool isCloudRes();

    // Whether a relative path that came from downloaded data may be used: not
    // blank, not absolute, no "..", no backslash, no drive letter, no NUL.
    static bool IsSafeRelativePath(std::string_view path);
};
