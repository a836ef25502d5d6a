// The play scene: the level it chooses, the label, the interface waves, the
// tutorials and help locks on levels 1 to 4, the idle hint, the end of a board
// and the win, lose and pause popups, played through the normal pointer
// routing.
#include "tests/tilegame/TileSceneSupport.h"

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <map>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/LanguageLabel.h"
#include "tilegame/meta/PausePopup2.h"
#include "tilegame/meta/SpinPopup.h"
#include "tilegame/meta/WinPopup2.h"
#include "tilegame/play/ButtonItemLockManager.h"
#include "tilegame/play/GameLevelManager.h"
#include "tilegame/play/GamePlayManager.h"
#include "tilegame/play/ItemTile.h"
#include "tilegame/play/ItemTileCheckCollision.h"
#include "tilegame/play/ItemTileSlot.h"
#include "tools/levelgen/Board.h"
#include "tools/levelgen/Solver.h"

using namespace tilescenes;
using engine::Engine;
using engine::GameObject;

// Kill points: this program's fsync. Once armed with N, the process kills
// itself at its N-th fsync from then on, before that fsync runs, as a power
// cut or a crash at that instant would stop it.
namespace killpoint {
std::atomic<int> armedAt{0};
std::atomic<int> seen{0};
}  // namespace killpoint

