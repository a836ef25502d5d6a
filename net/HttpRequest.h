#pragma once
// One HTTP GET with the URL-keyed response cache. The caller owns the request
// and keeps it as long as it wants the answer: a request dropped before its
// network answer arrives is simply not called back.
//
// With the cache in use (`EnableReadFromCache`), a non-empty cache file of the
// URL answers inside `Get`; otherwise `HttpManager::main` sends the GET and a
// status-200 answer is written to the cache file. Callback first, action
// second, in both cases.
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The body of an answer; empty (no value) on failure.
using HttpBytes = std::optional<std::string>;

class HttpRequest {
public:
    using OnHttpRequestFinishedDelegate = std::function<void(HttpRequest*, bool, const HttpBytes&)>;
    using Action = std::function<void(bool, const HttpBytes&)>;

    explicit HttpRequest(OnHttpRequestFinishedDelegate callback = nullptr);

    bool isReadFromCatch = false;
    int index = 0;
    std::string strUrl;
    bool isEnableCache = true;
    Action _onRequestFinished;
    OnHttpRequestFinishedDelegate Callback;

    void Get(const std::string& url);
    void Get2(const std::string& url, Action action);
    // Android, iOS or the Windows store platform, `isEnableCache`, and not a
    // mini program.
    bool EnableReadFromCache() const;

    static std::string GetCatchFilePathOfUrl(const std::string& url);
    // The packaged asset folder, "/", and the path: a file:// address, so a
    // packaged file can be read with `Get`.
    static std::string GetWebUrlOfAsset(const std::string& filePath);

private:
    void OnRequestFinished(bool success, const HttpBytes& bytes);
    void Report(bool success, const HttpBytes& bytes);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
