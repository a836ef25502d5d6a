/*
 * Drives a navigator, a tab bar and a bare controller on the fixture's 720 x 1280 canvas and
 * checks which screens have a root object at each moment. The navigator keeps its stack as plain
 * pointers, and a covered screen loses its root, so coming back to it loads the view again. The
 * tests see this through live() and viewDidLoadCount, which belongs to the controller and outlasts
 * the root. A click on a tab item takes effect after a timed flip, so those tests advance the
 * engine clock, while direct calls are checked at once.
 */
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/controller/ScriptController.h"
#include "uikit/controller/TabBarViewController.h"
#include "uikit/controller/UINaviBar.h"
#include "uikit/controller/UITabBar.h"
#include "uikit/controller/UITabBarItem.h"
#include "uikit/view/UIView.h"

using engine::Engine;
using engine::GameObject;

namespace {

// A screen that builds a plain view each time its root is made.
struct Screen : UIViewController {
    using UIViewController::UIViewController;
    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        auto* v = GameObject::Create("View")->AddComponent<UIView>();
        v->SetController(this);
    }
    // The root's reference reads null once the root is destroyed, so a root that was merely hidden
    // would still count as live.
    bool live() const { return objController.get() != nullptr; }
};

class ControllerTest : public uikittest::KitTest {
protected:
    void SetUp() override {
        // The base comes first because it creates the canvas that the navigator is attached to.
        KitTest::SetUp();
        navi.SetViewParent(canvas);
    }
    // A missing bar or button also gives false, so a test that expects false should first make
    // sure the bar exists.
    bool BackShown() const {
        UINaviBar* bar = navi.uiNaviBar.get();
        return bar && bar->btnBack.get() && bar->btnBack->gameObject()->activeSelf();
    }
    NaviViewController navi;
    Screen a{"A"}, b{"B"}, c{"C"};
};

TEST_F(ControllerTest, RootIsMadeOnceAndFillsItsParent) {
    Screen s("S");
    s.SetViewParent(canvas);
    GameObject* root = s.objController.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "S");
    EXPECT_EQ(root->GetComponent<ScriptController>()->controller, &s);
    // Attaching to the same parent again must keep the root; a rebuild would raise the load count
    // to 2.
    s.SetViewParent(canvas);
    EXPECT_EQ(s.objController.get(), root);
    EXPECT_EQ(s.viewDidLoadCount, 1);
    EXPECT_EQ(SizeOf(root), (engine::Vec2{720, 1280}));
    s.DestroyObjController();
    EXPECT_EQ(s.objController.get(), nullptr);
    EXPECT_FALSE(s.isActive);
}

TEST_F(ControllerTest, PushHidesTheCoveredScreenAndPopRebuildsIt) {
    ASSERT_NE(navi.uiNaviBar.get(), nullptr);
    navi.Push(&a);
    EXPECT_TRUE(a.live());
    EXPECT_FALSE(BackShown());
    // Set after the push, so the bar can show it only by reading the title again when the pop
    // brings this screen back.
    a.title = "First";
    navi.Push(&b);
    EXPECT_FALSE(a.live());
    EXPECT_TRUE(b.live());
    EXPECT_TRUE(BackShown());
    EXPECT_EQ(b.type, UIViewController::Type::NAVIBAR);
    EXPECT_EQ(b.naviController, &navi);

    navi.uiNaviBar->OnClickBtnBack();  // the back button pops
    EXPECT_FALSE(b.live());
    EXPECT_TRUE(a.live());
    // One load for the push and one for the return.
    EXPECT_EQ(a.viewDidLoadCount, 2);
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(navi.uiNaviBar->textTitle->text, "First");
}

TEST_F(ControllerTest, ReplaceSwapsTheTopEntry) {
    navi.Push(&a);
    navi.Push(&b);
    navi.Replace(&c);
    EXPECT_EQ(navi.listController, (std::vector<UIViewController*>{&a, &c}));
    EXPECT_FALSE(b.live());
    EXPECT_TRUE(c.live());
    // The stack still holds two entries, so there is a screen to go back to.
    EXPECT_TRUE(BackShown());
    navi.Replace(nullptr);
    navi.Push(nullptr);
    EXPECT_EQ(navi.listController.size(), 2u);
}

