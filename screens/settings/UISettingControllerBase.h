#pragma once
// The settings list: one row per setting, by tag (ItemInfo::tag):
//   7 privacy policy (not in kuaishou mini programs)
//   0 store rating (review over; not game4399, xiaomi, oppo; not mini programs)
//   1 version and update (review over; not mini programs)
//   2 language (always)
//   3, 4 background music and sound switches (while the tile game's host
//        object does not run)
//   5 remove ads (Config::isHaveRemoveAd), 6 restore (iOS builds)
// The language row opens the language picker; when the picker closes, the
// stored language is applied and the list is relabelled.
#include <string>

#include "uikit/list/UITableViewControllerBase.h"

class UIImage;
class UIText;
class UILanguage;
class UIViewAlert;
class UIParentGate;
namespace Vantor::Game {
class UIButton;
}

class UISettingControllerBase : public UITableViewControllerBase {
    ENGINE_COMPONENT(UISettingControllerBase)
public:
    static constexpr const char* kItemPath = "Prefab/Setting/UISettingCellItem";
    static constexpr const char* kLanguagePathApp = "App/Prefab/Setting/UILanguage";
    static constexpr const char* kLanguagePath = "Prefab/Setting/UILanguage";
    static constexpr int kHeightCell = 160;

    enum Tag { COMMENT = 0, VERSION = 1, LANGUAGE = 2, MUSIC = 3, SOUND = 4, NOAD = 5, RESTORE = 6, PRIVACY = 7 };

    UISettingControllerBase();

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBar;
    engine::Ref<Vantor::Game::UIButton> btnBack;
    engine::Ref<engine::GameObject> objTableViewTemplate;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Builds the rows for the running build, review state and channel.
    virtual void UpdateItem();
    // A hook for derived settings views, run after a row's own effect.
    virtual void OnClickItem(const ItemInfo& item) {}
    void OnCellItemDidClick(UICellItemBase* item) override;

    void ShowLanguage(bool isShow);
    void OnUILanguageDidClose();
    void OnClickBtnBack();
    void OnClickBtnNoADIAP();
    void OnClickBtnRestoreIAP();
    void DoBtnNoAdAlert();
    void DoBtnNoADIAP();
    void DoBtnRestoreIAP();
    void IAPCallBack(const std::string& code);
    void OnUIViewAlertFinished(UIViewAlert* alert, bool isYes);
    void ShowVersionAlert();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Relabel();
    void ReloadRows();
    bool overlayLastFrame_ = false;
};
