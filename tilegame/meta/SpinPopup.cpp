/*
 * Runs the prize wheel from opening to reward. Opening shuffles the prizes onto the positions and
 * reveals the parts in a timed sequence. A paid or a video spin draws its sector first and then
 * turns the wheel to it, so the animation only shows a result that is already fixed. SpinFinished
 * stores the time of the spin and opens the reward popup. The flag isSpin bars closing and further
 * spins meanwhile, and prizeStored_ carries across the turn whether the prize has been saved.
 */
#include "tilegame/meta/SpinPopup.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/RandomExtension.h"
#include "tilegame/meta/SpinItem.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

using engine::GameObject;
using engine::Log;

engine::Ref<SpinPopup> SpinPopup::instance;

ENGINE_REGISTER_COMPONENT(SpinPopup);

namespace {
// Brings an angle into [0, 360). The remainder keeps the sign of its input, so -90 stays -90 and
// then becomes 270.
float Normalised(float deg) {
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, which would
    // give sector 8, so it is folded to 0.
    if (a >= 360.0f) a = 0;
    return a;
}
}  // namespace

SpinPopup::SpinPopup() { instance = this; }

void SpinPopup::Awake() { instance = this; }

void SpinPopup::OnDestroy() {
    MetaPopup::OnDestroy();
    // A newer popup may have taken over the static instance; only the current holder clears it.
    if (instance.get() == this) instance.reset();
}

float SpinPopup::RestAngle(int sector) { return Normalised(45.0f * static_cast<float>(sector)); }

void SpinPopup::VisitFields(engine::FieldVisitor& v) {
    VisitBase(v);
    v("btnWatchAds", btnWatchAds);
    v("btnCoin", btnCoin);
    v("spinObj", spinObj);
    v("listDatas", listDatas);
    v("listPercents", listPercents);
    v("listSpinDatas", listSpinDatas);
    spinItems.Visit(v, "spinItem");
    v("listItemsPos", listItemsPos);
    v("rotateSoundIndex", rotateSoundIndex);
    v("indexResult", indexResult);
    v("isSpin", isSpin);
}

void SpinPopup::Start() {
    OnClick(btnClose.get(), Step<SpinPopup>(this, [](SpinPopup& p) { p.TouchClose(); }));
    OnClick(btnWatchAds.get(), Step<SpinPopup>(this, [](SpinPopup& p) { p.TouchWatchAds(); }));
    OnClick(btnCoin.get(), Step<SpinPopup>(this, [](SpinPopup& p) { p.TouchSpinCoin(); }));
    OnPanelHidden(Step<SpinPopup>(this, [](SpinPopup& p) { p.HidePopup_Finished(); }));
}

void SpinPopup::OpenSpinPopup() {
    gameObject()->SetActive(true);
    InitViews();
}

void SpinPopup::InitViews() {
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    SetLock(false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnWatchAds.get(), false);
    popup::SetActive(btnCoin.get(), false);
    AdmobManager* ads = AdmobManager::instance.get();
    Log::Debug(std::string("SpinPopup: reward video available ") + (ads && ads->isRewardAds_Avaiable() ? "True" : "False"));
    // Only the waiting time decides this; whether a reward video is available is merely logged.
    popup::SetInteractable(btnWatchAds.get(),
                           ConfigTile::GetSpinLastTime() + ConfigTile::TIME_SPIN < ConfigTile::GetTimeStamp());
    popup::SetActive(btnClose.get(), false);
    for (auto& pos : listItemsPos) popup::SetActive(pos.get(), false);
    InitListItems();

    engine::Sequence& seq = NewReveal();
    seq.InsertCallback(0.1f, Step<SpinPopup>(this, [](SpinPopup& p) { popup::ShowView(p.popup.get()); }));
    for (int k = 0; k <= 8; ++k)
        seq.InsertCallback(0.5f + 0.1f * static_cast<float>(k), Step<SpinPopup>(this, [k](SpinPopup& p) {
                               // The steps run k from 0 to 8, so with eight positions the last one
                               // ends here, before its sound is played.
                               if (k >= static_cast<int>(p.listItemsPos.size())) return;
                               GameObject* pos = p.listItemsPos[static_cast<size_t>(k)].get();
                               if (!pos) return;
                               if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_WinStarPop();
                               pos->SetActive(true);
                               if (auto* view = pos->GetComponent<KTUIView>()) view->ShowView();
                           }));
    // Takes a pointer to the member, so the button is looked up when its step fires and not when
    // the sequence is built.
    auto button = [this](float at, engine::Ref<KTUIButton> SpinPopup::*field) {
        reveal_.InsertCallback(at, Step<SpinPopup>(this, [field](SpinPopup& p) {
                                   popup::SetActive((p.*field).get(), false);
                                   popup::ShowButton((p.*field).get());
                               }));
    };
    button(1.5f, &SpinPopup::btnWatchAds);
    button(1.7f, &SpinPopup::btnCoin);
    button(2.0f, &MetaPopup::btnClose);
}

// Shuffles by drawing from a copy without putting back, which leaves listDatas as configured. With
// A, B, C and the draws 1, 1, 0 the order becomes B, C, A. The index in listSpinDatas is the
// sector number that PrizeAt uses later.
void SpinPopup::InitListItems() {
    for (auto& pos : listItemsPos) DestroyChildren(pos.get());
    std::vector<ConfigItemShopData> pool = listDatas;
    listSpinDatas.clear();
    for (size_t n = listDatas.size(); n > 0; --n) {
        const int i = engine::Random::Range(0, static_cast<int>(pool.size()));
        listSpinDatas.push_back(pool[static_cast<size_t>(i)]);
        pool.erase(pool.begin() + i);
    }
    for (size_t k = 0; k < listItemsPos.size() && k < listSpinDatas.size(); ++k) {
        GameObject* pos = listItemsPos[k].get();
        engine::Template* t = spinItems.For(listSpinDatas[k].shopItemType);
        // A missing position or template only leaves the view out; the prize keeps its sector and
        // can still be won.
        if (!pos || !t) continue;
        if (GameObject* go = t->Instantiate(pos))
            if (auto* item = go->GetComponent<SpinItem>()) item->InitSpinItem(listSpinDatas[k]);
    }
}

