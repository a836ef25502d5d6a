// The play scene: the level it chooses, the label, the interface waves, the
// tutorials and help locks on levels 1 to 4, the idle hint, the end of a board
// and the win, lose and pause popups, played through the normal pointer
// routing.
#include "tests/tilegame/TileSceneSupport.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/PausePopup2.h"
#include "tilegame/meta/WinPopup2.h"
#include "tilegame/play/ButtonItemLockManager.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/ItemTile.h"
#include "tilegame/play/ItemTileCheckCollision.h"

using namespace tilescenes;
using engine::Engine;
using engine::GameObject;

namespace {

class PlayFlowTest : public TileSceneTest {
protected:
    static constexpr const char* kWinNext = "Canvas/WinPopup2/Panel/Action/BtnNextLevel";
    void SetUp() override {
        TileSceneTest::SetUp();
        for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
            engine::Preferences::SetInt(k, 1);
    }
    // Loads "Play" and runs until the board has landed and play started.
    GamePlayManager* OpenPlay() {
        Engine::Get().LoadScene("Play");
        Frames(1);
        GamePlayManager* play = GamePlayManager::instance.get();
        if (!play) return nullptr;
        RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 5.0);
        return play;
    }
    static GameLevelManager* Board() { return GameLevelManager::instance.get(); }
    static GameObject* Find(const std::string& path) { return Engine::Get().FindObject("/Play")->Find(path); }
    static GameObject* Footer(const std::string& name) { return Find("Canvas/Safe/Footer/" + name); }

    static bool IsFree(ItemTile* t) {
        return t->itemTileState == ITEMTILE_STATE::FLOOR && t->itemTileCheckCollision &&
               t->itemTileCheckCollision->countCollision == 0;
    }
    void TapTile(ItemTile* t) {
        const engine::Bounds2D b = t->touchCollider2D->bounds();
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint({b.center().x, b.center().y, 0});
        engine::Input::PointerDown({s.x, s.y});
        Frames(1);
        engine::Input::PointerUp({s.x, s.y});
        Frames(1);
    }
    // A greedy player: the free tile whose kind the bar holds most of, then
    // the kind with the most free tiles; taps until the board ends.
    void PlayOut(double maxSeconds = 120) {
        const int frames = static_cast<int>(maxSeconds / kDt);
        for (int f = 0; f < frames; ++f) {
            if (ConfigTile::gameState == GAME_STATE::WIN || ConfigTile::gameState == GAME_STATE::LOSE) return;
            GameLevelManager* board = Board();
            if (!board) return;
            std::vector<int> bar = board->BarKinds();
            std::map<int, int> inBar, free;
            for (int k : bar) ++inBar[k];
            std::vector<ItemTile*> candidates;
            for (ItemTile* t : board->CollectBoardTiles())
                if (IsFree(t)) {
                    candidates.push_back(t);
                    ++free[static_cast<int>(t->itemData->itemType)];
                }
            if (candidates.empty() || board->BarCount() >= 7) {
                Frames(1);
                continue;
            }
            auto score = [&](ItemTile* t) {
                const int k = static_cast<int>(t->itemData->itemType);
                return inBar[k] * 100 + free[k];
            };
            // A running tutorial asks for its own tap first.
            if (ConfigTile::isShowTut2 || ConfigTile::isShowTut3 || ConfigTile::isShowTut4) {
                const char* button = ConfigTile::isShowTut2 ? "BtnUndo" : ConfigTile::isShowTut3 ? "BtnSuggest" : "BtnShuffle";
                ASSERT_TRUE(Tap(std::string("/Play/Canvas/Safe/Footer/") + button));
                Run(0.6);
                continue;
            }
            if (ConfigTile::CheckTutorial_1())
                std::erase_if(candidates, [](ItemTile* t) { return !t->isTileTutorial; });
            if (candidates.empty()) {
                Frames(1);
                continue;
            }
            ItemTile* best = *std::max_element(candidates.begin(), candidates.end(),
                                               [&](ItemTile* a, ItemTile* b) { return score(a) < score(b); });
            TapTile(best);
            Run(0.45);
        }
    }
};

TEST_F(PlayFlowTest, ChoosesItsLevel) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        int picked;  // 0: nothing picked
        int expected;
    } cases[] = {
        {"fresh install", -1, 0, 1},
        {"reached level", 37, 0, 37},
        {"above the last level", 1001, 0, 1000},
        {"stored nonsense below 1", -5, 0, 1},
        {"a picked level", 37, 12, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Preferences::DeleteKey(ConfigTile::CURR_LEVEL);
        if (c.stored != -1) engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, c.stored);
        ConfigTile::isSelectLevel = c.picked > 0;
        ConfigTile::currSelectLevel = c.picked;
        EXPECT_EQ(GamePlayManager::ChooseLevel(false, 5), c.expected);
        EXPECT_FALSE(ConfigTile::isSelectLevel) << "a pick is used once";
    }
    ConfigTile::isSelectLevel = true;
    ConfigTile::currSelectLevel = 9;
    EXPECT_EQ(GamePlayManager::ChooseLevel(true, 5), 5) << "a test scene plays its own level";
    EXPECT_TRUE(ConfigTile::isSelectLevel) << "and leaves the pick alone";
}

