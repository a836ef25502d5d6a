/*
 * Builds the settings rows that suit the running build and acts on the row that is tapped. Awake
 * prepares the rows and the table's data source, Start lays the view out and loads the table, and
 * later taps are told apart by tag. Version, language and purchase rows open something that
 * answers later, so their callbacks hold a Ref to this view and do nothing if it is gone. When the
 * language picker closes, title and rows are built again, since their texts are fixed at the
 * moment UpdateItem runs.
 */
#include "screens/settings/UISettingControllerBase.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/AppString.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataCommon.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "tilegame/meta/VantorSDK.h"
#include "net/AppVersion.h"
#include "platform/iap/IAP.h"
#include "screens/settings/ShellActions.h"
#include "screens/settings/UILanguage.h"
#include "screens/startup/DataPrivacy.h"
#include "screens/startup/PrivacyViewController.h"
#include "uikit/controller/UIViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/PopViewController.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

using engine::Log;

ENGINE_REGISTER_COMPONENT(UISettingControllerBase);

namespace {

// The index is left alone here; UpdateItem numbers the rows once it is known which of them are
// present.
ItemInfo Row(int tag, std::string title) {
    ItemInfo info;
    info.tag = tag;
    info.title = std::move(title);
    return info;
}

}  // namespace

UISettingControllerBase::UISettingControllerBase() {
    RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); });
    RegisterMethod("OnClickBtnNoADIAP", [this] { OnClickBtnNoADIAP(); });
    RegisterMethod("OnClickBtnRestoreIAP", [this] { OnClickBtnRestoreIAP(); });
}

void UISettingControllerBase::Awake() {
    UITableViewControllerBase::Awake();
    // Purchases and restores are started with this object's name, and a result sent to that name
    // under kCallbackMethod arrives here.
    RegisterMessage(Vantor::Game::IAP::kCallbackMethod, [this](const std::string& code) { IAPCallBack(code); });
    heightCell = kHeightCell;
    cellItemPrefab = PrefabCache::main().Load(kItemPath);
    if (!cellItemPrefab) Log::Error(std::string("UISettingControllerBase no row item template at ") + kItemPath);
    // The rows must exist before the counts below are taken from listItem. The call is virtual, so
    // a derived view's own row set is counted.
    UpdateItem();
    oneCellNum = 1;
    totalItem = numRows = static_cast<int>(listItem.size());
    if (auto* table = tableView.get()) table->set_dataSource(this);
}

void UISettingControllerBase::Start() {
    UITableViewControllerBase::Start();
    DataCommon::main().disableLayout = false;
    UIViewController* con = controller();
    // Inside a navigation controller the list hides its own back button; without one, or without a
    // controller, the button stays as it is.
    if (auto* back = btnBack.get(); back && con && con->naviController) back->gameObject()->SetActive(false);
    LayOut();
    ReloadRows();
    OnUIDidFinish(0.5f);
}

void UISettingControllerBase::Update() {
    // The picker, an alert or the consent page over the list takes Back itself.
    if (engine::Input::backPressed() && !overlayLastFrame_ && !ShellActions::IsOverlayOpen(controller()))
        OnClickBtnBack();
    if (Device::isDeviceDidRotation()) LayOut();
}

// Remembers whether an overlay was open at the end of the frame, for the next Update. If an
// overlay handles Back and closes before this view's Update runs, IsOverlayOpen is already false
// while the same press is still reported. The remembered true then keeps that one press from
// closing the settings as well.
void UISettingControllerBase::LateUpdate() { overlayLastFrame_ = ShellActions::IsOverlayOpen(controller()); }