// An answer of 8 becomes sector 0, while 3 stays 3, so the result fits the zero-based prize list.
int SpinPopup::DrawSector() const { return SectorOf(RandomExtension::RandomPercentage(listPercents)); }

// A sector outside the list is logged and answered with a count of 0, so callers get a line
// without checking the index themselves.
ConfigItemShopData SpinPopup::PrizeAt(int sector) const {
    if (sector >= 0 && sector < static_cast<int>(listSpinDatas.size())) return listSpinDatas[static_cast<size_t>(sector)];
    Log::Error(Log::Cat("SpinPopup: no prize on sector ", sector, "; nothing to give"));
    ConfigItemShopData none;
    none.countItem = 0;
    return none;
}

void SpinPopup::TouchSpinCoin() {
    if (isSpin) return;
    if (ConfigTile::currCoin < ConfigTile::SPIN_PRICE) {
        if (NotificationPopup* n = NotificationPopup::instance.get()) n->AddNotification(NotificationPopup::kNotEnoughCoin);
        popup::OpenShopPopup();
        return;
    }
    // The sector is drawn before the coins are taken, because the prize has to be known to go into
    // the same save as the price.
    const int sector = DrawSector();
    {
        engine::PreferencesBatch batch;  // the price and the prize reach the disk together
        ConfigTile::SetCoin(ConfigTile::currCoin - ConfigTile::SPIN_PRICE);
        PendingReward::Add({PrizeAt(sector)});
    }
    WatchAds_Finished(sector, true);
}

void SpinPopup::TouchWatchAds() {
    if (isSpin) return;
    // Switched off before the request, so a second tap can't ask for another video while the
    // answer is awaited.
    popup::SetInteractable(btnWatchAds.get(), false);
    engine::Ref<SpinPopup> self = this;
    AskRewardVideo([self](bool success) {
        SpinPopup* p = self.get();
        if (!p) return;
        Log::Debug(std::string("SpinPopup: video ") + (success ? "SUCCESS" : "FAIL"));
        // A paid spin may have started while the video was running; a second start would overwrite
        // its indexResult and prizeStored_.
        if (success && !p->isSpin) p->WatchAds_Finished(p->DrawSector(), false);
    });
}

void SpinPopup::WatchAds_Finished(int sector, bool prizeStored) {
    indexResult = sector;
    prizeStored_ = prizeStored;
    SetLock(true);
    isSpin = true;
    GameObject* wheel = spinObj.get();
    // Without a wheel there is no tween to report completion, so the spin is finished directly.
    if (!wheel) {
        SpinFinished();
        return;
    }
    engine::tween::Kill(wheel);
    engine::Vec3 e = wheel->localEulerAngles();
    // Starting within one turn keeps the travel between 1485 and just under 2160 degrees, wherever
    // the last spin came to rest.
    e.z = Normalised(e.z);
    wheel->set_localEulerAngles(e);
    // Set to the sector the wheel stands on, so Update plays its first sound when a border is
    // crossed and not on the first frame.
    rotateSoundIndex = static_cast<int>(std::floor(e.z / 45.0f));
    // The 1800 degrees are five full turns backwards. Sector 3 has the target 135 - 1800 = -1665,
    // which is the same position as 135, its RestAngle.
    engine::tween::LocalRotateZ(wheel, 45.0f * static_cast<float>(indexResult) - 1800.0f, kSpinSeconds)
        .SetEase(engine::Ease::InOutExpo)
        .OnComplete(Step<SpinPopup>(this, [](SpinPopup& p) { p.SpinFinished(); }));
}

void SpinPopup::Update() {
    if (!isSpin) return;
    GameObject* wheel = spinObj.get();
    if (!wheel) return;
    const int s = static_cast<int>(std::floor(Normalised(wheel->localEulerAngles().z) / 45.0f));
    // Plays one sound for a change of sector between two frames, even if the fast middle part of
    // the turn skips several borders at once.
    if (s != rotateSoundIndex) {
        rotateSoundIndex = s;
        if (SoundManager* snd = SoundManager::instance.get()) snd->PlaySound_Spin();
    }
}

void SpinPopup::SpinFinished() {
    isSpin = false;
    SetLock(false);
    const ConfigItemShopData prize = PrizeAt(indexResult);
    Log::Debug(Log::Cat("SpinPopup: won ", static_cast<int>(prize.shopItemType), " x", prize.countItem));
    {
        engine::PreferencesBatch batch;  // the used spin and the prize reach the disk together
        ConfigTile::SetSpin_LastTime();
        // A paid spin has put its prize among the pending rewards already; adding it again here
        // would credit it twice.
        if (!prizeStored_) PendingReward::Add({prize});
    }
    prizeStored_ = false;
    popup::OpenRewardPopup({prize}, true);
}

// The popup is not deactivated here: hiding the panel leads to HidePopup_Finished, which does that
// once the panel is hidden.
void SpinPopup::TouchClose() {
    if (isSpin) return;
    SetLock(true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void SpinPopup::HidePopup_Finished() {
    popup::CloseShopSucces();
    gameObject()->SetActive(false);
}
