/*
 * Lists ways to gain coins and adds the clicked row's amount to the balance when its action
 * succeeds. Awake gathers the configuration, builds the rows and connects the ad and purchase
 * callbacks; Start then shows the title, balance and table. A click stores its amount in
 * goldClickItem before starting a video, share, comment or purchase, and the later result pays out
 * from that field. Purchase results come in as text codes through IAPCallBack, and video results
 * through the callback held by AdKitCommon.
 */
#include "screens/shop/UIShop.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/uilist/RecyclingTableView.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataAd.h"
#include "foundation/Language.h"
#include "foundation/LanguageInternal.h"
#include "foundation/Platform2.h"
#include "foundation/PrefabCache.h"
#include "net/AppVersion.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/iap/IAP.h"
#include "platform/share/Share.h"
#include "screens/pickers/PickerViewUtil.h"
#include "screens/pickers/ShareViewController.h"
#include "uikit/list/UICellItemBase.h"
#include "uikit/popup/ViewAlertManager.h"

using engine::Log;
using engine::RectTransform;
using Vantor::Game::IAP;

ENGINE_REGISTER_COMPONENT(UIShop);

namespace {

std::string Text(const std::string& key) { return Language::main().GetString(key); }

}  // namespace

UIShop::UIShop() {
    RegisterMessage(IAP::kCallbackMethod, [this](const std::string& s) { IAPCallBack(s); });
    RegisterMethod("OnClickBtnBack", [this] { OnClickBtnBack(); });
}

std::vector<ShopItemInfo> UIShop::MakeRows(const ShopRowConfig& c) {
    // Without a text function the key itself becomes the text, so rows can be built from a bare
    // configuration.
    auto text = [&](const std::string& key) { return c.text ? c.text(key) : key; };
    std::vector<ShopItemInfo> rows;
    auto add = [&](const std::string& id, int gold, const std::string& title, const std::string& btn, bool isIAP) {
        ShopItemInfo row;
        row.id = id;
        row.gold = gold;
        row.title = title;
        row.artist = btn;
        row.isIAP = isIAP;
        // The size is read before the row is added, so the tag equals the row's position, counted
        // from 0.
        row.tag = static_cast<int>(rows.size());
        rows.push_back(row);
    };
    auto earn = [&](const char* id, int gold, const char* key) {
        // The amount is written into the translated title: "Get xxx coins" with 5 becomes "Get 5
        // coins". Title and payout therefore come from the same number.
        add(id, gold, LanguageInternal::ReplaceAll(text(key), "xxx", std::to_string(gold)),
            text("STR_SHOP_IAP_BTN_BUY_TITLE0"), false);
    };
    earn(ID_GOLD_VIDEO, GOLD_VIDEO, "STR_SHOP_GOLD_VIDEO_TITLE");
    // The comment row is left out only when both conditions hold; the huawei channel on another
    // platform still gets it.
    if (!(c.isAndroid && c.channel == "huawei")) earn(ID_GOLD_COMMENT, GOLD_COMMENT, "STR_SHOP_GOLD_COMMENT_TITLE");
    if (c.haveShare) earn(ID_GOLD_SHARE, GOLD_SHARE, "STR_SHOP_GOLD_SHARE_TITLE");
    if (c.haveIAP) {
        const int golds[] = {GET_BUY_GOLD0, GET_BUY_GOLD1, GET_BUY_GOLD2};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            std::string product = c.product ? c.product("IAP_PRODUCT" + n) : "";
            // A pack without a configured product falls back to its number, so a blank
            // IAP_PRODUCT1 yields the id "gold1". This id is what StartBuy later receives.
            if (Common::BlankString(product)) product = "gold" + n;
            add(product, golds[i], text("STR_SHOP_IAP_TITLE" + n), text("STR_SHOP_IAP_BTN_BUY_TITLE" + n), true);
        }
    }
    return rows;
}

ShopRowConfig UIShop::CurrentConfig() {
    ShopRowConfig c;
    c.isAndroid = Platform2::isAndroid;
    c.channel = Config::main().channel();
    c.haveShare = Config::main().isHaveShare();
    c.haveIAP = Config::main().isHaveIAP();
    c.text = [](const std::string& key) { return Text(key); };
    c.product = [](const std::string& key) { return Config::main().GetIAPProduct(key); };
    return c;
}

std::string UIShop::GetDateString() {
    engine::DateTime now = engine::Clock::LocalNow();
    char buf[16];
    // Month and day are padded to two digits, so a four-digit year gives ten characters, which fit
    // the buffer with the terminator.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", now.year, now.month, now.day);
    return buf;
}

