/*
 * Builds the set of callbacks through which a scenario runner sends input, finds points on the
 * screen and saves frames. The plain set calls Input, Screen and Renderer directly. The window set
 * starts from the plain one and replaces stepping, pointer and screenshots with calls on the
 * window, so locating objects, the back key and the screen size work alike in both.
 */
#include "app/AppHooks.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

// Gives no point without a main camera or when the point is off the screen. The far edges are
// excluded: at a width of 1080, x 1079.5 passes and 1080 does not.
std::optional<Vec2> WorldToScreen(Vec3 w) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 s = cam->WorldToScreenPoint(w);
    if (s.x < 0 || s.y < 0 || s.x >= Screen::width() || s.y >= Screen::height()) return std::nullopt;
    return Vec2{s.x, s.y};
}

// A canvas element's rectangle centre; else a collider's or a sprite's centre
// through the main camera; else the object's position.
std::optional<Vec2> Locate(GameObject* go) {
    // This centre is returned as it is, without the screen bounds test that the world positions
    // below go through.
    if (auto p = EventSystem::ScreenCenterOf(go)) return p;
    if (auto* col = go->GetComponent<BoxCollider2D>()) {
        auto b = col->bounds();
        return WorldToScreen({(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, go->position().z});
    }
    return WorldToScreen(go->position());
}

}  // namespace

ScenarioHooks MakeScenarioHooks() {
    ScenarioHooks hooks;
    // Phase 0 presses, 1 moves, and every other value releases.
    hooks.pointer = [](int phase, Vec2 s) {
        if (phase == 0) Input::PointerDown(s);
        else if (phase == 1) Input::PointerMove(s);
        else Input::PointerUp(s);
    };
    hooks.locate = Locate;
    hooks.worldToScreen = WorldToScreen;
    hooks.screenshot = [](const std::string& file) { return Renderer::Get().SaveFrame(file); };
    hooks.back = [] { Input::PressBack(); };
    hooks.screenSize = [](int w, int h) { Screen::SetSize(w, h); };
    return hooks;
}

// The callbacks keep a plain pointer to the window, so it must outlive the returned hooks.
ScenarioHooks MakeWindowScenarioHooks(Window& window) {
    ScenarioHooks hooks = MakeScenarioHooks();
    Window* w = &window;
    // A closed window ends the scenario after the current command.
    hooks.step = [w](float dt) {
        if (!w->RunFrame(dt)) Application::Quit();
    };
    hooks.pointer = [w](int phase, Vec2 s) { w->PushPointer(phase, s); };
    hooks.screenshot = [w](const std::string& file) { return w->SaveShownFrame(file); };
    return hooks;
}
