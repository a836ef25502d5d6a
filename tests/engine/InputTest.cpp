// Raw pointer feed: touch count, router order and re-entrancy, Back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Input keeps process-wide state that outlives a test, so it is reset on both sides of each one.
class InputTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        // Routers hold references to locals of the test that added them, so none may stay
        // registered. An id may already have been removed by the test itself.
        for (int id : routers) Input::RemoveRouter(id);
        Input::Reset();
        CoreTest::TearDown();
    }
    int AddRouter(Input::Router r, int order = 0) {
        int id = Input::AddRouter(std::move(r), order);
        routers.push_back(id);
        return id;
    }
    std::vector<int> routers;
};

struct Feed {
    char op;  // 'd' down, 'm' move, 'u' up
    int pointer;
};

TEST_F(InputTest, TouchCountFollowsHeldPointers) {
    struct Case {
        const char* name;
        std::vector<Feed> feed;
        int count;
    } cases[] = {
        {"nothing", {}, 0},
        {"held mouse button", {{'d', 0}}, 1},
        {"moving while held", {{'d', 0}, {'m', 0}}, 1},
        {"pressed and released", {{'d', 0}, {'u', 0}}, 0},
        {"two fingers", {{'d', 0}, {'d', 1}}, 2},
        {"second finger lifted", {{'d', 0}, {'d', 1}, {'u', 1}}, 1},
        {"first finger lifted", {{'d', 0}, {'d', 1}, {'u', 0}}, 1},
        {"repeated down counts once", {{'d', 0}, {'d', 0}}, 1},
        {"up without down is dropped", {{'u', 0}}, 0},
        {"stray up leaves others", {{'d', 0}, {'u', 3}}, 1},
        {"hover without press", {{'m', 0}}, 0},
    };
    for (auto& c : cases) {
        Input::Reset();
        for (auto& f : c.feed) {
            if (f.op == 'd') Input::PointerDown({10, 10}, f.pointer);
            else if (f.op == 'm') Input::PointerMove({12, 12}, f.pointer);
            else Input::PointerUp({12, 12}, f.pointer);
        }
        EXPECT_EQ(Input::touchCount(), c.count) << c.name;
        EXPECT_EQ(Input::anyPointerDown(), c.count > 0) << c.name;
    }
}

TEST_F(InputTest, RoutersSeeEverySampleInOrderWithTheCountAlreadyUpdated) {
    std::vector<std::string> log;
    auto phase = [](PointerPhase p) { return p == PointerPhase::Down ? "down" : p == PointerPhase::Up ? "up" : "move"; };
    // Added first but called last: routers run by ascending order number, -5 before 100, and not
    // in the order of their registration.
    AddRouter([&](const PointerSample& s) { log.push_back(std::string("late ") + phase(s.phase)); }, 100);
    AddRouter([&](const PointerSample& s) {
        // The count already includes the sample being routed, so the down reads 1 and the up of
        // the last pointer reads 0.
        log.push_back(std::string("early ") + phase(s.phase) + " " + std::to_string(Input::touchCount()));
    }, -5);

    Input::PointerDown({3, 4});
    Input::PointerMove({5, 6});
    Input::PointerUp({7, 8});
    EXPECT_EQ(log, (std::vector<std::string>{"early down 1", "late down", "early move 1", "late move", "early up 0",
                                             "late up"}));
    EXPECT_EQ(Input::pointerPosition(), Vec2(7, 8));
    EXPECT_TRUE(Input::hasPointerPosition());
}

TEST_F(InputTest, RepeatedDownIsRoutedAsMoveAndStrayUpNotAtAll) {
    std::vector<PointerPhase> phases;
    AddRouter([&](const PointerSample& s) { phases.push_back(s.phase); });
    Input::PointerDown({1, 1});
    // Pointer 0 is already held, so this press is delivered as a Move. The first Up releases it,
    // and the second one finds nothing held and reaches no router.
    Input::PointerDown({2, 2});
    Input::PointerUp({2, 2});
    Input::PointerUp({2, 2});
    EXPECT_EQ(phases, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Move, PointerPhase::Up}));
}

TEST_F(InputTest, RouterRemovedDuringASampleIsNotCalledAgain) {
    int secondCalls = 0, firstCalls = 0;
    // Filled in after the first router is added, so that router captures it by reference. Order 0
    // runs before order 1, so the second router is removed during the very sample it was about to
    // receive. The Up then calls RemoveRouter again with an id that is gone.
    int second = 0;
    AddRouter([&](const PointerSample&) {
        ++firstCalls;
        Input::RemoveRouter(second);
    }, 0);
    second = AddRouter([&](const PointerSample&) { ++secondCalls; }, 1);
    Input::PointerDown({0, 0});
    Input::PointerUp({0, 0});
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(Input::HasRouter(second));
}

// The position stays with pointer 0, while pointerDown tracks each id by itself.
TEST_F(InputTest, SecondaryPointersDoNotMoveThePrimaryPosition) {
    Input::PointerDown({10, 20}, 0);
    Input::PointerDown({300, 400}, 1);
    Input::PointerMove({310, 410}, 1);
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(Input::pointerDown(1));
    EXPECT_FALSE(Input::pointerDown(2));
}

// Reads the Back flag from inside the frame, as game code does.
class BackReader : public Component {
public:
    std::vector<bool> seen;
    void Update() override { seen.push_back(Input::backPressed()); }
};

TEST_F(InputTest, BackKeyIsSeenDuringTheFollowingFrameOnly) {
    auto* reader = GameObject::Create("Reader")->AddComponent<BackReader>();
    Frames(1);
    Input::PressBack();
    EXPECT_FALSE(Input::backPressed());  // not before the frame starts
    // The press is held back until the next frame starts, lasts for that whole frame and is
    // cleared by the one after, so the three recorded frames read false, true, false.
    Frames(2);
    EXPECT_EQ(reader->seen, (std::vector<bool>{false, true, false}));
}

TEST_F(InputTest, BackKeyStillWorksAfterAnEngineReset) {
    Input::PressBack();
    Frames(1);
    // Between frames the flag still shows the state of the last one; it falls when the next frame
    // runs without a press.
    EXPECT_TRUE(Input::backPressed());
    eng().Reset();  // drops every frame hook
    Input::PressBack();
    Frames(1);
    EXPECT_TRUE(Input::backPressed());
    Frames(1);
    EXPECT_FALSE(Input::backPressed());
}

}  // namespace
