#pragma once
// Downloads one URL into one file, resuming a partial file with a range
// request, and reports progress, speed, completion and failure to a listener.
// A scene component: the download runs as a routine of its object, so it
// stops with the object.
//
// A download counts as complete only when the file's length equals the
// length the server gives (HEAD, "Content-Length"):
//   - a file already that long finishes without a GET;
//   - a file longer than that is deleted and the download starts over;
//   - the GET carries "Range: bytes=<file length>-"; a 206 answer is
//     appended, a 200 answer rewrites the file (progress then counts from 0),
//     any other status fails and leaves the file as it was;
//   - one request receives at most `loadedBytes` before it is replaced by a
//     fresh range request.
// A second Download while one runs is ignored.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class FileDownloadResume;

class IFileDownloadResumeDelegate {
public:
    virtual ~IFileDownloadResumeDelegate() = default;
    virtual void OnFileDownloadResumeProgress(FileDownloadResume* download) = 0;
    virtual void OnFileDownloadResumeDidFinish(FileDownloadResume* download) = 0;
    virtual void OnFileDownloadResumeDidFail(FileDownloadResume* download, const std::string& error) = 0;
};

class FileDownloadResume : public engine::Component {
    ENGINE_COMPONENT(FileDownloadResume)
public:
    static constexpr const char* kErrorNoResource = "获取不到资源文件";
    // Restarts over a file that keeps coming out too long before giving up.
    static constexpr int kMaxOverlongRestarts = 3;

    // The listener; it clears itself here when it goes first.
    IFileDownloadResumeDelegate* iDelegate = nullptr;
    float downloadSpeed = 0;     // bytes per second of the current request
    int downloadPercent = 0;     // 0..100
    uint64_t downloadByte = 0;   // bytes received by the current request
    uint64_t lengthByte = 0;     // total length of the resource
    int64_t tickDownloadStart = 0;
    double loadedBytes = 1e9;    // bytes one request may receive
    // Seconds one GET may take in all and to connect.
    long getTimeoutSeconds = 3600, connectTimeoutSeconds = 15;

    void Download(const std::string& url, const std::string& filePath);
    bool isDownloading() const { return running_; }
    // Requests sent by the running or last download (diagnostics, tests).
    int headCount = 0, getCount = 0;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine BreakpointResume(std::string url, std::string filePath);
    void ReportProgress();
    void Fail(const std::string& error);
    bool running_ = false;
    int generation_ = 0;
};
