/*
 * Fetches a promotion list and then its icons, leaving the addresses and the display to
 * subclasses. FetchList asks for ListUrl; OnListFinished parses the reply or the packaged fallback
 * and starts the icon requests; OnIconFinished decodes each picture and passes it to OnIconImage
 * with its position. That position indexes listApp, which clicks use as well.
 */
#include "net/UIAppCenterBase.h"

#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LoadTexture.h"
#include "net/AppCenterCommon.h"
#include "net/MoreAppParser.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UIAppCenterBase);

void UIAppCenterBase::FetchList() {
    // Results of an earlier fetch are dropped first, along with this object's hold on its icon
    // requests.
    listApp.clear();
    listHttpReqImage.clear();
    httpReqJson = std::make_shared<HttpRequest>(
        [this](HttpRequest*, bool ok, const HttpBytes& data) { OnListFinished(ok, data); });
    httpReqJson->isEnableCache = true;
    httpReqJson->Get(ListUrl());
}

void UIAppCenterBase::OnListFinished(bool isSuccess, const HttpBytes& data) {
    Log::Debug(std::string(LogName()) + " OnHttpRequestFinished isSuccess=" + (isSuccess ? "true" : "false"));
    HttpBytes bytes = isSuccess ? data : std::nullopt;
    // The fallback also serves a reply reported as successful but without data. If it yields
    // nothing either, the list stays empty.
    if (!bytes) bytes = AppCenterCommon::ReadFallback(FallbackFile());
    if (!bytes) return;
    // parserJson appends, so without this a second answer would repeat entries.
    listApp.clear();
    MoreAppParser::parserJson(*bytes, listApp);
    Log::Debug(std::string(LogName()) + " parserAppList listApp.count=" + std::to_string(listApp.size()));
    // The limit counts positions, not icons: with num_display 3 and no web address for icon 1,
    // only icons 0 and 2 are fetched, and entry 3 does not move up.
    for (int i = 0; i < num_display && i < static_cast<int>(listApp.size()); ++i) {
        if (!AppCenterCommon::IsWebAddress(listApp[i].pic)) continue;
        auto req = std::make_shared<HttpRequest>(
            [this](HttpRequest* r, bool ok, const HttpBytes& d) { OnIconFinished(r, ok, d); });
        listHttpReqImage.push_back(req);
        startParserImage(req, listApp[i].pic, i);
    }
}

void UIAppCenterBase::startParserImage(const std::shared_ptr<HttpRequest>& req, const std::string& url, int index) {
    // Set before the request starts, because OnIconFinished reads the position back from the
    // request.
    req->index = index;
    req->Get(url);
}

void UIAppCenterBase::OnIconFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data) {
    if (!isSuccess || !data || !req) return;
    auto tex = LoadTexture::LoadFromData(LoadTexture::Bytes(data->begin(), data->end()));
    if (!tex) {
        Log::Error(std::string(LogName()) + ": icon " + std::to_string(req->index) + " is not a picture");
        return;
    }
    OnIconImage(req->index, tex);
}

void UIAppCenterBase::ShowIcon(Vantor::Game::UIButton* button, const std::shared_ptr<engine::Texture>& tex) {
    if (!button) return;
    button->gameObject()->SetActive(true);
    UIImage* bg = button->imageBg.get();
    if (!bg) return;
    auto* rt = engine::RectTransform::Of(bg->gameObject());
    // The size is taken before the texture changes and put back afterwards, so a picture of other
    // dimensions cannot resize the background.
    engine::Vec2 size = rt->sizeDelta();
    bg->UpdateImageTexture(tex);
    rt->set_sizeDelta(size);
}

void UIAppCenterBase::GotoAppUrl(int index) { AppCenterCommon::GotoAppUrl(listApp, index); }

void UIAppCenterBase::ShowParentGate(int index) {
    AppCenterCommon::ShowParentGate(index, AppCenterCommon::GotoLater(this));
}

void UIAppCenterBase::DoClickBtnAppIcon(int index) {
    AppCenterCommon::DoClick(index, AppCenterCommon::GotoLater(this));
}

void UIAppCenterBase::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("num_display", num_display);
}
