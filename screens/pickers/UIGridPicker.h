#pragma once
// The common body of the four-per-row icon pickers (share targets, rating
// stores, pay methods): a title bar over a recycling grid of rows 384 high,
// the full-screen background scaled to cover the canvas, and Back closing
// the picker. A picker names its item template and title key, fills
// listItem when it wakes and says what a pick does.
#include <string>

#include "engine/core/Object.h"
#include "uikit/list/UITableViewControllerBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIGridPicker : public UITableViewControllerBase {
    ENGINE_COMPONENT(UIGridPicker)
public:
    static constexpr int kItemsPerRow = 4;
    static constexpr int kRowHeight = 384;
    static constexpr const char* KEY_HAS_COMMENT = "KEY_HAS_COMMENT";

    engine::Ref<engine::GameObject> objTopBar, objTableViewTemplate;
    engine::Ref<engine::Image> imageBg, imageBar;
    engine::Ref<engine::Text> textTitle;
    int goldClickItem = 0;
    float textAdOffsetYNormal = 0, heightTobBarNormal = 0, heightTextAdNormal = 0, topBarOffsetYNormal = 0;
    // The table template's offsets when the view woke.
    engine::Vec2 tableOffsetMinNormal{0, 0}, tableOffsetMaxNormal{0, 0};

    UIGridPicker();

    // Rows for `count` items: count / 4, a remainder counting as one more.
    static int RowsFor(int count);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;

    // Closes the picker's popup controller; a picker shown without one
    // destroys its own object.
    virtual void OnClickBtnBack();
    void OnCellItemDidClick(UICellItemBase* item) override;
    // The entry at `index` of listItem picked, as a tap on its icon picks it;
    // an index outside the list picks nothing.
    void OnPick(int index);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    virtual const char* ItemTemplate() const { return ""; }
    virtual const char* TitleKey() const { return ""; }
    // Fills listItem; runs when the view wakes.
    virtual void BuildList() {}
    // The picked entry of listItem.
    virtual void OnItemPicked(ItemInfo& item) {}
    // The pay grid keeps its bar and table clear of the system bars itself.
    virtual bool InsetBySystemBars() const { return false; }
    // Makes the picker name itself, when it wakes, as the receiver of the
    // share bridge's replies "ShareDidFinish" and "ShareDidFail", which it
    // takes and ignores.
    void ReceiveShareReplies();

private:
    bool receivesShareReplies_ = false;
};
