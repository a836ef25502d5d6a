#pragma once
// The level grid of the current place: square level cells filling the canvas
// width (at most `cellBaseSize` wide), titled with the place's name. Levels
// unlock one by one as the place's furthest finished level grows; a level
// that is not locked leads to the game screen (or to GuankaViewController's
// toController when set), a level entered through an ad asks for a reward
// video (an interstitial on Android when the main source has no video key)
// and goes on at once. Back (the button or the Back key) closes the newest
// popup, else pops the navigation stack; the stack's first screen stays.
//
// The base size is not switched by app type in code: it is the template
// field `cellBaseSize` (this app's 192), which an app's own template
// ("UIGuanka" + app type) may set.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ItemInfo.h"
#include "net/HttpRequest.h"
#include "screens/level/UIGuankaBase.h"
#include "uikit/list/CellGridSource.h"

namespace engine {
class Button;
}  // namespace engine

class UICellItemBase;
class UIImage;
class UIText;

class UIGuankaController : public UIGuankaBase, public CellGridSource {
    ENGINE_COMPONENT(UIGuankaController)
public:
    static constexpr int kCellBaseSize = 192;
    // Time of the last level click, in milliseconds.
    static inline int64_t tick = 0;

    UIGuankaController();

    engine::Ref<engine::Button> btnBack;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    // The levels of the place (copies of the parser's level list).
    std::vector<ItemInfo> listItem;
    std::unique_ptr<HttpRequest> httpReqLanguage;
    int indexClick = 0;
    int cellBaseSize = kCellBaseSize;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;
    void PreLoadDataForWeb() override {}

    void OnCellItemDidClick(UICellItemBase* item);
    void GotoGame(int index);
    // The grid again for the level count; with isReload the table reloads.
    void UpdateTable(bool isReload);
    void OnGetLanguageFileDidFinish(bool isSuccess, const HttpBytes& data, bool isLocal);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpBytes& data);
    void OnClickBtnBack();
    // Shows the parental gate; its answer leads nowhere.
    void ShowParentGate();
    void ShowShop() {}

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const std::vector<ItemInfo>& GridItems() const override { return listItem; }
    void OnGridItemClick(UICellItemBase* item) override { OnCellItemDidClick(item); }
};
