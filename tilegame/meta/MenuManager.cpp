/*
 * Runs the menu from its first frame until it leaves for the play scene. Start wires the buttons
 * and calls InitViews, which hides the widgets and builds one tween sequence whose callbacks bring
 * them back through Show. Play and the level list both leave through HideView; a chosen level is
 * passed on beforehand in ConfigTile's static fields, which the shop state is read from too. The
 * popup openers prefer the popup wired in the scene and fall back to the popup's static instance.
 */
#include "tilegame/meta/MenuManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/ChestPopup.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/LevelPopup.h"
#include "tilegame/meta/Menu_CoinGroup.h"
#include "tilegame/meta/RatePopup.h"
#include "tilegame/meta/RewardPopup.h"
#include "tilegame/meta/SettingPopup.h"
#include "tilegame/meta/ShopPopup2.h"
#include "tilegame/meta/StarChestButton.h"
#include "tilegame/meta/VantorSDK.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(MenuManager);

Ref<MenuManager> MenuManager::instance;

std::string MenuManager::LevelLabel(int level) {
    // With the text "Level", level 12 gives "Level:12"; the number follows the colon without a
    // space.
    return Language::main().GetString("Level") + ":" + std::to_string(level);
}

void MenuManager::Awake() { instance = this; }

// The reveal is killed here so that its remaining steps do not run for a menu that is going away.
void MenuManager::OnDestroy() {
    showSequence_.Kill();
    // A menu that woke later has already put itself here, so the pointer is cleared only while it
    // still names this one.
    if (instance.get() == this) instance = nullptr;
}

void MenuManager::Start() {
    // Buttons not set in the scene are skipped, so a menu layout may leave some of them out.
    auto bind = [](const Ref<KTUIButton>& b, std::function<void()> fn) {
        if (auto* p = b.get()) p->OnPointerClickCallBack_Completed.AddListener(std::move(fn));
    };
    bind(btnSetting, [this] { TouchSetting(); });
    bind(btnGift, [this] { TouchGift(); });
    bind(btnShop, [this] { TouchShop(); });
    bind(btnPlay, [this] { TouchPlay(); });
    bind(btnParty, [this] { TouchParty(); });
    bind(btnLevel, [this] { TouchLevel(); });
    // The level Play will play: past the last level, the last one again.
    if (auto* t = txtLevel.get()) t->text = LevelLabel(std::clamp(ConfigTile::currLevel, 1, ConfigTile::MAX_LEVEL));
    // Hiding comes after the wiring, in the same call, so the handlers are in place before the
    // first button is revealed.
    InitViews();
    if (auto* ads = AdmobManager::instance.get()) ads->Request_Banner();
}

void MenuManager::Show(KTUIButton* b) {
    if (b) Show(b->gameObject());
}

// An object with a KTUIView comes in through the view's own show; one without is just switched on.
// Null is ignored, which lets the reveal steps pass optional fields unchecked.
void MenuManager::Show(GameObject* go) {
    if (!go) return;
    if (auto* view = go->GetComponent<KTUIView>()) view->ShowView();
    else go->SetActive(true);
}

void MenuManager::InitViews() {
    // The blocker starts down; HideView raises it when the menu leaves.
    if (auto* g = lockGroup.get()) g->SetActive(false);
    for (auto* b : {btnSetting.get(), btnGift.get(), btnShop.get(), btnPlay.get(), btnParty.get(), btnLevel.get(),
                    btnChest.get(), btnRemoveAd.get()})
        if (b) b->gameObject()->SetActive(false);
    if (auto* c = coinGroup.get()) c->gameObject()->SetActive(false);
    if (auto* l = logo.get()) l->SetActive(false);

    Ref<MenuManager> self = this;
    // Wraps a reveal step so that it looks the menu up through a Ref when it fires and does
    // nothing if the menu has been destroyed by then. The Ref and the function are copied into the
    // callback, as they must outlive this method.
    auto step = [self](std::function<void(MenuManager&)> fn) {
        return [self, fn] {
            if (auto* m = self.get()) fn(*m);
        };
    };
    // The times below are positions on the sequence's timeline, not pauses between steps: the logo
    // at 0.45 comes 0.05 s after the step at 0.4. Moving one step therefore leaves the others
    // where they are.
    showSequence_ = tween::NewSequence().SetLink(this);
    showSequence_.InsertCallback(0.1f, step([](MenuManager& m) {
        if (auto* s = SoundManager::instance.get()) s->PlaySound_ShowView();
        Show(m.btnSetting.get());
        if (auto* c = m.coinGroup.get()) Show(c->gameObject());
    }));
    showSequence_.InsertCallback(0.3f, step([](MenuManager& m) {
        Show(m.btnShop.get());
        Show(m.btnChest.get());
    }));
    // What has been bought is read when this step fires, not when the sequence is built, so a
    // purchase recorded within the first 0.4 s already counts.
    showSequence_.InsertCallback(0.4f, step([](MenuManager& m) {
        if (!ConfigTile::GetBuyIAP(IAP_ID::glimbrook_starter_pack)) Show(m.btnGift.get());
        if (!ConfigTile::GetRemoveAd()) Show(m.btnRemoveAd.get());
    }));
    showSequence_.InsertCallback(0.45f, step([](MenuManager& m) { Show(m.logo.get()); }));
    showSequence_.InsertCallback(0.5f, step([](MenuManager& m) { Show(m.btnLevel.get()); }));
    showSequence_.InsertCallback(0.75f, step([](MenuManager& m) { Show(m.btnPlay.get()); }));
    // Runs after the chest (0.3 s) and the logo (0.45 s) have been told to show. The logo's -30 is
    // relative to where it stands: from y 200 it would go down to 170 in one second and back up in
    // the next, without end.
    showSequence_.InsertCallback(1.0f, step([](MenuManager& m) {
        if (auto* b = m.btnChest.get())
            if (auto* chest = b->gameObject()->GetComponent<StarChestButton>()) chest->SetAnimation();
        if (auto* l = m.logo.get())
            if (auto* rect = RectTransform::Of(l))
                tween::AnchorPosY(rect, -30, 1).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    }));
}

