/*
 * Assembles the prototype's scene in code. Element makes a placed UI object, Picture gives it an
 * image, and the popup and the backdrop are put together from these two. Creation order matters:
 * the backdrop precedes the manager object so that it lies behind the board, and the popup is
 * already the manager's child when the GameManager component is added.
 */
#include "tilegame/play/prototype/PrototypeScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tilegame/meta/NineSliceArt.h"
#include "tilegame/play/prototype/GameManager.h"
#include "tilegame/play/prototype/ScaleTransision.h"
#include "tilegame/play/prototype/WinPopUp.h"

namespace proto {

using engine::GameObject;
using engine::Vec2;

namespace {

// A UI element of `size` at `pos` from the parent's centre; a zero size
// stretches it over the parent.
GameObject* Element(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = engine::RectTransform::Of(go);
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so zero fits it exactly. A size with just one zero still counts as a fixed size.
    if (size.x == 0 && size.y == 0) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
    } else {
        rt->set_sizeDelta(size);
    }
    rt->set_anchoredPosition(pos);
    return go;
}

engine::Image* Picture(GameObject* go, const std::string& path, bool raycast = false) {
    auto* img = go->AddComponent<engine::Image>();
    // Sliced art keeps its borders undistorted at any element size; a path without a sliced
    // version is loaded as a plain sprite.
    if (auto sliced = NineSliceArt::Sliced(path)) {
        img->sprite = sliced;
        img->type = engine::Image::Type::Sliced;
    } else {
        img->sprite = engine::Resources::Load<engine::Sprite>(path);
    }
    img->raycastTarget = raycast;
    return img;
}

// Hidden until a win: a dim layer that takes every tap, a cream panel that
// grows in with a trophy and three stars, and the green next button.
GameObject* BuildWinPopUp(GameObject* parent) {
    GameObject* popup = Element("WinPopUp", parent, {0, 0});
    // Switched off before the panel is added, so that the panel's grow-in plays when GameManager
    // activates the popup.
    popup->SetActive(false);
    auto* dim = Element("Dim", popup, {0, 0})->AddComponent<engine::Image>();
    // Alpha 0x99 is 153 of 255, so the board still shows through at 40 %.
    dim->color = engine::Color::Bytes(0x1E, 0x14, 0x0A, 0x99);
    GameObject* panel = Element("Panel", popup, {820, 780}, {0, 40});
    Picture(panel, "UI/PanelCream", true);
    panel->AddComponent<ScaleTransision>()->scaleOnEnable = true;
    Picture(Element("Trophy", panel, {280, 280}, {0, 190}), "UI/Icons/Trophy");
    // The stars stand at x = -150, 0 and 150, the middle one 20 units lower than the others.
    for (int i = 0; i < 3; ++i)
        Picture(Element("Star" + std::to_string(i + 1), panel, {120, 120}, {-150.0f + 150 * i, i == 1 ? -50.0f : -30.0f}),
                "UI/Icons/Star");
    GameObject* next = Element("BtnNext", panel, {440, 144}, {0, -240});
    Picture(next, "UI/ButtonGreen", true);
    next->AddComponent<engine::Button>();
    Picture(Element("Icon", next, {96, 96}, {0, 4}), "UI/Icons/Play");
    popup->AddComponent<WinPopUp>();
    return popup;
}

}  // namespace

void BuildPrototypeScene() {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = engine::Color::Bytes(0xF6, 0xE7, 0xC8);

    // Expand keeps the whole 1080 x 1920 layout on screen, on tall phones and
    // on tablets alike.
    GameObject* canvasObj = GameObject::Create("Canvas");
    engine::RectTransform::Of(canvasObj);
    canvasObj->AddComponent<engine::Canvas>();
    auto* scaler = canvasObj->AddComponent<engine::CanvasScaler>();
    scaler->set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_referenceResolution({1080, 1920});
    // Expand scales by the smaller ratio: a 1536 x 2048 screen gives min(1.42, 1.07), so the
    // canvas measures 1440 x 1920 units.
    scaler->set_screenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);

    Picture(Element("Background", canvasObj, {0, 0}), "UI/BgBoard");

    GameObject* managerObj = Element("GameManager", canvasObj, {0, 0});
    GameObject* popup = BuildWinPopUp(managerObj);
    auto* manager = managerObj->AddComponent<GameManager>();
    // Set after the component is added, which works because Awake and LoadLevel do not read
    // winPopUp.
    manager->winPopUp = popup;
}

void RegisterPrototypeScene() {
    // The test makes a repeated call do nothing.
    if (!engine::Engine::Get().HasScene(kPrototypeScene))
        engine::Engine::Get().RegisterScene(kPrototypeScene, -1, BuildPrototypeScene);
}

}  // namespace proto
