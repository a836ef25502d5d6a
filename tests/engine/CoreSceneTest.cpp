// Scene changes: synchronous loads at the end of the frame, asynchronous ones
// a frame or more later, survivors keep their state.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "tests/engine/CoreTestSupport.h"

using namespace engine;

namespace {

// Loads scenes from different moments, such as inside an update, outside a frame, from a notice or
// from a scene builder, and checks when the switch happens and what lives through it. The fixture
// registers the scenes with builders that count their runs and starts each test in Menu. Marker
// lets a test put its own code into engine callbacks, so a load can be asked for while the object
// that asks is still running. A following Step carries out whatever was left waiting.
class Marker : public Component {
    ENGINE_COMPONENT(Marker)
public:
    int value = 0;
    int updates = 0;
    std::function<void(Marker&)> onUpdate, onPause, onDestroy;
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnApplicationPause(bool) override {
        if (onPause) onPause(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

class SceneTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        eng().RegisterScene("Menu", 0, [this] {
            ++menuBuilds;
            GameObject::Create("menuRoot")->AddComponent<Marker>();
        });
        eng().RegisterScene("Play", 1, [this] {
            ++playBuilds;
            GameObject::Create("playRoot")->AddComponent<Marker>();
        });
        // Index -1 marks a scene without a build index, which LoadScene(-1) must not find.
        eng().RegisterScene("Hidden", -1, [] { GameObject::Create("hiddenRoot"); });
        // Builds at once, so each test starts with menuRoot present and menuBuilds at 1.
        eng().LoadSceneNow("Menu");
    }
    int menuBuilds = 0, playBuilds = 0;
};

}  // namespace

TEST_F(SceneTest, SyncLoadTakesEffectAtEndOfFrameAndCallerKeepsRunning) {
    auto* m = eng().FindObject("menuRoot")->GetComponent<Marker>();
    bool ranAfter = false;
    m->onUpdate = [&ranAfter](Marker& self) {
        // A failed assertion leaves just this lambda, not the test; ranAfter then stays false and
        // the check after the step reports it.
        ASSERT_TRUE(Engine::Get().LoadScene("Play"));
        // Still the old scene for the rest of this frame.
        EXPECT_EQ(Engine::Get().activeScene().name(), "Menu");
        EXPECT_NE(Engine::Get().FindObject("menuRoot"), nullptr);
        self.value = 5;  // the caller's memory is still valid
        ranAfter = self.gameObject()->name() == "menuRoot";
        // Asks for the load once only. It comes last because it drops the running lambda together
        // with its captures.
        self.onUpdate = nullptr;
    };
    eng().Step(0.1f);
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(eng().activeScene().name(), "Play");
    EXPECT_EQ(eng().activeScene().buildIndex(), 1);
    EXPECT_EQ(eng().FindObject("menuRoot"), nullptr);
    EXPECT_NE(eng().FindObject("playRoot"), nullptr);
    EXPECT_EQ(playBuilds, 1);
}

TEST_F(SceneTest, LoadByBuildIndexAndUnknownScenes) {
    // Asked for outside a frame, so the scene has already changed when the call returns.
    EXPECT_TRUE(eng().LoadScene(1));
    EXPECT_EQ(eng().activeScene().name(), "Play");

    struct Bad {
        std::function<bool()> call;
        const char* logPart;
    };
    // Unknown names and indices give false, or a null operation for the asynchronous calls, and
    // the error names what was asked for.
    std::vector<Bad> bad = {
        {[] { return Engine::Get().LoadScene("Nope"); }, "Nope"},
        {[] { return Engine::Get().LoadScene(7); }, "7"},
        {[] { return Engine::Get().LoadScene(-1); }, "-1"},
        {[] { return Engine::Get().LoadSceneAsync("Nope") != nullptr; }, "Nope"},
        {[] { return Engine::Get().LoadSceneAsync(9) != nullptr; }, "9"},
    };
    for (auto& b : bad) {
        errors.clear();
        EXPECT_FALSE(b.call()) << b.logPart;
        EXPECT_TRUE(ErrorContains(b.logPart)) << b.logPart;
    }
    // A frame later Play is still active, so no refused request was left waiting.
    eng().Step(0.1f);
    EXPECT_EQ(eng().activeScene().name(), "Play");
    // A scene without a build index is reachable by name only.
    EXPECT_TRUE(eng().LoadScene("Hidden"));
    EXPECT_EQ(eng().activeScene().buildIndex(), -1);
}

TEST_F(SceneTest, AsyncLoadCompletesAFrameOrMoreLater) {
    std::shared_ptr<AsyncLoad> op;
    auto* m = eng().FindObject("menuRoot")->GetComponent<Marker>();
    m->onUpdate = [&op](Marker& self) {
        op = Engine::Get().LoadSceneAsync("Play");
        self.onUpdate = nullptr;
    };
    eng().Step(0.1f);  // asked for in this frame
    // The operation exists as soon as it is asked for, but the frame that asked must not finish
    // it.
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(eng().activeScene().name(), "Menu");
    int frames = 0;
    // The limit of 10 frames turns a load that never completes into a failure instead of an
    // endless loop.
    while (!op->isDone && frames < 10) {
        eng().Step(0.1f);
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_GE(frames, 1);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(eng().activeScene().name(), "Play");
    EXPECT_EQ(playBuilds, 1);
}

TEST_F(SceneTest, AsyncLoadAskedOutsideAFrameIsNotDoneAtOnce) {
    auto op = eng().LoadSceneAsync("Play");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(eng().activeScene().name(), "Menu");
    // No frame was running when the load was asked for, so this first one is enough to complete
    // it.
    eng().Step(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(eng().activeScene().name(), "Play");
}

TEST_F(SceneTest, SurvivorsKeepTheirStateAcrossLoads) {
    auto* host = GameObject::Create("host");
    auto* child = GameObject::Create("hostChild", host);
    auto* hm = host->AddComponent<Marker>();
    hm->value = 42;
    // Marking the root covers its children: hostChild was never marked itself.
    KeepAcrossScenes(host);
    EXPECT_TRUE(host->dontDestroyOnLoad());
    EXPECT_TRUE(child->dontDestroyOnLoad());

    // A child asked to survive takes its root along, with a warning.
    auto* other = GameObject::Create("other");
    auto* otherChild = GameObject::Create("otherChild", other);
    KeepAcrossScenes(otherChild);
    EXPECT_FALSE(warnings.empty());
    EXPECT_TRUE(other->dontDestroyOnLoad());

    // Taken before the load, since it turns false once the object is destroyed, whereas a plain
    // pointer would give no sign.
    Ref<GameObject> menuRoot(eng().FindObject("menuRoot"));
    ASSERT_TRUE(eng().LoadScene("Play"));
    eng().Step(0.1f);
    EXPECT_FALSE(menuRoot);
    // Stops the test here if host is gone, before hm is read.
    ASSERT_TRUE(Ref<GameObject>(host));
    EXPECT_EQ(hm->value, 42);
    EXPECT_EQ(eng().FindObject("host/hostChild"), child);
    EXPECT_NE(eng().FindObject("otherChild"), nullptr);
    // Survivors must go on being updated, not merely stay in memory, so the count has to grow over
    // the next frame.
    int before = hm->updates;
    eng().LoadScene("Menu");
    eng().Step(0.1f);
    EXPECT_GT(hm->updates, before);
    // One build from SetUp and one from this second load; scenes are built anew each time.
    EXPECT_EQ(menuBuilds, 2);
    // Survivors are still found by type, in the survivor scene.
    EXPECT_EQ(eng().FindObjectsOfType<Marker>().size(), 2u);  // menuRoot + host
}

// A load asked for outside any frame (from a notice) must not free the object
// whose handler is still running.
TEST_F(SceneTest, LoadFromNoticeOutsideFrameKeepsHandlerSafe) {
    auto* m = eng().FindObject("menuRoot")->GetComponent<Marker>();
    bool ok = false;
    // The scene has changed by the time SendApplicationPause returns, yet self must stay usable
    // until the handler ends, so the load has to wait for the notice and not for a frame.
    m->onPause = [&ok](Marker& self) {
        Engine::Get().LoadScene("Play");
        self.value = 3;
        ok = self.gameObject()->name() == "menuRoot";
    };
    eng().SendApplicationPause(true);
    EXPECT_TRUE(ok);
    EXPECT_EQ(eng().activeScene().name(), "Play");
    eng().Step(0.1f);
}

// Objects made by handlers of the unloading scene do not leak into the next.
TEST_F(SceneTest, ObjectsMadeDuringUnloadDoNotSurvive) {
    auto* m = eng().FindObject("menuRoot")->GetComponent<Marker>();
    // The straggler has no onDestroy code of its own, so destroying it creates nothing further.
    m->onDestroy = [](Marker&) { GameObject::Create("straggler")->AddComponent<Marker>(); };
    eng().LoadScene("Play");
    eng().Step(0.1f);
    EXPECT_EQ(eng().FindObject("straggler"), nullptr);
    // playRoot is the one root left; a straggler that had moved into the new scene would make it
    // two.
    EXPECT_EQ(eng().activeScene().rootCount(), 1u);
}

// A load asked for while a scene is being built waits for that build to end.
TEST_F(SceneTest, LoadFromBuilderIsDeferred) {
    std::vector<std::string> seen;
    eng().RegisterScene("Chain", 2, [&seen] {
        GameObject::Create("chainA");
        Engine::Get().LoadScene("Play");
        GameObject::Create("chainB");
        // Recorded after the request for Play, to show that Chain is still active until its
        // builder returns.
        seen.push_back(Engine::Get().activeScene().name());
    });
    int loaded = 0;
    eng().AddSceneLoaded([&loaded](Scene&) { ++loaded; });
    eng().LoadSceneNow("Chain");
    EXPECT_EQ(seen, (std::vector<std::string>{"Chain"}));
    eng().Step(0.1f);
    EXPECT_EQ(eng().activeScene().name(), "Play");
    // chainB was made after the request but still belongs to Chain, so it goes away with that
    // scene.
    EXPECT_EQ(eng().FindObject("chainB"), nullptr);
    // Chain and Play each report once; Menu was loaded before the handler was added.
    EXPECT_EQ(loaded, 2);
}
