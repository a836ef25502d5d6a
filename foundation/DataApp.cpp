/*
 * Answers app-wide questions from elsewhere: the share flag from stored settings, the canvas from
 * live scene objects, the project test from the configuration.
 */
#include "foundation/DataApp.h"

#include "foundation/Common.h"
#include "foundation/Config.h"
#include "foundation/AppSceneBase.h"
#include "tilegame/meta/VantorSDK.h"

DataApp& DataApp::main() {
    static DataApp instance;
    return instance;
}

bool DataApp::isShareVideoFinish() const { return Common::GetBool(KEY_SHARE_VIDEO_FINISH, false); }

void DataApp::SetShareVideoFinish(bool value) { Common::SetBool(KEY_SHARE_VIDEO_FINISH, value); }

// Looked up anew on each call, with the scene root's canvas taking precedence over the host's.
engine::GameObject* DataApp::mainCanvas() const {
    if (AppSceneBase* root = AppSceneBase::main())
        if (engine::GameObject* canvas = root->canvasMain.get()) return canvas;
    VantorSDK* host = VantorSDK::main();
    return host ? host->uiCanvas.get() : nullptr;
}

bool DataApp::isWexo() const { return Config::main().appProjectName() == "Wexo"; }