void UISettingControllerBase::UpdateItem() {
    // The list is rebuilt from nothing, so calling this again after a language change does not
    // double the rows.
    listItem.clear();
    const bool reviewOver = AppVersion::appCheckHasFinished();
    const bool mini = Platform2::isMiniProgram;
    const std::string ch = Config::main().channel();
    // Texts are looked up now and stored as plain strings, so a row keeps its old wording until
    // this method runs again.
    auto text = [](const char* key) { return Language::main().GetString(key); };
    if (!Platform2::iskuaishou) listItem.push_back(Row(PRIVACY, text("STR_Privacy_Title")));
    if (reviewOver && ch != "game4399" && ch != "xiaomi" && ch != "oppo" && !mini)
        listItem.push_back(Row(COMMENT, text("STR_SETTING_COMMENT")));
    // The version is part of the title itself: a label "Version" and version 1.2.3 would read
    // "Version(1.2.3)".
    if (reviewOver && !mini)
        listItem.push_back(Row(VERSION, text("STR_SETTING_VERSION") + "(" + Common::GetAppVersion() + ")"));
    listItem.push_back(Row(LANGUAGE, text("STR_SETTING_LANGUAGE")));
    if (!VantorSDK::isRun) {
        listItem.push_back(Row(MUSIC, text("STR_SETTING_BACKGROUND_MUSIC")));
        listItem.push_back(Row(SOUND, text("STR_SETTING_SOUND")));
    }
    if (Config::main().isHaveRemoveAd()) listItem.push_back(Row(NOAD, text("STR_BTN_NOAD")));
    if (Platform2::isiOS) listItem.push_back(Row(RESTORE, text("STR_BTN_RESTORE_NOAD")));
    // Indexes are given after the conditions have been applied, so they differ from tags. With
    // only privacy, language, music and sound present, the language row has index 1 but tag 2. Row
    // content is found by index, row actions by tag.
    for (size_t i = 0; i < listItem.size(); ++i) listItem[i].index = static_cast<int>(i);
}

void UISettingControllerBase::ReloadRows() {
    oneCellNum = 1;
    UpdateTable(true, false);
}

void UISettingControllerBase::OnCellItemDidClick(UICellItemBase* item) {
    if (!item) return;
    // The tag is copied before the action runs, and the switch below depends on it rather than on
    // the row's position, which changes with the build.
    const int tag = item->tagValue;
    Log::Debug("setting row tag=" + std::to_string(tag));
    switch (tag) {
    case COMMENT:
        // The rating picker over the configured stores (one store: its page at once).
        AppVersion::main().OnComment();
        break;
    case VERSION:
        ShowVersionAlert();
        break;
    case LANGUAGE:
        ShowLanguage(true);
        break;
    case NOAD:
        OnClickBtnNoADIAP();
        break;
    case RESTORE:
        OnClickBtnRestoreIAP();
        break;
    case PRIVACY:
        DataPrivacy::main().isShowInSetting = true;
        PrivacyViewController::main().Show(nullptr, nullptr);
        break;
    default:  // the switches act on their own
        break;
    }
    // The hook also runs for the music and sound rows, which have no action above. The index is
    // checked against the current list, because it comes from the row and listItem can be rebuilt.
    if (item->index >= 0 && item->index < static_cast<int>(listItem.size())) OnClickItem(listItem[item->index]);
}

void UISettingControllerBase::ShowVersionAlert() {
    AppVersion& v = AppVersion::main();
    // One answer decides both the message and the flag passed to ShowFull, so the alert cannot mix
    // the update note with the form used for the newest version.
    bool due = v.appNeedUpdate();
    // The alert is answered later and may outlast this view. The lambda therefore captures a Ref
    // and drops the answer when get() returns null, where a captured this could dangle.
    engine::Ref<UISettingControllerBase> self(this);
    ViewAlertManager::main().ShowFull(
        ShellActions::Text("STR_UIVIEWALERT_TITLE_UPDATE_VERSION"),
        due ? v.strUpdateNote() : ShellActions::Text("STR_UIVIEWALERT_MSG_NEWEST_VERSION"),
        ShellActions::Text("STR_UIVIEWALERT_YES"), ShellActions::Text("STR_UIVIEWALERT_NO"), due,
        ShellActions::STR_KEYNAME_VIEWALERT_UPDATE_VERSION, [self](UIViewAlert* alert, bool isYes) {
            if (auto* s = self.get()) s->OnUIViewAlertFinished(alert, isYes);
        });
}

void UISettingControllerBase::ShowLanguage(bool isShow) {
    if (!isShow) return;
    PopUpManager* mgr = PopUpManager::main();
    if (!mgr) {
        Log::Error("UISettingControllerBase: no popup manager for the language picker");
        return;
    }
    // The app's own picker template wins when it loads; otherwise the shared path is used. The
    // load here only tests for presence, and the path is what goes to the popup manager.
    std::string path = PrefabCache::main().Load(kLanguagePathApp) ? kLanguagePathApp : kLanguagePath;
    engine::Ref<UISettingControllerBase> self(this);
    mgr->Show<UILanguage>(
        path, [](UILanguage*) {},
        [self](UIViewPop*) {
            if (auto* s = self.get()) s->OnUILanguageDidClose();
        });
}

