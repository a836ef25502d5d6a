// The view base and the UI functions: controller lookup, the finish delay,
// key resolution, the layout pass schedule, finding and measuring elements.
#include <memory>
#include <vector>

#include <filesystem>

#include "engine/prefs/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/serial/Template.h"
#include "foundation/DataApp.h"
#include "uikit/controller/UIViewController.h"
#include "support/TestFolder.h"
#include "UikitTestSupport.h"
#include "uikit/layout/LayOutBase.h"
#include "uikit/view/UIFind.h"
#include "uikit/view/UIVantor.h"
#include "uikit/view/UIView.h"

using engine::Engine;
using engine::GameObject;
using uikittest::UikitTest;

namespace {

// Only counts: it moves nothing and does not call the base, so the number is exactly how often the
// pass reached it.
struct CountingLayout : LayOutBase {
    void LayOut() override { ++layouts; }
    int layouts = 0;
};

struct CountingLanguageView : UIView {
    void UpdateLanguage() override {
        ++refreshes;
        // The base call hands the refresh on to the views below; without it the count would stop
        // at this view.
        UIView::UpdateLanguage();
    }
    int refreshes = 0;
};

}  // namespace

using UIViewTest = UikitTest;

TEST_F(UIViewTest, FinishNotifiesTheControllerAfterTheDelay) {
    struct Case {
        float delay;
        double before, after;
    };
    // A delay of zero or less stands for the default of about one second, so 0 and -3 share the
    // same bounds. A positive delay is used as given.
    for (Case c : {Case{0, 0.9, 1.1}, Case{-3, 0.9, 1.1}, Case{0.5f, 0.4, 0.6}}) {
        SCOPED_TRACE(c.delay);
        // The previous case's views still point to a controller that has gone out of scope, so
        // each case starts from a reset engine.
        Engine::Get().Reset();
        UIViewController con;
        int calls = 0;
        con.callbackUIFinish = [&] { ++calls; };
        GameObject* screen = GameObject::Create("Screen");
        screen->AddComponent<UIView>()->set_controller(&con);
        // An inner view without a controller reports the screen's.
        auto* inner = GameObject::Create("Inner", GameObject::Create("Holder", screen))->AddComponent<UIView>();
        EXPECT_EQ(inner->controller(), &con);
        inner->OnUIDidFinish(c.delay);
        Engine::Get().Advance(c.before);
        EXPECT_EQ(calls, 0);
        // Only the remainder is advanced, as the first part has already passed: 1.1 - 0.9 = 0.2 s.
        Engine::Get().Advance(c.after - c.before);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(UIViewTest, FinishWithoutControllerIsSilent) {
    auto* view = GameObject::Create("Lone")->AddComponent<UIView>();
    EXPECT_EQ(view->controller(), nullptr);
    view->OnUIDidFinish(0);
    // Longer than the default second, so the notification falls due with no controller to receive
    // it.
    Engine::Get().Advance(1.5);
    view->SetController(nullptr);
    EXPECT_EQ(view->controller(), nullptr);
}

TEST_F(UIViewTest, SetControllerMovesTheViewUnderTheRootObject) {
    UIViewController con("Home");
    con.SetViewParent(nullptr);
    auto* view = GameObject::Create("View")->AddComponent<UIView>();
    // Links both ways: the view's object moves under the controller's root, and the controller's
    // `view` points back to it.
    view->SetController(&con);
    EXPECT_EQ(view->gameObject()->parent(), con.objController.get());
    EXPECT_EQ(con.view.get(), view);
}

TEST_F(UIViewTest, KeysThatAreBlankResolveToDefaults) {
    EXPECT_EQ(UIView::GetTextOfKey(""), "");
    EXPECT_EQ(UIView::GetTextOfKey(" "), "");
    // The two colour defaults differ: looking up a blank key gives opaque black, while a view that
    // has no colour key of its own answers white.
    EXPECT_EQ(UIView::GetColorOfKey(""), (engine::Color{0, 0, 0, 1}));
    auto* view = GameObject::Create("V")->AddComponent<UIView>();
    EXPECT_EQ(view->GetKeyColor(), engine::Color::White());
    EXPECT_EQ(view->GetKeyImage(), "");
}

TEST_F(UIViewTest, FirstFrameLaysOutNowAndAtOneAndTwoTenths) {
    GameObject* go = GameObject::Create("V");
    go->AddComponent<UIView>();
    auto* ly = go->AddComponent<CountingLayout>();
    Engine::Get().Step(0.01f);
    // The first pass runs the component twice (own object, then the subtree).
    int first = ly->layouts;
    EXPECT_EQ(first, 2);
    // Together with the first step this reaches 0.36 s, past the last echo at 0.3. Six passes of
    // two calls each make 12.
    Engine::Get().Advance(0.35, 0.01f);
    // Each pass runs again 0.1 s later: passes at 0, 0.1, 0.2 and their echoes.
    EXPECT_EQ(ly->layouts, first * 6);
}

TEST_F(UIViewTest, DisabledLayoutRunsNoComponent) {
    GameObject* go = GameObject::Create("V");
    auto* view = go->AddComponent<UIView>();
    auto* ly = GameObject::Create("Child", go)->AddComponent<CountingLayout>();
    DataCommon::main().disableLayout = true;
    // Each way into a layout pass is tried with the flag set: a direct call, activation, a new
    // content size, and the scheduled passes while time advances.
    view->LayOut();
    view->SetActive(false);
    view->set_contentSize({5, 5});
    Engine::Get().Advance(0.5);
    EXPECT_EQ(ly->layouts, 0);
    // The flag is global and would switch layout off for later tests. The checks above are EXPECT,
    // which does not leave the function, so this line is reached even when they fail.
    DataCommon::main().disableLayout = false;
    view->set_contentSize({5, 5});
    // One call, not two: the component sits on a child, so only the subtree half of the pass meets
    // it. Setting the same size again still starts a pass.
    EXPECT_EQ(ly->layouts, 1);
}

TEST_F(UIViewTest, LanguageRefreshReachesEveryDescendantView) {
    GameObject* root = GameObject::Create("Root");
    auto* top = root->AddComponent<CountingLanguageView>();
    GameObject* mid = GameObject::Create("Mid", root);
    // An inactive branch must be refreshed as well, or it would show the old language once it is
    // switched on.
    mid->SetActive(false);
    auto* midView = mid->AddComponent<CountingLanguageView>();
    auto* deep = GameObject::Create("Deep", mid)->AddComponent<CountingLanguageView>();
    top->UpdateLanguage();
    EXPECT_EQ(top->refreshes, 1);
    EXPECT_EQ(midView->refreshes, 1);
    // This view lies below two others that both pass the refresh on, so it may be reached more
    // than once; only the lower bound is fixed.
    EXPECT_GE(deep->refreshes, 1);
}

TEST_F(UIViewTest, FindByNameIgnoresCaseAndTakesTheFirstDepthFirst) {
    GameObject* root = GameObject::Create("Canvas");
    GameObject* a = GameObject::Create("A", root);
    GameObject* first = GameObject::Create("btnPlay", a);
    first->SetActive(false);
    GameObject* second = GameObject::Create("BtnPlay", root);
    // The search enters A before it looks at A's sibling, so the deeper match wins over the
    // shallower one. Being inactive does not exclude it.
    EXPECT_EQ(UIFind::FindByName(root, "BTNPLAY"), first);
    EXPECT_EQ(UIFind::FindByName(a, "btnplay"), first);
    // The search covers descendants only, so the object it starts from is not found by its own
    // name.
    EXPECT_EQ(UIFind::FindByName(root, "Canvas"), nullptr);
    EXPECT_EQ(UIFind::FindChild<UIView>(root, "missing"), nullptr);
    (void)second;
}

TEST_F(UIViewTest, RouteRunsFromTheTopAncestor) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* btn = GameObject::Create("Btn", GameObject::Create("Home", canvas));
    EXPECT_EQ(UIVantor::GetRoute(btn, "/"), "Canvas/Home/Btn");
    EXPECT_EQ(UIVantor::GetRoute(canvas, "/"), "Canvas");
}

TEST_F(UIViewTest, ChildListsAreInHierarchyOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("a", p);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", p);
    b->SetActive(false);
    std::vector<GameObject*> direct, all;
    // False stops at the direct children; true lists each child followed by its own descendants.
    // The inactive b is included both times.
    UIVantor::GetChilds(p, direct, false);
    UIVantor::GetChilds(p, all, true);
    EXPECT_EQ(direct, (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(all, (std::vector<GameObject*>{a, a1, b}));
}

TEST_F(UIViewTest, ContentAndBoundSizes) {
    GameObject* go = Element("Pic", nullptr, {200, 100});
    auto* view = go->AddComponent<UIView>();
    EXPECT_EQ(UIVantor::GetContentSize(go), (engine::Vec2{200, 100}));
    // Once the view has a texture, its pixel size divided by 100 takes the place of the
    // rectangle's size: 512 gives 5.12. The buffer holds four bytes for each pixel.
    view->texture = engine::Texture::FromRGBA(512, 256, std::vector<uint8_t>(512 * 256 * 4, 255));
    engine::Vec2 content = UIVantor::GetContentSize(go);
    EXPECT_FLOAT_EQ(content.x, 5.12f);
    EXPECT_FLOAT_EQ(content.y, 2.56f);
    // A null element, and below it an object without a rectangle, measure zero instead of failing.
    EXPECT_EQ(UIVantor::GetBoundSizeOfElement(nullptr), (engine::Vec2{0, 0}));
    EXPECT_EQ(UIVantor::GetContentSize(GameObject::Create("Bare")), (engine::Vec2{0, 0}));
}

TEST_F(UIViewTest, InstantiateKeepsTheTemplatesMargins) {
    auto tpl = engine::Template::Parse(R"({"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "offsetMin": [10, 20], "offsetMax": [-30, -40]}},
        {"type": "UIView"}]})");
    ASSERT_TRUE(tpl);
    GameObject* parent = Element("Parent", nullptr, {1000, 600});
    UIView* view = UIVantor::Instantiate(*tpl, parent);
    ASSERT_TRUE(view);
    auto* rt = engine::RectTransform::Of(view->gameObject());
    EXPECT_EQ(rt->offsetMin(), (engine::Vec2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (engine::Vec2{-30, -40}));
    // The size follows from the margins inside the parent: 1000 - 10 - 30 = 960 and 600 - 20 - 40
    // = 540. Keeping the template's own size instead would change the offsets.
    EXPECT_EQ(rt->size(), (engine::Vec2{960, 540}));
}