TEST_F(PlayFlowTest, StoredReachedLevelAbove1000Plays1000) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 1001);
    GamePlayManager* play = OpenPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->level, 1000);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(play->levelGame->name(), "Level1000");
    EXPECT_EQ(Find("Canvas/Safe/Top/TxtLevel")->GetComponent<engine::Text>()->text, "Level: 1000");
}

TEST_F(PlayFlowTest, PickedLevelIsPlayedOnceThenTheReachedLevelAgain) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 7);
    ConfigTile::isSelectLevel = true;
    ConfigTile::currSelectLevel = 3;
    GamePlayManager* play = OpenPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->level, 3);
    play->SetReplayGame();
    play = OpenPlay();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->level, 7);
}

TEST_F(PlayFlowTest, InterfaceComesInThreeWavesAndTheBlockerLiftsWhenPlayStarts) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 30);
    Engine::Get().LoadScene("Play");
    Frames(1);
    const double t0 = engine::Time::time();
    GamePlayManager* play = GamePlayManager::instance.get();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(Find("Canvas/Safe/LockGroup")->activeSelf());
    std::map<int, double> waveAt;
    while (engine::Time::time() - t0 < 1.0) {
        Frames(1);
        if (!waveAt.count(play->showWaves)) waveAt[play->showWaves] = engine::Time::time() - t0;
    }
    const double at[] = {0, 0.2, 0.5, 0.7};
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        EXPECT_GE(waveAt[w], at[w] - 1e-6);
        EXPECT_LE(waveAt[w], at[w] + 2 * kDt + 1e-6);
    }
    for (const char* b : {"Canvas/Safe/Top/BtnPause", "Canvas/Safe/Top/BtnWatchVideo", "Canvas/Safe/Top/BtnPigBank",
                          "Canvas/Safe/Footer/BtnUndo", "Canvas/Safe/Footer/BtnShuffle", "Canvas/Safe/Footer/FooterBG"})
        EXPECT_TRUE(Find(b)->activeSelf()) << b;
    RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 5.0);
    EXPECT_FALSE(Find("Canvas/Safe/LockGroup")->activeSelf());
}

// Undo opens at level 2, suggest at 3, shuffle at 4.
TEST_F(PlayFlowTest, HelpButtonsUnlockAtLevels2To4) {
    for (int lv = 1; lv <= 5; ++lv) {
        SCOPED_TRACE(lv);
        engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, lv);
        ASSERT_NE(OpenPlay(), nullptr);
        Run(0.8);
        const std::pair<const char*, int> buttons[] = {{"BtnUndo", 2}, {"BtnSuggest", 3}, {"BtnShuffle", 4}};
        for (auto [name, first] : buttons) {
            SCOPED_TRACE(name);
            GameObject* b = Footer(name);
            EXPECT_EQ(b->GetComponent<engine::Selectable>()->interactable, lv >= first);
            EXPECT_EQ(b->GetComponent<ButtonItemLockManager>()->isLocked(), lv < first);
            EXPECT_EQ(b->Find("Lock")->activeSelf(), lv < first);
        }
    }
}

// From a fresh install level 1 shows its tutorial: only the three tutorial
// tiles react, the hand moves from one to the next, and the last one ends it.
TEST_F(PlayFlowTest, Level1TutorialLetsOnlyItsTilesReact) {
    engine::Preferences::DeleteKey(ConfigTile::TUT_1);
    GamePlayManager* play = OpenPlay();
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->level, 1);
    EXPECT_TRUE(Find("Canvas/Safe/Tut1")->activeSelf());
    ASSERT_NE(Board()->handGuild.get(), nullptr);
    std::vector<ItemTile*> tut, other;
    for (ItemTile* t : Board()->CollectBoardTiles())
        if (IsFree(t)) (t->isTileTutorial ? tut : other).push_back(t);
    ASSERT_EQ(tut.size(), 3u);
    ASSERT_FALSE(other.empty());
    TapTile(other.front());
    Run(0.5);
    EXPECT_EQ(other.front()->itemTileState, ITEMTILE_STATE::FLOOR) << "a tile outside the tutorial does not react";
    EXPECT_EQ(Board()->BarCount(), 0);
    for (size_t i = 0; i < tut.size(); ++i) {
        TapTile(tut[i]);
        Run(0.5);
    }
    EXPECT_FALSE(Find("Canvas/Safe/Tut1")->activeSelf());
    EXPECT_EQ(Board()->handGuild.get(), nullptr);
    EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::TUT_1, 0), 1);
    TapTile(other.front());
    Run(0.5);
    EXPECT_NE(other.front()->itemTileState, ITEMTILE_STATE::FLOOR) << "after the tutorial every free tile reacts";
}

