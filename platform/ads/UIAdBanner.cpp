/*
 * Runs a home-made banner that rotates through a downloaded list of apps. Awake hides the object
 * and requests the list; its arrival starts OnUpdateTime, which shows one entry's texts, requests
 * its two pictures and schedules itself again. The object becomes visible once both pictures of
 * one rotation are in. LayOut places the parts and reports the banner's pixel size to AdKitCommon,
 * while clicks open the entry on display, behind the parent gate in a kids' app.
 */
#include "platform/ads/UIAdBanner.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/JsonUtil.h"
#include "foundation/LoadTexture.h"
#include "foundation/Platform2.h"
#include "foundation/TextureUtil.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/gate/ParentGateViewController.h"
#include "screens/gate/UIParentGate.h"
#include "uikit/layout/LayOutRelation.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIText.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UIAdBanner);

namespace {

constexpr float kIconCorner = 0.15234375f;

// Text made of blanks alone comes back empty, which lets callers treat a blank address like an
// absent one.
std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Accepts null so that LayOut can pass optional widgets straight in and test only the result.
engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

std::string UIAdBanner::URL_AD_LIST() {
    const Config& config = Config::main();
    // Trailing slashes are stripped because the path appended below brings its own leading slash.
    std::string host = config.GetStringCommon("AD_BANNER_HOST", "https://files.vantor-apps.com");
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host +
           "/adbanner/ad_list.json?sign=" +
           config.GetStringCommon("AD_BANNER_SIGN", "3f9c2b7a41d05e68c1b2a9f47e0d3c85") +
           "&t=" + config.GetStringCommon("AD_BANNER_TIME", "1767225600");
}

// A match at position 0 is required, so an address that merely contains the scheme further on is
// refused. The comparison is case-sensitive.
bool UIAdBanner::IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Builds the rotation from the list's JSON. A body that fails to parse or has no "app" array gives
// an empty list, and a single unusable entry is skipped without losing the rest.
std::vector<ItemInfo> UIAdBanner::ParseList(const std::string& body, const std::string& appName,
                                            const std::string& package, bool android) {
    std::vector<ItemInfo> list;
    auto root = JsonUtil::Parse(body, "UIAdBanner list");
    if (!root) return list;
    const JsonData* items = JsonUtil::GetJsonData(*root, "app");
    if (!items || !items->is_array()) {
        Log::Warning("UIAdBanner list without an \"app\" array");
        return list;
    }
    // One search covers both editions: for package com.a.b the text is com.a.b.pad, which holds
    // com.a.b as well as com.a.b.pad.
    const std::string ownPad = package + ".pad";
    for (const JsonData& item : *items) {
        ItemInfo info;
        info.pic = JsonUtil::GetString(item, "pic");
        info.icon = JsonUtil::GetString(item, "icon");
        info.description = JsonUtil::GetString(item, "detail");
        info.title = JsonUtil::GetString(item, "title");
        info.id = JsonUtil::GetString(JsonUtil::GetJsonData(item, "PACKAGE"), android ? "android" : "ios");
        if (const JsonData* ids = JsonUtil::GetJsonData(item, "APPID"))
            info.appid = JsonUtil::GetString(ids, android ? "taptap" : "appstore");
        info.url = JsonUtil::GetString(JsonUtil::GetJsonData(item, "URL"), android ? "android" : "ios");
        // An entry may carry an address for the other platform only; it has nothing to open here.
        if (Trimmed(info.url).empty()) continue;
        // The app itself: its name holds the title, or its package (plus the
        // tablet suffix) holds the id. Every name holds a blank title or id,
        // so entries without one are dropped too.
        if (appName.find(info.title) != std::string::npos) continue;
        if (ownPad.find(info.id) != std::string::npos) continue;
        list.push_back(std::move(info));
    }
    return list;
}

UIAdBanner::UIAdBanner() {
    // Invoke finds the method by this string, so it must stay equal to the name used when the
    // rotation is scheduled.
    RegisterMethod("OnUpdateTime", [this] { OnUpdateTime(); });
    RegisterMethod("OnClickAd", [this] { OnClickAd(); });
    RegisterMethod("OnClickBtnClose", [this] { OnClickBtnClose(); });
}

void UIAdBanner::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("btnClose", btnClose);
    v("textTitle", textTitle);
    v("textDetail", textDetail);
    v("imageBg", imageBg);
    v("imageIcon", imageIcon);
    v("imageAd", imageAd);
    v("timeUpdate", timeUpdate);
}

void UIAdBanner::Awake() {
    UIView::Awake();
    listAd.clear();
    indexAd = 0;
    gameObject()->SetActive(false);
    if (engine::RawImage* badge = imageAd.get()) {
        badge->texture = LoadTexture::LoadFromResource(kBadgeImage);
        if (badge->texture) badge->SetNativeSize();
    }
    httpReqList = std::make_unique<HttpRequest>();
    httpReqList->Get2(URL_AD_LIST(), [this](bool ok, const HttpBytes& bytes) { OnListFinished(ok, bytes); });
    LayOut();
}

