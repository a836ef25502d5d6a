#pragma once
// Fixture of the controller, popup and list tests: a 720 x 1280 screen, its main canvas (found through the host canvas, with no scene root) and a popup
// manager.
#include "UikitTestSupport.h"
#include "engine/ui/Canvas.h"
#include "uikit/popup/PopUpManager.h"

namespace uikittest {

class KitTest : public UikitTest {
protected:
    void SetUp() override {
        UikitTest::SetUp();
        engine::Screen::SetSize(720, 1280);
        canvas = Element("Canvas", nullptr, {720, 1280});
        canvas->AddComponent<engine::Canvas>();
        HandMadeHost(canvas);
        manager = GameObject::Create("Managers")->AddComponent<PopUpManager>();
    }
    using GameObject = engine::GameObject;

    int CountNamed(const char* name) const {
        int n = 0;
        for (GameObject* c : canvas->children())
            if (c->alive() && c->name() == name) ++n;
        return n;
    }

    GameObject* canvas = nullptr;
    PopUpManager* manager = nullptr;
};

}  // namespace uikittest
