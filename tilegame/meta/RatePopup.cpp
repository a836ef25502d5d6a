/*
 * Runs the rate popup from opening to closing. OpenRatePopup resets every part to hidden and
 * starts a timed routine that reveals the panel and then the buttons; the button clicks, wired
 * once in Start, lead to TouchLike or TouchClose. Closing is finished by the panel's hide
 * animation, whose completion deactivates the object. A scenario command here also opens this
 * popup and several others by name through their static instances.
 */
#include "tilegame/meta/RatePopup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/LevelPopup.h"
#include "tilegame/meta/ShopPopup.h"
#include "tilegame/meta/ShopPopup2.h"
#include "tilegame/meta/StartPackPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(RatePopup);

engine::Ref<RatePopup> RatePopup::instance;

namespace {
// Scenario command "open_popup NAME": opens the active scene's popup of that
// kind as its own opener would, also the ones no button of the scene opens.
const bool kOpenPopupCommand = [] {
    // Each branch uses the comma operator to run the opener and then return an empty string for
    // success. A known name whose instance is null falls out of the chain to the last return,
    // while an unknown name is answered in the else branch.
    engine::ScenarioRunner::RegisterCommand("open_popup", [](const std::vector<std::string>& args) -> std::string {
        if (args.size() != 1) return "open_popup takes one popup name";
        const std::string& name = args[0];
        if (name == "RatePopup") {
            if (RatePopup* p = RatePopup::instance.get()) return p->OpenRatePopup(), "";
        } else if (name == "LevelPopup") {
            if (LevelPopup* p = LevelPopup::instance.get()) return p->ShowLevelPopup(), "";
        } else if (name == "ShopPopup2") {
            if (ShopPopup2* p = ShopPopup2::instance.get()) return p->OpenPopup(), "";
        } else if (name == "ShopPopup" || name == "ShopPopupStore") {
            // Both names reach the same ShopPopup; the flag is true only for ShopPopupStore.
            if (ShopPopup* p = ShopPopup::instance.get()) return p->OpenShopPopup(name == "ShopPopupStore"), "";
        } else if (name == "StartPackPopup") {
            if (StartPackPopup* p = StartPackPopup::instance.get()) return p->ShowStartPack(), "";
        } else {
            return "open_popup: unknown popup " + name;
        }
        return "open_popup: the scene has no " + name;
    });
    return true;
}();
}  // namespace

// Set here and again in Awake, so the popup can be found from construction on, and the one that
// did either last is the one found.
RatePopup::RatePopup() { instance = this; }

void RatePopup::Awake() { instance = this; }

void RatePopup::OnDestroy() {
    // Clears the static only if it still points here; a newer popup may have taken it over, and
    // that one must stay reachable.
    if (instance.get() == this) instance.reset();
}

void RatePopup::Start() {
    // The listeners hold a Ref and look it up on each call, so a click or a finished animation
    // that arrives after the popup is gone does nothing.
    engine::Ref<RatePopup> self = this;
    auto call = [self](void (RatePopup::*fn)()) {
        return [self, fn] {
            if (RatePopup* p = self.get()) (p->*fn)();
        };
    };
    if (KTUIButton* b = btnClose.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&RatePopup::TouchClose));
    if (KTUIButton* b = btnLike.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&RatePopup::TouchLike));
    if (KTUIView* view = popup.get())
        view->HideBehavior.onCallback_Completed.AddListener([self] {
            if (RatePopup* p = self.get()) p->gameObject()->SetActive(false);
        });
}

void RatePopup::OpenRatePopup() {
    // The object is activated before its parts are reset and the routine is started on it.
    gameObject()->SetActive(true);
    popup::SetActive(lockGroup.get(), false);
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnClose.get(), false);
    popup::SetActive(btnLike.get(), false);
    // Reopening during an earlier reveal would otherwise leave two sequences running, and the
    // older one would show the buttons too soon.
    StopAllRoutines();
    StartRoutine(ShowSequence());
}

engine::Routine RatePopup::ShowSequence() {
    // The waits add up: panel at 0.01 s, close button at 0.01 + 0.39 = 0.4 s, like button at 0.4 +
    // 0.1 = 0.5 s.
    co_await engine::WaitSeconds(0.01);
    popup::ShowView(popup.get());
    co_await engine::WaitSeconds(0.39);
    popup::ShowButton(btnClose.get());
    co_await engine::WaitSeconds(0.1);
    popup::ShowButton(btnLike.get());
}

void RatePopup::TouchLike() {
    // Stored before the link is opened and without looking at the outcome, so a refused link still
    // counts as rated.
    ConfigTile::SetRate();
    engine::Application::OpenURL(rateLinkAndorid);  // a refused link only logs
    gameObject()->SetActive(false);
}

void RatePopup::TouchClose() {
    // The lock group comes up before the hide animation starts and stays up until OpenRatePopup
    // lowers it; the object itself is switched off by the completion listener added in Start.
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void RatePopup::VisitFields(engine::FieldVisitor& v) {
    v("rateLinkAndorid", rateLinkAndorid);
    v("rateLinkIOS", rateLinkIOS);
    v("popup", popup);
    v("btnClose", btnClose);
    v("btnLike", btnLike);
    v("lockGroup", lockGroup);
}
