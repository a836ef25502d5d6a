// Trigger sensors: enter and exit on switching on and off (both sides), the
// cover count of a tile under two higher tiles, moving overlaps, shapes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/TriggerHandler2D.h"

using namespace engine;

namespace {

// Not owned, and null outside a test. Exits that come from taking objects down are then not
// logged.
std::vector<std::string>* gLog = nullptr;

// Logs "self+other" on enter and "self-other" on exit.
class SensorProbe : public Component, public TriggerHandler2D {
public:
    // Called after the log line, so events set off by a hook appear behind the event that ran it.
    std::function<void(BoxCollider2D&)> onEnter, onExit;
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        if (gLog) gLog->push_back(gameObject()->name() + "+" + other.gameObject()->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        if (gLog) gLog->push_back(gameObject()->name() + "-" + other.gameObject()->name());
        if (onExit) onExit(other);
    }
};

// The tile board's overlap sensor in miniature: counts the tagged sensors of
// higher floors that cover it.
class CoverCounter : public Component, public TriggerHandler2D {
public:
    // Compared with the other tile's floor, where a larger number is higher. World z is not looked
    // at.
    int floor = 0;
    int count = 0;
    void OnTriggerEnter2D(BoxCollider2D& other) override {
        auto* o = other.gameObject()->GetComponent<CoverCounter>();
        // A strict comparison, so tiles on one floor never cover each other. The tag is tested as
        // well, so a counter on an untagged object is passed over.
        if (other.gameObject()->CompareTag("TileCheckCollision") && o && o->floor > floor) ++count;
    }
    void OnTriggerExit2D(BoxCollider2D& other) override {
        auto* o = other.gameObject()->GetComponent<CoverCounter>();
        // Must be the same condition as on enter. If the tag or floor of a tile changed while it
        // overlaps, the count would not return to zero.
        if (other.gameObject()->CompareTag("TileCheckCollision") && o && o->floor > floor) --count;
    }
};

class TriggerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Physics2D::Reset();
        gLog = &log;
    }
    void TearDown() override {
        // Comes before the base teardown, because destroying overlapping sensors reports exits.
        gLog = nullptr;
        CoreTest::TearDown();
        Physics2D::Reset();
    }
    // The new object has its collider before its probe and is a trigger from the first contact
    // pass on. Nothing is reported here, since enters wait for that pass.
    GameObject* Sensor(const std::string& name, Vec3 pos, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->set_localPosition(pos);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->size = size;
        c->isTrigger = true;
        go->AddComponent<SensorProbe>();
        return go;
    }
    static BoxCollider2D* Col(GameObject* go) { return go->GetComponent<BoxCollider2D>(); }
    std::vector<std::string> Take() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

TEST_F(TriggerTest, OverlapsStartingAreReportedToBothSidesAtTheContactPass) {
    Sensor("A", {0, 0, 0});
    Sensor("B", {0.5f, 0.5f, 3});  // z plays no part
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A+B", "B+A"}));
    // One contact stands for the pair, though each side gets its own event.
    EXPECT_EQ(Physics2D::contactCount(), 1);
    Frames(3);
    EXPECT_TRUE(Take().empty());  // no repeats while the overlap lasts
}

