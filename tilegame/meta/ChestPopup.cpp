/*
 * Draws a random prize list, plays a timed reveal of it and credits it at most once. Opening fills
 * listDatas, clears isCollected, resets the views and queues the reveal's steps on one sequence.
 * Both ways out, a successful video and the close button, only hide the panel; the panel's hidden
 * callback then does the shared clean-up and switches the object off. The prizes shown and the
 * prizes credited come from the same listDatas.
 */
#include "tilegame/meta/ChestPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/RewardItem.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/SoundManager.h"

using engine::GameObject;

engine::Ref<ChestPopup> ChestPopup::instance;

ENGINE_REGISTER_COMPONENT(ChestPopup);

namespace {
// Anchored positions of the flying chest: it enters from the right and lands centred in x, 165
// units lower.
constexpr engine::Vec2 kChest2Start{390, -173};
constexpr engine::Vec2 kChest2Land{0, -338};

void PlaceAt(GameObject* go, engine::Vec2 pos) {
    if (go)
        if (auto* rt = engine::RectTransform::Of(go)) rt->set_anchoredPosition(pos);
}
}  // namespace

ChestPopup::ChestPopup() { instance = this; }

void ChestPopup::Awake() { instance = this; }

void ChestPopup::OnDestroy() {
    MetaPopup::OnDestroy();
    // Leaves the pointer alone if another popup has since taken it over.
    if (instance.get() == this) instance.reset();
}

void ChestPopup::VisitFields(engine::FieldVisitor& v) {
    VisitBase(v);
    v("btnWatchAds", btnWatchAds);
    v("objLight", objLight);
    v("objChest", objChest);
    v("objChest2", objChest2);
    v("listDatas", listDatas);
    rewardItems.Visit(v, "rewardItem");
    v("contentReward", contentReward);
    v("fx1", fx1);
    v("fx2", fx2);
    v("fx3", fx3);
    v("isCollected", isCollected);
}

void ChestPopup::Start() {
    // The handlers are wrapped in Step with this popup and receive it as a parameter, so the
    // lambdas capture nothing themselves.
    OnClick(btnClose.get(), Step<ChestPopup>(this, [](ChestPopup& p) { p.TouchClose(); }));
    OnClick(btnWatchAds.get(), Step<ChestPopup>(this, [](ChestPopup& p) { p.TouchWatchAds(); }));
    OnPanelHidden(Step<ChestPopup>(this, [](ChestPopup& p) { p.HidePopup_Finished(); }));
}

std::vector<ConfigItemShopData> ChestPopup::DrawContents(bool isFullStar) {
    std::vector<ConfigItemShopData> lines;
    auto add = [&](SHOPITEM kind, int count) {
        // A draw of 0 adds no line at all, so the list holds one to four lines and none with a
        // zero count.
        if (count < 1) return;
        ConfigItemShopData line;
        line.shopItemType = kind;
        line.countItem = count;
        line.price = 0;
        lines.push_back(line);
    };
    // The upper bound of Range is not included: (50, 100) gives 50 to 99, (0, 2) gives 0 or 1, and
    // (1, 3) gives 1 or 2.
    add(SHOPITEM::COIN, engine::Random::Range(50, 100));
    add(SHOPITEM::UNDO, engine::Random::Range(0, 2));
    add(SHOPITEM::SUGGEST, isFullStar ? engine::Random::Range(1, 3) : engine::Random::Range(0, 2));
    add(SHOPITEM::SHUFFLE, engine::Random::Range(0, 2));
    return lines;
}

void ChestPopup::OpenChestPopup(bool isFullStar) {
    // The contents are fixed before InitViews, which builds the reward views from them, and
    // isCollected is cleared so that the new chest can be claimed.
    listDatas = DrawContents(isFullStar);
    isCollected = false;
    gameObject()->SetActive(true);
    InitViews();
}

