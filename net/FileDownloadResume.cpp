/*
 * Brings a file up to the length the server states, in as many range requests as it takes.
 * Download starts the routine BreakpointResume, which asks for the length once and then loops:
 * each pass measures the file on disk and finishes, deletes it or requests the rest. The file
 * itself is the only record of how far the download got, so a later Download picks up a partial
 * file. The listener hears progress during a GET, and one finish or failure if the routine runs to
 * its end.
 */
#include "net/FileDownloadResume.h"

#include <charconv>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "net/HttpLog.h"

using engine::Log;
using engine::WebRequest;

ENGINE_REGISTER_COMPONENT(FileDownloadResume);

namespace {

// A missing or unreadable file counts as length 0, so its download begins at the first byte.
uint64_t FileLength(const std::string& path) {
    std::error_code ec;
    auto n = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<uint64_t>(n);
}

// The header's value as a whole unsigned number; false for anything else.
bool ParseLength(const std::string& text, uint64_t& out) {
    if (text.empty()) return false;
    // The end pointer must reach the end of the text, or "12x" would pass as 12; a sign or a value
    // too large for 64 bits is refused as well.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

void FileDownloadResume::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    v("downloadSpeed", downloadSpeed);
    v("downloadPercent", downloadPercent);
    v("loadedBytes", loadedBytes);
}

void FileDownloadResume::Download(const std::string& url, const std::string& filePath) {
    if (running_) {
        Log::Debug("FileDownloadResume Download ignored: a download of " + filePath + " is running");
        return;
    }
    headCount = getCount = 0;
    running_ = true;
    // The number must move on before the routine starts, because its guard takes a copy to
    // recognise its own download.
    ++generation_;
    // A routine that cannot start has no guard to clear the flag, so it is cleared here; the
    // listener is not told.
    if (!StartRoutine(BreakpointResume(url, filePath))) running_ = false;
}

void FileDownloadResume::ReportProgress() {
    if (iDelegate) iDelegate->OnFileDownloadResumeProgress(this);
}

void FileDownloadResume::Fail(const std::string& error) {
    // Cleared before the report, so the listener may call Download again from inside it.
    running_ = false;
    if (iDelegate) iDelegate->OnFileDownloadResumeDidFail(this, error);
}

// Both strings are taken by value: the routine outlives the call to Download, and references could
// dangle after its first wait.
engine::Routine FileDownloadResume::BreakpointResume(std::string url, std::string filePath) {
    // The flag falls back when the routine ends any way, also when it is
    // stopped with its object.
    // A listener may start the next download from inside a report; only the
    // download of this generation is cleared.
    struct Running {
        FileDownloadResume* self;
        int generation;
        ~Running() {
            // If download 4 reports its end and the listener starts download 5 there, the guard of
            // 4 finds 5 and leaves the flag set for the new one.
            if (self->generation_ == generation) self->running_ = false;
        }
    } guard{this, generation_};
    const std::string safeUrl = HttpLog::RedactUrl(url);

    auto head = WebRequest::Head(url);
    ++headCount;
    head->Send();
    while (!head->isDone()) co_await engine::NextFrame();
    uint64_t total = 0;
    // A length of 0 counts as unknown too, which keeps the percentage below from dividing by zero.
    bool lengthKnown = !head->isNetworkError() && !head->isHttpError() &&
                       ParseLength(head->GetResponseHeader("Content-Length"), total) && total > 0;
    if (!lengthKnown) {
        Log::Error("FileDownloadResume HEAD of " + safeUrl + " gave no length (status " +
                   std::to_string(head->responseCode()) + (head->error().empty() ? "" : ", " + head->error()) + ")");
        Fail(kErrorNoResource);
        co_return;
    }
    head.reset();
    // The clock starts after the length is known and runs on across all the GETs of this download.
    tickDownloadStart = Common::GetCurrentTimeMs();
    lengthByte = total;
    Log::Debug("获取大小" + std::to_string(total));

    // Counted outside the loop, so it adds up over the passes: three overlong files are deleted
    // and fetched again, the fourth is deleted and ends the download.
    int overlongRestarts = 0;
    for (;;) {
        // Measured anew in each pass, since the request before may have appended to the file or
        // rewritten it.
        uint64_t have = FileLength(filePath);
        if (have > total) {
            // Not the resource the server has now: start over.
            std::error_code ec;
            std::filesystem::remove(filePath, ec);
            if (++overlongRestarts > kMaxOverlongRestarts) {
                Log::Error("FileDownloadResume " + filePath + " keeps coming out longer than " + std::to_string(total));
                Fail("the download is longer than the server says");
                co_return;
            }
            Log::Warning("FileDownloadResume " + filePath + " holds " + std::to_string(have) + " bytes of " +
                         std::to_string(total) + ": deleted, the download starts over");
            continue;
        }
        if (have == total) {
            downloadByte = 0;
            downloadPercent = 100;
            // The flag is still set during progress reports, so a Download called from one is
            // ignored; from the finish report below it is accepted.
            ReportProgress();
            Log::Debug("下载成功" + filePath);
            running_ = false;
            if (iDelegate) iDelegate->OnFileDownloadResumeDidFinish(this);
            co_return;
        }

        auto get = WebRequest::Get(url);
        ++getCount;
        // With 600 bytes on disk this asks for "bytes=600-"; with none, "bytes=0-" asks for the
        // whole resource.
        get->SetRequestHeader("Range", "bytes=" + std::to_string(have) + "-");
        get->SetResumeFile(filePath);
        get->SetTimeouts(getTimeoutSeconds, connectTimeoutSeconds);
        get->Send();
        bool replaced = false;
        while (!get->isDone()) {
            // Once the file is rewritten from its start, the bytes it held before no longer count.
            uint64_t base = get->fileRewritten() ? 0 : have;
            downloadByte = get->downloadedBytes();
            lengthByte = total;
            float elapsed = float(Common::GetCurrentTimeMs() - tickDownloadStart) / 1000.0f;
            // Worked out in double, as whole-number division would give 0 until the end: 600 on
            // disk and 150 received of 1000 make 75.
            double percent = double(base + downloadByte) / double(total) * 100.0;
            downloadPercent = percent >= 100 ? 100 : int(percent);
            downloadSpeed = elapsed > 0 ? float(downloadByte) / elapsed : 0;
            ReportProgress();
            // Checked once per frame, after the report, so the listener has seen these bytes
            // before the request is replaced.
            if (double(downloadByte) >= loadedBytes) {
                // A fresh range request takes over from the file's new length.
                get->Abort();
                Log::Debug("FileDownloadResume " + std::to_string(downloadByte) + " bytes in one request: resumed anew");
                replaced = true;
                break;
            }
            co_await engine::NextFrame();
        }
        // An aborted request is not judged by its status or error; the next pass goes on from the
        // file.
        if (replaced) continue;
        long code = get->responseCode();
        if (get->isNetworkError()) {
            Log::Error("下载失败 " + safeUrl + ": " + get->error());
            Fail(get->error());
            co_return;
        }
        if (code != 200 && code != 206) {
            Log::Error("下载失败 " + safeUrl + ": status " + std::to_string(code));
            Fail("HTTP " + std::to_string(code));
            co_return;
        }
        // The file is measured rather than the received bytes counted, so completion rests on what
        // reached the disk.
        uint64_t now = FileLength(filePath);
        if (now < total) {
            // The answer ended early: the partial file stays for a retry.
            Log::Error("FileDownloadResume " + filePath + " holds " + std::to_string(now) + " of " +
                       std::to_string(total) + " bytes after the answer");
            Fail("incomplete download");
            co_return;
        }
        // Equal: the next pass finishes; longer: it starts over.
    }
}
