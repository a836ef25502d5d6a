/*
 * Starts the privacy follow-up at once if consent was given earlier, and lets Back close the last
 * popup in the list.
 */
#include "app/samples/PlatformSampleRoot.h"

#include "engine/input/Input.h"
#include "screens/startup/DataPrivacy.h"
#include "uikit/popup/UIViewPop.h"

void PlatformSampleRoot::RunApp() {
    if (DataPrivacy::main().isFinish()) OnPrivacyFinish();
}

void PlatformSampleRoot::Update() {
    AppSceneBase::Update();
    if (!engine::Input::backPressed() || listPopup.empty()) return;
    if (auto* pop = listPopup.back().get()) pop->Close();
}
