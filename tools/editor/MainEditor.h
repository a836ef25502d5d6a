#pragma once
// What the editor does once per run: regenerate the key-table files from the
// resource folders. Only the tool build runs it, with its editor switch on
// (Platform2::isEditor, never set in the game build).
class MainEditor {
public:
    static MainEditor& main();

    bool isInited = false;

    // The first call runs the resource-index generator; later calls do nothing.
    void Init();
    // The tool build's entry: Init when the editor switch is on. Answers
    // whether the generator ran in this call.
    static bool RunOnce();
};