TEST_F(UIViewTest, ViewFlaggedForTheStoreReviewStaysHiddenForItsLife) {
    // A fresh folder means the preference read below is not yet set when the first view starts.
    auto dir = FreshTestFolder("tm_uiview_review");
    engine::Preferences::Open((dir / "prefs.json").string());
    auto flagged = [](const char* name) {
        auto* v = GameObject::Create(name)->AddComponent<UIView>();
        // Set after AddComponent yet still effective, because the view decides in its first frame
        // and not on creation. The flag must therefore be set before the next Step.
        v->isHideWhenAppstoreCheck = true;
        return v->gameObject();
    };
    GameObject* during = flagged("During");
    Engine::Get().Step(0.01f);
    EXPECT_FALSE(during->activeSelf());
    // The first view has already decided and stays hidden, while the one created after this line
    // sees the value and stays visible.
    engine::Preferences::SetInt("app_check_finished2", 1);
    GameObject* after = flagged("After");
    Engine::Get().Advance(0.5);
    EXPECT_FALSE(during->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    // The preferences file lies in this folder, so it is closed before the folder is deleted.
    engine::Preferences::Close();
    std::filesystem::remove_all(dir);
}

TEST_F(UIViewTest, MainCanvasFallsBackToTheHostsCanvas) {
    EXPECT_EQ(DataApp::main().mainCanvas(), nullptr);
    GameObject* canvas = GameObject::Create("HostCanvas");
    HandMadeHost(canvas);
    EXPECT_EQ(DataApp::main().mainCanvas(), canvas);
}
