/*
 * Runs a small navigation demo on view controllers that are created once and kept for the life of
 * the process. RunApp empties the navigation controller, makes it the root and pushes the tabs,
 * whose first tab loads the list view from a template. The list's named methods push the detail
 * screen on that same controller, open a popup or ask a question, and the answer is written back
 * to the list. Because the controllers outlive a scene, state from an earlier run has to be
 * cleared or guarded against.
 */
#include "app/samples/KitSampleRoot.h"

#include "app/samples/KitSampleList.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Text.h"
#include "foundation/Language.h"
#include "foundation/PrefabCache.h"
#include "uikit/controller/NaviViewController.h"
#include "uikit/controller/SampleViewController.h"
#include "uikit/controller/TabBarViewController.h"
#include "uikit/popup/PopUpManager.h"
#include "uikit/popup/UIViewPop.h"
#include "uikit/popup/ViewAlertManager.h"
#include "uikit/view/UIVantor.h"

namespace {

// Has the name of the engine's text component, so in this file the component must be written
// engine::Text.
std::string Text(const char* key) { return Language::main().GetString(key); }

// A screen built from one view template.
class TemplateScreen : public UIViewController {
public:
    // titleKey is kept as a bare pointer, so pass a literal or a string that outlives the screen.
    // It is looked up when the view loads, not here.
    TemplateScreen(std::string name, std::string path, const char* titleKey)
        : UIViewController(std::move(name)), path_(std::move(path)), titleKey_(titleKey) {}
    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        title = Text(titleKey_);
        CreateViewFromTemplate(PrefabCache::main().Load(path_).get());
    }

private:
    std::string path_;
    const char* titleKey_;
};

class KitTabs : public TabBarViewController {
public:
    KitTabs() : TabBarViewController("KitTabs") {}
    void ViewDidLoad() override {
        TabBarViewController::ViewDidLoad();
        title = Text("KIT_SAMPLE_TITLE");
        // The tabs are static and can load their view more than once. Without this check a second
        // load would add both tabs again.
        if (!listItem.empty()) return;
        AddItem({&list, "", "KIT_TAB_LIST", "", "KIT_TAB_TEXT", "KIT_TAB_TEXT_SEL", 0});
        AddItem({&SampleViewController::main(), "", "KIT_TAB_SAMPLE", "", "KIT_TAB_TEXT", "KIT_TAB_TEXT_SEL", 0});
        SelectItem(0);
    }
    // AddItem is given this member's address, so it has to live as long as the tabs do.
    TemplateScreen list{"KitList", "Samples/Kit/KitListView", "KIT_SAMPLE_TITLE"};
};

NaviViewController& Navi() {
    static NaviViewController navi("KitNavi");
    return navi;
}
KitTabs& Tabs() {
    static KitTabs tabs;
    return tabs;
}
TemplateScreen& Detail() {
    static TemplateScreen detail("KitDetail", "Samples/Kit/KitDetailView", "KIT_DETAIL");
    return detail;
}

}  // namespace


void KitSampleRoot::RunApp() {
    NaviViewController& navi = Navi();
    // The static controller may still hold the screens of an earlier run; they are dropped before
    // it becomes the root and gets its first screen.
    navi.listController.clear();
    navi.rootController = nullptr;
    SetRootViewController(&navi);
    navi.Push(&Tabs());
}

void KitSampleRoot::Update() {
    AppSceneBase::Update();
    if (engine::Input::backPressed()) NaviViewController::BackStep(&Navi());
}

KitSampleList::KitSampleList() {
    RegisterMethod("OnPush", [] { Navi().Push(&Detail()); });
    RegisterMethod("OnPopup", [] {
        // The manager can be null, in which case the button does nothing.
        if (PopUpManager* mgr = PopUpManager::main())
            mgr->Show<UIViewPop>("Samples/Kit/KitPopup", nullptr, nullptr);
    });
    RegisterMethod("OnAlert", [this] {
        // The answer comes later, when the list may be gone, so the callback holds a Ref and drops
        // the answer if it no longer resolves.
        engine::Ref<KitSampleList> self(this);
        ViewAlertManager::main().ShowFull(Text("KIT_ALERT_TITLE"), Text("KIT_ALERT_MSG"), Text("KIT_YES"),
                                          Text("KIT_NO"), true, "KIT_SAMPLE_ALERT",
                                          [self](UIViewAlert*, bool isYes) {
                                              KitSampleList* l = self.get();
                                              if (!l) return;
                                              l->lastAnswer = isYes ? "yes" : "no";
                                              if (auto* t = l->textAnswer.get())
                                                  t->text = Text(isYes ? "KIT_ANSWER_YES" : "KIT_ANSWER_NO");
                                          });
    });
}

void KitSampleList::Start() {
    UITableViewControllerBase::Start();
    cellItemPrefab = PrefabCache::main().Load("Samples/Kit/KitListItem");
    // Only the number of entries counts here: the cells make their text from their index.
    // Template, count and cell height are all set before UpdateTable, which works from them.
    listItem.resize(9);
    heightCell = 320;
    UpdateTable(true, true);
}

// Without an item this goes back to -1, the value for nothing clicked.
void KitSampleList::OnCellItemDidClick(UICellItemBase* item) { clickedItem = item ? item->index : -1; }

void KitSampleList::VisitFields(engine::FieldVisitor& v) {
    UITableViewControllerBase::VisitFields(v);
    v("textAnswer", textAnswer);
    v("clickedItem", clickedItem);
    v("lastAnswer", lastAnswer);
}

// Ignores the list's data. The index counts from zero, so index 0 is shown as 1.
void KitSampleItem::UpdateItem(const std::vector<ItemInfo>& list) {
    if (auto* t = textTitle.get()) t->text = Text("KIT_ITEM") + " " + std::to_string(index + 1);
}

void KitSampleItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("textTitle", textTitle);
}

void KitSampleLabel::Start() {
    if (auto* t = gameObject()->GetComponent<engine::Text>()) t->text = Text(key.c_str());
}

void KitSampleLabel::VisitFields(engine::FieldVisitor& v) { v("key", key); }
