/*
 * Drives the ad, purchase and tap-three components with no network or store behind them and checks
 * what they answer, pay and change. The ad hook answers inside the request, while the purchase
 * hook answers in a later frame, so purchase tests step the engine before they look. Results are
 * read from lists filled by callbacks, from saved preferences, from toast texts and from active
 * flags. Components that need their fields on waking are built on an inactive object, wired, and
 * only then activated. The chosen purchase answer is a static, which the fixture resets around
 * each test.
 */
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "engine/core/Time.h"
#include "engine/serial/Template.h"
#include "tilegame/meta/AdMode.h"
#include "tilegame/meta/AdTile.h"
#include "tilegame/meta/Ad_Manager.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/ItemNotification.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/RemoveAdButton.h"

using namespace engine;
using namespace metatest;

namespace {

using AdState = AdmobManager::ADS_CALLBACK_STATE;
using IapState = PurchaserManager::IAP_CALLBACK_STATE;

// Adds makers for the two hooks and a toast host to the shared fixture. A test creates just the
// objects it needs, since SetUp leaves only a canvas.
class MetaHooksTest : public MetaTest {
protected:
    AdmobManager* MakeAds() { return GameObject::Create("AdmobManager")->AddComponent<AdmobManager>(); }
    PurchaserManager* MakeStore() { return GameObject::Create("PurchaserManager")->AddComponent<PurchaserManager>(); }
    // The texts of the toasts shown so far.
    std::vector<std::string> Toasts() const {
        // Without a toast host the list stays empty, so a test that forgot MakeToastHost sees
        // missing toasts, not a crash.
        std::vector<std::string> out;
        // Toasts are searched below the host with inactive ones included, so a toast that has
        // already been switched off still counts as shown.
        if (auto* host = NotificationPopup::instance.get())
            for (auto* n : host->gameObject()->GetComponentsInChildren<ItemNotification>(true))
                out.push_back(n->txtContent->text);
        return out;
    }
    void MakeToastHost() {
        // The host sits under the canvas because the toasts are UI objects. The prefab is set
        // before any purchase answer can ask for a toast.
        auto* go = GameObject::Create("NotificationPopup", canvas);
        go->AddComponent<NotificationPopup>()->itemNotificationPrefab =
            Template::Load("Prefab/Notification/ItemNotification");
    }
};

// ---------------------------------------------------------------- ads

TEST_F(MetaHooksTest, ARewardIsGrantedOnceBeforeTheRequestReturns) {
    AdmobManager* ads = MakeAds();
    EXPECT_TRUE(ads->isRewardAds_Avaiable());
    std::vector<AdState> answers;
    // The callback runs before this call returns, which is why the next line checks the count
    // without stepping a frame.
    ads->ShowRewardAd_CallBack([&](AdState s) { answers.push_back(s); }, "", 0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], AdState::SUCCESS);
    ads->HandleUserEarnedReward();  // a stray network event pays nothing twice
    Frames(3);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MetaHooksTest, InterstitialsAreAvailableOnlyInsideTheirWindowAndNeverWithAdsRemoved) {
    AdmobManager* ads = MakeAds();
    // One clock reading serves the whole table. Time passing during the loop only makes the ages
    // grow, and the rows tolerate that: 46 turning into 47 is still outside 45, and 31 turning
    // into 32 is still past 30.
    const int64_t now = ConfigTile::GetTimeStamp();
    struct Case {
        int64_t lastInterstitialAgo, lastRewardAgo;  // seconds; -1: never
        bool removeAd;
        bool available;
    };
    // Both times must fit: the last interstitial is recent enough and the last reward is old
    // enough. With 10 and 20 the first condition holds but the reward is under 30 s old, so the
    // answer is no; with 10 and 31 both hold.
    const Case cases[] = {
        {-1, -1, false, false},  // no network: nothing ever closed
        {10, -1, false, true},   // within 45 s of a closed interstitial
        {46, -1, false, false},
        {10, 20, false, false},  // a reward within 30 s
        {10, 31, false, true},
        {10, -1, true, false},   // ads removed: whatever the times
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastInterstitialAgo << " " << c.lastRewardAgo << " " << c.removeAd);
        Preferences::SetInt(ConfigTile::REMOVE_AD, c.removeAd ? 1 : 0);
        // A zero timestamp stands for "never". Its age is then the whole current time, far beyond
        // 45 s, so the first row comes out unavailable; for the reward the same huge age counts as
        // long past.
        ads->timeLastShowIntertitial = c.lastInterstitialAgo < 0 ? 0 : now - c.lastInterstitialAgo;
        ads->timeLastShowReward = c.lastRewardAgo < 0 ? 0 : now - c.lastRewardAgo;
        EXPECT_EQ(ads->isInterstititalAds_Avaiable(), c.available);
    }
}