TEST_F(TriggerTest, SwitchingASensorOffReportsExitOnBothSidesAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject* b)> off;
    } cases[] = {
        {"collider disabled", [](GameObject* b) { Col(b)->set_enabled(false); }},
        {"object deactivated", [](GameObject* b) { b->SetActive(false); }},
        {"parent deactivated", [](GameObject* b) { b->parent()->SetActive(false); }},
        {"object destroyed", [](GameObject* b) { Destroy(b); }},
        {"parent destroyed", [](GameObject* b) { Destroy(b->parent()); }},
        {"collider destroyed", [](GameObject* b) { Destroy(Col(b)); }},
    };
    for (auto& c : cases) {
        // Only the engine is reset between rows, so the contacts of the row before have to go
        // along with their destroyed objects.
        eng().Reset();
        Take();
        Sensor("A", {0, 0, 0});
        GameObject* tile = GameObject::Create("Tile");
        // B sits under a parent in each row, so that the rows acting on the parent and those
        // acting on B share one layout.
        GameObject* b = Sensor("B", {0.5f, 0, 0}, {1, 1}, tile);
        Frames(1);
        ASSERT_EQ(Take(), (Strings{"A+B", "B+A"})) << c.name;
        c.off(b);
        // Unlike enters, exits don't wait for a pass. The side being switched off is told first,
        // which is the reverse of the order the contact pass uses.
        EXPECT_EQ(Take(), (Strings{"B-A", "A-B"})) << c.name << ": in the same call";
        EXPECT_EQ(Physics2D::contactCount(), 0) << c.name;
        // Later passes must not find the ended contact again and report it a second time.
        Frames(2);
        EXPECT_TRUE(Take().empty()) << c.name << ": nothing more later";
    }
}

TEST_F(TriggerTest, SwitchingASensorOnReportsEnterWithEverySensorItOverlaps) {
    struct Case {
        const char* name;
        std::function<void(GameObject* b)> prepareOff;
        std::function<void(GameObject* b)> on;
    } cases[] = {
        {"collider enabled", [](GameObject* b) { Col(b)->set_enabled(false); },
         [](GameObject* b) { Col(b)->set_enabled(true); }},
        {"object activated", [](GameObject* b) { b->SetActive(false); }, [](GameObject* b) { b->SetActive(true); }},
        {"parent activated", [](GameObject* b) { b->parent()->SetActive(false); },
         [](GameObject* b) { b->parent()->SetActive(true); }},
    };
    for (auto& c : cases) {
        eng().Reset();
        Sensor("A", {0, 0, 0});
        Sensor("C", {0, 0.6f, 0});
        Sensor("Far", {5, 5, 0});
        GameObject* tile = GameObject::Create("Tile");
        // B spans -0.2 to 0.8 in x and y, so it overlaps A (up to 0.5) and C (y from 0.1 to 1.1),
        // while Far stays out of reach.
        GameObject* b = Sensor("B", {0.3f, 0.3f, 0}, {1, 1}, tile);
        c.prepareOff(b);
        Frames(1);
        Take();  // A and C overlap each other
        c.on(b);
        EXPECT_TRUE(Take().empty()) << c.name << ": reported by the contact pass";
        Frames(1);
        // Pairs come in the order the sensors were created, and within a pair the older side hears
        // first. A and C keep their contact throughout, so they add no line.
        EXPECT_EQ(Take(), (Strings{"A+B", "B+A", "C+B", "B+C"})) << c.name;
    }
}

// A handler that was never woken when its object was switched on.
class WakeProbe : public Component, public TriggerHandler2D {
public:
    bool wokeBeforeEnter = false;
    int enters = 0;
    void Awake() override { woke = true; }
    void OnTriggerEnter2D(BoxCollider2D&) override {
        // Copied at the moment of the enter, because woke itself would be true by the end of the
        // test in either case.
        wokeBeforeEnter = woke;
        ++enters;
    }
    bool woke = false;
};

TEST_F(TriggerTest, EntersOfANewlyActivatedObjectArriveAfterItsComponentsWoke) {
    Sensor("Below", {0, 0, 0});
    GameObject* go = GameObject::Create("Sensor");
    go->SetActive(false);
    go->AddComponent<BoxCollider2D>()->isTrigger = true;  // the collider comes first
    auto* probe = go->AddComponent<WakeProbe>();
    // An enter sent straight from the collider's activation could reach the probe before its
    // Awake. Leaving enters to the contact pass lets the whole object wake first.
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_TRUE(probe->wokeBeforeEnter);
}

