#pragma once
// Reads the promotion list files: a JSON object with one array "app" whose
// entries name an icon ("pic"), a title, an optional "detail", the package of
// each platform ("PACKAGE"), the store app id of each sales channel ("APPID")
// and the store page of each platform ("URL").
//
// `startParserAppList` sends no request: the more-apps list stays empty until
// a caller feeds `parserAppList` itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ItemInfo.h"
#include "net/HttpRequest.h"

class MoreAppParser {
public:
    using OnMoreAppParserFinishedDelegate = std::function<void(MoreAppParser*, const std::vector<ItemInfo>&)>;

    std::shared_ptr<HttpRequest> httpRequest;  // never set
    std::vector<ItemInfo> listApp;
    OnMoreAppParserFinishedDelegate callback;

    // Appends the entries worth promoting, in order. Dropped: entries missing
    // a key, without a store id for the running channel, without a web
    // address (http or https), the running app (and its ".pad" edition) and
    // any entry whose title occurs in the running app's name. Bad JSON adds
    // nothing.
    static void parserJson(const std::string& bytes, std::vector<ItemInfo>& list);
    void parserAppList(const std::string& bytes);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);
    void startParserAppList(const std::string& url);
    static std::string GetAppIdCur();
};
