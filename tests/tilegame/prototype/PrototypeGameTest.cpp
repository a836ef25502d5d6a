// The prototype's game manager: loading, the win (once), the next level, the
// stored "CURREN_LEVEL" and the scene.
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "tests/tilegame/prototype/PrototypeTestSupport.h"
#include "tilegame/play/prototype/PrototypeScene.h"
#include "tilegame/play/prototype/WinPopUp.h"

namespace prototest {
namespace {

using proto::GameManager;

// Tests of a single step build their manager with MakeManager, which holds back the automatic
// load. The stored-level and scene tests let a manager wake by itself, so those also pass through
// the stored key.
class PrototypeGameTest : public PrototypeTest {
protected:
    // A manager that loads nothing when it wakes, with a popup child.
    GameManager* MakeManager(int level = 1) {
        auto* go = engine::GameObject::Create("GameManager", canvas);
        engine::RectTransform::Of(go);
        popup = engine::GameObject::Create("WinPopUp", go);
        popup->SetActive(false);
        // The object is inactive while the component is added, because a manager added to an
        // active object wakes and loads at once. isTest, currentLevel and winPopUp must be in
        // place before SetActive(true) wakes it.
        go->SetActive(false);
        auto* m = go->AddComponent<GameManager>();
        m->isTest = true;
        m->currentLevel = level;
        m->winPopUp = popup;
        go->SetActive(true);
        return m;
    }
    // The placeholder turns a lost board into a readable mismatch of names instead of a null
    // dereference.
    static std::string LevelName(const GameManager* m) { return m->level ? m->level->name() : "(none)"; }

