#pragma once
// The older downloader, kept for its fragment bookkeeping: Download only
// remembers the file and resets the stored counters ("DownloadProgress",
// "DownloadLength"); it sends no request. ProcessFragments appends received
// fragments to the file and reports progress. Nothing in the app calls it.
#include <cstdint>
#include <string>
#include <vector>

class FileDownload;

class IFileDownloadDelegate {
public:
    virtual ~IFileDownloadDelegate() = default;
    virtual void OnFileDownloadProgress(FileDownload* download) = 0;
};

class FileDownload {
public:
    static constexpr const char* KEY_PROGRESS = "DownloadProgress";
    static constexpr const char* KEY_LENGTH = "DownloadLength";

    IFileDownloadDelegate* iDelegate = nullptr;
    std::string saveFilePath;
    float downloadSpeed = 0;
    int downloadPercent = 0;
    int32_t downloadByte = 0, lengthByte = 0;
    int64_t tickDownloadStart = 0;
    std::string status;
    float progress = 0;

    void Download(const std::string& url, const std::string& filePath);
    void Init();
    // False when the file could not be written (nothing is counted then).
    bool ProcessFragments(const std::vector<std::string>& fragments);
};
