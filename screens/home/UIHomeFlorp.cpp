/*
 * Wires the home together while it wakes: it finds the title, loads the two bars, then ties the
 * centre bar's vertical place to the objects around it. The bars must be loaded before the tying,
 * which works on the references they leave behind. Start then lays everything out.
 */
#include "screens/home/UIHomeFlorp.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Config.h"
#include "foundation/Device.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "net/UIHomeAppCenter.h"
#include "platform/ads/AdKitCommon.h"
#include "screens/home/UIHomeCenterBar.h"
#include "screens/home/UIHomeSideBar.h"
#include "uikit/layout/LayOutRelation2.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIHomeFlorp);

void UIHomeFlorp::Awake() {
    UIHomeBase::Awake();
    AdKitCommon::main().enableBanner = Platform2::isiOS || Config::main().channel() == "xiaomi";
    for (UIText* t : gameObject()->GetComponentsInChildren<UIText>(true))
        if (t->gameObject()->name() == "TextTitleName") {
            textTitle = t;
            break;
        }
    // Comes after the search, since the title text is skipped while textTitle is null.
    UpdateLanguage();
    LoadCenterBar();
    LoadSideBar();
    objName = gameObject()->Find("Name");
    if (UIHomeCenterBar* bar = uiHomeCenterBar.get())
        if (auto* ly = bar->gameObject()->GetComponent<LayOutRelation2>()) {
            ly->targetY = objName;
            engine::GameObject* side = uiHomeSideBar ? uiHomeSideBar->gameObject() : nullptr;
            engine::GameObject* strip = uiHomeAppCenter ? uiHomeAppCenter->gameObject() : nullptr;
            // The target is chosen once, from the orientation at wake time.
            ly->targetY2 = Device::isLandscape() ? side : strip;
        }
}

void UIHomeFlorp::Start() {
    UIHomeBase::Start();
    LayOut();
    OnUIDidFinish(0.5f);
}

void UIHomeFlorp::UpdateLanguage() {
    UIHomeBase::UpdateLanguage();
    if (UIText* t = textTitle.get()) t->set_text(Language::main().GetAppName());
}

void UIHomeFlorp::LayOut() {
    UIHomeBase::LayOut();
    if (UIHomeCenterBar* bar = uiHomeCenterBar.get()) bar->LayOut();
    // The base pass runs again so that its placing also follows the centre bar's own pass.
    UIHomeBase::LayOut();
}