// The pointer leads into listShop and holds only until that vector changes. An index outside the
// list gives null.
const ShopItemInfo* UIShop::Row(int index) const {
    if (index < 0 || index >= static_cast<int>(listShop.size())) return nullptr;
    return &listShop[index];
}

void UIShop::Awake() {
    UITableViewControllerBase::Awake();
    cellItemPrefab = PrefabCache::main().Load(kItemPrefab);
    if (!cellItemPrefab) Log::Error(std::string("UIShop: no row template at ") + kItemPrefab);
    heightCell = kRowHeight;
    // Purchase results are addressed by object name and method name, which must match the message
    // registered in the constructor.
    IAP::main().SetObjectInfo(gameObject()->name(), IAP::kCallbackMethod);
    engine::Ref<UIShop> self(this);
    // AdKitCommon is shared and can outlive this view, so the callback holds a Ref and ignores a
    // result that arrives after the shop is gone.
    AdKitCommon::main().callbackAdVideoFinish = [self](int type, int status, const std::string& str) {
        if (UIShop* s = self.get()) s->OnAdKitAdVideoFinish(type, status, str);
    };
    auto& video = Vantor::AdKit::AdVideo::AdVideo::main();
    video.SetType(Vantor::AdKit::AdVideo::AdVideo::ADVIDEO_TYPE_REWARD);
    video.InitAd(DataAd::main().mainSourceVideo());
    listShop = MakeRows(CurrentConfig());
    // The table works on listItem while clicks look rows up in listShop. Both must keep the same
    // order, as one index serves both.
    listItem.assign(listShop.begin(), listShop.end());
    if (engine::Text* ad = textAd.get()) {
        ad->text = Text("STR_SHOP_TIP_AD");
        bool hasPack = std::any_of(listShop.begin(), listShop.end(), [](const ShopItemInfo& r) { return r.isIAP; });
        // The tip needs at least one purchase row as well as a finished app check.
        ad->gameObject()->SetActive(hasPack && AppVersion::appCheckHasFinished());
    }
    oneCellNum = 1;
    // The counts can only be taken once the rows are built; one item per row makes them equal.
    totalItem = numRows = static_cast<int>(listShop.size());
}

void UIShop::Start() {
    UITableViewControllerBase::Start();
    if (engine::Text* title = textTitle.get()) {
        title->text = Text("STR_SHOP");
        pickerview::FitWidthToText(imageBar.get(), title);
    }
    if (engine::RecyclingTableView* table = tableView.get()) table->set_dataSource(this);
    UpdateGold();
    LayOut();
    // The table loads last, after its data source is set and the view is laid out.
    if (engine::RecyclingTableView* table = tableView.get()) table->ReloadData();
}

void UIShop::Update() {
    // While the share picker is open over the shop, Back is the picker's.
    if (engine::Input::backPressed() && !ShareViewController::main().ui.get()) OnClickBtnBack();
}

void UIShop::LayOut() {
    UITableViewControllerBase::LayOut();
    pickerview::CoverCanvas(imageBg.get(), frame());
}

void UIShop::OnApplicationPause(bool paused) {
    // Going into the background needs no work; only the return reloads the rows.
    if (paused) return;
    if (engine::RecyclingTableView* table = tableView.get()) table->ReloadData();
}

void UIShop::UpdateGold() {
    engine::Text* t = textGold.get();
    if (!t) return;
    t->text = Text("STR_GOLD") + ":" + std::to_string(Common::gold());
    // The background is fitted again on every change because the balance can gain or lose digits,
    // as from 95 to 105.
    pickerview::FitWidthToText(imageGoldBg.get(), t);
}

void UIShop::OnCellItemDidClick(UICellItemBase* item) {
    // A missing item and an index without a row both end in null, and the click is ignored.
    const ShopItemInfo* row = item ? Row(item->index) : nullptr;
    if (!row) return;
    // Set before any branch runs, because results that arrive later no longer know the row and pay
    // this amount.
    goldClickItem = row->gold;
    if (row->isIAP) {
        // The alert goes up before the purchase starts, so a result that comes at once still finds
        // it there to hide or replace. It has no callback, since its answer changes nothing here.
        ViewAlertManager::main().ShowFull(Text("STR_UIVIEWALERT_TITLE_SHOP_START_BUY"),
                                          Text("STR_UIVIEWALERT_MSG_SHOP_START_BUY"),
                                          Text("STR_UIVIEWALERT_YES_SHOP_START_BUY"), "", false, KEYNAME_VIEWALERT,
                                          nullptr);
        IAP::main().StartBuy(row->id, true);
    } else if (row->id == ID_GOLD_VIDEO) {
        engine::Ref<UIShop> self(this);
        // AdKitCommon has a single callback slot, so it is claimed again before each video in case
        // something else has set it since Awake.
        AdKitCommon::main().callbackAdVideoFinish = [self](int type, int status, const std::string& str) {
            if (UIShop* s = self.get()) s->OnAdKitAdVideoFinish(type, status, str);
        };
        AdKitCommon::main().ShowAdVideo(true);
        // In the editor the amount is added right away instead of waiting for a video result.
        if (Platform2::isEditor) OnBuyFinish();
    } else if (row->id == ID_GOLD_SHARE) {
        ShowShare();
    } else if (row->id == ID_GOLD_COMMENT) {
        engine::Preferences::SetString(KEY_HAS_COMMENT, GetDateString());
        AppVersion::main().GotoComment();
    }
}