TEST_F(PlayFlowTest, IdleHintAfterTenSecondsFromLevel5) {
    for (int lv : {4, 5, 6}) {
        SCOPED_TRACE(lv);
        engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, lv);
        GamePlayManager* play = OpenPlay();
        ASSERT_NE(play, nullptr);
        Run(9.8);
        EXPECT_FALSE(play->isShowAutoSuggest_Shuffle);
        Run(0.4);
        EXPECT_EQ(play->isShowAutoSuggest_Shuffle, lv >= 5);
        EXPECT_EQ(play->handGuild.get() != nullptr, lv >= 5);
    }
}

// A win stores the next level and opens the win popup, whose Next plays it.
TEST_F(PlayFlowTest, WinStoresTheNextLevelAndNextPlaysIt) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 6);
    GamePlayManager* play = OpenPlay();
    ASSERT_NE(play, nullptr);
    PlayOut();
    ASSERT_EQ(ConfigTile::gameState, GAME_STATE::WIN);
    EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::CURR_LEVEL, 0), 7);
    ASSERT_EQ(play->winPopups.size(), 1u);
    WinPopup2* win = WinPopup2::instance.get();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->level, 6);
    EXPECT_EQ(win->countStar, play->winPopups[0].stars);
    EXPECT_TRUE(Find("Canvas/WinPopup2/Panel")->activeInHierarchy());
    ASSERT_TRUE(RunUntil([this] { return Find(kWinNext)->activeInHierarchy(); }, 2.0));
    Run(0.5);
    ASSERT_TRUE(Tap("/Play/" + std::string(kWinNext)));
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::instance && GamePlayManager::instance->level == 7; }, 2.0));
}

// The pause button opens the pause popup (the game paused); its close button
// hides the panel and play goes on.
TEST_F(PlayFlowTest, PauseOpensThePausePopupAndCloseResumes) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 6);
    GamePlayManager* play = OpenPlay();
    ASSERT_NE(play, nullptr);
    Run(1.0);
    ASSERT_TRUE(Tap("/Play/Canvas/Safe/Top/BtnPause"));
    EXPECT_TRUE(RunUntil([] { return ConfigTile::gameState == GAME_STATE::PAUSE; }, 1.0));
    ASSERT_NE(PausePopup2::instance.get(), nullptr);
    EXPECT_EQ(PausePopup2::instance->level, 6);
    ASSERT_TRUE(RunUntil([this] { return Find("Canvas/PausePopup2/Panel/BtnClose")->activeInHierarchy(); }, 2.0));
    Run(0.5);
    ASSERT_TRUE(Tap("/Play/Canvas/PausePopup2/Panel/BtnClose"));
    ASSERT_TRUE(RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 2.0));
    EXPECT_FALSE(Find("Canvas/PausePopup2/Panel")->activeInHierarchy());
    EXPECT_EQ(play->level, 6);
}

// From a fresh install a player wins levels 1 to 20 one after the other
// through the pointer routing, the tutorials of levels 1 to 4 included (each
// asks for its tile or help button), going on by the win popup's Next.
TEST_F(PlayFlowTest, FreshInstallPlaysLevels1To20) {
    for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
        engine::Preferences::DeleteKey(k);
    ASSERT_NE(OpenPlay(), nullptr);
    for (int lv = 1; lv <= 20; ++lv) {
        SCOPED_TRACE(lv);
        ASSERT_EQ(GamePlayManager::instance->level, lv);
        PlayOut();
        ASSERT_EQ(ConfigTile::gameState, GAME_STATE::WIN);
        EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::CURR_LEVEL, 0), lv + 1);
        ASSERT_TRUE(RunUntil([this] { return Find(kWinNext)->activeInHierarchy(); }, 2.0));
        Run(0.5);
        ASSERT_TRUE(Tap("/Play/" + std::string(kWinNext)));
        ASSERT_TRUE(RunUntil([&] { return GamePlayManager::instance && GamePlayManager::instance->level == lv + 1; }, 2.0));
        RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 5.0);
    }
    for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
        EXPECT_EQ(engine::Preferences::GetInt(k, 0), 1) << k;
}

// A reward popup that sets WIN during the wait before the win does not take
// the win away; a board never wins twice.
TEST_F(PlayFlowTest, WinIsGuardedByTheBoardsOwnFlag) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 6);
    GamePlayManager* play = OpenPlay();
    ASSERT_NE(play, nullptr);
    ConfigTile::gameState = GAME_STATE::WIN;  // as a reward popup opening now would
    play->SetGameWin();
    play->SetGameWin();
    EXPECT_EQ(play->winPopups.size(), 1u);
    ASSERT_NE(WinPopup2::instance.get(), nullptr);
    EXPECT_EQ(WinPopup2::instance->level, 6);
    EXPECT_TRUE(Find("Canvas/WinPopup2/Panel")->activeInHierarchy());
    play->SetGameLose();
    EXPECT_TRUE(play->losePopups.empty()) << "a won board does not lose";
}

}  // namespace
