// The desktop tool build: the app with the desktop platform flags, rendering
// off-screen with no display. Started without arguments it runs the store
// screenshot tool (and, with the editor switch, the editor's generators
// first); with arguments it is a command-line image job (the first argument
// names the job file). Its own settings are environment variables, so no
// option of the tool ever turns a plain run into a job
// (tools/screenshot/ToolSettings.h lists them).
//
// Exit code: 0 when the run ended (the automatic screenshot run finished, a
// job quit, or TM_TOOL_SECONDS passed with nothing running), 1 when the
// screenshot run stopped at a page that never reported ready, 2 when there is
// nothing to run (no start scene and no editor run), 3 when the run was still
// going at TM_TOOL_SECONDS.
#include <cstdio>
#include <string>

#include "app/AppBoot.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "foundation/AppSceneBase.h"
#include "foundation/Platform2.h"
#include "tools/cmdtool/CmdToolData.h"
#include "tools/editor/MainEditor.h"
#include "tools/screenshot/ToolSettings.h"
#include "tools/screenshot/UIScreenShotController.h"

int main(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) CmdToolData::programArguments.emplace_back(argv[i]);
    const ToolSettings& settings = ToolSettings::main();
    Platform2::isDesktopPlayer = true;
    Platform2::isPC = true;
    Platform2::isEditor = settings.editor;

    AppOptions opts;
    opts.headless = true;
    opts.seed = 1;
    opts.dataDir = settings.dataDir;
    opts.resourcesDir = settings.resourcesDir;
    opts.systemLanguage = settings.language;
    // The editor's generators run before the app reads the tables they write
    // (the scene root's own call is then a no-op).
    if (!settings.resourcesDir.empty()) engine::Resources::SetRoot(settings.resourcesDir);
    if (!settings.dataDir.empty()) engine::Application::SetDataPaths(settings.dataDir, settings.dataDir + "/cache");
    bool generated = MainEditor::RunOnce();
    BootApp(opts);
    if (!AppSceneBase::main()) {
        std::fprintf(stderr, "tilematch_tool: the content root has no start scene; nothing more runs\n");
        engine::Preferences::Save();
        return generated ? 0 : 2;
    }

    using State = UIScreenShotController::RunState;
    const float dt = 1.0f / 60.0f;
    int rc = 0;
    while (!engine::Application::quitRequested()) {
        if (engine::Time::unscaledTime() >= settings.runSeconds) {
            if (UIScreenShotController::lastRunState == State::Running) {
                std::fprintf(stderr, "tilematch_tool: the screenshot run was still going after %g s\n",
                             settings.runSeconds);
                rc = 3;
            }
            break;
        }
        engine::Engine::Get().Step(dt);
    }
    // A job ends with its own exit code; one that never ended failed.
    if (CmdToolData::IsCmdMode()) {
        CmdToolData& job = CmdToolData::main();
        if (!job.isFinished) job.Finish(false, "the job did not end");
        rc = job.exitCode;
    }
    if (UIScreenShotController::lastRunState == State::Failed) {
        std::fprintf(stderr, "tilematch_tool: %s\n", UIScreenShotController::lastFailure.c_str());
        rc = 1;
    }
    engine::Preferences::Save();
    return rc;
}