void ChestPopup::InitViews() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    SetLock(false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnWatchAds.get(), false);
    AdmobManager* ads = AdmobManager::instance.get();
    // Availability is read once, at opening; with no ads manager the button is not interactable.
    popup::SetInteractable(btnWatchAds.get(), ads && ads->isRewardAds_Avaiable());
    popup::SetActive(btnClose.get(), false);
    // Tweens left from an earlier opening are killed before the scale is zeroed, or they could go
    // on writing their own scale over it.
    for (GameObject* go : {objLight.get(), objChest.get(), objChest2.get()})
        if (go) {
            engine::tween::Kill(go);
            go->set_localScale({0, 0, 0});
        }
    for (GameObject* fx : {fx1.get(), fx2.get(), fx3.get()}) popup::SetActive(fx, false);
    PlaceAt(objChest2.get(), kChest2Start);
    items = rewardItems.MakeViews(contentReward.get(), listDatas);

    // The times below are seconds from the start of the sequence. Each step fetches its objects
    // again and checks them, as they may be gone by the time it runs.
    engine::Sequence& seq = NewReveal();
    seq.InsertCallback(0, Step<ChestPopup>(this, [](ChestPopup& p) {
        GameObject* c = p.objChest2.get();
        if (!c) return;
        c->SetActive(true);
        c->set_localScale({0.35f, 0.35f, 0.35f});
        engine::tween::AnchorPos(engine::RectTransform::Of(c), kChest2Land, 0.3f).SetEase(engine::Ease::OutQuad);
        engine::tween::Scale(c, 1, 0.3f).SetEase(engine::Ease::OutBack);
    }));
    // The shake begins after the 0.3 s flight has ended, so the two do not move the chest at once.
    // Lasting 2 s, it is over at 2.5, just before the panel shows at 2.6.
    seq.InsertCallback(0.5f, Step<ChestPopup>(this, [](ChestPopup& p) {
        GameObject* c = p.objChest2.get();
        if (!c) return;
        engine::tween::PunchPosition(c, {10, 10, 10}, 2, 10, 3).SetEase(engine::Ease::InQuart);
        engine::tween::PunchRotation(c, {0, 0, 20}, 2, 10, 3).SetEase(engine::Ease::InQuart);
    }));
    seq.InsertCallback(2.6f, Step<ChestPopup>(this, [](ChestPopup& p) { popup::ShowView(p.popup.get()); }));
    // The swap: the flying chest is hidden in the same step that starts growing the panel's own
    // chest and light from scale 0.
    seq.InsertCallback(2.7f, Step<ChestPopup>(this, [](ChestPopup& p) {
        popup::SetActive(p.objChest2.get(), false);
        popup::SetActive(p.fx1.get(), true);
        popup::SetActive(p.fx2.get(), true);
        if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_PhaoGiay();
        for (GameObject* go : {p.objLight.get(), p.objChest.get()})
            if (go) engine::tween::Scale(go, 1, 0.3f).SetEase(engine::Ease::OutBack);
    }));
    // By now the light's 0.3 s growth from 2.7 has finished, so the turn starts on a full-size
    // light.
    seq.InsertCallback(3.1f, Step<ChestPopup>(this, [](ChestPopup& p) {
        TurnLight(p.objLight.get());
        popup::SetActive(p.fx3.get(), true);
        PopIn(p.items);
    }));
    seq.InsertCallback(3.5f, Step<ChestPopup>(this, [](ChestPopup& p) {
        popup::SetActive(p.btnWatchAds.get(), false);
        popup::ShowButton(p.btnWatchAds.get());
    }));
    // The close button follows the video button by 3 s (6.5 against 3.5).
    seq.InsertCallback(6.5f, Step<ChestPopup>(this, [](ChestPopup& p) {
        popup::SetActive(p.btnClose.get(), false);
        popup::ShowButton(p.btnClose.get());
    }));
}

void ChestPopup::TouchWatchAds() {
    if (isCollected) return;
    // The video's answer can come after this popup is destroyed, so the callback holds a Ref and
    // looks the popup up again instead of using this.
    engine::Ref<ChestPopup> self = this;
    AskRewardVideo([self](bool success) {
        ChestPopup* p = self.get();
        // isCollected is checked a second time because two requests may have been started before
        // either answered; the flag is set before crediting, so only the first success pays.
        if (!p || !success || p->isCollected) return;
        p->isCollected = true;
        p->SetLock(true);
        if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Cash();
        {
            // The batch covers all the lines, so coins and helps are stored together and not line
            // by line.
            engine::PreferencesBatch batch;
            for (const auto& line : p->listDatas) PendingReward::Credit(line, line.countItem);
        }
        if (KTUIView* view = p->popup.get()) view->HideView();
        // The counts are redrawn only when the play manager exists and its object is active.
        if (GamePlayManager* g = GamePlayManager::instance.get())
            if (g->gameObject()->activeInHierarchy()) g->SetUpdate_CountItem();
    });
}

// Credits nothing; the rest of the closing waits for HidePopup_Finished.
void ChestPopup::TouchClose() {
    SetLock(true);
    if (KTUIView* view = popup.get()) view->HideView();
}

// Reached through the panel's hidden callback after a claim and after a plain close alike, so
// nothing here may assume that the prizes were collected.
void ChestPopup::HidePopup_Finished() {
    if (GamePlayManager* g = GamePlayManager::instance.get())
        if (g->gameObject()->activeInHierarchy()) g->CloseChestPopup();
    for (GameObject* fx : {fx1.get(), fx2.get(), fx3.get()}) popup::SetActive(fx, false);
    for (GameObject* go : {objLight.get(), objChest.get(), objChest2.get()})
        if (go) engine::tween::Kill(go);
    // Switched off last, after the effects are hidden and the endless or unfinished tweens are
    // stopped.
    gameObject()->SetActive(false);
}