void UIAdBanner::Start() {
    UIView::Start();
    isDestroy = false;
    LayOut();
}

// The requests' callbacks capture this object, so they are dropped here, before the base class
// tears down. The flag also turns away a picture answer that still gets through.
void UIAdBanner::OnDestroy() {
    isDestroy = true;
    httpReqList.reset();
    httpReqBg.reset();
    httpReqIcon.reset();
    UIView::OnDestroy();
}

// On failure no rotation is scheduled, so a banner hidden by Awake stays hidden.
void UIAdBanner::OnListFinished(bool success, const HttpBytes& bytes) {
    if (!success || !bytes) {
        Log::Debug("UIAdBanner OnHttpRequestFinished Fail");
        return;
    }
    listAd = ParseList(*bytes, Common::GetAppName(), Common::GetAppPackage(), Platform2::isAndroid);
    Log::Debug("UIAdBanner OnHttpRequestFinished listAd Count=" + std::to_string(listAd.size()));
    Invoke("OnUpdateTime", 0);
}

// One rotation step. It reschedules itself even when the list is empty, with timeUpdate as the
// delay.
void UIAdBanner::OnUpdateTime() {
    if (!listAd.empty()) {
        if (indexAd < 0 || indexAd >= static_cast<int>(listAd.size())) indexAd = 0;
        const ItemInfo& info = listAd[indexAd];
        if (UIText* t = textTitle.get()) t->set_text(info.title);
        if (UIText* t = textDetail.get()) t->set_text(info.description);
        // Both flags restart together, so a picture of the previous entry can't count towards
        // showing this one.
        isDownloadBg = isDownloadIcon = false;
        Log::Debug("UIAdBanner info.pic=" + info.pic);
        auto onPicture = [this](HttpRequest* req, bool ok, const HttpBytes& b) { OnPictureFinished(req, ok, b); };
        // Replacing the requests drops the earlier rotation's: their answers
        // never reach the new entry's pictures.
        httpReqBg = std::make_unique<HttpRequest>(onPicture);
        httpReqIcon = std::make_unique<HttpRequest>(onPicture);
        // The shown index is saved before the next one is advanced, so a click opens what is on
        // screen. With three entries and indexAd at 2, indexShow becomes 2 and indexAd wraps to 0.
        indexShow = indexAd;
        indexAd = (indexAd + 1) % static_cast<int>(listAd.size());
        httpReqBg->Get(info.pic);
        if (httpReqIcon) httpReqIcon->Get(info.icon);
    }
    Invoke("OnUpdateTime", timeUpdate);
}

// Serves both picture requests and tells them apart by comparing the request pointer with the two
// current ones. A failed or undecodable picture leaves its flag false, so that rotation doesn't
// activate the object.
void UIAdBanner::OnPictureFinished(HttpRequest* req, bool success, const HttpBytes& bytes) {
    if (!success || !bytes || isDestroy) return;
    auto tex = LoadTexture::LoadFromData(LoadTexture::Bytes(bytes->begin(), bytes->end()));
    if (!tex) {
        Log::Warning("UIAdBanner picture is not an image: " + (req ? req->strUrl : std::string()));
        return;
    }
    if (req == httpReqIcon.get()) {
        if (engine::RawImage* img = imageIcon.get()) {
            auto round = TextureUtil::RoundRectTexture(*tex, kIconCorner);
            // If rounding the corners yields nothing, the square picture is used instead.
            img->texture = round ? round : tex;
        }
        isDownloadIcon = true;
    } else if (req == httpReqBg.get()) {
        if (engine::RawImage* img = imageBg.get()) img->texture = tex;
        isDownloadBg = true;
    } else {
        return;
    }
    // The pictures may arrive in either order; whichever is second activates the banner and lays
    // it out with real texture sizes.
    if (isDownloadBg && isDownloadIcon) {
        gameObject()->SetActive(true);
        LayOut();
    }
}

void UIAdBanner::SetBottomOffsetY(float y) {
    offsetY = y;
    LayOut();
}

