/*
 * Builds a demo scene entirely in code and registers its builder with the engine. The builder
 * makes the camera and canvas first, then the coin bar, the panel with its button, the glow
 * effect, the toast host and last the driver, which is handed the panel and the button. Small
 * helpers supply anchored rectangles, pictures, labels and animation data. Where components depend
 * on fields set from outside, their object is switched off while they are filled in and switched
 * on afterwards, so those steps must keep their order.
 */
#include "tilegame/meta/KitDemoScene.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/uianim/UIAnimationData.h"
#include "tilegame/meta/CoinGroup.h"
#include "tilegame/meta/IconButtonEffect.h"
#include "tilegame/meta/IconNotification.h"
#include "tilegame/meta/DemoSceneParts.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/KitDemoDriver.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/SafeArea.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;
using namespace engine::uianim;

namespace {

// With equal anchors, the default, `size` is the rectangle's own size. With stretched anchors it
// is added to the span between the anchors, which is why Fill passes zero.
GameObject* Rect(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos = {}, Vec2 anchorMin = {0.5f, 0.5f},
                 Vec2 anchorMax = {0.5f, 0.5f}) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = RectTransform::Of(go);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
}

// A picture of the UI art, nine-sliced by its border in UI/borders.json.
std::shared_ptr<Sprite> Art(const std::string& path) {
    // A texture that cannot be loaded gives a null sprite, and the callers still get their Image
    // component.
    auto tex = Resources::Load<Texture>(path);
    if (!tex) return nullptr;
    Border border;
    // Parsing runs with exceptions off: malformed text yields a discarded value, which is_object()
    // turns down. A missing list is read as "{}", so in both cases the picture keeps the default
    // border.
    auto j = nlohmann::json::parse(Resources::LoadText("UI/borders").value_or("{}"), nullptr, false);
    if (j.is_object() && j.contains(path) && j[path].is_array() && j[path].size() == 4) {
        auto& b = j[path];
        border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    return Sprite::Create(tex, {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, border);
}

Image* AddImage(GameObject* go, const std::string& path) {
    auto* img = go->AddComponent<Image>();
    img->sprite = Art(path);
    // The sprite has to be assigned before this question, since the border comes with it. Pictures
    // without a border keep the Image's default type.
    if (img->hasBorder()) img->type = Image::Type::Sliced;
    return img;
}

Text* AddText(GameObject* go, const std::string& s, int size, Color c) {
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = TextAnchor::MiddleCenter;
    // Labels take no pointer hits, so a click on the button's caption is left to the button
    // underneath.
    t->raycastTarget = false;
    return t;
}

// Anchors at opposite corners with a zero sizeDelta make the rectangle follow its parent: in a
// parent of 1000 by 600 it is 1000 by 600, and it changes along with it.
GameObject* Fill(const std::string& name, GameObject* parent) { return Rect(name, parent, {0, 0}, {}, {0, 0}, {1, 1}); }

// After a shared delay of 0.1 s the fade ends at 0.4 s and the move at 0.6 s, so the panel is
// fully opaque before it settles. OutBack carries it slightly past its place and back.
std::shared_ptr<UIAnimationData> PanelShow() {
    auto d = std::make_shared<UIAnimationData>();
    auto& a = d->animation;
    a.move.enabled = true;
    a.move.from.anchor = MoveAnchor::BottomEdge;
    a.move.ease = Ease::OutBack;
    a.move.startDelay = 0.1f;
    a.move.duration = 0.5f;
    a.fade.enabled = true;
    a.fade.from = 0;
    a.fade.to = 1;
    a.fade.ease = Ease::Linear;
    a.fade.startDelay = 0.1f;
    a.fade.duration = 0.3f;
    return d;
}

// The panel leaves by the edge opposite to the one it came from. InBack first pulls it a little
// the other way, and no fade is enabled here.
std::shared_ptr<UIAnimationData> PanelHide() {
    auto d = std::make_shared<UIAnimationData>();
    auto& a = d->animation;
    a.move.enabled = true;
    a.move.to.anchor = MoveAnchor::TopEdge;
    a.move.ease = Ease::InBack;
    a.move.duration = 0.4f;
    return d;
}

// Enables the scale part alone, for the Punch animation type chosen in BuildKitDemo; vibrato and
// elasticity shape the swing within its 0.3 s.
std::shared_ptr<UIAnimationData> ButtonPunch() {
    auto d = std::make_shared<UIAnimationData>();
    auto& s = d->animation.scale;
    s.enabled = true;
    s.to = {0.25f, 0.25f, 0};
    s.duration = 0.3f;
    s.vibrato = 8;
    s.elasticity = 1;
    return d;
}

void BuildKitDemo() {
    // Called for its effect, not its result: it brings the stored sound setting into ConfigTile.
    // The coin balance is assigned by hand, before any component of the scene is created.
    ConfigTile::GetSound();
    ConfigTile::currCoin = ConfigTile::GetCoin();

    demo::MakeMainCamera();
    auto* canvasObj = demo::MakeReferenceCanvas("KitCanvas");

    AddImage(Fill("Background", canvasObj), "UI/BgMenu")->raycastTarget = false;

    // Everything but the background stays inside the screen's safe area.
    auto* safe = Fill("Safe", canvasObj);
    safe->AddComponent<SafeArea>();

    // Both anchors sit at the middle of the safe area's top edge, so the bar stays 90 units below
    // that edge whatever the screen's height.
    auto* coinBar = Rect("CoinBar", safe, {360, 100}, {0, -90}, {0.5f, 1}, {0.5f, 1});
    AddImage(coinBar, "UI/BarBg")->raycastTarget = false;
    AddImage(Rect("Icon", coinBar, {84, 84}, {-130, 4}), "UI/Icons/Coin")->raycastTarget = false;
    auto* coinText = AddText(Rect("Text", coinBar, {220, 90}, {40, 4}), "0", 52, Color::Bytes(0x5A, 0x3A, 0x1E));
    auto* coins = coinBar->AddComponent<CoinGroup>();
    coins->txtCoin = coinText;

    // The panel wakes inactive, so its behaviours copy the animations set here.
    auto* panelObj = Rect("Panel", safe, {860, 720});
    panelObj->SetActive(false);
    AddImage(panelObj, "UI/PanelCream");
    auto* panel = panelObj->AddComponent<KTUIView>();
    panel->UseShowBehavior = true;
    panel->ShowBehavior.uIAnimationData = PanelShow();
    panel->UseHideBehavior = true;
    panel->HideBehavior.uIAnimationData = PanelHide();
    AddText(Rect("Title", panelObj, {760, 120}, {0, 220}), "Kit Demo", 72, Color::Bytes(0x5A, 0x3A, 0x1E));

    auto* buttonObj = Rect("Button", panelObj, {440, 160}, {0, -90});
    AddImage(buttonObj, "UI/ButtonGreen");
    buttonObj->AddComponent<Button>();
    auto* button = buttonObj->AddComponent<KTUIButton>();
    button->UseOnPointerClick = true;
    button->OnPointerClick_KTUIButtonBehavior.ButtonAnimationType = KTUIButtonAnimationType::Punch;
    button->OnPointerClick_KTUIButtonBehavior.uiAnimationData = ButtonPunch();
    AddText(Rect("Label", buttonObj, {400, 120}, {0, 8}), "+10 Coins", 60, Color::White());

    // The button is 440 wide, so its left edge is at -220 and the star's centre at -250 lies 30
    // units outside it. The badge below, at 205 and 70, sits just inside the top right corner at
    // 220 and 80.
    auto* glowObj = Rect("Glow", buttonObj, {90, 90}, {-250, 40});
    AddImage(glowObj, "UI/Icons/Star")->raycastTarget = false;
    auto* badgeObj = Rect("Badge", buttonObj, {70, 70}, {205, 70});
    AddImage(badgeObj, "UI/Icons/Gift")->raycastTarget = false;
    badgeObj->AddComponent<IconNotification>();
    // On and straight off again: the short activation wakes the panel's components once all their
    // settings and children are in place.
    panelObj->SetActive(true);
    panelObj->SetActive(false);  // hidden until the driver shows it

    auto* fxObj = GameObject::Create("GlowEffect", canvasObj);
    // Kept inactive until both references are set, so that the effect does not wake without its
    // view and icon.
    fxObj->SetActive(false);
    auto* glow = fxObj->AddComponent<IconButtonEffect>();
    glow->view = panel;
    glow->iconEffect = glowObj;
    fxObj->SetActive(true);

    auto* toastsObj = Fill("NotificationPopup", safe);
    auto* toasts = toastsObj->AddComponent<NotificationPopup>();
    toasts->itemNotificationPrefab = Template::Load("Prefab/Notification/ItemNotification");

    // Comes last because it needs the finished panel and button; it too is activated only after
    // both are assigned.
    auto* driverObj = GameObject::Create("Driver", canvasObj);
    driverObj->SetActive(false);
    auto* driver = driverObj->AddComponent<KitDemoDriver>();
    driver->panel = panel;
    driver->button = button;
    driverObj->SetActive(true);
}

}  // namespace

// Only hands over the builder; the objects are created when the engine runs it for this scene.
void RegisterKitDemoScene() { Engine::Get().RegisterScene("KitDemo", -1, BuildKitDemo); }
