/*
 * Packs files into a new archive with libzip, and unpacks through ZipExtract::Run, all before
 * returning. ZipFile first collects the entries in an open archive and writes them out on closing.
 */
#include "net/ZipTool.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "net/ZipLib.h"

using engine::Log;

bool ZipTool::ZipFile(const std::vector<std::string>& fileNames, const std::string& outputFilePath,
                      int compressLevel) {
    int err = 0;
    // Truncating means that entries of an existing archive at this path are not carried over.
    zip_t* z = zip_open(outputFilePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        Log::Error("异常为：cannot create " + outputFilePath + " (libzip error " + std::to_string(err) + ")");
        return false;
    }
    int level = std::clamp(compressLevel, 0, 9);
    for (const auto& file : fileNames) {
        std::string name = std::filesystem::path(file).filename().string();
        zip_source_t* src = zip_source_file(z, file.c_str(), 0, -1);
        // Names lose their folders, so "a/x.txt" and "b/x.txt" both become "x.txt" and the later
        // one replaces the earlier.
        zip_int64_t idx = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it
            // still has to be freed here.
            if (src) zip_source_free(src);
            Log::Error("异常为：cannot add " + file + ": " + zip_strerror(z));
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, zip_uint64_t(idx), level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, zip_uint32_t(level));
        zip_file_set_mtime(z, zip_uint64_t(idx), std::time(nullptr), 0);
    }
    // The source files are read and compressed during this call, so they must still exist now. A
    // failed close leaves the archive open, hence the discard.
    if (zip_close(z) != 0) {
        Log::Error(std::string("异常为：") + zip_strerror(z));
        zip_discard(z);
        return false;
    }
    Log::Debug("压缩完成！");
    return true;
}

bool ZipTool::UnZipFile(const std::string& zipPath, const std::string& outPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(zipPath, ec)) {
        Log::Error("没有此文件路径：" + zipPath);
        return false;
    }
    // Empty rules mean no required prefix and no size limit.
    ZipExtract r = ZipExtract::Run(zipPath, outPath, {});
    if (r.code != ZipExtract::OK) {
        Log::Error("ZipTool UnZipFile " + zipPath + ": " + r.text);
        return false;
    }
    Log::Debug("解压完成！");
    return true;
}