TEST_F(ControllerTest, PopOfTheLastScreenEmptiesTheContent) {
    navi.Push(&a);
    navi.Pop();
    EXPECT_TRUE(navi.listController.empty());
    EXPECT_FALSE(a.live());
    EXPECT_EQ(navi.objContent->childCount(), 0);
    // A pop on an empty stack must change nothing.
    navi.Pop();
    EXPECT_TRUE(navi.listController.empty());
    EXPECT_EQ(navi.rootController, nullptr);
}

TEST_F(ControllerTest, TabsKeepOnlyTheSelectedScreen) {
    TabBarViewController tabs;
    tabs.SetViewParent(canvas);
    ASSERT_NE(tabs.uiTabBar.get(), nullptr);
    Screen t0("T0"), t1("T1"), t2("T2");
    for (Screen* s : {&t0, &t1, &t2}) tabs.AddItem({s, s->name, "", "", "", "", 0});
    ASSERT_EQ(tabs.uiTabBar->listItem.size(), 3u);
    tabs.SelectItem(0);
    EXPECT_TRUE(t0.live());
    tabs.SelectItem(1);
    EXPECT_FALSE(t0.live());
    EXPECT_TRUE(t1.live());
    EXPECT_EQ(tabs.selectIndex, 1);
    tabs.SelectItem(1);  // the same tab: nothing
    EXPECT_EQ(t1.viewDidLoadCount, 1);
    // With three tabs, 5 lies past the end and -1 before the start; both leave the selection as it
    // was.
    for (int idx : {5, -1}) {
        tabs.SelectItem(idx);
        EXPECT_EQ(tabs.selectIndex, 1);
        EXPECT_TRUE(t1.live());
    }
    EXPECT_EQ(tabs.GetItem(3), nullptr);
    // A click on a tab item selects its screen once the flip is over.
    tabs.uiTabBar->listItem[2]->OnClickBtnItem();
    Engine::Get().Advance(0.4, 1.0 / 60);
    EXPECT_TRUE(t2.live());
    EXPECT_FALSE(t1.live());
}

TEST_F(ControllerTest, TwoClicksInOneFlipGiveOneFlipAndTwoReports) {
    TabBarViewController tabs;
    tabs.SetViewParent(canvas);
    Screen t0("T0");
    tabs.AddItem({&t0, "T0", "", "", "", "", 0});
    UITabBarItem* item = tabs.uiTabBar->listItem[0].get();
    int reports = 0;
    item->callbackClick = [&](UITabBarItem*) { ++reports; };
    item->OnClickBtnItem();
    // The second click falls inside the first flip. The reports come 0.3 s after their own clicks,
    // at 0.3 and 0.4 s, and the checks sit just past those times, at about 0.31 and 0.41 s.
    Engine::Get().Advance(0.1, 1.0 / 60);
    item->OnClickBtnItem();
    Engine::Get().Advance(0.21, 1.0 / 60);
    EXPECT_EQ(reports, 1);  // 0.3 s after the first click
    Engine::Get().Advance(0.1, 1.0 / 60);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(item->flipCount, 1);
    Engine::Get().Advance(0.5, 1.0 / 60);
    EXPECT_NEAR(item->gameObject()->localEulerAngles().y, 0, 1e-3);
}

TEST_F(ControllerTest, NestedRootIsNotInsetAgain) {
    navi.Push(&a);
    GameObject* root = a.objController.get();
    // Zero offsets on both corners mean the pushed screen fills its parent exactly, with no margin
    // added at this inner level.
    EXPECT_EQ(engine::RectTransform::Of(root)->offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(engine::RectTransform::Of(root)->offsetMax(), (engine::Vec2{0, 0}));
    EXPECT_EQ(SizeOf(root), SizeOf(navi.objController.get()));
}

}  // namespace
