/*
 * Builds a scene in code whose buttons each ask for one kind of ad, and logs both the requests and
 * the replies. Build makes the objects and wakes the root, and RunApp lays out the screen under
 * the canvas. A button hands its kind to Request, which points the controller's callbacks at
 * Answer and then starts the ad; Answer extends `results` and rewrites the status line. Update
 * polls the controller's banner height instead of waiting for an answer. The screen nodes exist
 * only after RunApp, so Update and ShowHouseAd check for them first.
 */
#include "app/samples/AdSampleRoot.h"

#include "app/samples/SampleUi.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DataAd.h"
#include "foundation/Language.h"
#include "foundation/PrefabCache.h"
#include "engine/serial/Template.h"
#include "net/UIBarWexo.h"
#include "platform/ads/UIAdBanner.h"
#include "platform/ads/AdConfig.h"
#include "platform/ads/AdFacades.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/ads/UIAdNative.h"

using namespace engine;
using sampleui::AddSlicedImage;
using sampleui::AddText;
using sampleui::Sliced;
using sampleui::UiNode;

namespace {

std::string Say(const char* key) { return Language::main().GetString(key); }

struct Kind {
    const char* name;   // in `taps` and `results`
    const char* label;  // language key of the button
    const char* sprite;
};
// The order here is the order of the buttons from top to bottom. Each `name` is also the button's
// object name and the argument of Request, so it must match a branch there; Answer finds the label
// by comparing it with KindOfType. KindOfType never returns "offerwall", so an answer to that
// button is shown under the ad type the controller reports.
const Kind kKinds[] = {
    {"banner", "AD_SAMPLE_BANNER", "UI/ButtonBlue"},     {"insert", "AD_SAMPLE_INSERT", "UI/ButtonGreen"},
    {"video", "AD_SAMPLE_VIDEO", "UI/ButtonOrange"},     {"splash", "AD_SAMPLE_SPLASH", "UI/ButtonBlue"},
    {"native", "AD_SAMPLE_NATIVE", "UI/ButtonGreen"},    {"offerwall", "AD_SAMPLE_OFFERWALL", "UI/ButtonOrange"},
};

// Must return the same spelling as `name` in kKinds, because Answer matches the two. A type
// without a case gives "?", which matches no entry.
const char* KindOfType(int type) {
    switch (type) {
        case AdKitCommon::BANNER: return "banner";
        case AdKitCommon::INSERT: return "insert";
        case AdKitCommon::NATIVE: return "native";
        case AdKitCommon::VIDEO: return "video";
        case AdKitCommon::Splash: return "splash";
    }
    return "?";
}

const char* StatusName(int status) {
    switch (status) {
        case AdKitCommon::FAIL: return "FAIL";
        case AdKitCommon::SUCCESFULL: return "SUCCESFULL";
        case AdKitCommon::START: return "START";
        case AdKitCommon::CLOSE: return "CLOSE";
    }
    return "?";
}

// CLOSE has no case of its own and takes the default, as does a status without a name, for which
// StatusName gives "?".
const char* StatusKey(int status) {
    switch (status) {
        case AdKitCommon::FAIL: return "AD_SAMPLE_FAIL";
        case AdKitCommon::SUCCESFULL: return "AD_SAMPLE_DONE";
        case AdKitCommon::START: return "AD_SAMPLE_START";
        default: return "AD_SAMPLE_CLOSE";
    }
}

const Color kInk = Color::Bytes(0x3A, 0x2A, 0x1A);

// The root is kept inactive while it is put together and is switched on last, when canvasMain and
// objMainWorld are already set. RunApp builds nothing without canvasMain.
void Build() {
    auto* root = GameObject::Create("AdSample");
    root->SetActive(false);
    auto* camObj = GameObject::Create("Main Camera", root);
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = Color::Bytes(0x8F, 0xD3, 0xFF);
    auto* canvas = sampleui::PortraitCanvas(root);
    auto* world = GameObject::Create("MainWorld", root);
    world->AddComponent<RectTransform>();
    auto* sample = root->AddComponent<AdSampleRoot>();
    sample->canvasMain = Ref<GameObject>(canvas);
    sample->objMainWorld = Ref<GameObject>(world);
    root->SetActive(true);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(AdSampleRoot);

void RegisterAdSampleScene() { Engine::Get().RegisterScene("AdSample", -1, Build); }

void AdSampleRoot::Awake() {
    AppSceneBase::Awake();
    RegisterMessage("ShowHouseAd", [this](const std::string&) { ShowHouseAd(); });
}

// Finds its parent by the name "Screen" that RunApp gives the node, so renaming it there breaks
// this lookup. A message that comes before RunApp only logs a warning.
void AdSampleRoot::ShowHouseAd() {
    GameObject* canvas = canvasMain.get();
    GameObject* screen = canvas ? canvas->Find("Screen") : nullptr;
    if (!screen) {
        Log::Warning("AdSampleRoot ShowHouseAd: no screen yet");
        return;
    }
    // Gives null, after a warning, when the template can't be loaded, so one missing template
    // doesn't keep the other from being placed.
    auto place = [screen](const char* key) -> GameObject* {
        auto tpl = PrefabCache::main().Load(key);
        if (!tpl) Log::Warning(std::string("AdSampleRoot ShowHouseAd: no template ") + key);
        return tpl ? tpl->Instantiate(screen) : nullptr;
    };
    place(UIAdBanner::PREFAB_UIAdBanner);
    if (GameObject* bar = place(UIBarWexo::kPrefab))
        if (auto* rt = bar->GetComponent<RectTransform>()) {
            // Both anchors sit at the bottom centre, which makes the position an offset from
            // there: 330 units up. The banner above keeps the placement of its own template.
            rt->set_anchorMin({0.5f, 0});
            rt->set_anchorMax({0.5f, 0});
            rt->set_anchoredPosition({0, 330});
        }
}

// Everything goes under one "Screen" node that fills the canvas. The parts that change later
// (status text, native view, banner area) are kept as Refs for Answer, Request and Update.
void AdSampleRoot::RunApp() {
    GameObject* canvas = canvasMain.get();
    if (!canvas) return;
    auto* screen = UiNode("Screen", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});

    auto* panel = UiNode("Panel", screen, {0.5f, 1}, {0.5f, 1}, {0, -720}, {920, 1320});
    AddSlicedImage(panel, "UI/PanelCream");

    auto* title = UiNode("Title", panel, {0.5f, 1}, {0.5f, 1}, {0, -100}, {820, 110});
    AddText(title, Say("AD_SAMPLE_TITLE"), 72, kInk, TextAnchor::MiddleCenter, "Comfortaa");
    auto* status = UiNode("Status", panel, {0.5f, 1}, {0.5f, 1}, {0, -200}, {820, 80});
    textStatus = Ref<engine::Text>(
        AddText(status, Say("AD_SAMPLE_HINT"), 42, Color::Bytes(0x7A, 0x4A, 0x10), TextAnchor::MiddleCenter));

    // Buttons are 140 high and 165 apart, which leaves gaps of 25. The six kinds run from y = -345
    // down to -1170 in a panel 1320 high, so a further kind needs a taller panel.
    float y = -345;
    for (const Kind& k : kKinds) {
        auto* b = UiNode(k.name, panel, {0.5f, 1}, {0.5f, 1}, {0, y}, {680, 140});
        AddSlicedImage(b, k.sprite);
        auto* button = b->AddComponent<Button>();
        // Points at a string literal from kKinds, so it stays valid for as long as the click
        // handler does. The handler looks up the root through the Ref on each click and does
        // nothing if it no longer resolves.
        const char* name = k.name;
        Ref<AdSampleRoot> self(this);
        button->onClick.AddListener([self, name] {
            if (AdSampleRoot* r = self.get()) r->Request(name);
        });
        auto* label = UiNode("Label", b, {0, 0}, {1, 1}, {0, 6}, {-40, 0});
        AddText(label, Say(k.label), 54, Color::Bytes(0xFF, 0xFF, 0xFF), TextAnchor::MiddleCenter);
        y -= 165;
    }

    // The native ad's placeholder view, shown once a native ad is asked for.
    auto* native = UiNode("NativeAd", screen, {0.5f, 0}, {0.5f, 0}, {0, 40}, {920, 150});
    // With the pivot on the lower edge, y is the gap below the view, which lets Update lift it by
    // the banner's height alone.
    native->GetComponent<RectTransform>()->set_pivot({0.5f, 0});
    auto* nativeImg = AddSlicedImage(native, "UI/PanelCream");
    native->AddComponent<UIAdNative>()->image = Ref<Image>(nativeImg);
    AddText(UiNode("Label", native, {0, 0}, {1, 1}, {0, 0}, {-40, 0}), Say("AD_SAMPLE_NATIVE_VIEW"), 40, kInk,
            TextAnchor::MiddleCenter);
    native->SetActive(false);
    nativeView = Ref<GameObject>(native);

    // The banner's reserved area: the height the controller reserves, at the
    // bottom, hidden while no banner has reported.
    auto* banner = UiNode("BannerArea", screen, {0, 0}, {1, 0}, {0, 0}, {0, 0});
    // The anchors stretch the area across the screen's width and the pivot is on its lower edge,
    // so the height set in Update grows upward from the bottom.
    banner->GetComponent<RectTransform>()->set_pivot({0.5f, 0});
    banner->AddComponent<Image>()->color = Color::Bytes(0x2F, 0x3B, 0x4C);
    AddText(UiNode("Label", banner, {0, 0}, {1, 1}, {0, 0}, {-40, 0}), Say("AD_SAMPLE_BANNER_AREA"), 44,
            Color::Bytes(0xFF, 0xFF, 0xFF), TextAnchor::MiddleCenter);
    banner->SetActive(false);
    bannerArea = Ref<GameObject>(banner);
}

void AdSampleRoot::Update() {
    AppSceneBase::Update();
    GameObject* banner = bannerArea.get();
    if (!banner) return;
    // Read anew each frame, so the area follows a banner that appears, changes size or goes away.
    // Zero hides it.
    float h = AdKitCommon::main().heightAdCanvas;
    banner->SetActive(h > 0);
    if (auto* rt = banner->GetComponent<RectTransform>()) rt->set_sizeDelta({0, h});
    // Keeps the native view 40 units above the banner: a height of 150 puts it at y = 190, and no
    // banner puts it back at 40, where RunApp placed it.
    if (GameObject* native = nativeView.get())
        if (auto* rt = native->GetComponent<RectTransform>()) rt->set_anchoredPosition({0, h + 40});
}

// Notes the request, sets the callbacks and only then starts the ad, so that an answer given
// during the start call already reaches Answer. A kind that matches no branch is still noted in
// `taps` but starts nothing.
void AdSampleRoot::Request(const char* kind) {
    using namespace Vantor::AdKit;
    taps += (taps.empty() ? "" : " ") + std::string(kind);
    AdKitCommon& ad = AdKitCommon::main();
    Ref<AdSampleRoot> self(this);
    auto answer = [self](int type, int status, const std::string&) {
        if (AdSampleRoot* r = self.get()) r->Answer(type, status);
    };
    // The controller is shared, so both callbacks are set again on each request. They get the same
    // handler, and the Ref in it drops an answer that comes when the root no longer resolves.
    ad.callbackFinish = answer;
    ad.callbackAdVideoFinish = answer;
    auto& config = AdConfig::AdConfig::main();
    std::string k = kind;
    if (k == "banner") {
        // The one branch that touches no view and makes no separate show call: the reserved area
        // appears through Update once heightAdCanvas is above zero.
        ad.InitAdBanner();
    } else if (k == "insert") {
        ad.InitAdInsert();
        ad.ShowAdInsert(100);
    } else if (k == "video") {
        ad.ShowAdVideo(false);
    } else if (k == "splash") {
        ad.ShowAdSplash(config.GetAdSource(AdConfigParser::SOURCE_TYPE_SPLASH));
    } else if (k == "native") {
        AdNative::AdNative::InitAd(config.GetAdSource(AdConfigParser::SOURCE_TYPE_NATIVE));
        AdNative::AdNative::ShowAd();
        // The placeholder is shown as soon as the ad is asked for, whatever the answer turns out
        // to be.
        if (GameObject* n = nativeView.get()) n->SetActive(true);
    } else if (k == "offerwall") {
        AdOfferWall::AdOfferWall::SetType(AdVideo::AdVideo::ADVIDEO_TYPE_REWARD);
        AdOfferWall::AdOfferWall::InitAd(DataAd::main().mainSource());
        AdOfferWall::AdOfferWall::ShowAd();
    }
}

// Writes the answer twice: with fixed names for checks and in the user's language for the screen.
// VIDEO with SUCCESFULL adds "video:SUCCESFULL" to `results`, and the status line joins the texts
// of AD_SAMPLE_VIDEO, AD_SAMPLE_COLON and AD_SAMPLE_DONE.
void AdSampleRoot::Answer(int type, int status) {
    results += (results.empty() ? "" : " ") + std::string(KindOfType(type)) + ":" + StatusName(status);
    const char* labelKey = "AD_SAMPLE_BANNER";
    for (const Kind& k : kKinds)
        if (std::string(k.name) == KindOfType(type)) labelKey = k.label;
    if (auto* t = textStatus.get()) t->text = Say(labelKey) + Say("AD_SAMPLE_COLON") + Say(StatusKey(status));
}

// The private Refs are left out, since RunApp creates the objects they point to.
void AdSampleRoot::VisitFields(engine::FieldVisitor& v) {
    AppSceneBase::VisitFields(v);
    v("results", results);
    v("taps", taps);
}
