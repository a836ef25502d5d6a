#pragma once
// Drives a running app from a scenario file, one command per line, for
// end-to-end tests, headless or in the real window. The format is described
// in docs/scenarios.md. Frames, input, object location on screen and
// screenshots are supplied by the layers that own them through ScenarioHooks,
// so the runner itself only needs the engine core.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct ScenarioHooks {
    // Runs one frame of `dt` seconds; every frame the runner runs goes through
    // it (a window pumps its events, steps the engine, renders and shows the
    // frame). Unset: Engine::Get().Step(dt).
    std::function<void(float dt)> step;
    // Feeds one raw pointer change at a screen point (pixels, origin bottom left).
    std::function<void(int phase /*0 down, 1 move, 2 up*/, Vec2 screen)> pointer;
    // Where on screen an object can be tapped (its rectangle or collider
    // centre), if it is on screen.
    std::function<std::optional<Vec2>(GameObject*)> locate;
    // World point to screen point through the main camera.
    std::function<std::optional<Vec2>(Vec3)> worldToScreen;
    // Saves the current frame; false when it cannot.
    std::function<bool(const std::string& file)> screenshot;
    // The Back key.
    std::function<void()> back;
    // Sets the screen size in pixels.
    std::function<void(int w, int h)> screenSize;
};

class ScenarioRunner {
public:
    // A command that a layer above the engine adds to every runner (the store
    // hook's answer, the desktop host's replies...). It gets the line's words
    // after the command name and returns "" when it passed, else why it failed.
    using Command = std::function<std::string(const std::vector<std::string>& args)>;
    // Adds or replaces the command `name`; the built-in commands cannot be
    // replaced. Usually called from a static initialiser next to what the
    // command drives.
    static void RegisterCommand(const std::string& name, Command command);

    explicit ScenarioRunner(ScenarioHooks hooks = {});

    // Frame length of waits (seconds of unscaled time per frame).
    void SetFrameTime(float dt) { dt_ = dt; }
    // Folder that relative output paths (dump, screenshot) are written into.
    void SetOutputDir(const std::string& dir) { outDir_ = dir; }
    // Folder that relative input paths are read from.
    void SetBaseDir(const std::string& dir) { baseDir_ = dir; }

    // Runs every line; stops at the first failed command. True when all passed.
    bool RunFile(const std::string& file);
    bool RunText(const std::string& text, const std::string& sourceName = "scenario");
    // One command line; false (with failure() set) when it failed.
    bool RunLine(const std::string& line);

    const std::string& failure() const { return failure_; }
    int expectationsChecked() const { return checks_; }

    static std::vector<std::string> Tokenize(const std::string& line, bool* ok = nullptr);

private:
    bool Fail(const std::string& why);
    void StepFrame();
    bool Tap(Vec2 screen);
    std::optional<Vec2> Locate(const std::string& path);
    std::string OutPath(const std::string& p) const;

    ScenarioHooks hooks_;
    float dt_ = 1.0f / 60.0f;
    std::string outDir_ = ".";
    std::string baseDir_ = ".";
    std::string failure_;
    std::string lastReason_;
    bool quietFail_ = false;
    std::string source_;
    int lineNo_ = 0;
    int checks_ = 0;
};

}  // namespace engine
