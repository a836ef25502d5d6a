/*
 * Builds a showcase scene in code: sprites in the world under an orthographic camera, then a
 * portrait canvas with a title and a panel that holds a heading, a bar and a scroll view. The
 * whole tree is made in one pass when the scene loads, parents before children, and no code here
 * runs afterwards. Drawing and scrolling are left to the components.
 */
#include "app/SampleScene.h"

#include "app/samples/SampleUi.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using sampleui::AddSlicedImage;
using sampleui::AddText;
using sampleui::Sliced;
using sampleui::UiNode;

namespace {

// The order ranks sprites within one sorting layer, so a tile and its icon share a layer and take
// 0 and 1.
void SpriteAt(const char* name, const char* path, Vec3 pos, const char* layer, int order) {
    auto* go = GameObject::Create(name);
    go->set_localPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::Load<Sprite>(path);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
}

void BuildSample() {
    auto* camObj = GameObject::Create("Main Camera");
    camObj->set_tag("MainCamera");
    camObj->set_localPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    cam->backgroundColor = Color::Bytes(0x8F, 0xD3, 0xFF);

    // Three tiles on three sorting layers: the layer decides, not the depth.
    SpriteAt("TileFloor", "Sprite/Tile/tile_bg", {-1.0f, 3.0f, 0}, "Floor1", 0);
    SpriteAt("IconFloor", "Sprite/fruits/1", {-1.0f, 3.04f, 0}, "Floor1", 1);
    // At z 5 this pair is 15 units from the camera at z -10, and the first pair is 10 away. The
    // differing depths are what show that the sorting layer decides.
    SpriteAt("TileMove", "Sprite/Tile/tile_bg", {0.0f, 3.4f, 5}, "Move", 0);
    SpriteAt("IconMove", "Sprite/fruits/4", {0.0f, 3.44f, 5}, "Move", 1);
    SpriteAt("TileHover", "Sprite/Tile/tile_bg", {1.0f, 3.0f, 9}, "Hover", 0);
    SpriteAt("IconHover", "Sprite/fruits/6", {1.0f, 3.04f, 9}, "Hover", 1);
    // Order 2 draws it over the tile at 0 and the icon at 1 of the same layer.
    SpriteAt("Shadow", "Sprite/Tile/tile_shadow", {-1.0f, 3.0f, 0}, "Floor1", 2);

    auto* canvasObj = sampleui::PortraitCanvas();

    // Anchored to the middle of the canvas's top edge, so the -160 is measured down from the top.
    auto* title = UiNode("Title", canvasObj, {0.5f, 1}, {0.5f, 1}, {0, -160}, {900, 120});
    AddText(title, "Tile Match 方块消消乐", 72, Color::Bytes(0x3A, 0x2A, 0x1A), TextAnchor::MiddleCenter, "Comfortaa");

    auto* panel = UiNode("Panel", canvasObj, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {900, 900});
    AddSlicedImage(panel, "UI/PanelCream");

    auto* heading = UiNode("Heading", panel, {0.5f, 1}, {0.5f, 1}, {0, -90}, {800, 90});
    AddText(heading, "Level 12  第12关", 56, Color::Bytes(0x7A, 0x4A, 0x10), TextAnchor::MiddleCenter);

    auto* barBg = UiNode("BarBg", panel, {0.5f, 1}, {0.5f, 1}, {0, -200}, {720, 60});
    AddSlicedImage(barBg, "UI/BarBg");
    // Anchors from corner to corner with no extra size make the fill as large as its background,
    // 720 x 60. The fill amount alone then decides how much of it shows.
    auto* fill = UiNode("BarFill", barBg, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* fillImg = fill->AddComponent<Image>();
    fillImg->sprite = Sliced("UI/BarFill");
    fillImg->type = Image::Type::Filled;
    fillImg->fillMethod = Image::FillMethod::Horizontal;
    fillImg->fillOrigin = 0;
    // Filled horizontally, 0.6 of the 720 units shows 432.
    fillImg->set_fillAmount(0.6f);

    // A scroll view of twenty rows, clipped by its viewport.
    auto* scroll = UiNode("Scroll", panel, {0.5f, 0}, {0.5f, 0}, {0, 320}, {760, 520});
    auto* view = UiNode("Viewport", scroll, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    view->AddComponent<RectMask2D>();
    // Twenty rows spaced 90 apart need a height of 1800. The row count and the spacing appear
    // again in the loop below, so they must change together.
    auto* content = UiNode("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 20 * 90});
    // With the pivot at the top, the content hangs from the viewport's upper edge and the first
    // row shows at the start.
    content->GetComponent<RectTransform>()->set_pivot({0.5f, 1});
    for (int i = 0; i < 20; ++i) {
        // Row centres lie 45 + 90 * i below the content's top: row 0 at -45 and row 19 at -1755,
        // whose slot ends at 1800. A height of 80 leaves a gap of 10 between rows, and the -20
        // makes a row narrower than the content.
        auto* row = UiNode(("Row" + std::to_string(i)).c_str(), content, {0, 1}, {1, 1}, {0, -45.f - 90.f * i},
                           {-20, 80});
        auto* bg = row->AddComponent<Image>();
        bg->color = i % 2 ? Color::Bytes(0xFF, 0xE7, 0xB8) : Color::Bytes(0xFF, 0xF1, 0xD6);
        auto* label = UiNode("Label", row, {0, 0}, {1, 1}, {0, 0}, {-40, 0});
        // Labels count from 1 and object names from 0: Row0 reads "Row 1  fruit", and Row1 carries
        // the Chinese text with the number 2.
        AddText(label, (i % 2 ? "第 " + std::to_string(i + 1) + " 行  水果" : "Row " + std::to_string(i + 1) + "  fruit"),
                40, Color::Bytes(0x4A, 0x3A, 0x2A), TextAnchor::MiddleLeft);
    }
    auto* sr = scroll->AddComponent<ScrollRect>();
    sr->content = content->GetComponent<RectTransform>();
    sr->viewport = view->GetComponent<RectTransform>();
    sr->horizontal = false;
    // Clamped stops the content at its ends: 1800 of rows in a view of 520 leaves 1280 to scroll.
    sr->movementType = ScrollRect::MovementType::Clamped;
}

}  // namespace

void RegisterSampleScene(int buildIndex) { Engine::Get().RegisterScene("Sample", buildIndex, BuildSample); }
