#pragma once
// The place list: a grid of square place cells filling the canvas width
// (cells at most `cellBaseSize` wide). A place leads to the level grid, or to
// the controller's toController when set; a place entered through a reward
// video opens at once and the video plays over the next screen. Back (the
// button or the Back key) closes the newest popup, else pops the navigation
// stack; the stack's first screen stays.
//
// What differs by app type is not switched in code: the base size and
// whether a place goes straight into the game (its level list parsed, the
// game screen pushed) are template fields, `cellBaseSize` and
// `placeOpensGame`, that an app's own template "UIPlace" + app type may set;
// this app's values (512, false) are the defaults.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/ItemInfo.h"
#include "screens/level/UIPlaceBase.h"
#include "uikit/list/CellGridSource.h"

namespace engine {
class Button;
}  // namespace engine

class UICellItemBase;
class UIImage;
class UIText;

class UIPlaceController : public UIPlaceBase, public CellGridSource {
    ENGINE_COMPONENT(UIPlaceController)
public:
    static constexpr int kCellBaseSize = 512;

    UIPlaceController();

    engine::Ref<engine::Button> btnBack;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    // The places (copies of the level state's place list).
    std::vector<ItemInfo> listItem;
    int cellBaseSize = kCellBaseSize;
    bool placeOpensGame = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;
    void PreLoadDataForWeb() override {}
    void GotoNext(int index) override;

    void OnCellItemDidClick(UICellItemBase* item);
    void OnClickBtnBack();
    // Shows the parental gate; its answer leads nowhere.
    static void ShowParentGate();
    void ShowShop() {}

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const std::vector<ItemInfo>& GridItems() const override { return listItem; }
    void OnGridItemClick(UICellItemBase* item) override { OnCellItemDidClick(item); }
};
