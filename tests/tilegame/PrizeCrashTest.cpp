// A process killed between a purchase answer and the reward popup's collect
// loses nothing: the next start credits what was bought.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/Preferences.h"
#include "tests/tilegame/PopupTestSupport.h"
#include "tilegame/meta/LoadSceneManager.h"
#include "tilegame/meta/PendingReward.h"
#include "tilegame/meta/PiggyBankPopup.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/RewardPopup.h"

using popuptest::PopupTest;

namespace {

class PrizeCrashTest : public PopupTest {};

TEST_F(PrizeCrashTest, AKillBeforeTheCollectOfABoughtBankLosesNothing) {
    ConfigTile::SetCoin(100);
    ConfigTile::SetPiggyBank(1500);
    const std::string store = engine::Preferences::path();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child buys the bank and stops with the reward popup open; it
        // tells the parent and waits to be killed.
        close(ready[0]);
        engine::GameObject::Create("Store")->AddComponent<PurchaserManager>();
        PurchaserManager::unconnectedAnswer = PurchaserManager::IAP_CALLBACK_STATE::SUCCESS;
        auto* piggy = MakePopup<PiggyBankPopup>("Prefab/Popup/PiggyBankPopup");
        auto* reward = MakePopup<RewardPopup>("Prefab/Popup/RewardPopup");
        if (!piggy || !reward || !playScreen->OpenPiggyBankPopup()) _exit(3);
        Run(1.3);
        piggy->TouchBuy();
        Frames(2);
        if (!Active(reward) || ConfigTile::GetCoin() != 100) _exit(4);
        const char ok = 1;
        if (write(ready[1], &ok, 1) != 1) _exit(5);
        for (;;) pause();
    }
    close(ready[1]);
    char got = 0;
    const bool signalled = read(ready[0], &got, 1) == 1;
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(signalled) << "the child stopped early, exit " << WEXITSTATUS(status);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The restart: the store as the killed process left it on disk.
    engine::Preferences::Open(store);
    ConfigTile::ResetRunState();
    EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::PIGGYBANK, -1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::COIN, -1), 100);
    ASSERT_EQ(PendingReward::Lines().size(), 1u);
    LoadSceneManager::LoadSavedState();
    EXPECT_EQ(ConfigTile::currCoin, 1600);
    EXPECT_EQ(ConfigTile::GetCoin(), 1600);
    EXPECT_FALSE(engine::Preferences::HasKey(PendingReward::kKey));
    LoadSceneManager::LoadSavedState();  // a second start credits nothing more
    EXPECT_EQ(ConfigTile::GetCoin(), 1600);
}

}  // namespace