TEST_F(MetaHooksTest, AnInterstitialRequestIsAnsweredOnceEvenWithoutANetwork) {
    AdmobManager* ads = MakeAds();
    std::vector<AdState> answers;
    ads->ShowInterstitialAd_CallBack([&](AdState s) { answers.push_back(s); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], AdState::FAIL);
    // A closing notice after the answer must not call back again, but it does stamp the time, and
    // that stamp opens the 45 s window tested above.
    ads->HandleOnAdClosed_InterstitialAd();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(ads->timeLastShowIntertitial, ConfigTile::GetTimeStamp());
}

// ---------------------------------------------------------------- purchases

TEST_F(MetaHooksTest, EveryPurchaseIsAnsweredOnceOnTheMainThreadWithTheChosenAnswer) {
    PurchaserManager* store = MakeStore();
    for (IapState chosen : {IapState::FAIL, IapState::SUCCESS}) {
        SCOPED_TRACE(chosen == IapState::FAIL ? "FAIL" : "SUCCESS");
        PurchaserManager::unconnectedAnswer = chosen;
        // The callbacks hold references to these lists, so the answers have to arrive before the
        // loop body ends. The frames stepped below see to that.
        std::vector<std::pair<std::string, IapState>> a, b;
        store->BuyConsumable(IAP_ID::piggy_bank, [&](const std::string& id, IapState s) { a.push_back({id, s}); });
        store->BuyNonConsumable(IAP_ID::removead, [&](const std::string& id, IapState s) { b.push_back({id, s}); });
        EXPECT_TRUE(a.empty() && b.empty()) << "never inside the call";
        // Set after the requests and before the frame, so the answers must come through a path
        // that does not wait for scaled time.
        Engine::Get().SetTimeScale(0);  // a paused game still hears back
        Frames(1);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(a[0], std::make_pair(std::string("piggy_bank"), chosen));
        EXPECT_EQ(b[0], std::make_pair(std::string("removead"), chosen));
        // Further frames would expose an answer that was queued twice or left in the queue.
        Frames(5);
        EXPECT_EQ(a.size() + b.size(), 2u);
        Engine::Get().SetTimeScale(1);
    }
    // Two purchases in each of two rounds give 4. The count is static and runs on across the
    // rounds.
    EXPECT_EQ(PurchaserManager::answeredCount(), 4);
    EXPECT_EQ(store->GetLocalizedPriceString("removead"), "");
}

TEST_F(MetaHooksTest, TheHooksSurviveSceneChangesAndALaterCopyRemovesItself) {
    // Loading this scene twice builds each hook twice, which is how the second copies come about.
    Engine::Get().RegisterScene("WithHooks", -1, [] {
        GameObject::Create("AdmobManager")->AddComponent<AdmobManager>();
        GameObject::Create("PurchaserManager")->AddComponent<PurchaserManager>();
        GameObject::Create("Ad_Manager")->AddComponent<Ad_Manager>();
    });
    Engine::Get().RegisterScene("Empty", -1, [] {});
    Engine::Get().LoadSceneNow("WithHooks");
    // Handles are kept instead of raw pointers so that the checks after the scene change can tell
    // whether the objects are still alive.
    Ref<AdmobManager> ads = AdmobManager::instance;
    Ref<PurchaserManager> store = PurchaserManager::instance;
    Ref<Ad_Manager> dormant = Ad_Manager::instance;
    ASSERT_TRUE(ads && store && dormant);
    Engine::Get().LoadSceneNow("Empty");
    Frames(1);
    EXPECT_TRUE(ads && store && dormant);
    Engine::Get().LoadSceneNow("WithHooks");
    // The frame gives the second copies time to be removed. The instances must still be the first
    // objects, and a search must find one of each type.
    Frames(1);
    EXPECT_EQ(AdmobManager::instance.get(), ads.get());
    EXPECT_EQ(PurchaserManager::instance.get(), store.get());
    EXPECT_EQ(Ad_Manager::instance.get(), dormant.get());
    EXPECT_EQ(Engine::Get().FindObjectsOfType<AdmobManager>().size(), 1u);
    EXPECT_EQ(Engine::Get().FindObjectsOfType<PurchaserManager>().size(), 1u);
    EXPECT_EQ(Engine::Get().FindObjectsOfType<Ad_Manager>().size(), 1u);
}

