#pragma once
// The game screens' promoted-app button: it fetches the in-game list on
// waking when promotion is allowed, and every icon that arrives goes on the
// one button (the last to arrive stays). A click opens entry 0.
#include "engine/core/Object.h"
#include "net/UIAppCenterBase.h"

namespace Vantor::Game {
class UIButton;
}

class UIGameAppCenter : public UIAppCenterBase {
    ENGINE_COMPONENT(UIGameAppCenter)
public:
    static constexpr const char* AD_JSON_FILE = "app_game_page.json";

    UIGameAppCenter();

    engine::Ref<Vantor::Game::UIButton> btnApp;

    void Awake() override;
    void StartParserAppList();
    void OnClickBtnApp() { DoClickBtnAppIcon(0); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const char* LogName() const override { return "UIGameAppCenter"; }
    std::string ListUrl() const override;
    std::string FallbackFile() const override { return AD_JSON_FILE; }
    void OnIconImage(int index, const std::shared_ptr<engine::Texture>& tex) override;
};
