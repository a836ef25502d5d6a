/*
 * Runs the resource-index generator at most once per process, guarded by isInited on the single
 * instance.
 */
#include "tools/editor/MainEditor.h"

#include "engine/core/Log.h"
#include "foundation/Platform2.h"
#include "tools/editor/MakeResConfig.h"

MainEditor& MainEditor::main() {
    static MainEditor m;
    return m;
}

void MainEditor::Init() {
    if (isInited) return;
    // Set before the generator runs, so a nested call returns at once.
    isInited = true;
    MakeResConfig::main().MakeConfigAll();
}

bool MainEditor::RunOnce() {
    if (!Platform2::isEditor) {
        engine::Log::Debug("MainEditor: the editor switch is off, nothing generated");
        return false;
    }
    // Must be read before Init, which sets the flag.
    bool first = !main().isInited;
    main().Init();
    return first;
}
