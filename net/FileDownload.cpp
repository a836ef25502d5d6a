/*
 * Appends received fragments to a file and keeps the running byte count in the preferences, from
 * which progress and speed are worked out. Download must come first: it sets the file path, and
 * through Init it clears both stored counters and starts the clock that ProcessFragments measures
 * against.
 */
#include "net/FileDownload.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"

using engine::Log;
using engine::Preferences;

void FileDownload::Download(const std::string& url, const std::string& filePath) {
    saveFilePath = filePath;
    Init();
}

void FileDownload::Init() {
    {
        engine::PreferencesBatch batch;
        Preferences::DeleteKey(KEY_PROGRESS);
        Preferences::DeleteKey(KEY_LENGTH);
        Preferences::Save();
    }
    downloadSpeed = 0;
    tickDownloadStart = Common::GetCurrentTimeMs();
}

bool FileDownload::ProcessFragments(const std::vector<std::string>& fragments) {
    std::ofstream out(saveFilePath, std::ios::binary | std::ios::app);
    int64_t added = 0;
    for (const auto& f : fragments) {
        out.write(f.data(), std::streamsize(f.size()));
        added += int64_t(f.size());
    }
    // Closing flushes the buffer, so the test below also catches a write that fails only at this
    // point.
    out.close();
    if (!out) {
        Log::Error("FileDownload cannot append to " + saveFilePath);
        return false;
    }
    // The stored count carries over between calls: 300 stored and 200 added give 500, which is a
    // progress of 0.25 for a length of 2000.
    int done = Preferences::GetInt(KEY_PROGRESS, 0) + int(added);
    Preferences::SetInt(KEY_PROGRESS, done);
    Preferences::Save();
    int length = Preferences::GetInt(KEY_LENGTH, 0);
    // No known length yet: no ratio to report.
    progress = length > 0 ? float(done) / float(length) : 0;
    // Bytes, percent and speed are refreshed only for a listener, while progress is set either
    // way.
    if (iDelegate) {
        downloadByte = done;
        lengthByte = length;
        downloadPercent = int(progress * 100);
        float elapsed = float(Common::GetCurrentTimeMs() - tickDownloadStart) / 1000.0f;
        downloadSpeed = elapsed > 0 ? float(done) / elapsed : 0;
        iDelegate->OnFileDownloadProgress(this);
    }
    return true;
}
