#pragma once
// The language picker: "中文" (6) and "English" (10), the platform's
// system-language numbers. A pick applies the language with a full text
// refresh, stores it as "STR_KEY_LANGUAGE", tells callbackClose and closes;
// Back closes without a pick.
#include <functional>

#include "uikit/list/UICellItemBase.h"
#include "uikit/list/UITableViewControllerBase.h"
#include "uikit/popup/UIViewPop.h"

class UIImage;
class UIText;
class UILanguage;
using OnUILanguageDidCloseDelegate = std::function<void(UILanguage*)>;

// The picker's list of languages, on the table's object.
class UILanguageList : public UITableViewControllerBase {
    ENGINE_COMPONENT(UILanguageList)
public:
    engine::Ref<UILanguage> picker;
    void OnCellItemDidClick(UICellItemBase* item) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class UILanguage : public UIViewPop {
    ENGINE_COMPONENT(UILanguage)
public:
    static constexpr const char* kItemPath = "Prefab/Setting/UILanguageCellItem";
    static constexpr int kHeightCell = 160;
    static constexpr float kContentScale = 0.8f;
    static constexpr int kChinese = 6, kEnglish = 10;

    UILanguage();

    engine::Ref<UIImage> imageBoard, imageBg;
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<UILanguageList> tableList;
    OnUILanguageDidCloseDelegate callbackClose;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;

    // The two entries, in order.
    static std::vector<ItemInfo> Languages();
    void OnCellItemDidClick(UICellItemBase* item);
    void OnClickBtnBack() { Close(); }

    void VisitFields(engine::FieldVisitor& v) override;
};

// One language row: its title and the settings rows' background cycle.
class UILanguageCellItem : public UICellItemBase {
    ENGINE_COMPONENT(UILanguageCellItem)
public:
    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg;
    void UpdateItem(const std::vector<ItemInfo>& list) override;
    void VisitFields(engine::FieldVisitor& v) override;
};
