/*
 * Builds a scene in which popups can be opened without playing a level. BuildPopupDemo prepares
 * the ConfigTile state, then makes camera, canvas, a picture board, the driver with its buttons,
 * the popup templates and the notification layer, in that order. A button calls a method of
 * PopupDemoDriver, which sets the game state where needed and opens the popup through its static
 * instance. The instances are looked up at click time, so the buttons can be made before the
 * popups.
 */
#include "tilegame/meta/DemoSceneParts.h"
#include "tilegame/meta/PopupDemoScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/AdmobManager.h"
#include "tilegame/meta/ChestPopup.h"
#include "tilegame/meta/FreeItemPopup.h"
#include "tilegame/meta/LosePopup2.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PausePopup2.h"
#include "tilegame/meta/WinPopup2.h"
#include "tilegame/play/ConfigTile.h"

using namespace engine;

// The demo's three buttons: each opens its popup as the play screen would.
class PopupDemoDriver : public Component {
    ENGINE_COMPONENT(PopupDemoDriver)
public:
    // Passed to the win, lose and pause popups; both values can be overridden through VisitFields.
    int demoLevel = 12;
    int demoStars = 3;
    void OpenWin() {
        ConfigTile::gameState = GAME_STATE::WIN;
        if (WinPopup2* p = WinPopup2::instance.get()) p->ShowWinPopup(demoLevel, demoStars, 0);
    }
    void OpenLose() {
        ConfigTile::gameState = GAME_STATE::LOSE;
        if (LosePopup2* p = LosePopup2::instance.get()) p->ShowLosePopup(demoLevel, false);
    }
    void OpenPause() {
        // Ignored unless play is running, so a second press during a pause neither counts another
        // pause nor restarts the reveal.
        if (ConfigTile::gameState != GAME_STATE::PLAYING) return;
        ConfigTile::gameState = GAME_STATE::PAUSE;
        if (PausePopup2* p = PausePopup2::instance.get()) p->OpenPausePopup(demoLevel);
    }
    // The chest (full) and the free help (an undo), which nothing in the game opens.
    void OpenChest() {
        // Leaves gameState as it is, unlike the other buttons.
        if (ChestPopup* p = ChestPopup::instance.get()) p->OpenChestPopup(true);
    }
    void OpenFreeItem() {
        if (ConfigTile::gameState != GAME_STATE::PLAYING) return;
        // Leaving PLAYING here also makes further presses of Pause and Free do nothing until the
        // state is PLAYING again.
        ConfigTile::gameState = GAME_STATE::SHOP;
        if (FreeItemPopup* p = FreeItemPopup::instance.get()) p->OpenFreeItemPopup(ITEMHELP_TYPE::UNDO);
    }
    void VisitFields(FieldVisitor& v) override {
        v("demoLevel", demoLevel);
        v("demoStars", demoStars);
    }
};

ENGINE_REGISTER_COMPONENT(PopupDemoDriver);

namespace {

// Both anchors sit on the same point, so sizeDelta is the real size and `pos` is the offset from
// that point, by default the parent's centre.
GameObject* Rect(const std::string& name, GameObject* parent, Vec2 size, Vec2 pos, Vec2 anchor = {0.5f, 0.5f}) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
}

Image* AddImage(GameObject* go, const std::string& path) {
    auto* img = go->AddComponent<Image>();
    img->sprite = Resources::Load<Sprite>(path);
    // Pictures must not catch pointer events meant for the buttons.
    img->raycastTarget = false;
    return img;
}

// A board of tiles drawn as pictures: two floors, the upper one offset by
// half a cell, the lower one shaded where it is covered.
void MockBoard(GameObject* parent) {
    auto* board = Rect("Board", parent, {960, 1100}, {0, 80});
    // Tiles are 8 units taller than the row spacing, so neighbouring rows overlap by that much.
    constexpr float cell = 120, tileH = 128;
    const int kinds[6][7] = {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 1, 2, 10, 3, 4}, {5, 11, 6, 7, 12, 8, 9},
                             {2, 13, 3, 1, 4, 14, 5}, {6, 7, 15, 8, 9, 1, 16}, {3, 2, 4, 17, 5, 6, 7}};
    for (int floor = 0; floor < 2; ++floor) {
        // The upper floor has one row and one column fewer, which together with the centring below
        // gives the half-cell offset.
        const int rows = floor == 0 ? 6 : 5, cols = floor == 0 ? 7 : 6;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Centres the grid on the board, with row 0 at the top. Column 0 lies at -3 * 120
                // = -360 on the lower floor and at -2.5 * 120 = -300 on the upper, 60 units apart.
                const float x = (c - (cols - 1) / 2.0f) * cell, y = ((rows - 1) / 2.0f - r) * cell;
                auto* tile = Rect("Tile", board, {cell, tileH}, {x, y});
                AddImage(tile, "Sprite/Tile/tile_bg");
                // Shifts the table by one row and three columns for the upper floor, so it does
                // not repeat the fruits beneath. Its first tile takes kinds[1][3] = 2; at c = 4
                // the column wraps to 0 and gives 8.
                const int kind = kinds[(r + floor) % 6][(c + floor * 3) % 7];
                AddImage(Rect("Icon", tile, {88, 88}, {0, 4}), "Sprite/fruits/" + std::to_string(kind));
                // Shades the inner tiles, rows 1 to 4 and columns 1 to 5, each of which lies under
                // four upper tiles. Edge tiles are covered in part and stay bright.
                if (floor == 0 && r > 0 && r < 5 && c > 0 && c < 6) AddImage(Rect("Shadow", tile, {cell, tileH}, {0, 0}), "Sprite/Tile/tile_shadow");
            }
    }
}

