#pragma once
// One HTTP transfer on libcurl, driven from the main thread: every request in
// flight moves forward once per engine frame, the first time anyone asks
// `isDone()` in that frame (routines wait on it). Nothing runs on other
// threads and nothing blocks.
//
// - GET, HEAD and POST (raw body), request headers;
// - `responseCode()`: the HTTP status, 0 when no server answered; a file://
//   address that could be read reports 200;
// - the answer lands in memory (`data()`) or is appended to a file;
//   `downloadedBytes()` counts it as it arrives; `Abort()` stops it;
// - redirects are not followed and no compressed encoding is asked for.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace engine {

class WebRequest {
public:
    enum class Method { Get, Head, Post };

    static std::unique_ptr<WebRequest> Get(const std::string& url);
    static std::unique_ptr<WebRequest> Head(const std::string& url);
    static std::unique_ptr<WebRequest> Post(const std::string& url, std::string body);

    WebRequest(Method method, std::string url, std::string body = {});
    ~WebRequest();  // aborts a transfer still in flight
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRequestHeader(const std::string& name, const std::string& value);
    // The answer is appended to this file (made when missing) instead of being
    // kept in memory.
    void SetDownloadFile(const std::string& path);
    // Resuming a download into a file that may hold its first part (the
    // caller sets a "Range" header): a 206 answer is appended, a 200 answer
    // rewrites the file from its start (`fileRewritten()`), and the body of
    // any other status never reaches the file.
    void SetResumeFile(const std::string& path);
    bool fileRewritten() const { return rewritten_; }
    // Seconds a whole transfer may take (default 30) and to connect (10).
    void SetTimeouts(long totalSeconds, long connectSeconds);

    // Starts the transfer; false (and done at once, with an error) when it
    // could not be started. Sending twice is refused.
    bool Send();
    // Polls the transfers once per frame; true once this one has ended.
    bool isDone();
    void Abort();

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    long responseCode() const { return code_; }
    // Header names are matched without regard to case; "" when absent.
    std::string GetResponseHeader(const std::string& name) const;
    const std::string& data() const { return data_; }
    uint64_t downloadedBytes() const { return received_; }
    // Empty when the transfer reached its end (whatever the status).
    const std::string& error() const { return error_; }
    bool isNetworkError() const { return !error_.empty(); }
    bool isHttpError() const { return error_.empty() && (code_ < 200 || code_ >= 300); }

    // Advances every transfer in flight now (tests without frames).
    static void PollAll();
    static int inFlight();

private:
    friend class WebRequestPump;
    static size_t OnBody(char* ptr, size_t size, size_t n, void* self);
    static size_t OnHeader(char* ptr, size_t size, size_t n, void* self);
    void Finish(int curlCode);
    void Release();

    Method method_;
    std::string url_, body_;
    std::map<std::string, std::string> requestHeaders_;
    std::map<std::string, std::string> responseHeaders_;  // lower-case names
    std::string filePath_;
    FILE* file_ = nullptr;
    long totalTimeout_ = 30, connectTimeout_ = 10;
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    bool sent_ = false, done_ = false;
    bool resume_ = false, resumeChecked_ = false, rewritten_ = false, discardBody_ = false;
    void CheckResumeStatus();
    long code_ = 0;
    std::string data_, error_;
    uint64_t received_ = 0;
};

}  // namespace engine