// ---------------------------------------------------------------- remove-ad button

class RemoveAdButtonTest : public MetaHooksTest {
protected:
    // Builds the button with all it talks to: a store for the request, a toast host for the result
    // and a lock object that blocks input meanwhile. The component is added to an inactive object,
    // so it wakes with its button and lock already set.
    RemoveAdButton* MakeRemoveAd() {
        MakeStore();
        MakeToastHost();
        lock = GameObject::Create("Lock", canvas);
        lock->SetActive(false);
        button = MakeButton("RemoveAd", 0.2f);
        auto* go = GameObject::Create("RemoveAdButton", canvas);
        go->SetActive(false);
        auto* r = go->AddComponent<RemoveAdButton>();
        r->btnRemoveAd = button;
        r->lockGroup = lock;
        go->SetActive(true);
        Frames(1);
        return r;
    }
    GameObject* lock = nullptr;
    KTUIButton* button = nullptr;
};

TEST_F(RemoveAdButtonTest, IsHiddenWhenAdsAreAlreadyRemoved) {
    // Has to be saved before the component wakes, because the saved flag decides whether the
    // button is shown at all.
    Preferences::SetInt(ConfigTile::REMOVE_AD, 1);
    MakeRemoveAd();
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(RemoveAdButtonTest, AFailedPurchaseLiftsTheBlockerAndSaysSo) {
    MakeRemoveAd();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    Click(button);
    // Four frames of 0.05 s cover the 0.2 s click animation. The request leaves when the click
    // completes, and its answer needs one more frame, so the lock can be seen active in between.
    Run(0.2);  // the click completes: the request goes out
    EXPECT_TRUE(lock->activeSelf()) << "blocked until the answer";
    Frames(1);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Buy Fail!"});
    EXPECT_EQ(Preferences::GetInt(ConfigTile::REMOVE_AD), 0);
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

TEST_F(RemoveAdButtonTest, ASuccessfulPurchaseRemovesTheAdsAndTheButton) {
    // Replaces the FAIL answer that the fixture sets up. It is chosen before the click because the
    // request goes out during the run below.
    PurchaserManager::unconnectedAnswer = IapState::SUCCESS;
    MakeRemoveAd();
    Click(button);
    Run(0.2);
    Frames(1);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"RemoveAd Success!"});
    // A success leaves two marks: the flag that removes ads and the record that this product was
    // bought.
    EXPECT_TRUE(ConfigTile::GetRemoveAd());
    EXPECT_TRUE(ConfigTile::GetBuyIAP(IAP_ID::removead));
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(RemoveAdButtonTest, ASuccessArrivingAfterTheButtonWentStillRemovesTheAds) {
    PurchaserManager::unconnectedAnswer = IapState::SUCCESS;
    RemoveAdButton* r = MakeRemoveAd();
    // Calling the handler directly skips the click animation, so the request is already out when
    // the object is destroyed on the next line.
    r->TouchRemoveAd();
    Engine::Get().Destroy(r->gameObject());
    Frames(1);
    // The answer reaches a component that is gone. The saved flag must be set without touching it,
    // and no error line may be logged.
    EXPECT_TRUE(ConfigTile::GetRemoveAd());
    EXPECT_TRUE(errors.empty());
}

// ---------------------------------------------------------------- dormant hook

TEST_F(MetaHooksTest, AWatchedVideoOnTheDormantHookPaysItsCoinsAndContinuesOnce) {
    Preferences::SetInt(ConfigTile::COIN, 40);
    auto* hook = GameObject::Create("Ad_Manager")->AddComponent<Ad_Manager>();
    EXPECT_FALSE(hook->free_coin);
    auto* owner = GameObject::Create("LosePopup");
    int continued = 0;
    // The hook is tied to an owner object, so it lapses with that owner instead of calling into
    // something destroyed.
    Ad_Manager::SetContinueHook(owner, [&] { ++continued; });
    hook->Show_Interstitial();
    hook->Show_Rewarded();
    Frames(2);
    EXPECT_EQ(ConfigTile::GetCoin(), 40) << "asking starts nothing";
    hook->Show_VideoAd();
    hook->Check_Rewarded_Ads();
    Frames(1);
    // The watched video adds 10 to the 40 coins. The later frames must not add them again, which
    // is why the watched flag has to be cleared after paying.
    EXPECT_EQ(ConfigTile::GetCoin(), 50);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(hook->ad_watched);
    Frames(3);
    EXPECT_EQ(ConfigTile::GetCoin(), 50);
    Engine::Get().Destroy(owner);
    hook->Check_Rewarded_Ads();
    Frames(1);
    EXPECT_EQ(continued, 1) << "no hook once its owner is gone";
    // The stored callback refers to a local counter, so it must be dropped before the test
    // returns.
    Ad_Manager::ClearContinueHook();
}

// ---------------------------------------------------------------- tap-three board

TEST_F(MetaHooksTest, TheTapThreeBoardClearsThreeOfAKindAndDropsAMixedSelection) {
    auto* modeGo = GameObject::Create("AdMode");
    auto* mode = modeGo->AddComponent<AdMode>();
    ASSERT_EQ(AdMode::instance.get(), mode);
    // Makes a tile with its own frame object, which starts hidden and is shown while the tile is
    // selected.
    auto tile = [&](int kind) {
        auto* go = GameObject::Create("Tile", modeGo);
        auto* frame = GameObject::Create("Frame", go);
        frame->SetActive(false);
        auto* t = go->AddComponent<AdTile>();
        t->boder = frame;
        t->type = kind;
        return t;
    };
    AdTile* a = tile(2);
    AdTile* b = tile(2);
    AdTile* c = tile(5);
    // The third tap settles the selection at once; no frame is stepped in this test. Kinds 2, 2
    // and 5 do not match, so the tiles stay and their frames are hidden again.
    for (AdTile* t : {a, b, c}) t->OnMouseDown();
    EXPECT_TRUE(mode->SelectedTiles.empty());
    for (AdTile* t : {a, b, c}) {
        EXPECT_TRUE(t->gameObject()->activeSelf());
        EXPECT_FALSE(t->boder->activeSelf());
    }
    AdTile* d = tile(4);
    AdTile* e = tile(4);
    AdTile* f = tile(4);
    // Two taps only collect: both tiles wait in the selection with their frames shown until a
    // third one decides.
    d->OnMouseDown();
    e->OnMouseDown();
    EXPECT_EQ(mode->SelectedTiles.size(), 2u);
    EXPECT_TRUE(d->boder->activeSelf());
    f->OnMouseDown();
    EXPECT_TRUE(mode->SelectedTiles.empty());
    for (AdTile* t : {d, e, f}) EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(MetaHooksTest, TheTapThreeBoardLaysOutSixBySixTilesOfSevenKinds) {
    auto tmpl = Template::Parse(R"({"name": "AdTile", "components": [{"type": "SpriteRenderer"},
        {"type": "AdTile", "fields": {"icon": {"ref": ""}}}]})");
    auto* go = GameObject::Create("AdMode");
    // Kept inactive until the tile template is set, since the board is laid out from it once the
    // object is active.
    go->SetActive(false);
    auto* mode = go->AddComponent<AdMode>();
    mode->tilePrb = tmpl;
    go->SetActive(true);
    Frames(1);
    ASSERT_EQ(mode->adTiles.size(), 36u);
    // Index 35 is the last of the 36 tiles, the corner at column 5 and row 5. Its position is x =
    // 1.75 * 5 - 5 = 3.75 and y = 7 - 1.75 * 5 = -1.75.
    GameObject* last = mode->adTiles[5 * 6 + 5].get();
    ASSERT_TRUE(last);
    EXPECT_FLOAT_EQ(last->localPosition().x, 1.75f * 5 - 5);
    EXPECT_FLOAT_EQ(last->localPosition().y, 7 - 1.75f * 5);
    EXPECT_FLOAT_EQ(last->localScale().x, 0.8f);
    // Checks only the range 0 to 6, so the test does not depend on which kinds were dealt.
    for (auto& t : mode->adTiles) {
        int kind = t->GetComponent<AdTile>()->type;
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, 7);
    }
}

}  // namespace