// The common way out to the play scene. The blocker goes up before the load is requested, so that
// no second tap can start another one while the menu is still on screen.
void MenuManager::HideView() {
    if (auto* s = SoundManager::instance.get()) s->PlaySound_HideView();
    if (auto* g = lockGroup.get()) g->SetActive(true);
    ++playRequests;
    // The load is asynchronous, so the host calls below still run from this menu.
    Engine::Get().LoadSceneAsync(kPlayScene);
    if (VantorSDK* host = VantorSDK::main()) host->ShowAdVideo(false);
    if (VantorSDK* host = VantorSDK::main()) host->LoadSideBarWithRecord(false);
}

void MenuManager::TouchSetting() { OpenSettingPopup(); }
void MenuManager::TouchShop() { OpenShopCoin(); }

void MenuManager::TouchParty() {
    ++countHack;
    // The test is for equality, so the mode is switched on at the tenth tap and further taps
    // change nothing. The count is also a visited field, so a stored value of 4 would leave six
    // taps to go.
    if (countHack == kHackTaps) ConfigTile::isHackMode = true;
}

void MenuManager::TouchLevel() {
    Log::Debug("OpenPopupLevel");
    if (LevelPopup* p = levelPopup ? levelPopup.get() : LevelPopup::instance.get()) p->ShowLevelPopup();
}

void MenuManager::OpenSettingPopup() {
    if (SettingPopup* p = settingPopup ? settingPopup.get() : SettingPopup::instance.get()) p->OpenSettingPopup();
}

void MenuManager::OpenShopCoin() {
    if (ShopPopup2* p = shopPopup ? shopPopup.get() : ShopPopup2::instance.get()) p->OpenPopup();
}

void MenuManager::OpenRatePopup() {
    if (RatePopup* p = ratePopup ? ratePopup.get() : RatePopup::instance.get()) p->OpenRatePopup();
}

// Both fields are set before HideView because that call already requests the play scene.
void MenuManager::SelectLevel(int levelSelect) {
    ConfigTile::isSelectLevel = true;
    ConfigTile::currSelectLevel = levelSelect;
    HideView();
}

// Brings both offers in line with the recorded purchases, in either direction: a button is active
// exactly while its purchase is missing. It switches the objects directly, without the show
// animation, so call it after the purchase has been recorded.
void MenuManager::SetBuyStarterPackSuccess() {
    if (auto* b = btnRemoveAd.get()) b->gameObject()->SetActive(!ConfigTile::GetRemoveAd());
    if (auto* b = btnGift.get()) b->gameObject()->SetActive(!ConfigTile::GetBuyIAP(IAP_ID::glimbrook_starter_pack));
}

void MenuManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& listDatas, bool isShowCollectx2) {
    // The state becomes WIN before the popup is looked up, so it changes even when no popup is
    // found and only the error is logged.
    ConfigTile::gameState = GAME_STATE::WIN;
    RewardPopup* p = rewardPopup ? rewardPopup.get() : RewardPopup::instance.get();
    if (p) p->OpenRewardPopup(listDatas, isShowCollectx2);
    else Log::Error("MenuManager: no reward popup; the prizes stay pending");
}

void MenuManager::OpenChestPopup(bool isFullStar) {
    ChestPopup* p = chestPopup ? chestPopup.get() : ChestPopup::instance.get();
    if (p) p->OpenChestPopup(isFullStar);
}

// Reloading by the active scene's own name keeps this independent of what the menu scene is
// called.
void MenuManager::TouchResetScene() { Engine::Get().LoadScene(Engine::Get().activeScene().name()); }

// The strings are the keys the fields are stored under, so renaming a member must leave its string
// alone or existing scene data no longer matches.
void MenuManager::VisitFields(FieldVisitor& v) {
    v("btnSetting", btnSetting);
    v("btnGift", btnGift);
    v("btnShop", btnShop);
    v("btnPlay", btnPlay);
    v("btnParty", btnParty);
    v("btnLevel", btnLevel);
    v("txtLevel", txtLevel);
    v("coinGroup", coinGroup);
    v("btnRemoveAd", btnRemoveAd);
    v("btnChest", btnChest);
    v("logo", logo);
    v("lockGroup", lockGroup);
    v("rewardPopup", rewardPopup);
    v("chestPopup", chestPopup);
    v("countHack", countHack);
    v("shopPopup", shopPopup);
    v("settingPopup", settingPopup);
    v("ratePopup", ratePopup);
    v("levelPopup", levelPopup);
    v("playRequests", playRequests);
}
