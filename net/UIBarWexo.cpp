/*
 * Fills a two-button link bar from DataWexo. Awake decides whether the bar may work and starts the
 * query, OnDataFinish sets titles and visibility from the answer, and the click handlers read the
 * addresses from DataWexo at the time of the click. The bar holds no copy of the data, so a click
 * before any answer does nothing.
 */
#include "net/UIBarWexo.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/DataApp.h"
#include "foundation/Platform2.h"
#include "foundation/SystemLanguage.h"
#include "net/DataWexo.h"
#include "uikit/widget/UIButton.h"

using engine::Log;
using Vantor::Game::UIButton;

ENGINE_REGISTER_COMPONENT(UIBarWexo);

namespace {
engine::Ref<UIBarWexo>& Slot() {
    static engine::Ref<UIBarWexo> s;
    return s;
}

void ShowButton(const engine::Ref<UIButton>& btn, bool on) {
    if (UIButton* b = btn.get()) b->gameObject()->SetActive(on);
}

void OpenLink(const std::string& which, const std::string& url) {
    Log::Debug("UIBarWexo " + which + "=" + url);
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Warning("UIBarWexo refuses to open a non-web address: " + url);
        return;
    }
    engine::Application::OpenURL(url);
}
}  // namespace

UIBarWexo* UIBarWexo::main() { return Slot().get(); }

UIBarWexo::UIBarWexo() {
    RegisterMethod("OnClickBtn1", [this] { OnClickBtn1(); });
    RegisterMethod("OnClickBtn2", [this] { OnClickBtn2(); });
}

void UIBarWexo::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("btn1", btn1);
    v("btn2", btn2);
}

void UIBarWexo::Awake() {
    UIView::Awake();
    // The latest bar to wake takes the slot, even one that hides itself below, so main() can
    // return an inactive bar.
    Slot() = this;
    std::string appname = Common::GetAppName();
    // The editor asks with a configured app name and skips the project and language checks, and
    // its buttons are not hidden while the answer is pending.
    if (Platform2::isEditor) {
        appname = Config::main().GetStringCommon("APP_INFO_TEST_APPNAME", "WexoTest");
    } else {
        // Hidden until OnDataFinish, so no button shows before its title and link are known.
        ShowButton(btn1, false);
        ShowButton(btn2, false);
        if (!DataApp::main().isWexo() ||
            engine::Application::systemLanguage() != SystemLanguage::Vietnamese) {
            gameObject()->SetActive(false);
            return;
        }
    }
    // The answer may come after the bar is destroyed, so the callback holds a Ref and checks it
    // instead of capturing `this`.
    engine::Ref<UIBarWexo> self(this);
    DataWexo::main().StartParserApp(appname, [self] {
        if (UIBarWexo* bar = self.get()) bar->OnDataFinish();
    });
    LayOut();
}

void UIBarWexo::OnDestroy() {
    // Another bar may have taken the slot since; only the current holder clears it.
    if (Slot().get() == this) Slot() = nullptr;
    UIView::OnDestroy();
}

void UIBarWexo::LayOut() { UIView::LayOut(); }

void UIBarWexo::OnDataFinish() {
    const auto& info = DataWexo::main().infoApp;
    // Without an answer the buttons keep the state Awake left them in.
    if (!info) return;
    Log::Debug("UIBarWexo OnDataFinish link1_title=" + info->link1_title);
    Log::Debug("UIBarWexo OnDataFinish link2_title=" + info->link2_title);
    if (UIButton* b = btn1.get()) b->set_text(info->link1_title);
    if (UIButton* b = btn2.get()) b->set_text(info->link2_title);
    // One state governs both buttons: 1 shows them, while 0 or a negative value hides them.
    ShowButton(btn1, info->state > 0);
    ShowButton(btn2, info->state > 0);
}

void UIBarWexo::OnClickBtn1() {
    if (const auto& info = DataWexo::main().infoApp) OpenLink("link1", info->link1);
}

void UIBarWexo::OnClickBtn2() {
    if (const auto& info = DataWexo::main().infoApp) OpenLink("link2", info->link2);
}
