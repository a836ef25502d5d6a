#pragma once
// The home's strip of three promoted-app icons. It hides itself and its
// buttons on waking and stays hidden until some screen calls
// `StartParserAppList` (none does today).
#include "engine/core/Object.h"
#include "net/UIAppCenterBase.h"

namespace Vantor::Game {
class UIButton;
}

class UIHomeAppCenter : public UIAppCenterBase {
    ENGINE_COMPONENT(UIHomeAppCenter)
public:
    static constexpr const char* AD_JSON_FILE_KIDS = "applist_home_kids.json";
    static constexpr const char* AD_JSON_FILE_SMALL_GAME = "applist_home_minigame.json";

    UIHomeAppCenter();

    engine::Ref<Vantor::Game::UIButton> btnAppIcon0, btnAppIcon1, btnAppIcon2;

    void Awake() override;
    // Shown when promotion is allowed (inside the editor it fetches while
    // hidden); otherwise hidden and nothing is asked.
    void StartParserAppList();
    void OnClickBtnAppIcon0() { DoClickBtnAppIcon(0); }
    void OnClickBtnAppIcon1() { DoClickBtnAppIcon(1); }
    void OnClickBtnAppIcon2() { DoClickBtnAppIcon(2); }
    Vantor::Game::UIButton* Button(int index) const;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    const char* LogName() const override { return "UIHomeAppCenter"; }
    std::string ListUrl() const override;
    std::string FallbackFile() const override;
    void OnIconImage(int index, const std::shared_ptr<engine::Texture>& tex) override;
};
