// Every test template of the layout sample: a second full layout pass leaves
// every rectangle exactly as the first left it.
#include <string>
#include <vector>

#include "engine/serial/Template.h"
#include "UikitTestSupport.h"
#include "uikit/view/UIView.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Equality goes member by member, and comparing two vectors of these also fails when an element is
// added, lost or reordered between passes.
struct RectState {
    std::string path;
    engine::Vec2 pos, size;
    engine::Vec3 scale;
    bool operator==(const RectState&) const = default;
};

std::vector<RectState> Rects(GameObject* root) {
    std::vector<RectState> out;
    for (auto* rt : root->GetComponentsInChildren<RectTransform>(true))
        out.push_back({rt->gameObject()->Path(), rt->anchoredPosition(), rt->size(), rt->gameObject()->localScale()});
    return out;
}

}  // namespace

class LayoutTemplatesTest : public uikittest::UikitTest {};

TEST_F(LayoutTemplatesTest, TwoFullPassesLeaveEveryRectangleIdentical) {
    for (const char* path : {"Samples/Layout/LayoutBars", "Samples/Layout/LayoutRow", "Samples/Layout/LayoutColumnGrid"}) {
        SCOPED_TRACE(path);
        auto tpl = engine::Template::Load(path);
        ASSERT_TRUE(tpl);
        // The second width is not a whole number, so shares of it seldom come out even, unlike
        // those of 1080.
        for (engine::Vec2 canvas : {engine::Vec2{1080, 1920}, engine::Vec2{887.142857f, 1920}}) {
            GameObject* parent = Element("Canvas", nullptr, canvas);
            UIView* view = tpl->InstantiateAs<UIView>(parent);
            ASSERT_TRUE(view);
            view->LayOut();
            // These are copied values, not pointers to live transforms, so the second pass cannot
            // alter what it is compared with.
            std::vector<RectState> first = Rects(parent);
            view->LayOut();
            EXPECT_EQ(Rects(parent), first);
            // The next width gets a newly instantiated view under a new parent, so nothing laid
            // out at the former width carries over.
            engine::Destroy(parent);
        }
    }
}
