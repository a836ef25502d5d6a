/*
 * Puts a promoted app on a single button, using the list and icon fetch of UIAppCenterBase. Awake
 * starts the fetch, and each decoded icon comes back through OnIconImage.
 */
#include "net/UIGameAppCenter.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "net/AppCenterCommon.h"
#include "net/AppCenterData.h"
#include "uikit/widget/UIButton.h"

using Vantor::Game::UIButton;

ENGINE_REGISTER_COMPONENT(UIGameAppCenter);

UIGameAppCenter::UIGameAppCenter() { RegisterMethod("OnClickBtnApp", [this] { OnClickBtnApp(); }); }

void UIGameAppCenter::Awake() {
    UIAppCenterBase::Awake();
    // Hidden until an icon arrives, so it stays hidden when promotion is off or no icon loads.
    if (UIButton* b = btnApp.get()) b->gameObject()->SetActive(false);
    if (AppCenterCommon::CanPromote()) StartParserAppList();
}

void UIGameAppCenter::StartParserAppList() { FetchList(); }

std::string UIGameAppCenter::ListUrl() const { return AppCenterData::main().urlGame(); }

void UIGameAppCenter::OnIconImage(int, const std::shared_ptr<engine::Texture>& tex) {
    ShowIcon(btnApp.get(), tex);
    // Laid out again because ShowIcon has just activated the button.
    LayOut();
}

void UIGameAppCenter::VisitFields(engine::FieldVisitor& v) {
    UIAppCenterBase::VisitFields(v);
    v("btnApp", btnApp);
}