    // Set anew by each MakeManager call, so it refers to the popup of the latest manager only.
    engine::GameObject* popup = nullptr;
};

TEST_F(PrototypeGameTest, LoadingPutsTheBoardUnderTheManagerBelowItsOwnChildren) {
    auto* m = MakeManager(3);
    // A manager scale other than 1 makes its share in the board's scale visible: the board must
    // get 0.9 * 0.5 = 0.45, where an unscaled manager could not tell 0.9 from 0.9 times its own
    // scale.
    m->gameObject()->set_localScale({0.5f, 0.5f, 1});
    m->LoadLevel();
    ASSERT_EQ(LevelName(m), "Level3");
    engine::GameObject* board = m->level.get();
    EXPECT_EQ(board->parent(), m->gameObject());
    EXPECT_EQ(m->gameObject()->child(0), board);
    EXPECT_EQ(m->gameObject()->child(1), popup);
    EXPECT_FLOAT_EQ(board->localScale().x, 0.9f * 0.5f);
    EXPECT_FLOAT_EQ(board->localPosition().x, 0);
    EXPECT_EQ(CountLines(other, "Current Level 3"), 1);
    // Loading again replaces the board.
    m->LoadLevel();
    // The replaced board is counted out only after a frame has passed. The new board and the popup
    // make 2; a board left behind would make 3.
    Frames(1);
    EXPECT_EQ(m->gameObject()->childCount(), 2);
}

TEST_F(PrototypeGameTest, AMissingTemplateIsLoggedAndLeavesNoBoard) {
    auto* m = MakeManager(77);
    m->LoadLevel();
    EXPECT_FALSE(m->level);
    EXPECT_EQ(CountLines(errors, "missing level template Level/Level77"), 1);
}

TEST_F(PrototypeGameTest, AnEmptyBoardWinsOnceEvenWithUnmatchedTilesInTheBar) {
    struct Case {
        const char* what;
        std::vector<int> types;
        size_t leftInBar;
    } cases[] = {
        {"two unmatched tiles", {1, 2}, 2},
        {"a triple", {4, 4, 4}, 0},
        {"a triple and one more", {4, 5, 4, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* m = MakeManager(4);
        std::vector<Place> row;
        for (size_t i = 0; i < c.types.size(); ++i) row.push_back({150.0f * static_cast<float>(i), 0, c.types[i]});
        auto* level = MakeBoard({row}, m->gameObject());
        // isTest kept the manager from loading anything, so the hand-made board is given to it as
        // its level. The later check that m->level is empty is therefore about this board.
        m->level = level->gameObject();
        Settle();
        // Drops the lines of the set-up, so the counts below cover only what the taps and the win
        // log.
        other.clear();
        // All taps fall in one frame. The last one takes the last tile off the floor, which wins
        // the board even if the bar keeps tiles: types 4, 5, 4, 4 lose the three 4s and leave the
        // 5.
        for (size_t i = 0; i < c.types.size(); ++i) Tile("P" + std::to_string(i + 1))->OnTap();
        // The last tile's way into the bar rechecks the board every frame; the
        // win runs at the first pass only.
        EXPECT_TRUE(level->won());
        // The next level, 4 + 1 = 5, is stored during the last tap, before the popup shows, so
        // leaving the game in the delay does not lose the win.
        EXPECT_EQ(engine::Preferences::GetInt(proto::kCurrentLevelKey), 5);
        Run(0.5);
        EXPECT_EQ(level->BarCount(), static_cast<int>(c.leftInBar));
        level->Undo();  // the board stays won
        EXPECT_EQ(level->BarCount(), static_cast<int>(c.leftInBar));
        // Together with the 0.5 s above this makes 0.9 s after the win, just short of the delay;
        // the next 0.15 s leads to 1.05 s, just past it.
        Run(0.4);
        EXPECT_FALSE(popup->activeSelf());
        Run(0.15);  // 1 s after the win, not 1 s after the last pass
        EXPECT_TRUE(popup->activeSelf());
        Frames(1);
        EXPECT_FALSE(m->level);
        EXPECT_EQ(CountLines(other, "level 4 won"), 1);
        // Long enough for a second delayed win, had a later pass started one, to run and show up
        // in the log count.
        Run(2);
        EXPECT_EQ(CountLines(other, "level 4 won"), 1);
        engine::Destroy(m->gameObject());
        Frames(1);
        // Without this the 5 stored by one case would still be there in the next and would satisfy
        // its check even if nothing were stored.
        engine::Preferences::DeleteKey(proto::kCurrentLevelKey);
    }
}

TEST_F(PrototypeGameTest, NextLevelLoadsTheNextBoardAndHidesThePopup) {
    auto* m = MakeManager(3);
    // MakeManager leaves the popup hidden, so it is shown first; otherwise the check that
    // NextLevel hides it would prove nothing.
    popup->SetActive(true);
    m->NextLevel();
    EXPECT_EQ(m->currentLevel, 4);
    EXPECT_EQ(LevelName(m), "Level4");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(engine::Preferences::GetInt(proto::kCurrentLevelKey), 4);
}

TEST_F(PrototypeGameTest, AfterTheLastLevelComesARandomOneOfTheOthers) {
    for (uint64_t seed : {1ull, 2ull, 3ull, 42ull, 2026ull}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Predicts the manager's draw: the same seed is set again below, so NextLevel must get
        // this very number. That holds only while nothing else draws in between, which is why the
        // manager loads no board on waking, and while NextLevel picks the level before the board
        // is dealt.
        const int want = engine::Random::Range(1, 20);
        ASSERT_GE(want, 1);
        ASSERT_LE(want, 19);
        engine::Random::InitState(seed);
        auto* m = MakeManager(20);
        m->NextLevel();
        EXPECT_EQ(m->currentLevel, want);
        EXPECT_EQ(LevelName(m), "Level" + std::to_string(want));
        EXPECT_EQ(engine::Preferences::GetInt(proto::kCurrentLevelKey), want);
        engine::Destroy(m->gameObject());
        Frames(1);
    }
    // Never the last level itself, over many draws.
    for (uint64_t seed = 100; seed < 400; ++seed) {
        // The upper bound of Range is exclusive, so Range(1, 20) gives 1 to 19. The first draw of
        // each of 300 seeds checks this for the random source itself, without a manager.
        engine::Random::InitState(seed);
        const int v = engine::Random::Range(1, 20);
        EXPECT_TRUE(v >= 1 && v <= 19) << v;
    }
}

// The stored level decides the first board after a restart (read when the
// manager wakes, before its first load).
TEST_F(PrototypeGameTest, TheStoredLevelDecidesTheFirstBoard) {
    // A win stores the level plus one, so winning level 20 leaves 21, which names no board and is
    // replaced by a random level. A stored 20 is still a valid level and is kept, while values
    // below 1 lead to level 1.
    struct Case {
        const char* what;
        int stored;  // 0 with `none`: no key
        bool none;
        int want;  // -1: a random level from 1 to 19, kept
    } cases[] = {
        {"fresh install", 0, true, 1}, {"level 2", 2, false, 2},  {"the last level", 20, false, 20},
        {"below 1", 0, false, 1},      {"negative", -3, false, 1}, {"won the last level", 21, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case stored, including a random level that the manager itself
        // wrote.
        engine::Preferences::DeleteAll();
        if (!c.none) engine::Preferences::SetInt(proto::kCurrentLevelKey, c.stored);
        engine::Random::InitState(9);
        const int random = engine::Random::Range(1, 20);
        engine::Random::InitState(9);
        auto* go = engine::GameObject::Create("GameManager", canvas);
        // The object is active, so the manager reads the key and loads its board inside
        // AddComponent; the checks below need no frame. The seed has to be set before this line.
        auto* m = go->AddComponent<GameManager>();
        const int want = c.want < 0 ? random : c.want;
        EXPECT_EQ(m->currentLevel, want);
        EXPECT_EQ(LevelName(m), "Level" + std::to_string(want));
        if (c.want < 0) {
            // The drawn level replaces the 21 in the store, so another restart opens the same
            // level instead of drawing again.
            EXPECT_EQ(engine::Preferences::GetInt(proto::kCurrentLevelKey), random);
        }
        engine::Destroy(go);
        Frames(1);
    }
    // A text under the key reads as no level.
    engine::Preferences::SetString(proto::kCurrentLevelKey, "seven");
    auto* m = engine::GameObject::Create("GameManager", canvas)->AddComponent<GameManager>();
    EXPECT_EQ(m->currentLevel, 1);
}

TEST_F(PrototypeGameTest, TheSceneShowsLevelOneAndThePopupButtonLeadsToLevelTwo) {
    proto::BuildPrototypeScene();
    GameManager* m = GameManager::instance.get();
    ASSERT_TRUE(m);
    ASSERT_EQ(LevelName(m), "Level1");
    engine::GameObject* winPopUp = m->winPopUp.get();
    ASSERT_TRUE(winPopUp);
    EXPECT_EQ(winPopUp->parent(), m->gameObject());
    EXPECT_EQ(winPopUp->GetSiblingIndex(), 1);
    EXPECT_FALSE(winPopUp->activeSelf());
    // Clear the board by taps on clickable tiles, whatever the deal.
    Settle();
    // Level1 deals three tiles of each of three types. At most two of each can wait unmatched, six
    // in all, so the seven bar places never fill, whatever the order of taps. After the last tile
    // the rounds just let time pass until the manager drops the board; the guard ends the loop if
    // it never does.
    for (int guard = 0; guard < 100 && m->level; ++guard) {
        for (auto* t : m->level->GetComponentsInChildren<proto::Tile>())
            if (t->isClickable && t->isActive) {
                // One tap a round: a tap moves the tile to another parent and may uncover others,
                // so the list is fetched again after the frames below. The isActive test skips
                // tiles already in the bar.
                t->OnTap();
                break;
            }
        Run(0.1);
    }
    Run(1.1);
    ASSERT_TRUE(winPopUp->activeSelf());
    EXPECT_EQ(proto::WinPopUp::instance.get(), winPopUp->GetComponent<proto::WinPopUp>());
    // Already stored by the win, before the button is pressed.
    EXPECT_EQ(engine::Preferences::GetInt(proto::kCurrentLevelKey), 2);
    auto* next = winPopUp->GetComponentInChildren<engine::Button>();
    ASSERT_TRUE(next);
    Frames(1);  // the popup's first frame binds its button
    next->onClick.Invoke();
    EXPECT_EQ(LevelName(m), "Level2");
    EXPECT_FALSE(winPopUp->activeSelf());
    EXPECT_EQ(winPopUp->GetSiblingIndex(), 1);
    // Stepping aside for the new board left the popup covering the screen.
    auto* rt = engine::RectTransform::Of(winPopUp);
    // Zero offsets at both corners mean that the popup's edges still lie exactly on its anchors.
    EXPECT_EQ(rt->offsetMin().x, 0);
    EXPECT_EQ(rt->offsetMin().y, 0);
    EXPECT_EQ(rt->offsetMax().x, 0);
    EXPECT_EQ(rt->offsetMax().y, 0);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace prototest
