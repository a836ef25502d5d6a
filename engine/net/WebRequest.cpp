/*
 * Carries HTTP and file transfers on one shared libcurl multi handle, without blocking the caller
 * for the whole transfer. Send sets up an easy handle and adds it to the pump; isDone and PollAll
 * then drive every live transfer, not just one. While the pump runs, libcurl calls OnHeader and
 * OnBody, and a completed transfer ends in Finish. Headers, file paths and timeouts are read by
 * Send, so they must be set before it. Completion, abort, failed start and destruction all free
 * their resources through Release.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// substr stops at the end of a shorter URL, so no length check is needed, and the scheme matches
// in either case.
bool IsFileUrl(const std::string& url) { return Lower(url.substr(0, 7)) == "file://"; }

}  // namespace

// The one multi handle of the process and the requests it carries.
class WebRequestPump {
public:
    static WebRequestPump& Get() {
        static WebRequestPump pump;
        return pump;
    }
    bool Add(WebRequest* r) {
        if (!multi_) return false;
        if (curl_multi_add_handle(multi_, static_cast<CURL*>(r->easy_)) != CURLM_OK) return false;
        // Keyed by the easy handle because that is what libcurl's completion messages carry.
        live_[r->easy_] = r;
        return true;
    }
    // Does nothing for a request that is not live. A live one has to leave the multi handle before
    // Release cleans up its easy handle.
    void Remove(WebRequest* r) {
        if (live_.erase(r->easy_) && multi_) curl_multi_remove_handle(multi_, static_cast<CURL*>(r->easy_));
    }
    // Once per frame; outside frames (frame count unchanged) only when forced.
    void Poll(bool force) {
        long long frame = Engine::Get().frameCount();
        // Many requests may ask isDone() in one frame; only the first call does the transfer work.
        // polledOnce_ lets the very first poll through whatever the frame count is.
        if (!force && frame == lastFrame_ && polledOnce_) return;
        lastFrame_ = frame;
        polledOnce_ = true;
        if (!multi_ || live_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = live_.find(msg->easy_handle);
            if (it == live_.end()) continue;
            WebRequest* r = it->second;
            Remove(r);
            r->Finish(msg->data.result);
        }
    }
    int count() const { return int(live_.size()); }

private:
    WebRequestPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~WebRequestPump() {
        if (multi_) curl_multi_cleanup(multi_);
    }
    CURLM* multi_ = nullptr;
    std::unordered_map<void*, WebRequest*> live_;
    long long lastFrame_ = -1;
    bool polledOnce_ = false;
};

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::make_unique<WebRequest>(Method::Get, url);
}
std::unique_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return std::make_unique<WebRequest>(Method::Head, url);
}
std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body) {
    return std::make_unique<WebRequest>(Method::Post, url, std::move(body));
}

WebRequest::WebRequest(Method method, std::string url, std::string body)
    : method_(method), url_(std::move(url)), body_(std::move(body)) {}

WebRequest::~WebRequest() {
    // Only a request that was sent and has not ended can be in the pump.
    if (sent_ && !done_) WebRequestPump::Get().Remove(this);
    Release();
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) { requestHeaders_[name] = value; }
void WebRequest::SetDownloadFile(const std::string& path) { filePath_ = path; }
// Only chooses how the answer is treated. Send adds no Range header, so a caller that wants just
// the rest of the file sets one with SetRequestHeader.
void WebRequest::SetResumeFile(const std::string& path) {
    filePath_ = path;
    resume_ = true;
}

// Runs once the status is known (first body bytes, or the end of a transfer
// without a body).
void WebRequest::CheckResumeStatus() {
    // OnBody calls this for every chunk, so the flag matters: a second pass on a 200 would empty
    // the file again and lose the chunks already written.
    if (!resume_ || resumeChecked_ || !easy_) return;
    resumeChecked_ = true;
    long code = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &code);
    // A file URL has no HTTP status. It counts as a full answer, so the local file is rewritten
    // rather than extended.
    if (IsFileUrl(url_)) code = 200;
    // Partial content: with 600 bytes on disk and a range from 600, the new bytes simply follow
    // the old ones.
    if (code == 206) return;
    if (code == 200 && file_) {
        // The whole resource comes again: the file starts over.
        std::fclose(file_);
        file_ = std::fopen(filePath_.c_str(), "wb");
        rewritten_ = true;
        if (!file_) discardBody_ = true;
        return;
    }
    // For another status, such as 404 or 416, the body is dropped and the bytes already on disk
    // stay as they are.
    discardBody_ = true;
}
// To libcurl a total of 0 means no time limit.
void WebRequest::SetTimeouts(long totalSeconds, long connectSeconds) {
    totalTimeout_ = totalSeconds;
    connectTimeout_ = connectSeconds;
}

bool WebRequest::Send() {
    if (sent_) {
        Log::Error("WebRequest Send: already sent");
        return false;
    }
    // Set before anything can fail, so a request is good for one attempt and a failed one needs a
    // new object.
    sent_ = true;
    auto fail = [this](const std::string& why) {
        error_ = why;
        done_ = true;
        Release();
        return false;
    };
    CURL* c = curl_easy_init();
    if (!c) return fail("no transfer handle");
    easy_ = c;
    if (!filePath_.empty()) {
        // Append mode creates a missing file and keeps existing bytes, which a 206 answer builds
        // on.
        file_ = std::fopen(filePath_.c_str(), "ab");
        if (!file_) return fail("cannot open " + filePath_);
    }
    curl_easy_setopt(c, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects are not followed: the caller gets the 3xx status and can read its Location header.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectTimeout_);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, totalTimeout_);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    // libcurl keeps this pointer, so the object must stay at its address while the transfer is
    // live.
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    if (method_ == Method::Head) curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (method_ == Method::Post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. libcurl does not copy the data set
        // below, so body_ must stay unchanged until the transfer ends.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body_.data());
    }
    curl_slist* list = nullptr;
    for (auto& [name, value] : requestHeaders_) list = curl_slist_append(list, (name + ": " + value).c_str());
    // A POST body is sent at once, never after a "100 continue" wait.
    if (method_ == Method::Post) list = curl_slist_append(list, "Expect:");
    // libcurl uses the list throughout the transfer, so it is kept here and freed in Release.
    headerList_ = list;
    if (list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
    if (!WebRequestPump::Get().Add(this)) return fail("cannot start the transfer");
    return true;
}

bool WebRequest::isDone() {
    if (!done_ && sent_) WebRequestPump::Get().Poll(false);
    // A request that was never sent counts as done, so a loop waiting on it does not hang.
    return done_ || !sent_;
}

void WebRequest::Abort() {
    // After completion this changes nothing, so the result and any error text are kept.
    if (!sent_ || done_) return;
    WebRequestPump::Get().Remove(this);
    error_ = "aborted";
    done_ = true;
    Release();
}

// Names are stored in lower case, so the lookup ignores case. A missing header and an empty one
// both give an empty string.
std::string WebRequest::GetResponseHeader(const std::string& name) const {
    auto it = responseHeaders_.find(Lower(name));
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void WebRequest::PollAll() { WebRequestPump::Get().Poll(true); }
int WebRequest::inFlight() { return WebRequestPump::Get().count(); }

// Returning fewer bytes than were offered makes libcurl end the transfer with a write error. The
// status check comes first because it may reopen the file or turn the body away.
size_t WebRequest::OnBody(char* ptr, size_t size, size_t n, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    size_t bytes = size * n;
    r->CheckResumeStatus();
    if (r->discardBody_) {
        if (r->resume_ && !r->file_ && r->rewritten_) return 0;  // the file could not be opened again
        return bytes;                                             // an error page never reaches the file
    }
    if (r->file_) {
        if (std::fwrite(ptr, 1, bytes, r->file_) != bytes) return 0;  // ends the transfer with an error
    } else {
        r->data_.append(ptr, bytes);
    }
    // Counts stored bytes only; discarded bodies returned above.
    r->received_ += bytes;
    return bytes;
}

size_t WebRequest::OnHeader(char* ptr, size_t size, size_t n, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    std::string line(ptr, size * n);
    // A new status line (a second answer) starts a fresh header set.
    if (line.rfind("HTTP/", 0) == 0) r->responseHeaders_.clear();
    auto colon = line.find(':');
    // "Content-Type: text/html" is stored as "content-type" with the value "text/html". Status and
    // blank lines normally have no colon and are skipped; a repeated name keeps its last value.
    if (colon != std::string::npos) {
        std::string name = Lower(line.substr(0, colon));
        std::string value = line.substr(colon + 1);
        auto b = value.find_first_not_of(" \t");
        auto e = value.find_last_not_of(" \t\r\n");
        r->responseHeaders_[name] = b == std::string::npos ? std::string() : value.substr(b, e - b + 1);
    }
    return size * n;
}

void WebRequest::Finish(int curlCode) {
    // An answer without a body never reaches OnBody, so a resumed file gets its status check here,
    // while the easy handle still exists.
    if (curlCode == CURLE_OK) CheckResumeStatus();
    CURL* c = static_cast<CURL*>(easy_);
    long code = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
    if (curlCode == CURLE_OK) {
        code_ = IsFileUrl(url_) ? 200 : code;
    } else {
        // No complete answer: the status stays what the server said, if anything.
        code_ = IsFileUrl(url_) ? 0 : code;
        error_ = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    done_ = true;
    Release();
}

// Each pointer is cleared once freed, so the destructor can call this again after Finish or Abort.
// The easy handle goes before the header list it refers to.
void WebRequest::Release() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (easy_) {
        curl_easy_cleanup(static_cast<CURL*>(easy_));
        easy_ = nullptr;
    }
    if (headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(headerList_));
        headerList_ = nullptr;
    }
}

}  // namespace engine
