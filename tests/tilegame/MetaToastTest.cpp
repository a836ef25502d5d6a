/*
 * Checks the small moving parts of the game's interface on simulated time: toasts, the coin
 * counter, two view effects, a pulsing badge and the daily notification hook. The tests build
 * their objects in code, let time pass with Frames or Run, then read positions, alphas, scales,
 * listener counts or preferences. One frame is 0.05 s, so the frame counts are ages: changing that
 * step would move the expectations. Fields are wired before the first frame or before waking, and
 * objects that may die during a test are watched through a Ref or a copied handle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MetaTestSupport.h"
#include "engine/serial/Template.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/BackLightRotateEffect.h"
#include "tilegame/meta/CoinGroup.h"
#include "tilegame/meta/Daily_Notifiaction.h"
#include "tilegame/meta/IconButtonEffect.h"
#include "tilegame/meta/IconNotification.h"
#include "tilegame/meta/ItemNotification.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/play/SoundManager.h"

using namespace engine;
using namespace metatest;

namespace {

class MetaToastTest : public MetaTest {
protected:
    // Builds the host by hand under the canvas, so the toast template has to be assigned here. The
    // host is already NotificationPopup::instance on return, with no frame needed.
    NotificationPopup* MakeHost() {
        auto* go = GameObject::Create("NotificationPopup", canvas);
        RectTransform::Of(go);
        auto* host = go->AddComponent<NotificationPopup>();
        host->itemNotificationPrefab = Template::Load("Prefab/Notification/ItemNotification");
        return host;
    }
    static float Y(ItemNotification* n) { return RectTransform::Of(n->gameObject())->anchoredPosition().y; }
    static float BgAlpha(ItemNotification* n) { return n->bg->color.a; }
    static float TextAlpha(ItemNotification* n) { return n->txtContent->color.a; }
};

TEST_F(MetaToastTest, ATextToastRisesAndFadesFromPoint1ToPoint6SecondsThenGoes) {
    NotificationPopup* host = MakeHost();
    ASSERT_TRUE(host->itemNotificationPrefab);
    ASSERT_EQ(NotificationPopup::instance.get(), host);
    ItemNotification* n = host->AddNotification(NotificationPopup::kBuyFail);
    ASSERT_NE(n, nullptr);
    // The Ref turns false when the toast is destroyed, while n would dangle. That is why the test
    // asserts toast before it reads through n near the end.
    Ref<GameObject> toast = n->gameObject();
    EXPECT_EQ(toast->parent(), host->gameObject());
    EXPECT_EQ(n->txtContent->text, "Buy Fail!");
    // The background's starting alpha is taken as found, since only the text is expected to start
    // at 1.
    const float bg0 = BgAlpha(n);
    Frames(2);  // 0.10 s: not started yet
    EXPECT_FLOAT_EQ(Y(n), 0);
    EXPECT_FLOAT_EQ(BgAlpha(n), bg0);
    EXPECT_FLOAT_EQ(TextAlpha(n), 1);
    Frames(5);  // 0.35 s: half way
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, about 225 of a 300 rise.
    EXPECT_GT(Y(n), 150) << "out-quad is past half way at half time";
    EXPECT_LT(Y(n), 300);
    // In-expo at half time gives 2^-5, about 0.03, so the text alpha is still near 0.97.
    EXPECT_GT(TextAlpha(n), 0.9f) << "in-expo has hardly begun at half time";
    Frames(4);  // 0.55 s
    ASSERT_TRUE(toast);
    EXPECT_GT(Y(n), 290);
    Frames(1);  // 0.60 s
    EXPECT_FALSE(toast) << "gone at 0.6 s";
}

TEST_F(MetaToastTest, ThreeToastsInARowRunIndependently) {
    NotificationPopup* host = MakeHost();
    const char* texts[] = {NotificationPopup::kNotEnoughCoin, NotificationPopup::kBuySuccess,
                           NotificationPopup::kReviveFail};
    std::vector<Ref<GameObject>> toasts;
    for (const char* t : texts) {
        // The two frames after each toast, the last included, make the ages 0.3, 0.2 and 0.1 s
        // when the loop ends.
        toasts.push_back(host->AddNotification(t)->gameObject());
        Frames(2);  // 0.1 s apart
    }
    ASSERT_EQ(host->gameObject()->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(toasts[i]->GetComponent<ItemNotification>()->txtContent->text, texts[i]);
    // Now 0.3, 0.2 and 0.1 s old: each at its own height.
    float y0 = Y(toasts[0]->GetComponent<ItemNotification>()), y1 = Y(toasts[1]->GetComponent<ItemNotification>()),
          y2 = Y(toasts[2]->GetComponent<ItemNotification>());
    EXPECT_GT(y0, y1);
    EXPECT_GT(y1, y2);
    // At 0.1 s the rise is only about to start, so the youngest toast is still at its starting
    // height.
    EXPECT_FLOAT_EQ(y2, 0);
    // Ages become 0.6, 0.5 and 0.4 s; each further pair of frames brings the next toast to 0.6 s.
    Frames(6);  // the first is 0.6 s old
    EXPECT_FALSE(toasts[0]);
    EXPECT_TRUE(toasts[1]);
    Frames(2);
    EXPECT_FALSE(toasts[1]);
    EXPECT_TRUE(toasts[2]);
    Frames(2);
    EXPECT_FALSE(toasts[2]);
}

TEST_F(MetaToastTest, EveryToastTextIsWordForWord) {
    EXPECT_STREQ(NotificationPopup::kNotEnoughCoin, "Not enough Coin!");
    EXPECT_STREQ(NotificationPopup::kBuySuccess, "Buy Success!");
    EXPECT_STREQ(NotificationPopup::kBuyFail, "Buy Fail!");
    EXPECT_STREQ(NotificationPopup::kRemoveAdSuccess, "RemoveAd Success!");
    EXPECT_STREQ(NotificationPopup::kNoVideoAvailable, "No Video Available!");
    EXPECT_STREQ(NotificationPopup::kClaimRewardFail, "Claim Reward Fail!");
    EXPECT_STREQ(NotificationPopup::kReviveFail, "Revive Fail!");
}

TEST_F(MetaToastTest, AToastPlaysTheNotificationSoundAndANullTextShowsEmpty) {
    ConfigTile::isSound = true;
    // The sound manager must exist before the toast is added, because its call count is what the
    // test reads.
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    NotificationPopup* host = MakeHost();
    ItemNotification* n = host->AddNotification(static_cast<const char*>(nullptr));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->txtContent->text, "");
    EXPECT_EQ(sound->Count("PlaySound_Notification"), 1);
}

TEST_F(MetaToastTest, AHostWithoutAUsableTemplateLogsAndShowsNothing) {
    NotificationPopup* host = MakeHost();
    // Two ways to fail: no template at all, then a valid template without an ItemNotification
    // component. Each returns null and logs one error, hence the two errors below.
    host->itemNotificationPrefab.reset();
    EXPECT_EQ(host->AddNotification("x"), nullptr);
    host->itemNotificationPrefab = Template::Parse(R"({"name": "Plain", "components": [{"type": "RectTransform"}]})");
    EXPECT_EQ(host->AddNotification("x"), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    // The children are counted after a frame, so a half-made toast from the second template must
    // not linger.
    Frames(1);
    EXPECT_EQ(host->gameObject()->childCount(), 0);
}

// ---------------------------------------------------------------- coin counter

TEST_F(MetaToastTest, TheCoinCounterFollowsSetCoinAndPunchesEveryTime) {
    ConfigTile::currCoin = 120;
    auto* go = GameObject::Create("CoinGroup", canvas);
    auto* textGo = GameObject::Create("Text", go);
    auto* text = textGo->AddComponent<Text>();
    auto* coins = go->AddComponent<CoinGroup>();
    // Wired before the first frame, in which the label takes up the current 120 without any
    // SetCoin.
    coins->txtCoin = text;
    Frames(1);
    EXPECT_EQ(text->text, "120");
    Run(1.0);
    EXPECT_NEAR(textGo->localScale().x, 1, 1e-5);
    for (int value : {250, 250}) {  // the same value punches again
        ConfigTile::SetCoin(value);
        EXPECT_EQ(text->text, "250");
        EXPECT_EQ(Preferences::GetInt(ConfigTile::COIN), 250);
        // Keeps the largest distance from scale 1 over 0.2 s, as a single sample could fall where
        // the punch crosses 1.
        float swing = 0;
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            swing = std::max(swing, std::fabs(textGo->localScale().x - 1));
        }
        EXPECT_GT(swing, 1e-3) << "punching";
        Run(1.0);  // three plays of 0.2 s
        EXPECT_NEAR(textGo->localScale().x, 1, 1e-5);
    }
    // Compared as a difference, so listeners other than this counter do not matter. The count must
    // drop within Destroy itself, as no frame passes in between.
    const size_t listeners = ConfigTile::OnChangeCoin.listenerCount();
    Engine::Get().Destroy(go);
    EXPECT_EQ(ConfigTile::OnChangeCoin.listenerCount(), listeners - 1);
    ConfigTile::SetCoin(300);  // nothing left to draw
    EXPECT_TRUE(errors.empty());
}

// ---------------------------------------------------------------- effects

TEST_F(MetaToastTest, TheEffectsStartWhenTheirViewHasBeenShownAndLetGoWhenDestroyed) {
    KTUIView* view = MakeView("Panel", ScaleAnim(0, 0.2f), nullptr);
    auto* glowIcon = GameObject::Create("Glow", view->gameObject());
    auto* light = GameObject::Create("Light", view->gameObject());
    // Effects made inactive so their fields are set before they wake.
    auto* fx = GameObject::Create("Fx", canvas);
    fx->SetActive(false);
    auto* glow = fx->AddComponent<IconButtonEffect>();
    glow->view = view;
    glow->iconEffect = glowIcon;
    auto* back = fx->AddComponent<BackLightRotateEffect>();
    back->view = view;
    back->objBackLight = light;
    fx->SetActive(true);
    // Waking subscribes both effects, one listener each.
    EXPECT_EQ(view->ShowBehavior.onCallback_Completed.listenerCount(), 2);
    Run(1.0);
    EXPECT_FALSE(glow->sequence().IsActive()) << "the view was not shown yet";
    view->ShowView();
    Run(0.3 + 0.05);  // 0.2 s + 0.1 s: completed
    ASSERT_TRUE(glow->sequence().IsActive());
    const float z0 = light->localEulerAngles().z;
    Run(2.5);
    // 2.5 s at 90 degrees gives 225, short of a full turn, so the plain difference holds. The
    // tolerance of 2 is under one frame's 4.5 degrees.
    EXPECT_NEAR(light->localEulerAngles().z - z0, 225, 2) << "90 degrees a second, turn after turn";
    EXPECT_NE(glowIcon->localScale().x, 1.0f);
    // Copied because glow cannot be used once fx is destroyed.
    Sequence glowSequence = glow->sequence();
    Engine::Get().Destroy(fx);
    EXPECT_EQ(view->ShowBehavior.onCallback_Completed.listenerCount(), 0);
    Frames(1);
    EXPECT_FALSE(glowSequence.IsActive()) << "the glow dies with its component";
}

TEST_F(MetaToastTest, TheBadgePulsesWithoutEnd) {
    auto* go = GameObject::Create("Badge", canvas);
    go->AddComponent<Image>();
    auto* badge = go->AddComponent<IconNotification>();
    // No frame has run yet: the badge picks up the Image on its own object as it is added, so the
    // Image must come first.
    EXPECT_EQ(badge->iconNotify.get(), go->GetComponent<Image>());
    Frames(1);
    ASSERT_TRUE(badge->sequence().IsActive());
    // Collects over all frames, since any one of them may catch the scale near 1.
    bool moved = false;
    for (int i = 0; i < 200; ++i) {  // 10 s
        Frames(1);
        moved |= std::fabs(go->localScale().x - 1) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(badge->sequence().IsActive());
    badge->ShowAnimation();  // restarts: one sequence at a time
    Frames(1);
    EXPECT_TRUE(badge->sequence().IsActive());
}

// ---------------------------------------------------------------- daily notification hook

TEST_F(MetaToastTest, TheDailyNotificationHookRunsOnTheFirstStartOnly) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "second start");
        // A later start finds the key, whatever it holds, and leaves it.
        if (run == 1) Preferences::SetInt("Is_Notification_Invoked", 7);
        auto* hook = GameObject::Create("Daily")->AddComponent<Daily_Notifiaction>();
        EXPECT_EQ(hook->repeatTitle, "Demo Repeat Notification");
        Frames(1);
        // The default of -1 tells a missing key from the 0 that the first start stores.
        EXPECT_EQ(Preferences::GetInt("Is_Notification_Invoked", -1), run == 0 ? 0 : 7);
        // With the frame above this makes 0.95 s, still too early; the next 0.2 s reach 1.15 s, by
        // when the first start has scheduled once.
        Run(0.9);
        EXPECT_EQ(hook->scheduleCalls, 0);
        Run(0.2);
        EXPECT_EQ(hook->scheduleCalls, run == 0 ? 1 : 0);
        // Removes this run's hook before the next is made; the preferences stay, which is what
        // makes the second pass a later start.
        Engine::Get().Destroy(hook->gameObject());
        Frames(1);
    }
}

}  // namespace
