// Text widgets: keys that keep or clear the text, width fitting of centred
// and stretched labels, the text view's content height, and the segment
// row's selection.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "UikitTestSupport.h"
#include "uikit/widget/UISegment.h"
#include "uikit/widget/UIText.h"
#include "uikit/widget/UITextView.h"

using engine::Engine;
using engine::GameObject;
using uikittest::UikitTest;

using TextWidgetTest = UikitTest;

// Setting a blank keyText counts as having no key, so text already in the label survives.
// UpdateTextByKey treats the blank as a request and empties the label.
TEST_F(TextWidgetTest, BlankKeyKeepsTheTextAndUpdateByBlankKeyClearsIt) {
    GameObject* go = Element("Label", nullptr, {300, 60});
    go->AddComponent<engine::Text>()->text = "Hello";
    auto* t = go->AddComponent<UIText>();
    t->set_keyText("");
    EXPECT_EQ(t->text(), "Hello");
    t->UpdateTextByKey("");
    EXPECT_EQ(t->text(), "");
}

TEST_F(TextWidgetTest, FittingChangesOnlyCentredLabels) {
    GameObject* parent = Element("Parent", nullptr, {1000, 200});
    GameObject* centred = Element("Centred", parent, {300, 60});
    GameObject* stretched = Element("Stretched", parent, {0, 0});
    auto* srt = engine::RectTransform::Of(stretched);
    srt->set_anchorMin({0, 0});
    // Anchors at both edges make the size follow from the margins: 1000 - 30 - 30 = 940 wide.
    // Writing a fitted width to this label would shift those margins, so only its `width` field
    // may change.
    srt->set_anchorMax({1, 1});
    srt->set_offsetMin({30, 10});
    srt->set_offsetMax({-30, -10});
    for (GameObject* go : {centred, stretched}) {
        auto* label = go->AddComponent<engine::Text>();
        label->text = "Fitted label";
        label->fontSize = 40;
        auto* t = go->AddComponent<UIText>();
        t->offsetW = 40;
        t->isFitFontWidth = true;
        t->LayOut();
        // Expected widths are measured with the label's own font, not written down, as they depend
        // on the font in use. offsetW then adds its 40 units.
        float measured = static_cast<float>(Common::GetStringLength("Fitted label", label->font, 40));
        // With a measurement of zero the next check would pass on the padding alone.
        ASSERT_GT(measured, 0);
        EXPECT_NEAR(t->width, measured + 40, 1e-3);
    }
    EXPECT_NEAR(SizeOf(centred).x, centred->GetComponent<UIText>()->width, 1e-3);
    // Fitting touches the width only, so the height stays at 60.
    EXPECT_NEAR(SizeOf(centred).y, 60, 1e-3);
    EXPECT_NEAR(srt->offsetMin().x, 30, 1e-3);
    EXPECT_NEAR(srt->offsetMax().x, -30, 1e-3);
    EXPECT_NEAR(SizeOf(stretched).x, 940, 1e-3);
}

TEST_F(TextWidgetTest, TextViewContentHeightFollowsTheMeasuredLength) {
    // 1000 units of text in a width of 500 make 2 lines, one more is added, and 3 x 30 x 1.6 =
    // 144. A width of zero returns 0 instead of dividing by it.
    EXPECT_NEAR(UITextView::ContentHeightFor(1000, 500, 30), 144, 1e-3);
    EXPECT_EQ(UITextView::ContentHeightFor(1000, 0, 30), 0);
    GameObject* view = Element("View", nullptr, {500, 300});
    GameObject* content = Element("Content", view, {500, 10});
    auto* label = Element("Text", content, {500, 10})->AddComponent<engine::Text>();
    label->fontSize = 30;
    auto* tv = view->AddComponent<UITextView>();
    tv->objScrollContent = content;
    tv->textContent = label;
    std::string longText(60, 'm');
    tv->set_text(longText);
    float len = static_cast<float>(Common::GetStringLength(longText, "Arial", 30));
    // The line count is not rounded up, so the height grows smoothly with the length. The content
    // began at 10, which shows that set_text resized it.
    EXPECT_NEAR(SizeOf(content).y, (len / 500 + 1) * 30 * 1.6f, 1e-2);
}

namespace {
// Indexes are kept in order of arrival, so an item reported twice would show up as a second entry.
struct SegmentListener : ISegmentDelegate {
    std::vector<int> clicked;
    void SegmentDidClick(UISegment*, SegmentItem* item) override { clicked.push_back(item->index); }
};
}  // namespace

TEST_F(TextWidgetTest, SegmentUpdateListSelectsAndReportsTheFirstItemOnce) {
    GameObject* row = Element("Segment", nullptr, {800, 100});
    GameObject* content = Element("Content", row, {800, 100});
    // The template stands beside the content, not in it, and is switched off, so it is neither
    // seen nor mistaken for a segment. AddItem puts its items under the content.
    GameObject* tpl = Element("ItemTemplate", row, {100, 100});
    auto* tplItem = tpl->AddComponent<SegmentItem>();
    tplItem->textTitle = Element("Title", tpl, {100, 100})->AddComponent<engine::Text>();
    tpl->SetActive(false);
    auto* seg = row->AddComponent<UISegment>();
    seg->objContent = content;
    seg->segmentItem = tplItem;
    // The first colour marks the selected title and the second the others, as the checks after
    // UpdateList show.
    seg->InitValue(30, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1});
    SegmentListener listener;
    // Set before UpdateList, because the initial selection is reported too. The segment keeps a
    // pointer to this local, so it must outlive the clicks.
    seg->iDelegate = &listener;
    for (const char* title : {"One", "Two", "Three"}) {
        ItemInfo info;
        info.title = title;
        seg->AddItem(info);
    }
    ASSERT_EQ(seg->GetCount(), 3);
    seg->UpdateList();
    EXPECT_EQ(listener.clicked, std::vector<int>{0});
    EXPECT_EQ(seg->numRows, 3);
    EXPECT_EQ(seg->GetItem(0)->textTitle->color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(seg->GetItem(2)->textTitle->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(seg->GetItem(1)->textTitle->text, "Two");
    EXPECT_EQ(seg->GetItem(1)->gameObject()->parent(), content);
    seg->GetItem(2)->OnClick();
    EXPECT_EQ(seg->indexSelect, 2);
    EXPECT_EQ(listener.clicked, (std::vector<int>{0, 2}));
    // An index past the last item gives null rather than the nearest item.
    EXPECT_EQ(seg->GetItem(5), nullptr);
}

#include "uikit/widget/UIKeyText.h"

TEST_F(TextWidgetTest, KitFontOnlyWhenPackagedAndKeyTextOnThePlainText) {
    // The kit's font maps to the bundled CJK-capable font.
    EXPECT_EQ(UIText::KitFont(), UIText::kFont);
    GameObject* go = Element("Key", nullptr, {300, 60});
    auto* label = go->AddComponent<engine::Text>();
    label->font = "Comfortaa";
    label->text = "Kept";
    auto* k = go->AddComponent<UIKeyText>();
    // Adding the component alone replaces the label's font but leaves its text, here "Kept", as it
    // was.
    EXPECT_EQ(label->font, UIText::kFont);
    EXPECT_EQ(k->text(), "Kept");
    k->set_text("New");
    EXPECT_EQ(label->text, "New");
    // A view without any text element reads "".
    auto* bare = Element("Bare", nullptr, {10, 10})->AddComponent<UIKeyText>();
    // With no label to write to, the new text is dropped, not stored, and the call does no harm.
    bare->set_text("x");
    EXPECT_EQ(bare->text(), "");
}