TEST_F(TriggerTest, SensorSwitchedOnAndOffWithinAFrameReportsNothing) {
    Sensor("A", {0, 0, 0});
    GameObject* b = Sensor("B", {0, 0, 0});
    b->SetActive(false);
    Frames(1);
    // Both switches fall between two passes, so no pass sees the overlap. With no enter reported
    // there is no exit either.
    b->SetActive(true);
    b->SetActive(false);
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, LowerTileCoveredByTwoHigherTilesCountsDownToZero) {
    // The floor is set after the component is added but before the first pass. It has to be right
    // by then, since the counter reads it when the enter arrives.
    auto tile = [&](const std::string& name, Vec3 pos, int floor) {
        GameObject* go = GameObject::Create(name);
        go->set_localPosition(pos);
        go->set_tag("TileCheckCollision");
        auto* c = go->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {1.2f, 1.2f};
        go->AddComponent<CoverCounter>()->floor = floor;
        return go;
    };
    // Low spans x 0.6 to 1.8, Left 0 to 1.2 and Right 1.2 to 2.4, so each of the upper two covers
    // half of it. SameFloor spans 0.9 to 2.1 and lies under both as well, which is why its count
    // is also 2.
    GameObject* low = tile("Low", {1.2f, 1.2f, 50}, 0);
    GameObject* left = tile("Left", {0.6f, 1.2f, 45}, 1);
    GameObject* right = tile("Right", {1.8f, 1.2f, 45}, 1);
    GameObject* same = tile("SameFloor", {1.5f, 1.2f, 50}, 0);  // same floor: never covers
    GameObject* untagged = tile("Untagged", {1.2f, 1.5f, 40}, 2);
    // Untagged lies on floor 2 above Low, SameFloor, Left and Right. Only the missing tag keeps it
    // out of their counts, and it must be changed before the first pass.
    untagged->set_tag("Untagged");
    auto* count = low->GetComponent<CoverCounter>();
    Frames(1);
    EXPECT_EQ(count->count, 2);
    EXPECT_EQ(same->GetComponent<CoverCounter>()->count, 2);
    EXPECT_EQ(left->GetComponent<CoverCounter>()->count, 0);  // lower tiles never cover higher ones

    // The exit arrives within the call, so the count drops from 2 to 1 with no frame in between.
    left->SetActive(false);  // tapped: its sensor goes off
    EXPECT_EQ(count->count, 1);
    right->GetComponent<BoxCollider2D>()->set_enabled(false);
    EXPECT_EQ(count->count, 0);

    left->SetActive(true);  // undo: covered again at landing
    Frames(1);
    // Right's collider is still disabled, so only Left counts again.
    EXPECT_EQ(count->count, 1);
}