void UIAdBanner::LayOut() {
    UIView::LayOut();
    AppSceneBase* scene = AppSceneBase::main();
    engine::RectTransform* own = RectOf(this);
    if (!scene || !own) return;
    const float W = own->rect().width, H = own->rect().height;
    const engine::Vec2 canvas = scene->sizeCanvas;
    // Until the scene knows its canvas size no conversion is possible, and the canvas units are
    // reported as they are.
    int w = static_cast<int>(W), h = static_cast<int>(H);
    if (canvas.x > 0 && canvas.y > 0) {
        w = static_cast<int>(Common::CanvasToScreenWidth(canvas, W));
        h = static_cast<int>(Common::CanvasToScreenHeight(canvas, H));
    }
    Log::Debug("UIAdBanner AdBannerDidReceiveAd::w=" + std::to_string(w) + " h=" + std::to_string(h));
    // The size goes over as "width:height" text, such as "640:100". This happens before the
    // background check, so the size is reported even while no picture has loaded.
    AdKitCommon::main().AdBannerDidReceiveAd(std::to_string(w) + ":" + std::to_string(h));

    engine::RawImage* bg = imageBg.get();
    if (!bg || !bg->texture || bg->texture->width() <= 0 || bg->texture->height() <= 0) return;
    const float tw = static_cast<float>(bg->texture->width()), th = static_cast<float>(bg->texture->height());
    // The background fills the height, and its width is squeezed only if it would overflow. With W
    // 600 and H 100, an 800x200 picture gets 0.5 both ways; a 1600x200 one would be 800 wide, so
    // sx drops to 0.375.
    const float sy = H / th;
    const float sx = W < sy * tw ? W / tw : sy;
    if (auto* rel = gameObject()->GetComponent<LayOutRelation>()) rel->set_offset({0, offsetY});
    engine::RectTransform* bgRect = RectOf(bg);
    if (bgRect) bgRect->set_sizeDelta({tw, th});
    bg->gameObject()->set_localScale({sx, sy, 1});
    const float bgX = bgRect ? bgRect->anchoredPosition().x : 0;

    if (engine::RawImage* badge = imageAd.get(); badge && badge->texture) {
        // The offset is the gap between the background's right edge and half the banner's width: a
        // background drawn 400 wide at 0 in a 600 banner gives -100, and a full-width one gives 0.
        if (engine::RectTransform* r = RectOf(badge)) r->set_anchoredPosition({sx * tw * 0.5f + bgX - W * 0.5f, 0});
        float s = Common::GetBestFitScale(static_cast<float>(badge->texture->width()),
                                          static_cast<float>(badge->texture->height()), H / 3, H / 3);
        badge->gameObject()->set_localScale({s, s, 1});
    }

    // iconX starts 16 inside the background's left edge, then moves to the icon's centre. For a
    // background 400 wide at 0 and an icon drawn 80 wide it goes from -184 to -144, and the texts
    // start at -88. Without an icon, half stays 0 and the texts start at -168.
    float iconX = bgX - sx * tw * 0.5f + 16, half = 0;
    if (engine::RawImage* icon = imageIcon.get(); icon && icon->texture) {
        const float iw = static_cast<float>(icon->texture->width()), ih = static_cast<float>(icon->texture->height());
        const float s = 0.8f * Common::GetBestFitScale(iw, ih, H, H);
        half = s * iw * 0.5f;
        iconX += half;
        if (engine::RectTransform* r = RectOf(icon)) {
            r->set_sizeDelta({iw, ih});
            r->set_anchoredPosition({iconX, 0});
        }
        icon->gameObject()->set_localScale({s, s, 1});
    }
    if (engine::RectTransform* r = RectOf(textTitle.get())) r->set_anchoredPosition({iconX + half + 16, H * 0.5f + 2});
    if (engine::RectTransform* r = RectOf(textDetail.get()))
        r->set_anchoredPosition({iconX + half + 16, -(H * 0.5f + 2)});
}

// In a kids' app the address opens only after the parent gate closes with a true result.
void UIAdBanner::OnClickAd() {
    if (!Config::main().APP_FOR_KIDS()) {
        OpenShown();
        return;
    }
    auto& gate = ParentGateViewController::main();
    gate.Show(nullptr, nullptr);
    // The gate can outlast the banner, so its callback holds a reference it checks instead of a
    // bare pointer.
    engine::Ref<UIAdBanner> self(this);
    if (UIParentGate* ui = gate.ui.get())
        ui->callbackClose = [self](UIParentGate*, bool isLoadFullAd) {
            if (!isLoadFullAd) return;
            if (UIAdBanner* banner = self.get()) banner->OpenShown();
        };
}

// The index is checked against the current list, and the address, which comes from downloaded
// data, reaches the system only if it is a web one.
void UIAdBanner::OpenShown() {
    if (indexShow < 0 || indexShow >= static_cast<int>(listAd.size())) return;
    const std::string url = Trimmed(listAd[indexShow].url);
    if (url.empty()) return;
    if (!IsWebAddress(url)) {
        Log::Warning("UIAdBanner refuses to open a non-web address: " + url);
        return;
    }
    Log::Debug("UIAdBanner open " + url);
    engine::Application::OpenURL(url);
}

void UIAdBanner::OnClickBtnClose() {
    ++closeCount;
    // Closing reports a zero size through the same call LayOut uses for the real one.
    AdKitCommon::main().AdBannerDidReceiveAd("0:0");
}
