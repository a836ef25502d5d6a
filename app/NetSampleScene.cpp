/*
 * Builds a scene in code that starts the store-version check and shows how it stands. Registration
 * hands the engine a builder function, which makes the camera, the canvas and a driver component
 * when the scene loads. The driver starts the check once, then polls the shared AppVersion on each
 * update and rewrites the status text from it. The check's callback only counts reports, and the
 * next refresh shows the new count.
 */
#include "app/NetSampleScene.h"

#include "app/samples/SampleUi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "net/AppVersion.h"
#include "net/HttpAppVersion.h"
#include "net/HttpManager.h"
#include "net/HuaweiAppGalleryApi.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(NetSampleDriver);

// Makes sure the HTTP components exist, sets or clears the report callback and only then starts
// the check.
void NetSampleDriver::Start() {
    // A scene root attaches these at wake-up; this scene has none.
    if (!HttpManager::main()) gameObject()->AddComponent<HttpManager>();
    if (!HttpAppVersion::main()) gameObject()->AddComponent<HttpAppVersion>();
    if (!HuaweiAppGalleryApi::main()) gameObject()->AddComponent<HuaweiAppGalleryApi>();

    AppVersion& app = AppVersion::main();
    // AppVersion is shared and may keep the callback after this scene is gone. The Ref then gives
    // null and the report is ignored.
    Ref<NetSampleDriver> self = this;
    if (AppVersion::appCheckHasFinished()) {
        // Review is over: the check runs, nobody waits for it.
        app.callbackFinished = nullptr;
    } else {
        waitedForReport = true;
        app.callbackFinished = [self](AppVersion*) {
            if (NetSampleDriver* d = self.get()) {
                ++d->reports;
                Log::Debug("NetSample OnAppVersionFinished reports=" + std::to_string(d->reports));
            }
        };
    }
    // The callback is settled by now, so a report made during this call is counted, and after a
    // finished review no callback from an earlier scene is run.
    app.StartParseVersion();
    // Fills the label at once instead of leaving it empty until the first update.
    Show();
}

void NetSampleDriver::Update() { Show(); }

void NetSampleDriver::OpenStorePage() { AppVersion::main().GotoComment(); }

// The fields are refreshed before the label is looked up, so VisitFields has current values even
// when the label is missing.
void NetSampleDriver::Show() {
    AppVersion& app = AppVersion::main();
    reviewOver = AppVersion::appCheckHasFinished();
    storeVersion = app.appVersionBase ? app.appVersionBase->strVersionStore : "";
    // The names Panel and Status must match those given in BuildNetSample, or the text is never
    // written.
    auto* status = gameObject()->Find("Canvas/Panel/Status");
    if (!status) return;
    std::string text = "Channel: " + Config::main().channel() + "\nRunning version: " + Common::GetAppVersion() +
                       "\nStore version: " + (Common::BlankString(storeVersion) ? "-" : storeVersion) +
                       "\nReview: " + (reviewOver ? "over" : "on") + "\nReports: " + std::to_string(reports) +
                       "\nUpdate due: " + (app.appNeedUpdate() ? "yes" : "no");
    // This runs on every update, so the label is assigned only when its text differs.
    if (auto* t = status->GetComponent<Text>(); t && t->text != text) t->text = text;
}

void NetSampleDriver::VisitFields(FieldVisitor& v) {
    v("reports", reports);
    v("reviewOver", reviewOver);
    v("waitedForReport", waitedForReport);
    v("storeVersion", storeVersion);
}

namespace {

using sampleui::AddText;
using sampleui::UiNode;

const Vec2 kMiddle{0.5f, 0.5f};

// A label that lets taps through to what lies under it.
Text* Label(GameObject* go, const std::string& s, int size, Color c, TextAnchor a) {
    Text* t = AddText(go, s, size, c, a);
    t->raycastTarget = false;
    return t;
}

// Both anchors are the parent's middle, so pos is an offset from there: the title's y of 760 lies
// above the centre. Size comes before pos here, while UiNode takes them the other way round.
GameObject* Rect(const char* name, GameObject* parent, Vec2 size, Vec2 pos) {
    return UiNode(name, parent, kMiddle, kMiddle, pos, size);
}

void BuildNetSample() {
    auto* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = Color::Bytes(0x8F, 0xD3, 0xFF);

    auto* root = GameObject::Create("NetSample");
    auto* canvas = sampleui::PortraitCanvas(root);

    Label(Rect("Title", canvas, {960, 120}, {0, 760}), "Store version check", 72, Color::Bytes(0x3A, 0x2A, 0x1A),
          TextAnchor::MiddleCenter);
    auto* panel = Rect("Panel", canvas, {900, 620}, {0, 260});
    panel->AddComponent<Image>()->color = Color::Bytes(0xFF, 0xF1, 0xD6);
    // Starts empty; the driver writes the text through Show.
    Label(Rect("Status", panel, {820, 560}, {0, 0}), "", 48, Color::Bytes(0x4A, 0x3A, 0x2A), TextAnchor::MiddleLeft);

    auto* driver = root->AddComponent<NetSampleDriver>();
    auto* btn = Rect("BtnStore", canvas, {640, 150}, {0, -260});
    btn->AddComponent<Image>()->color = Color::Bytes(0x3E, 0x8E, 0x41);
    Ref<NetSampleDriver> d = driver;
    // The listener holds a Ref, so a click after the driver is gone does nothing.
    btn->AddComponent<Button>()->onClick.AddListener([d] {
        if (NetSampleDriver* p = d.get()) p->OpenStorePage();
    });
    // The caption covers 600 x 130 of the 640 x 150 button. As a Label it takes no taps, so a
    // press on the words still reaches the button.
    Label(Rect("Text", btn, {600, 130}, {0, 0}), "Open the store page", 52, Color::White(), TextAnchor::MiddleCenter);
}

}  // namespace

void RegisterNetSampleScene() { Engine::Get().RegisterScene("NetSample", -1, BuildNetSample); }