TEST_F(TriggerTest, MovingSensorsEnterAndExitWhenOverlapBeginsAndEnds) {
    Sensor("A", {0, 0, 0});
    GameObject* b = Sensor("B", {3, 0, 0});
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // B now starts at x 0.4 while A ends at 0.5, an overlap of 0.1. Moving a sensor sends nothing
    // by itself.
    b->set_localPosition({0.9f, 0, 0});
    EXPECT_TRUE(Take().empty());  // seen by the contact pass
    Physics2D::UpdateContacts();  // which can also run on demand
    EXPECT_EQ(Take(), (Strings{"A+B", "B+A"}));
    // Still overlapping at another place, which counts as the same contact and gives no event.
    b->set_localPosition({0.2f, 0.4f, 0});
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // B now starts at y 1.5, clear of A. Exits found by the pass tell the older sensor first,
    // unlike those from switching one off.
    b->set_localPosition({0, 2, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A-B", "B-A"}));
}

TEST_F(TriggerTest, OverlapIsTestedInXAndYWithEdgesNotCounting) {
    struct Case {
        const char* name;
        Vec2 aSize;
        Vec3 pos;
        Vec2 size;
        bool overlap;
    } cases[] = {
        {"same place, far in z", {1, 1}, {0, 0, 100}, {1, 1}, true},
        {"half over", {1, 1}, {0.5f, 0, 0}, {1, 1}, true},
        {"edges touch", {1, 1}, {1, 0, 0}, {1, 1}, false},
        {"neighbouring cells with rounding", {1.2f, 1.2f}, {1.2f * 3 - 1.2f * 2, 0, 0}, {1.2f, 1.2f}, false},
        {"corners touch", {1, 1}, {1, 1, 0}, {1, 1}, false},
        {"apart", {1, 1}, {0, 3, 0}, {1, 1}, false},
        {"inside", {1, 1}, {0.1f, 0.1f, 0}, {0.2f, 0.2f}, true},
        {"overlap in x only", {1, 1}, {0.5f, 2, 0}, {1, 1}, false},
    };
    for (auto& c : cases) {
        eng().Reset();
        GameObject* a = Sensor("A", {0, 0, 0}, c.aSize);
        GameObject* b = Sensor("B", c.pos, c.size);
        // Runs the contact pass directly, so the rows need no frame. IsTouching then answers for
        // the one pair in question.
        Physics2D::UpdateContacts();
        EXPECT_EQ(Physics2D::IsTouching(*Col(a), *Col(b)), c.overlap) << c.name;
    }
}

TEST_F(TriggerTest, BoundsFollowWorldPositionLossyScaleAndOffset) {
    GameObject* parent = GameObject::Create("Floor");
    parent->set_localPosition({10, 20, 0});
    parent->set_localScale({2, 3, 1});
    GameObject* go = GameObject::Create("Sensor", parent);
    go->set_localPosition({1, 1, 0.5f});  // world (12, 23, 0.5)
    go->set_localScale({-1, 1, 1});       // mirrored: the size stays positive
    auto* c = go->AddComponent<BoxCollider2D>();
    c->size = {1, 2};
    c->offset = {0.5f, 0};
    // The world scale is (-2, 3). The centre is 10 + 2 x 1 in x, less 1 for the offset, and 20 + 3
    // x 1 in y. The size is 1 x 2 by 2 x 3, with the sign of the scale dropped.
    Bounds2D b = c->bounds();
    EXPECT_FLOAT_EQ(b.center().x, 12 - 1);  // offset 0.5 x scale -2
    EXPECT_FLOAT_EQ(b.center().y, 23);
    EXPECT_FLOAT_EQ(b.size().x, 2);
    EXPECT_FLOAT_EQ(b.size().y, 6);
    EXPECT_FLOAT_EQ(c->worldZ(), 0.5f);
}

TEST_F(TriggerTest, OnlyTriggersOnDifferentObjectsPair) {
    GameObject* a = Sensor("A", {0, 0, 0});
    auto* second = a->AddComponent<BoxCollider2D>();  // same object: never pairs with A's first
    second->isTrigger = true;
    GameObject* solid = GameObject::Create("Solid");
    // Overlaps both colliders of A, yet a pair needs a trigger on each side. Its probe shows that
    // the solid object hears nothing either.
    solid->AddComponent<BoxCollider2D>();  // not a trigger
    solid->AddComponent<SensorProbe>();
    Frames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics2D::contactCount(), 0);

    // A trigger that stops being one reports its exits at the next pass.
    GameObject* b = Sensor("B", {0, 0, 0});
    Frames(1);
    // B meets both of A's colliders, which makes two contacts with two events each. The single
    // probe on A hears for both colliders.
    EXPECT_EQ(Take().size(), 4u);  // with both colliders of A
    // A plain field, so nothing can react to the change at once as with set_enabled. The next pass
    // finds it and ends both contacts.
    Col(b)->isTrigger = false;
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"A-B", "B-A", "A-B", "B-A"}));
}