void UISettingControllerBase::OnUILanguageDidClose() {
    // The language is read back from Preferences, where the picker stores a pick, so leaving the
    // picker by Back applies the earlier value again. With nothing stored, 0 is passed. This has
    // to come first, as Relabel and UpdateItem take their strings from the current language.
    Language::main().SetLanguage(engine::Preferences::GetInt(AppString::STR_KEY_LANGUAGE, 0), true);
    Relabel();
    UpdateItem();
    ReloadRows();
}

void UISettingControllerBase::Relabel() {
    UIText* title = textTitle.get();
    if (!title) return;
    std::string s = Language::main().GetString("STR_SETTING");
    title->set_text(s);
    if (UIImage* bar = imageBar.get()) {
        int f = title->fontSize();
        auto* rt = engine::RectTransform::Of(bar->gameObject());
        // The bar is as wide as the measured title plus one font size of padding: a font size of
        // 40 and a text 120 wide give 160. The height is kept.
        float w = static_cast<float>(f + Common::GetStringLength(s, "Arial", f));
        rt->set_sizeDelta({w, rt->sizeDelta().y});
    }
}

void UISettingControllerBase::OnClickBtnBack() {
    // A popup controller is closed through its own Close, while any other controller is destroyed.
    // With no controller at all, Back has no effect.
    if (auto* pop = dynamic_cast<PopViewController*>(controller()))
        pop->Close();
    else if (UIViewController* con = controller())
        con->DestroyObjController();
}

void UISettingControllerBase::OnClickBtnNoADIAP() {
    engine::Ref<UISettingControllerBase> self(this);
    // The gate stands before the alert, so removing ads takes three steps: gate, alert, then
    // purchase once the alert is answered with yes. Restoring goes straight from the gate to
    // DoBtnRestoreIAP.
    ShellActions::AfterGate([self] {
        if (auto* s = self.get()) s->DoBtnNoAdAlert();
    });
}

void UISettingControllerBase::OnClickBtnRestoreIAP() {
    engine::Ref<UISettingControllerBase> self(this);
    ShellActions::AfterGate([self] {
        if (auto* s = self.get()) s->DoBtnRestoreIAP();
    });
}

void UISettingControllerBase::DoBtnNoAdAlert() {
    engine::Ref<UISettingControllerBase> self(this);
    // The answer comes back through OnUIViewAlertFinished, the handler the version alert uses too.
    ShellActions::ShowNoAdAlert([self](UIViewAlert* alert, bool isYes) {
        if (auto* s = self.get()) s->OnUIViewAlertFinished(alert, isYes);
    });
}

void UISettingControllerBase::DoBtnNoADIAP() { ShellActions::BuyNoAd(gameObject()->name()); }

void UISettingControllerBase::DoBtnRestoreIAP() { ShellActions::RestoreNoAd(gameObject()->name()); }

void UISettingControllerBase::IAPCallBack(const std::string& code) { Vantor::Game::IAP::main().IAPCallBackBase(code); }

void UISettingControllerBase::OnUIViewAlertFinished(UIViewAlert* alert, bool isYes) {
    // A refusal ends here for both alerts, so nothing is bought or opened without a yes.
    if (!alert || !isYes) return;
    // The two alerts share this handler, and keyName is what tells them apart.
    if (alert->keyName == ShellActions::STR_KEYNAME_VIEWALERT_NOAD) DoBtnNoADIAP();
    if (alert->keyName == ShellActions::STR_KEYNAME_VIEWALERT_UPDATE_VERSION) ShellActions::OpenUpdatePageIfDue();
}

void UISettingControllerBase::VisitFields(engine::FieldVisitor& v) {
    UITableViewControllerBase::VisitFields(v);
    v("textTitle", textTitle);
    v("imageBar", imageBar);
    v("btnBack", btnBack);
    v("objTableViewTemplate", objTableViewTemplate);
}
