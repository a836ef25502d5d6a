#pragma once
// The list fetch of the home strip and the game screens' promoted-app button:
// GET the list (cache on), fall back to the packaged list of the same name on
// failure, keep the entries worth promoting and fetch the icons of the first
// `num_display` of them, each request tagged with its position.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ItemInfo.h"
#include "net/HttpRequest.h"
#include "uikit/view/UIView.h"

namespace engine {
class Texture;
}
namespace Vantor::Game {
class UIButton;
}

class UIAppCenterBase : public UIView {
    ENGINE_COMPONENT(UIAppCenterBase)
public:
    std::shared_ptr<HttpRequest> httpReqJson;
    std::vector<ItemInfo> listApp;
    std::vector<std::shared_ptr<HttpRequest>> listHttpReqImage;
    int num_display = 3;

    // GETs `url` for the icon of position `index`.
    void startParserImage(const std::shared_ptr<HttpRequest>& req, const std::string& url, int index);
    void GotoAppUrl(int index);
    void ShowParentGate(int index);
    void DoClickBtnAppIcon(int index);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    virtual const char* LogName() const { return "UIAppCenterBase"; }
    virtual std::string ListUrl() const { return ""; }
    virtual std::string FallbackFile() const { return ""; }
    virtual void OnIconImage(int index, const std::shared_ptr<engine::Texture>& tex) {}
    void FetchList();
    // Shows the button with the icon as its background, keeping the size the
    // template gave it.
    static void ShowIcon(Vantor::Game::UIButton* button, const std::shared_ptr<engine::Texture>& tex);

private:
    void OnListFinished(bool isSuccess, const HttpBytes& data);
    void OnIconFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);
};