TEST_F(TriggerTest, HandlersMaySwitchOffOrDestroySensorsWhileEventsAreDelivered) {
    GameObject* a = Sensor("A", {0, 0, 0});
    GameObject* b = Sensor("B", {0.2f, 0, 0});
    GameObject* c = Sensor("C", {0.4f, 0, 0});
    // A destroys C as soon as anything enters it; B turns itself off on exit.
    a->GetComponent<SensorProbe>()->onEnter = [c](BoxCollider2D&) { Destroy(c); };
    b->GetComponent<SensorProbe>()->onExit = [b](BoxCollider2D&) { Col(b)->set_enabled(false); };
    // Tells whether C is gone, which the raw pointer c can't do once the object is destroyed.
    Ref<GameObject> cRef(c);
    // All three sensors overlap, so this pass finds the pairs A-B, A-C and B-C. The handler for
    // the first one destroys C while the other two still wait for delivery.
    Frames(1);
    Strings got = Take();
    // A+B first; destroying C inside it drops C's pending pairs.
    EXPECT_EQ(got.front(), "A+B");
    // C never had an enter delivered, so it must not show up in an exit either.
    for (auto& line : got) EXPECT_EQ(line.find('C'), std::string::npos) << line;
    EXPECT_FALSE(cRef);
    // B's handler disables its own collider while this exit is being delivered. That must not
    // report the contact a second time.
    a->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"A-B", "B-A"}));
    EXPECT_EQ(Physics2D::contactCount(), 0);
    Frames(1);
}

TEST_F(TriggerTest, HandlersHearExitsEvenWhenTheyAreDisabled) {
    GameObject* a = Sensor("A", {0, 0, 0});
    Sensor("B", {0, 0, 0});
    Frames(1);
    Take();
    // Only the probe is disabled; the collider stays on, so the contact lasts until the object
    // goes off. A must still hear its exit, or a counter would stay too high.
    a->GetComponent<SensorProbe>()->set_enabled(false);
    a->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"A-B", "B-A"}));
}

TEST_F(TriggerTest, TheWorldKeepsWorkingAfterAnEngineReset) {
    Sensor("A", {0, 0, 0});
    Sensor("B", {0, 0, 0});
    Frames(1);
    EXPECT_EQ(Take().size(), 2u);
    eng().Reset();  // destroys both (their exits are reported) and drops frame hooks
    // Throws away the exits reported by the reset, so that the last check sees only the new pair.
    Take();
    EXPECT_EQ(Physics2D::contactCount(), 0);
    EXPECT_TRUE(Physics2D::colliders().empty());
    Sensor("C", {0, 0, 0});
    Sensor("D", {0, 0, 0});
    // The contact pass has to run in this frame even though the engine dropped its frame hooks,
    // and Physics2D was not reset by hand.
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"C+D", "D+C"}));
}

}  // namespace

