/*
 * Builds game objects from JSON templates and checks that fields, references and children come out
 * as written. Text goes through Template::Parse and then Instantiate: Parse gives null for text
 * that is malformed or nested too deep, while a fault inside a node is logged and the rest is
 * still built. Probe carries a field of each kind under test and names them in VisitFields, and
 * the templates set them by those names. Tests of bad input collect error lines through the shared
 * log sink and clear it before their vector goes out of scope. The last test takes the same path
 * from packaged files and scenes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Tilemap.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/Template.h"

using namespace engine;

namespace {

// The values leave a gap, so a template's 2 gives Happy only when it is read as the value; as a
// position in the list it would be out of range.
enum class Mood { Calm = 0, Happy = 2 };

// A plain struct nested as one field, read from a JSON object through its own VisitFields. The
// default has four stars and the board gives two, so the test also shows that a list is replaced,
// not merged or padded.
struct Scoring {
    float timeA = 5.0f;
    std::vector<float> stars{0, 25, 50, 75};
    void VisitFields(FieldVisitor& v) {
        v("timeA", timeA);
        v("stars", stars);
    }
};

class Probe : public Component {
    ENGINE_COMPONENT(Probe)
public:
    // The starting values matter to the tests of bad input: a refused value has to leave count at
    // 1 and speed at 0.
    int count = 1;
    float speed = 0;
    bool flag = false;
    std::string label = "none";
    Vec3 offset{};
    Vec2i cell{};
    Color tint = Color::White();
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    Scoring scoring;
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> floors;
    // What Awake saw: references are in place before anything wakes.
    bool awakeSawTarget = false;
    // Counts the wakes of all probes together; SetUp sets it back to 0, so a test sees only its
    // own.
    static int awakes;

    // The strings are the keys used in the templates, in expectations and in dumps, so renaming
    // one here means changing the JSON as well.
    void VisitFields(FieldVisitor& v) override {
        v("count", count);
        v("speed", speed);
        v("flag", flag);
        v("label", label);
        v("offset", offset);
        v("cell", cell);
        v("tint", tint);
        v("mood", mood);
        v("numbers", numbers);
        v("scoring", scoring);
        v("target", target);
        v("peer", peer);
        v("floors", floors);
    }
    void Awake() override {
        ++awakes;
        // The state is noted during Awake, because a check after Instantiate could not tell
        // whether the reference was set before or after waking.
        awakeSawTarget = static_cast<bool>(target);
    }
};
int Probe::awakes = 0;
ENGINE_REGISTER_COMPONENT(Probe);

// The root refers to Floors/F0 and Floors/F1, which come later in the text, so references can be
// resolved only once the whole tree exists. Paths start at the template's root, and F0's empty
// path means that root itself.
const char* kBoard = R"({
  "name": "Board", "position": [1, 2, 3],
  "components": [{"type": "Probe", "fields": {
      "count": 7, "speed": 2.5, "flag": true, "label": "root", "offset": [1, 2], "cell": [3, -4],
      "tint": "#FF000080", "mood": 2, "numbers": [1, 2, 3],
      "scoring": {"timeA": 6.5, "stars": [0, 10]},
      "target": {"ref": "Floors/F1"}, "peer": {"ref": "Floors/F0"},
      "floors": [{"ref": "Floors/F0"}, {"ref": "Floors/F1"}]}}],
  "children": [
    {"name": "Floors", "children": [
      {"name": "F0", "components": [{"type": "Probe", "fields": {"label": "f0", "target": {"ref": ""}}}]},
      {"name": "F1", "active": false, "components": [{"type": "Probe", "fields": {"label": "f1"}}]}
    ]}
  ]})";

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Probe::awakes = 0;
    }
    void TearDown() override { Engine::Get().Reset(); }
};

}  // namespace

TEST_F(TemplateTest, FieldsAndReferencesAreInPlaceBeforeWake) {
    auto t = Template::Parse(kBoard, "test/board");
    ASSERT_TRUE(t);
    GameObject* board = t->Instantiate();
    ASSERT_TRUE(board);
    auto* p = board->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "root");
    // The template gives two numbers for a field of three, and the missing z stays 0.
    EXPECT_EQ(p->offset, Vec3(1, 2, 0));
    EXPECT_EQ(p->cell, (Vec2i{3, -4}));
    // The colour ends in 80, which is hexadecimal for an alpha of 128, so a is 128 / 255, about
    // 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(p->mood, Mood::Happy);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(p->scoring.timeA, 6.5f);
    EXPECT_EQ(p->scoring.stars, (std::vector<float>{0, 10}));
    EXPECT_EQ(board->localPosition(), Vec3(1, 2, 3));

    GameObject* f0 = board->Find("Floors/F0");
    GameObject* f1 = board->Find("Floors/F1");
    ASSERT_TRUE(f0 && f1);
    EXPECT_EQ(p->target.get(), f1);
    // The path names an object, but the field refers to a Probe, so the reference resolves to the
    // component on that object.
    EXPECT_EQ(p->peer.get(), f0->GetComponent<Probe>());
    ASSERT_EQ(p->floors.size(), 2u);
    EXPECT_EQ(p->floors[0].get(), f0);
    EXPECT_EQ(p->floors[1].get(), f1);
    EXPECT_EQ(f0->GetComponent<Probe>()->target.get(), board);

    // The root and F0 woke, with their references already set; F1 is inactive.
    EXPECT_TRUE(p->awakeSawTarget);
    EXPECT_EQ(Probe::awakes, 2);
    EXPECT_FALSE(f1->activeInHierarchy());
    EXPECT_FALSE(f1->GetComponent<Probe>()->awakened());
    // The first activation wakes the third probe, which had been built with its fields but left
    // asleep.
    f1->SetActive(true);
    EXPECT_EQ(Probe::awakes, 3);
}

TEST_F(TemplateTest, CopyRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outside = GameObject::Create("Outside");
    auto t = Template::Parse(kBoard, "test/board");
    GameObject* original = t->Instantiate();
    auto* op = original->GetComponent<Probe>();
    // Outside is not part of the board's tree, so this reference has no counterpart inside the
    // copy.
    op->floors.push_back(outside);
    // The count is changed after building, so a 42 in the copy shows that the live object was
    // copied and not the template's 7.
    op->count = 42;

    GameObject* copy = Instantiate(original);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, original);
    auto* cp = copy->GetComponent<Probe>();
    EXPECT_EQ(cp->count, 42);
    // A reference into the copied tree has to lead to the copy's own child; one still leading to
    // the original's F1 would tie the two boards together.
    EXPECT_EQ(cp->target.get(), copy->Find("Floors/F1"));
    EXPECT_EQ(cp->peer.get(), copy->Find("Floors/F0")->GetComponent<Probe>());
    ASSERT_EQ(cp->floors.size(), 3u);
    EXPECT_EQ(cp->floors[2].get(), outside);
    // The copy's inactive child stays inactive.
    EXPECT_FALSE(copy->Find("Floors/F1")->activeSelf());

    // A copy of a component returns the copy's component.
    Probe* p2 = Instantiate(op);
    ASSERT_TRUE(p2);
    EXPECT_NE(p2, op);
    EXPECT_EQ(p2->count, 42);
}

TEST_F(TemplateTest, BadInputIsLoggedAndSkipped) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Error) errors.push_back(s);
    });
    // The first four cases have a fault within a node: values of the wrong type, an unknown or
    // absent component type, a reference to nothing, a nested template that is not there. The
    // object is built all the same. The last two, an array at the top and text that breaks off,
    // give no object.
    struct Case {
        const char* json;
        bool builds;
    } cases[] = {
        {R"({"name": "A", "components": [{"type": "Probe", "fields": {"count": "seven", "tint": [1]}}]})", true},
        {R"({"name": "B", "components": [{"type": "NoSuchType"}, {"fields": {}}]})", true},
        {R"({"name": "C", "components": [{"type": "Probe", "fields": {"target": {"ref": "Nope"}}}]})", true},
        {R"({"name": "D", "children": [{"template": "no/such/template"}]})", true},
        {R"([1, 2, 3])", false},
        {R"({"name": )", false},
    };
    for (auto& c : cases) {
        errors.clear();
        auto t = Template::Parse(c.json, "bad");
        GameObject* o = t ? t->Instantiate() : nullptr;
        EXPECT_EQ(o != nullptr, c.builds) << c.json;
        EXPECT_FALSE(errors.empty()) << c.json;
        auto* p = o ? o->GetComponent<Probe>() : nullptr;
        // Only the first and third cases have a Probe. Its count stays at the default 1, in the
        // first because "seven" is not taken as a number.
        if (p) {
            EXPECT_EQ(p->count, 1) << c.json;
        }
    }
    Log::SetSink(nullptr);
}

// A node chain nested far deeper than any layout is refused with a line
// before anything is built, instead of running the builder out of stack; one
// just inside the limit builds whole.
TEST_F(TemplateTest, DeeplyNestedTemplateIsRefusedNotBuilt) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Error) errors.push_back(s);
    });
    // Every node adds two levels of nesting, its object and its children array, and the innermost
    // array is empty. Two nodes make four levels, so kMaxNesting / 2 nodes are the most that fit.
    auto chain = [](int nodes) {
        std::string text;
        for (int i = 0; i < nodes; ++i) text += R"({"name": "n", "children": [)";
        for (int i = 0; i < nodes; ++i) text += "]}";
        return text;
    };
    // The first two cases sit on either side of the limit, one node apart; the third is deep
    // enough to exhaust a builder that recurses without a check.
    struct Case {
        int nodes;
        bool builds;
    } cases[] = {{Template::kMaxNesting / 2, true}, {Template::kMaxNesting / 2 + 1, false}, {100000, false}};
    for (auto& c : cases) {
        errors.clear();
        auto t = Template::Parse(chain(c.nodes), "deep");
        EXPECT_EQ(t != nullptr, c.builds) << c.nodes;
        if (!t) {
            ASSERT_EQ(errors.size(), 1u) << c.nodes;
            EXPECT_NE(errors[0].find("nested deeper"), std::string::npos) << errors[0];
            continue;
        }
        GameObject* o = t->Instantiate();
        ASSERT_NE(o, nullptr);
        int depth = 1;
        // Follows the first child down with a loop, starting from 1 for the root, so the depth
        // equals the number of nodes when none was dropped.
        for (GameObject* g = o; g->childCount() > 0; g = g->children()[0]) ++depth;
        EXPECT_EQ(depth, c.nodes);
        EXPECT_TRUE(errors.empty());
    }
    Log::SetSink(nullptr);
}

// Numbers are read as the field's own type: a value outside its range (or
// not a whole number, for integer pairs) is refused with a line and the
// field keeps its value, never wrapped or cut to a different one.
TEST_F(TemplateTest, NumbersOutsideTheirFieldsRangeAreRefused) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Error) errors.push_back(s);
    });
    // Both ends of the int range are accepted and one step beyond either is refused. 3.0 counts as
    // a whole number and 2.5 does not. A pair may be an object, where an absent y is 0, but an
    // array of three or one with a string is refused whole, so cell stays (0, 0).
    struct Case {
        const char* fields;
        int count;
        float speed;
        Vec2i cell;
        bool refused;
    } cases[] = {
        {R"({"count": 2147483647, "speed": 3.5, "cell": [2147483647, -2147483648]})", 2147483647, 3.5f,
         {2147483647, -2147483648}, false},
        {R"({"cell": [3.0, -4]})", 1, 0, {3, -4}, false},
        {R"({"cell": {"x": 7}})", 1, 0, {7, 0}, false},
        {R"({"count": 2147483648})", 1, 0, {}, true},
        {R"({"count": -2147483649})", 1, 0, {}, true},
        {R"({"count": 1e20})", 1, 0, {}, true},
        {R"({"count": -1e300})", 1, 0, {}, true},
        {R"({"speed": 1e300})", 1, 0, {}, true},
        {R"({"cell": [2147483648, 0]})", 1, 0, {}, true},
        {R"({"cell": [1e20, 0]})", 1, 0, {}, true},
        {R"({"cell": [2.5, 0]})", 1, 0, {}, true},
        {R"({"cell": [1, 2, 3]})", 1, 0, {}, true},
        {R"({"cell": ["1", 2]})", 1, 0, {}, true},
    };
    for (auto& c : cases) {
        errors.clear();
        auto t = Template::Parse(std::string(R"({"components": [{"type": "Probe", "fields": )") + c.fields + "}]}");
        ASSERT_TRUE(t) << c.fields;
        GameObject* o = t->Instantiate();
        ASSERT_NE(o, nullptr);
        auto* p = o->GetComponent<Probe>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->count, c.count) << c.fields;
        // An exact comparison works here because 3.5 and 0 have exact float values.
        EXPECT_EQ(p->speed, c.speed) << c.fields;
        EXPECT_EQ(p->cell, c.cell) << c.fields;
        EXPECT_EQ(errors.size(), c.refused ? 1u : 0u) << c.fields;
    }
    Log::SetSink(nullptr);
}

// A tile map's cells are whole numbers within its coordinate limit: others
// are left out with one line (no phantom cell at the origin), a cell listed
// twice counts once, and the sorted order is row by row from the bottom.
TEST_F(TemplateTest, TilemapCellsOutsideTheGridAreLeftOut) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Error) errors.push_back(s);
    });
    const int far = Tilemap::kMaxCoordinate;
    // Sorting goes by y first and then x, so (-20000, 20000) comes last in spite of its low x, and
    // the doubled (0, 0) appears once. The limit itself is allowed with either sign and one more
    // is not. A value that is no list leaves the map empty.
    struct Case {
        std::string cells;
        std::vector<Vec2i> sorted;
        bool logged;
    } cases[] = {
        {"[[1, 1], [0, 0], [-20000, 20000], [1, 0], [0, 0]]", {{0, 0}, {1, 0}, {1, 1}, {-20000, 20000}}, false},
        {"[[" + std::to_string(far) + ", " + std::to_string(-far) + "]]", {{far, -far}}, false},
        {"[[2147483647, 0], [-2147483648, 5], [1e20, 0], [0.5, 1], [1, 2]]", {{1, 2}}, true},
        {"[[" + std::to_string(far + 1) + ", 0], \"x\", null, [3, 3]]", {{3, 3}}, true},
        {"{\"x\": 1}", {}, true},
    };
    for (auto& c : cases) {
        errors.clear();
        auto t = Template::Parse(R"({"components": [{"type": "Tilemap", "fields": {"cells": )" + c.cells + "}}]}");
        ASSERT_TRUE(t) << c.cells;
        GameObject* o = t->Instantiate();
        ASSERT_NE(o, nullptr);
        auto* map = o->GetComponent<Tilemap>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->SortedCells(), c.sorted) << c.cells;
        // One line covers the whole list: the third case has four bad cells and still logs once.
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u) << c.cells;
    }
    Log::SetSink(nullptr);
}

TEST_F(TemplateTest, PackagedTemplatesNestAndBuildScenes) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(::testing::TempDir()) / ("tm_template_res_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Resources/Prefab");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it. The same holds for the scene file below.
    std::ofstream(root / "Resources/Prefab/Star.prefab")
        << R"({"name": "Star", "components": [{"type": "Probe", "fields": {"label": "star", "target": {"ref": ""}}}]})";
    fs::create_directories(root / "Resources/Scenes");
    std::ofstream(root / "Resources/Scenes/Menu.scene")
        << R"({"roots": [{"name": "Canvas", "children": [{"template": "Prefab/Star", "name": "Star1", "position": [5, 0, 0]}]},
                         {"name": "Camera"}]})";
    // The root is set once both files are written, so a lookup from here on can find them.
    Resources::SetRoot(root.string());

    auto star = Template::Load("Prefab/Star.prefab");
    ASSERT_TRUE(star);
    // The name with and without its extension has to lead to the same object, not to an equal
    // second one.
    EXPECT_EQ(star, Template::Load("Prefab/Star"));  // loaded once

    RegisterTemplateScene("Menu", 2, "Scenes/Menu");
    // The scene is loaded by the number it was registered with, and the name check shows that 2
    // led to Menu.
    ASSERT_TRUE(Engine::Get().LoadScene(2));
    EXPECT_EQ(Engine::Get().activeScene().name(), "Menu");
    GameObject* s = Engine::Get().FindObject("/Canvas/Star1");
    ASSERT_TRUE(s);
    // The position comes from the node that includes the template, as does the name Star1, while
    // the label below comes from the template itself.
    EXPECT_EQ(s->localPosition(), Vec3(5, 0, 0));
    auto* p = s->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->label, "star");
    EXPECT_EQ(p->target.get(), s);  // the nested template's own root
    EXPECT_TRUE(Engine::Get().FindObject("Camera"));

    Json dump = DumpObject(Engine::Get().FindObject("Canvas"));
    EXPECT_EQ(dump["children"][0]["components"][0]["fields"]["label"], "star");
    // A dump writes a reference as the target's full path in the scene, unlike a template, where
    // the same reference is the empty path relative to its root.
    EXPECT_EQ(dump["children"][0]["components"][0]["fields"]["target"]["path"], "/Canvas/Star1");

    // The root is cleared before the folder is deleted, so later tests do not look for resources
    // in a folder that is gone.
    Resources::SetRoot("");
    fs::remove_all(root);
}
