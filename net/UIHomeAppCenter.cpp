/*
 * Fills three fixed icon buttons through the list handling inherited from UIAppCenterBase. This
 * class supplies the list address, the fallback file name and the button for each index.
 * StartParserAppList starts the fetch, and OnIconImage then takes one picture at a time and shows
 * it on the matching button. Until its picture comes, a button stays hidden as Awake left it.
 */
#include "net/UIHomeAppCenter.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Platform2.h"
#include "net/AppCenterCommon.h"
#include "net/AppCenterData.h"
#include "uikit/widget/UIButton.h"

using Vantor::Game::UIButton;

ENGINE_REGISTER_COMPONENT(UIHomeAppCenter);

UIHomeAppCenter::UIHomeAppCenter() {
    RegisterMethod("OnClickBtnAppIcon0", [this] { OnClickBtnAppIcon0(); });
    RegisterMethod("OnClickBtnAppIcon1", [this] { OnClickBtnAppIcon1(); });
    RegisterMethod("OnClickBtnAppIcon2", [this] { OnClickBtnAppIcon2(); });
}

UIButton* UIHomeAppCenter::Button(int index) const {
    switch (index) {
        case 0: return btnAppIcon0.get();
        case 1: return btnAppIcon1.get();
        case 2: return btnAppIcon2.get();
        default: return nullptr;
    }
}

void UIHomeAppCenter::Awake() {
    UIAppCenterBase::Awake();
    gameObject()->SetActive(false);
    for (int i = 0; i < 3; ++i)
        if (UIButton* b = Button(i)) b->gameObject()->SetActive(false);
    LayOut();
}

// Hiding comes first, so a repeated call after promotion has been switched off also takes a
// visible strip away.
void UIHomeAppCenter::StartParserAppList() {
    gameObject()->SetActive(false);
    if (AppCenterCommon::CanPromote())
        gameObject()->SetActive(true);
    else if (!Platform2::isEditor)
        return;
    FetchList();
}

std::string UIHomeAppCenter::ListUrl() const { return AppCenterData::main().urlHomeGame(); }

std::string UIHomeAppCenter::FallbackFile() const { return AppCenterData::HomeFileName(); }

void UIHomeAppCenter::OnIconImage(int index, const std::shared_ptr<engine::Texture>& tex) {
    UIButton* b = Button(index);
    // Three buttons exist, so a picture with index 3 or above, or for an unset button, is dropped
    // here.
    if (!b) return;
    ShowIcon(b, tex);
    // The layout is run again for each icon, since pictures can arrive one by one.
    LayOut();
}

void UIHomeAppCenter::VisitFields(engine::FieldVisitor& v) {
    UIAppCenterBase::VisitFields(v);
    v("btnAppIcon0", btnAppIcon0);
    v("btnAppIcon1", btnAppIcon1);
    v("btnAppIcon2", btnAppIcon2);
}
