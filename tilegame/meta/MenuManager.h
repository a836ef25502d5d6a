#pragma once
// The "Menu" scene's controller (static `instance`, on the menu canvas). On
// its first frame it wires the buttons, writes the level label ("{0}:{1}" of
// the text of "Level" and ConfigTile::currLevel), hides every button, the coin
// counter and the logo, and shows them in a staggered order: 0.1 s settings
// and coins, 0.3 s shop and chest, 0.4 s gift and remove-ads (unless bought),
// 0.45 s logo, 0.5 s level list, 0.75 s Play; from 1.0 s the logo floats.
// Play hides the menu behind the blocker, loads "Play" and asks the host
// object for a reward video (not forced) and its side bar with a recording.
//
// The chest button carries the StarChestButton, whose pulse starts at 1.0 s;
// it gets no tap handler. OpenRewardPopup (WIN, then the scene's reward
// popup) and OpenChestPopup have no caller in the menu itself. Settings, the
// shop (also from the coin counter's add button), the rate popup and the
// level list open the scene's SettingPopup, ShopPopup2, RatePopup and
// LevelPopup (the fields, else their `instance`).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KTUIButton;
class Menu_CoinGroup;
class SettingPopup;
class ShopPopup2;
class RatePopup;
class LevelPopup;
class RewardPopup;
class ChestPopup;

class MenuManager : public engine::Component {
    ENGINE_COMPONENT(MenuManager)
public:
    static engine::Ref<MenuManager> instance;
    static constexpr const char* kPlayScene = "Play";
    static constexpr int kHackTaps = 10;

    engine::Ref<KTUIButton> btnSetting, btnGift, btnShop, btnPlay, btnParty, btnLevel;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<Menu_CoinGroup> coinGroup;
    engine::Ref<KTUIButton> btnRemoveAd, btnChest;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<RewardPopup> rewardPopup;
    engine::Ref<ChestPopup> chestPopup;
    int countHack = 0;
    engine::Ref<ShopPopup2> shopPopup;
    engine::Ref<SettingPopup> settingPopup;
    engine::Ref<RatePopup> ratePopup;
    engine::Ref<LevelPopup> levelPopup;

    // The label text for a level: "{0}:{1}" of the text of "Level" and the level.
    static std::string LevelLabel(int level);

    // Button handlers.
    void TouchSetting();
    void TouchGift() {}
    void TouchShop();
    void TouchPlay() { HideView(); }
    void TouchParty();
    void TouchLevel();

    // Plays `levelSelect` (once) as Play does.
    void SelectLevel(int levelSelect);
    void OpenSettingPopup();
    void OpenShopCoin();
    void OpenRatePopup();
    void SetBuyStarterPackSuccess();
    void OpenRewardPopup(const std::vector<ConfigItemShopData>& listDatas, bool isShowCollectx2);
    void OpenChestPopup(bool isFullStar);
    void SetRewardPpopup_Finished() {}
    void CloseChestPopup() {}
    // Loads the active scene again.
    void TouchResetScene();

    // How often the menu left for "Play" (0 or 1: the blocker stops a second).
    int playRequests = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void InitViews();
    void HideView();
    static void Show(KTUIButton* b);
    static void Show(engine::GameObject* go);
    engine::Sequence showSequence_;
};