namespace {

// The contacts after one pass match a test of every pair, for layouts the grid
// of the contact pass finds hard: stacked and coincident sensors, sizes far
// from the typical one, sensors larger than many cells, rectangles that only
// touch along a grid line, far-apart clusters, and a rotated parent.
TEST_F(TriggerTest, ContactPassFindsExactlyTheOverlappingPairs) {
    struct Box {
        Vec2 pos, size;
    };
    struct Case {
        const char* name;
        std::vector<Box> boxes;
    };
    std::vector<Box> stacked, mixed, far, touching;
    // Four floors of 4 x 4 tiles. Odd floors are shifted by half a tile, so floors 0 and 2
    // coincide exactly, as do 1 and 3, while neighbours on one floor only share edges. Tile 5 of
    // floor 1 lies at (1.8, 1.8).
    for (int floor = 0; floor < 4; ++floor)
        for (int i = 0; i < 16; ++i) {
            float shift = (floor % 2) * 0.6f;
            stacked.push_back({{1.2f * (i % 4) + shift, 1.2f * (i / 4) + shift}, {1.2f, 1.2f}});
        }
    // A fixed seed gives the same layout on every run, so a failing pair can be found again by its
    // numbers.
    uint32_t seed = 7;
    auto rnd = [&seed](float lo, float hi) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on each platform.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, and dividing by 2^24 gives a value from 0 up to
        // but not including 1. The first call turns seed 7 into 1025555898, whose upper bits give
        // about 0.239, so rnd(-5, 5) returns about -2.61.
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 60; ++i) mixed.push_back({{rnd(-5, 5), rnd(-5, 5)}, {rnd(0.05f, 3), rnd(0.05f, 3)}});
    mixed.push_back({{0, 0}, {500, 0.5f}});  // reaches past any clamp of cells
    mixed.push_back({{0, 0}, {0, 0}});       // a point
    // Even numbers gather around x 0 and odd ones around x 100000, which leaves a huge empty span
    // between the two clusters.
    for (int i = 0; i < 20; ++i) far.push_back({{(i % 2) * 1e5f + rnd(-1, 1), rnd(-1, 1)}, {1, 1}});
    // Unit boxes in a row, each beginning where the last one ends: box 4 spans 3.5 to 4.5.
    for (int i = 0; i < 10; ++i) touching.push_back({{static_cast<float>(i), 0}, {1, 1}});
    const Case cases[] = {{"stacked floors", stacked}, {"mixed sizes", mixed}, {"far clusters", far},
                          {"edges touching", touching}};
    for (const auto& c : cases) {
        eng().Reset();
        Physics2D::Reset();
        std::vector<BoxCollider2D*> cols;
        GameObject* rotated = GameObject::Create("Rotated");
        rotated->set_localEulerAngles({0, 0, 30});
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            // Boxes 3, 10, 17 and so on go under the turned parent. Among the touching boxes this
            // takes number 3 from (3, 0) to about (2.6, 1.5), off the line.
            GameObject* parent = i % 7 == 3 ? rotated : nullptr;
            cols.push_back(Col(Sensor("S" + std::to_string(i), {c.boxes[i].pos.x, c.boxes[i].pos.y, 0},
                                      c.boxes[i].size, parent)));
        }
        Physics2D::UpdateContacts();
        int expected = 0;
        for (size_t i = 0; i < cols.size(); ++i)
            for (size_t j = i + 1; j < cols.size(); ++j) {
                // The plain comparison of every pair is the yardstick. It uses the colliders' own
                // bounds, so this test checks how pairs are found and not how bounds are computed.
                bool overlap = cols[i]->bounds().Overlaps(cols[j]->bounds());
                // A bool adds 0 or 1. Since j starts after i, each pair is counted once, as
                // contactCount does.
                expected += overlap;
                EXPECT_EQ(Physics2D::IsTouching(*cols[i], *cols[j]), overlap) << c.name << " " << i << " " << j;
            }
        // Checked on top of the pairs, to catch contacts that are counted twice or left over.
        EXPECT_EQ(Physics2D::contactCount(), expected) << c.name;
        // Here the yardstick itself is held to a known answer, since both sides could agree on a
        // wrong one.
        if (std::string(c.name) == "edges touching") {
            EXPECT_EQ(expected, 0);
        }
    }
}

TEST_F(TriggerTest, BoundsUnderARotatedParentFollowItsTurn) {
    GameObject* parent = GameObject::Create("Turned");
    parent->set_localPosition({1, 0, 0});
    parent->set_localEulerAngles({0, 0, 90});
    GameObject* go = GameObject::Create("Sensor", parent);
    go->set_localPosition({2, 0, 0});  // turned a quarter: world (1, 2)
    auto* c = go->AddComponent<BoxCollider2D>();
    Bounds2D b = c->bounds();
    // Compared with a tolerance, because the sine and cosine of a quarter turn are not exact in
    // floating point.
    EXPECT_NEAR(b.center().x, 1, 1e-5);
    EXPECT_NEAR(b.center().y, 2, 1e-5);
}

}  // namespace