// Adds the remembered amount and refreshes the label: a balance of 100 and a row worth 20 give
// 120. goldClickItem is not cleared, so each call adds it again.
void UIShop::OnBuyFinish() {
    Common::SetGold(Common::gold() + goldClickItem);
    UpdateGold();
}

void UIShop::ShowShare() {
    auto& share = ShareViewController::main();
    engine::Ref<UIShop> self(this);
    // The callback must be in place before the picker opens, since the choice comes back only
    // through it.
    share.callBackClick = [self](ItemInfo* item) {
        if (UIShop* s = self.get()) s->OnUIShareDidClick(item);
    };
    share.Show();
}

void UIShop::OnUIShareDidClick(ItemInfo* item) {
    if (!item) return;
    // The chosen entry's source names the service to share to; the title, detail and address are
    // the same for all of them.
    Vantor::Game::Share::main().ShareWeb(item->source, Text("UIMAIN_SHARE_TITLE"), Text("UIMAIN_SHARE_DETAIL"),
                                         Config::main().shareAppUrl());
    OnBuyFinish();
}

void UIShop::OnAdKitAdVideoFinish(int type, int status, const std::string& str) {
    // Both the ad type and the status must match, so a failed video or a result for another ad
    // type adds nothing.
    if (type == AdKitCommon::VIDEO && status == AdKitCommon::SUCCESFULL) OnBuyFinish();
}

void UIShop::IAPCallBack(const std::string& str) {
    Log::Debug("UIShop IAPCallBack " + str);
    if (str == IAP::HOST_CALLBACK_BUY_DID_FINISH) {
        // The alert raised at the start of the purchase is taken down before the coins are
        // credited.
        ViewAlertManager::main().Hide();
        {
            // The coins and the two ad-free flags reach the disk together.
            engine::PreferencesBatch batch;
            // The balance is written here rather than through OnBuyFinish, so the label is
            // refreshed only after the batch has ended.
            Common::SetGold(Common::gold() + goldClickItem);
            // Both flags are set after any finished purchase, whichever pack was bought.
            Common::SetNoad(true);
            Common::SetRemoveAd(true);
        }
        UpdateGold();
    } else if (str == IAP::HOST_CALLBACK_BUY_DID_Fail) {
        // The failure alert uses the same key name as the one shown at the start of the purchase.
        ViewAlertManager::main().ShowFull(Text("STR_UIVIEWALERT_TITLE_SHOP_BUY_FAIL"),
                                          Text("STR_UIVIEWALERT_MSG_SHOP_BUY_FAIL"),
                                          Text("STR_UIVIEWALERT_YES_SHOP_BUY_FAIL"), "", false, KEYNAME_VIEWALERT,
                                          nullptr);
    } else if (str == IAP::HOST_CALLBACK_DID_BUY || str == IAP::HOST_CALLBACK_BUY_DID_RESTORE ||
               str == IAP::HOST_CALLBACK_BUY_CANCEL_BY_USER) {
        // These results only take the alert down. The coins depend on HOST_CALLBACK_BUY_DID_FINISH
        // alone, so a restore or a cancel leaves the balance unchanged.
        ViewAlertManager::main().Hide();
    } else {
        // An unrecognised code changes neither coins nor flags and leaves the alert on screen.
        Log::Warning("UIShop: unknown purchase result " + str);
    }
}

void UIShop::OnUICommentDidClick(ItemInfo* item) { OnBuyFinish(); }

void UIShop::OnClickBtnBack() { pickerview::CloseView(this); }

void UIShop::VisitFields(engine::FieldVisitor& v) {
    UITableViewControllerBase::VisitFields(v);
    v("imageBg", imageBg);
    v("imageBar", imageBar);
    v("imageGoldBg", imageGoldBg);
    v("textTitle", textTitle);
    v("textAd", textAd);
    v("textGold", textGold);
    v("goldClickItem", goldClickItem);
    v("numRows", numRows);
}