extern "C" int fsync(int fd) {
    if (killpoint::armedAt.load() > 0) {
        if (++killpoint::seen == killpoint::armedAt.load()) ::kill(::getpid(), SIGKILL);
    } else {
        ++killpoint::seen;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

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
        WaitForPlay();
        return play;
    }
    // Until the board is in play; level 5 offers the free spin once, and the
    // player closes the wheel.
    void WaitForPlay() {
        auto spinOpen = [] { return SpinPopup::instance && SpinPopup::instance->isOpen(); };
        RunUntil([&] { return ConfigTile::gameState == GAME_STATE::PLAYING || spinOpen(); }, 5.0);
        if (!spinOpen()) return;
        RunUntil([] { return SpinPopup::instance->btnClose->gameObject()->activeInHierarchy(); }, 3.0);
        SpinPopup::instance->TouchClose();
        RunUntil([] { return ConfigTile::gameState == GAME_STATE::PLAYING; }, 3.0);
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
    // ---- the solver bot ----
    // A player that plays the level solver's moves through the pointer
    // routing: it reads the board into the solver's model, solves from the
    // live bar, taps the planned tiles one by one and waits after each tap
    // until the board has settled. It plans again whenever the live game
    // departs from the plan (a tutorial asked for its own tap, a help changed
    // the board). Faults of the cover model are reported as test failures.
    struct BotLog {
        int plans = 0;
        int replans = 0;  // plans cut short because the live game departed from them
        int taps = 0;
        int helpTaps = 0;
        long nodes = 0;
        int firstPlanBar = -1;  // tiles in the bar when the first plan was made
        int coveredSeen = 0;    // covered tiles whose cover both sides agreed on
        int disagreements = 0;
    };
    // The live board in the solver's model; tile i of `board` is `tiles[i]`.
    struct LiveBoard {
        std::vector<engine::Ref<ItemTile>> tiles;
        levelgen::Board board{{}};
    };
    static bool Ended() {
        return ConfigTile::gameState == GAME_STATE::WIN || ConfigTile::gameState == GAME_STATE::LOSE;
    }
    // No tile flying, landing, undoing or shuffling; every free board tile takes
    // touches and every covered one does not; cleared slots are gone.
    static bool Settled() {
        GameLevelManager* board = Board();
        if (!board) return false;
        for (ItemTile* t : board->CollectBoardTiles()) {
            if (t->itemTileState != ITEMTILE_STATE::FLOOR || t->moveUndo_Sequence.IsActive() ||
                t->moveShuffle_Sequence.IsActive())
                return false;
            if (t->GetTouch_Avaiable() != IsFree(t)) return false;
        }
        for (const auto& slot : board->listItemSlots)
            if (!slot || !slot->itemTile || slot->itemTile->itemTileState != ITEMTILE_STATE::SLOT) return false;
        GameObject* slots = board->slotParentTranform.get();
        return !slots || slots->childCount() == static_cast<int>(board->listItemSlots.size());
    }
    // Runs until the board has been settled for a few frames in a row, or the
    // board ended.
    void WaitSettled() {
        constexpr int kCalmFrames = 3;
        int calm = 0;
        for (int f = 0; f < static_cast<int>(5.0 / kDt); ++f) {
            if (Ended()) return;
            calm = Settled() ? calm + 1 : 0;
            if (calm >= kCalmFrames) return;
            Frames(1);
        }
        ADD_FAILURE() << "the board did not settle within 5 s";
    }
    // The tile's centre relative to the level root in half cells, from its
    // resting place under its floor container.
    static bool HalfCellCentre(ItemTile* t, int& hx, int& hy) {
        GameObject* root = Board()->gameObject();
        GameObject* floor = t->gameObject()->parent();
        const engine::Vec3 p = root->InverseTransformPoint(floor->TransformPoint(t->FloorPosition()));
        constexpr float kHalfCell = levelgen::kHalfCellTenths / 10.0f;
        const float fx = p.x / kHalfCell, fy = p.y / kHalfCell;
        hx = static_cast<int>(std::lround(fx));
        hy = static_cast<int>(std::lround(fy));
        return std::fabs(fx - static_cast<float>(hx)) < 0.05f && std::fabs(fy - static_cast<float>(hy)) < 0.05f;
    }
    static LiveBoard ReadBoard() {
        LiveBoard live;
        std::vector<levelgen::BoardTile> tiles;
        for (ItemTile* t : Board()->CollectBoardTiles()) {
            int hx = 0, hy = 0;
            EXPECT_TRUE(HalfCellCentre(t, hx, hy)) << "tile " << t->gameObject()->name() << " is off the half-cell grid";
            live.tiles.emplace_back(t);
            tiles.push_back({t->floorIndex, hx, hy, t->itemData ? static_cast<int>(t->itemData->itemType) : 0});
        }
        live.board = levelgen::Board(std::move(tiles));
        return live;
    }
    // Every tile the model still has must be on the live board and free in
    // both or in neither; false when the live board departed from the model
    // (tiles gone or back that the model does not expect). A free-ness
    // disagreement is a fault of the cover model and fails the test.
    static bool AgreesWithLive(const LiveBoard& live, const levelgen::Play& model, BotLog& log) {
        const std::vector<ItemTile*> onBoard = Board()->CollectBoardTiles();
        if (static_cast<int>(onBoard.size()) != model.Left()) return false;
        for (int i = 0; i < live.board.Size(); ++i) {
            ItemTile* t = live.tiles[static_cast<size_t>(i)].get();
            const bool there = t && std::find(onBoard.begin(), onBoard.end(), t) != onBoard.end();
            if (there != model.IsLeft(i)) return false;
            if (!there) continue;
            if (IsFree(t) == model.IsTappable(i)) {
                log.coveredSeen += !IsFree(t);
                continue;
            }
            // Reported for the first few tiles only; the count says how many.
            if (++log.disagreements > 5) continue;
            const levelgen::BoardTile& m = live.board.Tile(i);
            int above = 0;
            for (int a : live.board.Above(i)) above += model.IsLeft(a);
            ADD_FAILURE() << "tile " << t->gameObject()->name() << " (floor " << m.floor << ", half cells " << m.hx
                          << "," << m.hy << "): the game has it " << (IsFree(t) ? "free" : "covered") << " ("
                          << t->itemTileCheckCollision->countCollision << " covers), the solver sees " << above
                          << " tiles left above it";
        }
        return true;
    }
    static bool HelpTutorialShows() {
        return ConfigTile::isShowTut2 || ConfigTile::isShowTut3 || ConfigTile::isShowTut4;
    }
    // Taps what a running tutorial asks for; false when none runs.
    bool TapTutorial(BotLog& log) {
        if (HelpTutorialShows()) {
            const char* button = ConfigTile::isShowTut2 ? "BtnUndo" : ConfigTile::isShowTut3 ? "BtnSuggest" : "BtnShuffle";
            EXPECT_TRUE(Tap(std::string("/Play/Canvas/Safe/Footer/") + button)) << button;
            ++log.helpTaps;
            // The button acts once its press animation has finished; the help
            // ends the tutorial as it starts. The suggest sends its first tile
            // a moment later.
            EXPECT_TRUE(RunUntil([] { return !HelpTutorialShows(); }, 1.0)) << button << " did not end its tutorial";
            Run(0.1);
            return true;
        }
        if (ConfigTile::CheckTutorial_1()) {
            for (ItemTile* t : Board()->CollectBoardTiles())
                if (t->isTileTutorial && IsFree(t)) {
                    TapTile(t);
                    ++log.helpTaps;
                    return true;
                }
            ADD_FAILURE() << "the level-1 tutorial runs without a free tutorial tile";
        }
        return false;
    }
    // Plays the board until it ends. Every plan must be a win the solver found.
    void PlayBySolver(BotLog& log) {
        constexpr int kMaxRounds = 40;
        for (int round = 0; round < kMaxRounds; ++round) {
            WaitSettled();
            if (Ended() || !Board()) return;
            const LiveBoard live = ReadBoard();
            const std::vector<int> bar = Board()->BarKinds();
            levelgen::Play model(live.board, bar);
            AgreesWithLive(live, model, log);
            if (live.board.Size() == 0) {
                EXPECT_TRUE(RunUntil(Ended, 3.0)) << "the board is empty but the game did not end";
                return;
            }
            if (TapTutorial(log)) continue;
            levelgen::SolverOptions options;
            options.startBar = bar;
            const levelgen::SolveResult plan = levelgen::Solve(live.board, options);
            if (log.plans++ == 0) log.firstPlanBar = static_cast<int>(bar.size());
            log.nodes += plan.nodes;
            ASSERT_TRUE(plan.won) << "the solver found no win for " << live.board.Size() << " tiles and a bar of "
                                  << bar.size() << (plan.budgetExhausted ? " (budget exhausted)" : "");
            bool departed = false;
            for (int i : plan.taps) {
                ItemTile* t = live.tiles[static_cast<size_t>(i)].get();
                ASSERT_TRUE(model.IsTappable(i));
                if (!t || !IsFree(t) || HelpTutorialShows() || ConfigTile::CheckTutorial_1()) {
                    departed = true;
                    break;
                }
                TapTile(t);
                model.Tap(i);
                ++log.taps;
                WaitSettled();
                if (Ended()) return;
                if (Board()->BarKinds() != model.GetBar().Slots() || !AgreesWithLive(live, model, log)) {
                    departed = true;
                    break;
                }
            }
            if (departed) ++log.replans;
        }
        ADD_FAILURE() << "no end after " << kMaxRounds << " plans";
    }
    // Plays the open board by the solver and checks that it was won.
    void WinBySolver(BotLog* out = nullptr) {
        BotLog log;
        PlayBySolver(log);
        if (out) *out = log;
        EXPECT_GE(log.plans, 1);
        EXPECT_EQ(log.disagreements, 0) << "tiles free in one model and covered in the other";
        EXPECT_EQ(ConfigTile::gameState, GAME_STATE::WIN);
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
    WinBySolver();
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

// The bot takes up a board that is already under way: its first plan starts
// from the tiles a player put into the bar, and it still wins.
TEST_F(PlayFlowTest, SolverBotTakesUpABoardWithTilesInTheBar) {
    engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 6);
    ASSERT_NE(OpenPlay(), nullptr);
    WaitSettled();
    std::vector<ItemTile*> firstTwo;
    for (ItemTile* t : Board()->CollectBoardTiles())
        if (IsFree(t) && (firstTwo.empty() || t->itemData->itemType != firstTwo[0]->itemData->itemType))
            if (firstTwo.size() < 2) firstTwo.push_back(t);
    ASSERT_EQ(firstTwo.size(), 2u);
    for (ItemTile* t : firstTwo) {
        TapTile(t);
        WaitSettled();
    }
    ASSERT_EQ(Board()->BarCount(), 2);
    BotLog log;
    WinBySolver(&log);
    EXPECT_EQ(log.firstPlanBar, 2);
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

TEST_F(PlayFlowTest, APopupIsDrawnOverTheTutorialsHandAndBar) {
    // Every popup of the play scene, each opened as the game opens it.
    const std::vector<std::pair<std::string, std::function<void(GamePlayManager&)>>> popups = {
        {"WinPopup2", [](GamePlayManager& p) { p.SetGameWin(); }},
        {"LosePopup2", [](GamePlayManager& p) { p.SetGameLose(); }},
        {"SpinPopup", [](GamePlayManager& p) { ASSERT_TRUE(p.OpenSpinPopup()); }},
        {"PiggyBankPopup", [](GamePlayManager& p) { ASSERT_TRUE(p.OpenPiggyBankPopup()); }},
        {"RewardPopup", [](GamePlayManager& p) { p.OpenRewardPopup({{SHOPITEM::COIN, 50, 0}}, true); }},
        {"ChestPopup", [](GamePlayManager& p) { p.OpenChestPopup(true); }},
        {"BuyItemPopup", [](GamePlayManager& p) { p.OpenBuyItemPopup(ITEMHELP_TYPE::UNDO); }},
        {"FreeItemPopup", [](GamePlayManager& p) { p.OpenFreeItemPopup(ITEMHELP_TYPE::UNDO); }},
        // Last: it leaves the game paused.
        {"PausePopup2", [this](GamePlayManager&) { ASSERT_TRUE(Tap("/Play/Canvas/Safe/Top/BtnPause")); }},
    };
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 1);  // a win before moved it on
        engine::Preferences::DeleteKey(ConfigTile::TUT_1);
        GamePlayManager* play = OpenPlay();
        ASSERT_NE(play, nullptr);
        ASSERT_NE(Board()->handGuild.get(), nullptr);
        open(*play);
        const std::string root = "Canvas/" + name;
        ASSERT_TRUE(RunUntil([&] {
            GameObject* panel = Find(root + "/Panel");
            return panel && panel->activeInHierarchy();
        }, 4.0)) << "the chest's panel comes 2.6 s after it opens";
        // Where each is drawn in the frame: a canvas batch by its own object,
        // a sprite by any object above it. The popup comes after the hand,
        // the bar backdrop, the tutorial panel and the screen's own canvas,
        // and below the toasts.
        const engine::FramePlan plan = engine::Renderer::Get().BuildPlan();
        auto drawnAt = [&](GameObject* what) {
            int i = 0;
            for (const auto& pass : plan.passes)
                for (const auto& item : pass.items) {
                    if (auto* c = dynamic_cast<engine::Canvas*>(item.batch); c && c->gameObject() == what) return i;
                    if (item.sprite)
                        for (GameObject* o = item.sprite->gameObject(); o; o = o->parent())
                            if (o == what) return i;
                    ++i;
                }
            return -1;
        };
        const int popup = drawnAt(Find(root));
        ASSERT_GE(popup, 0);
        for (GameObject* beneath : {Board()->handGuild.get(), Find("BarBackdrop"), Find("Canvas/Safe/Tut1"),
                                    Engine::Get().FindObject("/Play/Canvas")}) {
            SCOPED_TRACE(beneath->name());
            const int at = drawnAt(beneath);
            EXPECT_GE(at, 0);
            EXPECT_LT(at, popup);
        }
        const int toasts = drawnAt(Find("Canvas/NotificationPopup"));
        if (toasts >= 0) {
            EXPECT_GT(toasts, popup);
        }
    }
}

// The tutorial lines of levels 1 to 4 read well in English and Chinese: a
// line that wraps leaves no lone word (or, without spaces, character) on its
// last line.
TEST_F(PlayFlowTest, TutorialLinesLeaveNoLoneWordOrCharacterBehind) {
    auto codePoints = [](const std::string& s) {
        return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (int language : {10, 6}) {
        SCOPED_TRACE(language);
        Language::main().SetLanguage(language, false);
        ASSERT_NE(OpenPlay(), nullptr);
        for (const char* path : {"Canvas/Safe/Tut1/Text", "Canvas/Safe/Footer/Tut2/Text", "Canvas/Safe/Footer/Tut3/Text",
                                 "Canvas/Safe/Footer/Tut4/Text"}) {
            SCOPED_TRACE(path);
            GameObject* go = Find(path);
            ASSERT_NE(go, nullptr);
            const auto* text = go->GetComponent<engine::Text>();
            const std::string line = Language::main().GetString(go->GetComponent<LanguageLabel>()->key);
            const auto lines = engine::Text::BreakLines(line, text->font, text->fontSize,
                                                        engine::RectTransform::Of(go)->rect().width);
            ASSERT_FALSE(lines.empty());
            if (lines.size() < 2) continue;
            const std::string& last = lines.back().text;
            if (line.find(' ') != std::string::npos)
                EXPECT_NE(last.find(' '), std::string::npos) << "lone word: " << last;
            else
                EXPECT_GT(codePoints(last), 1) << "lone character: " << last;
        }
    }
}

// From a fresh install a player wins levels 1 to 20 one after the other
// through the pointer routing, the tutorials of levels 1 to 4 included (each
// asks for its tile or help button), going on by the win popup's Next.
TEST_F(PlayFlowTest, FreshInstallPlaysLevels1To20) {
    for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
        engine::Preferences::DeleteKey(k);
    ASSERT_NE(OpenPlay(), nullptr);
    int coveredSeen = 0;
    for (int lv = 1; lv <= 20; ++lv) {
        SCOPED_TRACE(lv);
        ASSERT_EQ(GamePlayManager::instance->level, lv);
        BotLog log;
        WinBySolver(&log);
        coveredSeen += log.coveredSeen;
        ASSERT_EQ(ConfigTile::gameState, GAME_STATE::WIN);
        EXPECT_EQ(engine::Preferences::GetInt(ConfigTile::CURR_LEVEL, 0), lv + 1);
        ASSERT_TRUE(RunUntil([this] { return Find(kWinNext)->activeInHierarchy(); }, 2.0));
        Run(0.5);
        // From level 15 on, every fifth win asks for a rating over the win popup.
        if (lv >= 15 && lv % 5 == 0) {
            ASSERT_TRUE(RunUntil([this] { return Find("Canvas/ShopLayer/RatePopup/Panel/BtnClose")->activeInHierarchy(); }, 2.0));
            Run(0.3);
            ASSERT_TRUE(Tap("/Play/Canvas/ShopLayer/RatePopup/Panel/BtnClose"));
            ASSERT_TRUE(RunUntil([this] { return !Find("Canvas/ShopLayer/RatePopup")->activeInHierarchy(); }, 2.0));
        }
        ASSERT_TRUE(Tap("/Play/" + std::string(kWinNext)));
        ASSERT_TRUE(RunUntil([&] { return GamePlayManager::instance && GamePlayManager::instance->level == lv + 1; }, 2.0));
        WaitForPlay();
    }
    for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
        EXPECT_EQ(engine::Preferences::GetInt(k, 0), 1) << k;
    EXPECT_GT(coveredSeen, 0) << "the boards had covered tiles to compare";
}

// From a fresh install the bot wins levels 1 to 5, using each help where its
// tutorial asks for it; a second run, started from what reached the disk,
// reads back exactly the state the first one ended with and changes nothing
// on the disk by reading it.
TEST_F(PlayFlowTest, LevelsOneToFiveLeaveAStoreASecondRunReadsBackExactly) {
    for (const char* k : {ConfigTile::TUT_1, ConfigTile::TUT_2, ConfigTile::TUT_3, ConfigTile::TUT_4})
        engine::Preferences::DeleteKey(k);
    // Both runs start at the first scene, as the app does.
    Engine::Get().LoadScene(kTileFirstSceneIndex);
    ASSERT_TRUE(RunUntil([] { return Engine::Get().activeScene().name() == "Menu"; }, 4.0));
    ASSERT_NE(OpenPlay(), nullptr);
    int helpTaps = 0;
    for (int lv = 1; lv <= 5; ++lv) {
        SCOPED_TRACE(lv);
        BotLog log;
        WinBySolver(&log);
        helpTaps += log.helpTaps;
        ASSERT_TRUE(RunUntil([this] { return Find(kWinNext)->activeInHierarchy(); }, 2.0));
        Run(0.5);
        ASSERT_TRUE(Tap("/Play/" + std::string(kWinNext)));
        ASSERT_TRUE(RunUntil([&] { return GamePlayManager::instance && GamePlayManager::instance->level == lv + 1; }, 2.0));
        WaitForPlay();
    }
    EXPECT_GE(helpTaps, 3) << "undo, hint and shuffle were each used";
    struct State {
        int coin, level, undo, suggest, shuffle, piggy, chest;
        std::map<int, int> stars;
        bool operator==(const State&) const = default;
    };
    auto now = [] {
        return State{ConfigTile::currCoin, ConfigTile::currLevel,
                     ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST),
                     ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), ConfigTile::currPiggyBankCoin,
                     ConfigTile::GetChestCountStar(), ConfigTile::currDic_LevelStars};
    };
    const State first = now();
    EXPECT_EQ(first.level, 6);
    EXPECT_EQ(first.stars.size(), 5u);
    const std::string store = engine::Preferences::path();
    auto fileText = [&] {
        std::ifstream in(store);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The first run ends; the second starts from the disk.
    Engine::Get().Reset();
    engine::Preferences::Close();
    ConfigTile::ResetRunState();
    RegisterTileScenes();
    const std::string before = fileText();
    ASSERT_FALSE(before.empty());
    engine::Preferences::Open(store);
    Engine::Get().LoadScene(kTileFirstSceneIndex);
    ASSERT_TRUE(RunUntil([] { return Engine::Get().activeScene().name() == "Menu"; }, 4.0));
    Run(1.0);
    EXPECT_TRUE(now() == first);
    EXPECT_EQ(fileText(), before);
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

// A win killed at each fsync of its saving, in turn, leaves a store that is
// wholly before or wholly after the win (stars, chest stars, coins, piggy
// bank and next level together); a store left before it, replayed, gets the
// level's payment once.
TEST_F(PlayFlowTest, WinKilledAtEachOfItsFsyncsIsStoredWholeOrNotAtAll) {
    using engine::Preferences;
    Preferences::SetInt(ConfigTile::CURR_LEVEL, 6);
    Preferences::SetInt(ConfigTile::COIN, 250);
    Preferences::SetInt(ConfigTile::PIGGYBANK, 70);
    ASSERT_TRUE(Preferences::Save());
    const std::string store = Preferences::path();
    auto readFile = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string before = readFile(store);
    // The store as the loading scene reads it.
    auto load = [&](const std::string& text) {
        std::ofstream(store, std::ios::binary | std::ios::trunc) << text;
        EXPECT_TRUE(Preferences::Open(store));
        ConfigTile::currCoin = ConfigTile::GetCoin();
        ConfigTile::currPiggyBankCoin = ConfigTile::GetPiggyBank();
        ConfigTile::GetCurrLevel();
        ConfigTile::GetLevelStar();
    };
    using Progress = std::tuple<int, int, int, int, std::string>;
    auto progress = [&] {
        EXPECT_TRUE(Preferences::Open(store));
        return Progress{Preferences::GetInt(ConfigTile::CURR_LEVEL), Preferences::GetInt(ConfigTile::COIN),
                        Preferences::GetInt(ConfigTile::PIGGYBANK), Preferences::GetInt(ConfigTile::CHEST_STAR),
                        Preferences::GetString(ConfigTile::LEVEL_STAR, "none")};
    };
    // Plays level 6 to its win in a child process killed at its `killAt`-th
    // fsync (never when 0). Returns the wait status; `fsyncs` gets the number
    // of fsyncs of a child that was not killed.
    auto playWin = [&](int killAt, int* fsyncs = nullptr) {
        load(before);
        const pid_t pid = ::fork();
        if (pid == 0) {
            killpoint::seen = 0;
            killpoint::armedAt = killAt;
            BotLog log;
            if (OpenPlay()) PlayBySolver(log);
            const bool won = ConfigTile::gameState == GAME_STATE::WIN;
            Run(1.0);
            ::_exit(won ? std::min(killpoint::seen.load(), 100) : 101);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        if (fsyncs) *fsyncs = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status;
    };
    const Progress start = progress();
    int fsyncs = 0;
    const int clean = playWin(0, &fsyncs);
    ASSERT_TRUE(WIFEXITED(clean) && WEXITSTATUS(clean) <= 100) << "the reference win was not won";
    const Progress won = progress();
    ASSERT_NE(won, start);
    EXPECT_EQ(std::get<0>(won), 7);
    EXPECT_GT(std::get<1>(won), 250);
    EXPECT_GT(std::get<2>(won), 70);
    ASSERT_GE(fsyncs, 1) << "a win that never reaches the disk";

    for (int killAt = 1; killAt <= fsyncs; ++killAt) {
        SCOPED_TRACE(::testing::Message() << "killed at fsync " << killAt << " of " << fsyncs);
        const int status = playWin(killAt);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const Progress left = progress();
        EXPECT_TRUE(left == start || left == won) << "a torn win: level " << std::get<0>(left) << ", coins "
                                                  << std::get<1>(left) << ", piggy bank " << std::get<2>(left)
                                                  << ", chest " << std::get<3>(left) << ", stars " << std::get<4>(left);
        if (left != start) continue;
        // Replayed from what the kill left: paid once.
        const std::string leftText = readFile(store);
        load(leftText);
        const pid_t pid = ::fork();
        if (pid == 0) {
            BotLog log;
            if (OpenPlay()) PlayBySolver(log);
            ::_exit(ConfigTile::gameState == GAME_STATE::WIN ? 0 : 101);
        }
        int replay = 0;
        ASSERT_EQ(::waitpid(pid, &replay, 0), pid);
        ASSERT_TRUE(WIFEXITED(replay) && WEXITSTATUS(replay) == 0);
        EXPECT_EQ(progress(), won);
    }
}

// A level that cannot be played shows the board's error state: the failure
// is logged, the blocker goes, the pause popup opens over the empty board
// without a help being spent, and its Home leads to the menu. The cases run
// on a copy of the packaged resources whose level 6 is replaced.
TEST_F(PlayFlowTest, ALevelThatCannotBePlayedOffersHome) {
    namespace fs = std::filesystem;
    const std::string realRoot = engine::Resources::root();
    auto level6 = engine::Resources::LoadText("NewLevel/Level6");
    ASSERT_TRUE(level6);
    // Level 6 with one floor's cells replaced.
    auto withCells = [&](const engine::Json& cells) {
        engine::Json j = engine::Json::parse(*level6);
        std::vector<engine::Json*> stack{&j};
        bool done = false;
        while (!stack.empty() && !done) {
            engine::Json* n = stack.back();
            stack.pop_back();
            if (n->is_object() && n->value("type", "") == "Tilemap") {
                (*n)["fields"]["cells"] = cells;
                done = true;
            } else if (n->is_structured()) {
                for (auto& child : *n) stack.push_back(&child);
            }
        }
        EXPECT_TRUE(done);
        return j.dump();
    };
    engine::Json many = engine::Json::array();
    for (int i = 0; i < GameLevelManager::kMaxTilesPerLevel + 3; ++i) many.push_back({i % 40, i / 40});
    std::string deep;
    for (int i = 0; i < engine::Template::kMaxNesting; ++i) deep += R"({"children": [)";
    for (int i = 0; i < engine::Template::kMaxNesting; ++i) deep += "]}";
    struct Case {
        const char* what;
        std::optional<std::string> level;  // nothing: no level 6 at all
    } cases[] = {
        {"no level file", std::nullopt},
        {"damaged JSON", std::string("{\"name\": \"Level6\", \"children\": [")},
        {"nested too deep", deep},
        {"more tiles than a level may have", withCells(many)},
        {"a cell count that is not a multiple of 3", withCells(engine::Json::array({{0, 0}}))},
    };
    // The copy: folders made, files hard-linked or copied (the resource
    // index resolves symbolic links to their targets), no levels.
    const fs::path root = dir_ / "resources";
    for (auto& e : fs::recursive_directory_iterator(realRoot)) {
        const fs::path rel = fs::relative(e.path(), realRoot);
        if (rel.begin() != rel.end() && std::next(rel.begin()) != rel.end() && *std::next(rel.begin()) == "NewLevel")
            continue;
        if (e.is_directory()) fs::create_directories(root / rel);
        else if (std::error_code ec; fs::create_hard_link(e.path(), root / rel, ec), ec)
            fs::copy_file(e.path(), root / rel);
    }
    fs::create_directories(root / "Resources" / "NewLevel");
    const fs::path level6File = root / "Resources" / "NewLevel" / "Level6.prefab";
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(level6File);
        if (c.level) std::ofstream(level6File) << *c.level;
        engine::Resources::SetRoot(root.string());
        engine::Preferences::SetInt(ConfigTile::CURR_LEVEL, 6);
        engine::Preferences::SetInt("SHUFFLE", 2);
        errors.clear();
        loaded.clear();

        Engine::Get().LoadScene("Play");
        ASSERT_TRUE(RunUntil([this] { return PausePopup2::instance && Find("Canvas/PausePopup2/Panel/BtnHome") &&
                                              Find("Canvas/PausePopup2/Panel/BtnHome")->activeInHierarchy(); },
                             5.0))
            << testing::PrintToString(errors);
        GamePlayManager* play = GamePlayManager::instance.get();
        ASSERT_NE(play, nullptr);
        EXPECT_TRUE(play->boardError);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("level 6 cannot be played") != std::string::npos;
        }));
        EXPECT_FALSE(Find("Canvas/Safe/LockGroup")->activeInHierarchy());
        play->TouchShuffle();
        EXPECT_EQ(ConfigTile::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE), 2) << "a help spent on no board";
        Run(0.5);
        ASSERT_TRUE(Tap("/Play/Canvas/PausePopup2/Panel/BtnHome"));
        EXPECT_TRUE(RunUntil([this] { return Loads("Menu") > 0; }, 5.0));
    }
    engine::Resources::SetRoot(realRoot);
}

}  // namespace