GameObject* DemoButton(GameObject* parent, const std::string& name, float x, const std::string& label,
                       void (PopupDemoDriver::*fn)(), PopupDemoDriver* driver, float y = -110) {
    // Anchored to the middle of the parent's top edge, so a negative y moves the button down.
    auto* go = Rect(name, parent, {300, 120}, {x, y}, {0.5f, 1});
    auto* img = go->AddComponent<Image>();
    img->sprite = Resources::Load<Sprite>("UI/ButtonGrey");
    img->color = Color::Bytes(0xFF, 0xFF, 0xFF, 0xE0);
    auto* b = go->AddComponent<Button>();
    // The click holds a Ref instead of the raw pointer and does nothing if the driver is gone.
    Ref<PopupDemoDriver> d = driver;
    b->onClick.AddListener([d, fn] {
        if (PopupDemoDriver* p = d.get()) (p->*fn)();
    });
    auto* t = Rect("Text", go, {280, 100}, {0, 4})->AddComponent<Text>();
    t->text = label;
    t->fontSize = 52;
    t->color = Color::White();
    t->alignment = TextAnchor::MiddleCenter;
    // Lets a press on the label reach the button's own image.
    t->raycastTarget = false;
    return go;
}

void BuildPopupDemo() {
    // The results of these four calls are dropped; GetCoin's is kept in currCoin. They run before
    // the popups exist, because PausePopup2 draws its switches from ConfigTile's values.
    ConfigTile::GetSound();
    ConfigTile::GetMusic();
    ConfigTile::GetLevelStar();
    ConfigTile::GetCurrLevel();
    ConfigTile::currCoin = ConfigTile::GetCoin();
    // OpenPause and OpenFreeItem refuse to work from another state.
    ConfigTile::gameState = GAME_STATE::PLAYING;

    // The ad hook the popups' video buttons ask (kept across scenes once
    // made; the tile game's first scene makes it when the demo comes later).
    if (!AdmobManager::instance) GameObject::Create("AdmobManager")->AddComponent<AdmobManager>();

    demo::MakeMainCamera();
    auto* canvas = demo::MakeReferenceCanvas("Canvas");

    auto* bg = GameObject::Create("Background", canvas);
    auto* bgRt = RectTransform::Of(bg);
    // Anchors at opposite corners with a zero sizeDelta stretch the background over the whole
    // canvas.
    bgRt->SetAnchors({0, 0}, {1, 1});
    bgRt->set_sizeDelta({0, 0});
    AddImage(bg, "UI/BgBoard");
    MockBoard(canvas);

    auto* driverObj = GameObject::Create("Driver", canvas);
    auto* driver = driverObj->AddComponent<PopupDemoDriver>();
    // Buttons are 300 wide and 340 apart, leaving gaps of 40. The second row sits 140 lower, which
    // leaves 20 between rows of height 120.
    DemoButton(canvas, "Win", -340, "Win", &PopupDemoDriver::OpenWin, driver);
    DemoButton(canvas, "Lose", 0, "Lose", &PopupDemoDriver::OpenLose, driver);
    DemoButton(canvas, "Pause", 340, "Pause", &PopupDemoDriver::OpenPause, driver);
    DemoButton(canvas, "Chest", -170, "Chest", &PopupDemoDriver::OpenChest, driver, -250);
    DemoButton(canvas, "FreeItem", 170, "Free", &PopupDemoDriver::OpenFreeItem, driver, -250);

    for (const char* path : {"Prefab/Popup/WinPopup2", "Prefab/Popup/LosePopup2", "Prefab/Popup/PausePopup2",
                             "Prefab/Popup/FreeItemPopup", "Prefab/Popup/ChestPopup"})
        if (auto t = Template::Load(path)) t->Instantiate(canvas);

    auto* toasts = GameObject::Create("NotificationPopup", canvas);
    auto* toastsRt = RectTransform::Of(toasts);
    toastsRt->SetAnchors({0, 0}, {1, 1});
    toastsRt->set_sizeDelta({0, 0});
    toasts->AddComponent<NotificationPopup>()->itemNotificationPrefab =
        Template::Load("Prefab/Notification/ItemNotification");
}

}  // namespace

void RegisterPopupDemoScene() { Engine::Get().RegisterScene("PopupDemo", -1, BuildPopupDemo); }
