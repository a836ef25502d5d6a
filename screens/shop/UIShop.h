#pragma once
// The coin shop: rows that earn the framework's gold by a reward video, by
// rating the app or by sharing it, and, where purchases are configured,
// three coin packs. Every grant is the gold of the row clicked last; a
// finished pack purchase also makes the user ad-free.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "screens/level/ShopItemInfo.h"
#include "uikit/list/UITableViewControllerBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// What decides the shop's rows; `text` answers a language key, `product` a
// product key of the configuration (blank when unset).
struct ShopRowConfig {
    bool isAndroid = true;
    std::string channel;
    bool haveShare = false;
    bool haveIAP = false;
    std::function<std::string(const std::string&)> text;
    std::function<std::string(const std::string&)> product;
};

class UIShop : public UITableViewControllerBase {
    ENGINE_COMPONENT(UIShop)
public:
    static constexpr const char* kItemPrefab = "Prefab/Shop/UIShopCellItem";
    static constexpr const char* KEYNAME_VIEWALERT = "viewalert";
    static constexpr const char* ID_GOLD_VIDEO = "id_gold_video";
    static constexpr const char* ID_GOLD_COMMENT = "id_gold_comment";
    static constexpr const char* ID_GOLD_SHARE = "id_gold_share";
    static constexpr const char* KEY_HAS_COMMENT = "KEY_HAS_COMMENT";
    static constexpr int GOLD_VIDEO = 10, GOLD_COMMENT = 5, GOLD_SHARE = 5;
    static constexpr int GET_BUY_GOLD0 = 3, GET_BUY_GOLD1 = 9, GET_BUY_GOLD2 = 30;
    static constexpr int kRowHeight = 256;

    UIShop();

    engine::Ref<engine::Image> imageBg, imageBar, imageGoldBg;
    engine::Ref<engine::Text> textTitle, textAd, textGold;
    int goldClickItem = 0;
    std::vector<ShopItemInfo> listShop;

    // The rows for a configuration, in order, tagged from 0.
    static std::vector<ShopItemInfo> MakeRows(const ShopRowConfig& config);
    // The running app's configuration.
    static ShopRowConfig CurrentConfig();
    // Today, local time, as "yyyy-MM-dd".
    static std::string GetDateString();

    const ShopItemInfo* Row(int index) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LayOut() override;
    void OnApplicationPause(bool paused) override;

    void UpdateGold();
    void OnCellItemDidClick(UICellItemBase* item) override;
    void OnBuyFinish();
    void ShowShare();
    void OnUIShareDidClick(ItemInfo* item);
    void OnAdKitAdVideoFinish(int type, int status, const std::string& str);
    void IAPCallBack(const std::string& str);
    void OnUICommentDidClick(ItemInfo* item);
    void OnClickBtnBack();

    void VisitFields(engine::FieldVisitor& v) override;
};
