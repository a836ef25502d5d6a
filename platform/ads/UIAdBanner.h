#pragma once
// The house-ad banner: a banner-sized view advertising our other apps from a
// remote list, in the place of a network banner. It downloads the list once,
// shows one entry at a time (background, rounded icon, title, detail and the
// advertising badge), moves on every `timeUpdate` seconds, opens the entry's
// store address on a click (behind the parental gate in children's builds)
// and reports its own height to the ad controller.
//
// It stays hidden until the first entry's two pictures have arrived; a failed
// list leaves it hidden for its life.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ItemInfo.h"
#include "net/HttpRequest.h"
#include "uikit/view/UIView.h"

namespace engine {
class RawImage;
}
namespace Vantor::Game {
class UIButton;
}
class UIText;

class UIAdBanner : public UIView {
    ENGINE_COMPONENT(UIAdBanner)
public:
    static constexpr const char* PREFAB_UIAdBanner = "Prefab/AdKit/Banner/UIAdBanner";
    static constexpr const char* kBadgeImage = "UI/Home/AdBannerIconAd";
    // The list address: the file host (with its scheme), the path and the access query, all
    // settings ("AD_BANNER_HOST", "AD_BANNER_SIGN", "AD_BANNER_TIME").
    static std::string URL_AD_LIST();
    // The entries of a list answer that may be advertised here, in order:
    // ones with a store address, a title and an id, other than this app
    // itself. Malformed JSON
    // or no "app" array gives none.
    static std::vector<ItemInfo> ParseList(const std::string& body, const std::string& appName,
                                           const std::string& package, bool android);
    // Whether an address may be opened from a remote list: http or https only.
    static bool IsWebAddress(const std::string& url);

    UIAdBanner();

    engine::Ref<Vantor::Game::UIButton> btnClose;
    engine::Ref<UIText> textTitle, textDetail;
    engine::Ref<engine::RawImage> imageBg, imageIcon, imageAd;

    float timeUpdate = 30;
    std::vector<ItemInfo> listAd;
    int indexAd = 0;
    // The entry the last rotation displayed (-1 before the first).
    int indexShow = -1;
    std::unique_ptr<HttpRequest> httpReqList, httpReqBg, httpReqIcon;
    bool isDownloadBg = false, isDownloadIcon = false;
    float offsetY = 0;
    bool isDestroy = false;
    int closeCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LayOut() override;
    void VisitFields(engine::FieldVisitor& v) override;

    void SetBottomOffsetY(float y);
    void OnClickAd();
    void OnClickBtnClose();
    void OnUpdateTime();

private:
    void OnListFinished(bool success, const HttpBytes& bytes);
    void OnPictureFinished(HttpRequest* req, bool success, const HttpBytes& bytes);
    void OpenShown();
};
