#pragma once
// Whole-file zip and unzip on the calling thread. Nothing in the app calls
// them; unzipping applies the same entry checks as ZipLib.
#include <string>
#include <vector>

class ZipTool {
public:
    // One entry per file, named by its file name alone, at compression level
    // 0..9 (clamped). False, with a log line, when the archive cannot be made.
    static bool ZipFile(const std::vector<std::string>& fileNames, const std::string& outputFilePath,
                        int compressLevel);
    // A missing archive is only logged. False when the archive was refused
    // or could not be unpacked.
    static bool UnZipFile(const std::string& zipPath, const std::string& outPath);
};
