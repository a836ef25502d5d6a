/*
 * Runs a text script against the engine, line by line: a line is split into words and the first
 * word picks the branch of RunLine that changes the game, steps frames or checks state. Failures
 * go through Fail, which records the reason with its source and line, and the run stops there.
 * Pointer, screen and picture commands work through the hooks given at construction and fail when
 * theirs is absent. wait_until feeds a command back into RunLine, so it restores the check count
 * and the quiet flag around each try.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Preferences.h"
#include "engine/serial/Template.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Numbers within 1e-3 of each other count as equal, also inside arrays and
// objects (vectors and rectangles are arrays of floats).
bool NearlyEqual(const nlohmann::json& got, const nlohmann::json& want) {
    // Both sides are compared as doubles, so the integer 1 equals 1.0. A want of 0.5 accepts
    // 0.5005 but not 0.502.
    if (got.is_number() && want.is_number()) return std::abs(got.get<double>() - want.get<double>()) < 1e-3;
    if (got.is_array() && want.is_array()) {
        if (got.size() != want.size()) return false;
        for (size_t i = 0; i < got.size(); ++i)
            if (!NearlyEqual(got[i], want[i])) return false;
        return true;
    }
    if (got.is_object() && want.is_object()) {
        if (got.size() != want.size()) return false;
        // With equal sizes, finding every wanted key also proves there are no extra ones.
        for (auto it = want.begin(); it != want.end(); ++it)
            if (!got.contains(it.key()) || !NearlyEqual(got[it.key()], it.value())) return false;
        return true;
    }
    // Texts, booleans, nulls and values of different kinds must match exactly.
    return got == want;
}

// The whole text must be a number: "1.5s" uses 3 of its 4 characters and is refused, though `out`
// has already been written. Empty or out-of-range text throws inside and returns false. "nan" and
// "inf" do parse, which is why callers with a time limit test for finite values.
bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// Refuses trailing characters as ParseFloat does, so "12.0" is not an integer; a value too large
// for long long returns false.
bool ParseInt(const std::string& s, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// `out` is left untouched when the word is none of the four accepted ones.
bool ParseBool(const std::string& s, bool& out) {
    if (s == "true" || s == "1") out = true;
    else if (s == "false" || s == "0") out = false;
    else return false;
    return true;
}

// Finds a value in a component dump: the named field of the first component
// of that type, or of any component when type is "*".
const nlohmann::json* FindField(const nlohmann::json& node, const std::string& type, const std::string& field) {
    for (auto& c : node["components"]) {
        if (type != "*" && c["type"] != type) continue;
        auto& f = c["fields"];
        // A matching component without the field is passed over, so a later one of the same type
        // can still answer. The result points into `node`, which must outlive it.
        if (f.contains(field)) return &f[field];
    }
    return nullptr;
}

// The object for a path: "/Root/Child" or "Root/Child" from the roots, active or not.
GameObject* FindAny(const std::string& path) {
    // "/Canvas/Top/Ok" becomes the root name "Canvas" and the rest "Top/Ok".
    std::string p = path;
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    for (auto* r : Engine::Get().AllRoots()) {
        // Several roots may share a name, so when one lacks the child the search goes on to the
        // next.
        if (r->name() != first) continue;
        GameObject* f = rest.empty() ? r : r->Find(rest);
        if (f) return f;
    }
    return nullptr;
}

}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioHooks hooks) : hooks_(std::move(hooks)) {}

// Splits a line at blanks outside quotes. With an unclosed quote `ok` is false, but the words read
// so far are still returned.
std::vector<std::string> ScenarioRunner::Tokenize(const std::string& line, bool* ok) {
    std::vector<std::string> out;
    std::string cur;
    // `have` records that a word has begun, which an empty `cur` cannot show: a pair of quotes
    // with nothing between them is a real, empty argument.
    bool inQuote = false, have = false;
    if (ok) *ok = true;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuote) {
            // Inside quotes a backslash escapes only a quote or another backslash; before anything
            // else it is an ordinary character.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (c == '"') {
                inQuote = false;
            } else {
                cur += c;
            }
        } else if (c == '"') {
            // A quote may open in the middle of a word: a"b c"d is the single word ab cd.
            inQuote = true;
            have = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // A carriage return counts as a blank, so lines ending in CR LF leave none in their
            // last word.
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else if (c == '#' && !have) {
            // A # starts a comment only where a word could begin; in a#b it is part of the word.
            break;
        } else {
            cur += c;
            have = true;
        }
    }
    if (inQuote && ok) *ok = false;
    if (have) out.push_back(cur);
    return out;
}

// Returns false so that a caller can fail and leave in one statement. lastReason_ keeps the reason
// without its position, for wait_until to put in its own message; quietFail_ silences only the
// log.
bool ScenarioRunner::Fail(const std::string& why) {
    failure_ = source_ + ":" + std::to_string(lineNo_) + ": " + why;
    lastReason_ = why;
    if (!quietFail_) Log::Error("scenario: " + failure_);
    return false;
}

// Relative paths go under the output folder; absolute and empty ones are returned as they are.
std::string ScenarioRunner::OutPath(const std::string& p) const {
    if (p.empty() || p[0] == '/') return p;
    return (fs::path(outDir_) / p).string();
}

bool ScenarioRunner::RunFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        // Set here because RunText is not reached: otherwise the message would name the source and
        // line of an earlier run.
        source_ = file;
        lineNo_ = 0;
        return Fail("cannot read the scenario file");
    }
    std::stringstream ss;
    ss << in.rdbuf();
    baseDir_ = fs::path(file).parent_path().string();
    // A bare file name has no parent path, so its folder is the current one.
    if (baseDir_.empty()) baseDir_ = ".";
    return RunText(ss.str(), file);
}

bool ScenarioRunner::RunText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    lineNo_ = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Counted before the line runs, so that Fail reports it, starting from 1.
        ++lineNo_;
        if (!RunLine(line)) return false;
        // A requested quit ends the run as a success; the lines after it do not run.
        if (Application::quitRequested()) break;
    }
    return true;
}

// Each empty result has already gone through Fail, so callers only need to return false.
std::optional<Vec2> ScenarioRunner::Locate(const std::string& path) {
    GameObject* obj = Engine::Get().FindObject(path);
    if (!obj) {
        Fail("no active object at " + path);
        return std::nullopt;
    }
    if (!hooks_.locate) {
        Fail("cannot locate objects on screen in this build");
        return std::nullopt;
    }
    auto p = hooks_.locate(obj);
    if (!p) Fail(path + " is not on screen");
    return p;
}

// While a web transfer is in flight a frame lasts at least its step in real
// time, so answers arrive after as many frames as they would on a device;
// otherwise frames run as fast as they can.
void ScenarioRunner::StepFrame() {
    // Taken before the step, so the step's own work counts towards the frame: with a step of 0.02
    // s that took 0.005 s, about 0.015 s is slept. Transfers are counted after the step, so one
    // started during this frame slows it too.
    auto start = std::chrono::steady_clock::now();
    if (hooks_.step) hooks_.step(dt_);
    else Engine::Get().Step(dt_);
    if (WebRequest::inFlight() > 0)
        std::this_thread::sleep_until(start + std::chrono::duration<double>(double(dt_)));
}

// Press and release get a frame each; sent together, the engine would not step between them. A tap
// therefore costs two frames.
bool ScenarioRunner::Tap(Vec2 s) {
    if (!hooks_.pointer) return Fail("no pointer input in this build");
    hooks_.pointer(0, s);
    StepFrame();
    hooks_.pointer(2, s);
    StepFrame();
    return true;
}

namespace {
// A function-local static is built on first use, so commands can be registered from static
// initialisers in any order.
std::map<std::string, ScenarioRunner::Command>& ExtraCommands() {
    static std::map<std::string, ScenarioRunner::Command> commands;
    return commands;
}
}  // namespace

// Registering a name again replaces its earlier command.
void ScenarioRunner::RegisterCommand(const std::string& name, Command command) {
    ExtraCommands()[name] = std::move(command);
}

bool ScenarioRunner::RunLine(const std::string& line) {
    bool ok;
    auto t = Tokenize(line, &ok);
    if (!ok) return Fail("unclosed quote");
    if (t.empty()) return true;
    const std::string& cmd = t[0];
    auto need = [&](size_t n) {
        // Counts the words after the command; extra ones are allowed. Callers test this first in
        // their conditions, so that t[1] and later words are read only when they exist. A usage
        // message they pass to Fail afterwards replaces this one.
        if (t.size() - 1 < n) {
            Fail(cmd + " needs " + std::to_string(n) + " argument(s)");
            return false;
        }
        return true;
    };
    Engine& eng = Engine::Get();

    // ---- time ----
    if (cmd == "wait") {
        float s;
        // Written as !(s >= 0) rather than s < 0 so that a NaN is refused as well.
        if (!need(1) || !ParseFloat(t[1], s) || !(s >= 0) || !std::isfinite(s)) return Fail("wait needs seconds");
        if (!(dt_ > 0) || !std::isfinite(dt_)) return Fail("the frame time must be above 0");
        // Frames until the engine's unscaled clock has moved on by s seconds.
        double end = eng.unscaledTime() + s - 1e-9;
        // The 1e-9 taken off the end absorbs rounding, so frames that add up to just under s do
        // not cost one more. If each frame adds 0.25, a wait of 1 takes four frames; a wait of 0
        // takes none.
        while (eng.unscaledTime() < end) {
            double before = eng.unscaledTime();
            StepFrame();
            // Without this check a clock that stands still would keep the loop running for ever.
            if (!(eng.unscaledTime() > before)) return Fail("a frame of the wait did not advance the time");
        }
        return true;
    }
    if (cmd == "wait_until") {
        // wait_until SECONDS COMMAND...: runs frames until the command passes;
        // fails with the command's reason after SECONDS of real time (worker
        // threads and transfers advance in real time, not in frames).
        float s;
        if (!need(2) || !ParseFloat(t[1], s) || !(s >= 0) || !std::isfinite(s))
            return Fail("wait_until needs SECONDS and a command");
        // A nested wait would reset quietFail_ and the check count that the outer one relies on.
        if (t[2] == "wait_until") return Fail("wait_until cannot wait on itself");
        std::string inner;
        // The words are quoted and escaped again because RunLine splits the text once more:
        // blanks, # and empty arguments would otherwise be lost. The word a"b goes in as "a\"b".
        for (size_t i = 2; i < t.size(); ++i) {
            std::string w;
            for (char c : t[i]) w += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
            inner += (i > 2 ? " " : "") + ("\"" + w + "\"");
        }
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(double(s));
        int checks = checks_;
        for (;;) {
            // A failed try may already have counted its check; putting the count back leaves only
            // the passing try's checks.
            checks_ = checks;
            quietFail_ = true;
            bool passed = RunLine(inner);
            quietFail_ = false;
            if (passed) {
                // Earlier tries left their reason behind; a pass must not keep it.
                failure_.clear();
                return true;
            }
            // The limit is tested after a try, so the command runs at least once even with 0
            // seconds. The quiet flag is off again by now, so this failure is logged.
            if (std::chrono::steady_clock::now() > until) return Fail("wait_until " + t[1] + ": " + lastReason_);
            StepFrame();
            // Gives worker threads some real time between tries, since frames may otherwise run at
            // full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (cmd == "wait_for") {
        // Frames until the object exists (active or not); none when it already does.
        float s;
        if (!need(2) || !ParseFloat(t[2], s) || !(s >= 0) || !std::isfinite(s))
            return Fail("wait_for needs PATH SECONDS");
        if (!(dt_ > 0) || !std::isfinite(dt_)) return Fail("the frame time must be above 0");
        ++checks_;
        double end = eng.unscaledTime() + s - 1e-9;
        // The object is looked for before the limit is tested, so one that appears in the last
        // frame still passes. The limit is in engine time, unlike that of wait_until.
        while (!FindAny(t[1])) {
            if (eng.unscaledTime() >= end) return Fail(t[1] + " did not appear within " + t[2] + " s");
            double before = eng.unscaledTime();
            StepFrame();
            if (!(eng.unscaledTime() > before)) return Fail("a frame of the wait did not advance the time");
        }
        return true;
    }
    if (cmd == "wait_active") {
        // Frames paced to the wall clock (each lasts at least the frame time),
        // so that an answer from outside the app (a server, another thread)
        // arrives at the pace it would on a device, until the object's active
        // state is the wanted one.
        bool want;
        float s;
        if (!need(3) || !ParseBool(t[2], want) || !ParseFloat(t[3], s) || !(s >= 0) || !std::isfinite(s))
            return Fail("wait_active needs PATH true/false SECONDS");
        if (!(dt_ > 0) || !std::isfinite(dt_)) return Fail("the frame time must be above 0");
        ++checks_;
        double end = eng.unscaledTime() + s - 1e-9;
        // A missing object counts as not active, so waiting for false also ends when the object is
        // gone.
        auto active = [&] {
            GameObject* o = FindAny(t[1]);
            return o && o->activeInHierarchy();
        };
        while (active() != want) {
            if (eng.unscaledTime() >= end)
                return Fail(t[1] + " was not active " + t[2] + " within " + t[3] + " s");
            // Fixed before the step, so the sleep below covers only what the step left of the
            // frame time.
            auto next = std::chrono::steady_clock::now() + std::chrono::duration<double>(dt_);
            double before = eng.unscaledTime();
            StepFrame();
            if (!(eng.unscaledTime() > before)) return Fail("a frame of the wait did not advance the time");
            std::this_thread::sleep_until(next);
        }
        return true;
    }
    if (cmd == "frames") {
        long long n;
        if (!need(1) || !ParseInt(t[1], n) || n < 0) return Fail("frames needs a count");
        for (long long i = 0; i < n; ++i) StepFrame();
        return true;
    }
    if (cmd == "timescale") {
        float s;
        if (!need(1) || !ParseFloat(t[1], s)) return Fail("timescale needs a number");
        Time::SetTimeScale(s);
        return true;
    }
    if (cmd == "clock") {
        if (!need(1)) return false;
        long long offset = 0;
        // The offset is optional and defaults to 0.
        if (t.size() > 2 && !ParseInt(t[2], offset)) return Fail("clock offset must be minutes");
        if (!Clock::SetVirtualIso(t[1], static_cast<int>(offset))) return Fail("clock needs YYYY-MM-DDTHH:MM:SS");
        return true;
    }
    if (cmd == "seed") {
        long long n;
        if (!need(1) || !ParseInt(t[1], n)) return Fail("seed needs a number");
        // A negative seed wraps modulo 2^64, so -1 becomes the largest 64-bit value and is still a
        // repeatable seed.
        Random::InitState(static_cast<uint64_t>(n));
        return true;
    }
    if (cmd == "language") {
        long long n;
        if (!need(1) || !ParseInt(t[1], n)) return Fail("language needs a number");
        Application::SetSystemLanguage(static_cast<int>(n));
        return true;
    }
    if (cmd == "screen") {
        long long w, h;
        if (!need(2) || !ParseInt(t[1], w) || !ParseInt(t[2], h) || w <= 0 || h <= 0)
            return Fail("screen needs a width and a height");
        if (!hooks_.screenSize) return Fail("no screen in this build");
        hooks_.screenSize(static_cast<int>(w), static_cast<int>(h));
        return true;
    }

    // ---- scenes and app ----
    if (cmd == "scene") {
        if (!need(1)) return false;
        if (!eng.HasScene(t[1])) return Fail("no scene named " + t[1]);
        eng.LoadSceneNow(t[1]);
        return true;
    }
    if (cmd == "pause" || cmd == "focus") {
        bool b;
        if (!need(1) || !ParseBool(t[1], b)) return Fail(cmd + " needs true or false");
        if (cmd == "pause") eng.SendApplicationPause(b);
        else eng.SendApplicationFocus(b);
        return true;
    }
    if (cmd == "message") {
        if (!need(2)) return false;
        eng.SendMessage(t[1], t[2], t.size() > 3 ? t[3] : "");
        return true;
    }
    if (cmd == "log") {
        std::string s;
        // Words are joined by single spaces, so wider gaps survive only inside quotes.
        for (size_t i = 1; i < t.size(); ++i) s += (i > 1 ? " " : "") + t[i];
        Log::Warning("scenario: " + s);
        return true;
    }

    // ---- input ----
    if (cmd == "tap" || cmd == "press" || cmd == "release") {
        if (!need(1)) return false;
        auto p = Locate(t[1]);
        if (!p) return false;
        if (cmd == "tap") return Tap(*p);
        if (!hooks_.pointer) return Fail("no pointer input in this build");
        // A press leaves the pointer down, so later lines can move it or run frames before the
        // release. The step lets the engine see this event before the next command.
        hooks_.pointer(cmd == "press" ? 0 : 2, *p);
        StepFrame();
        return true;
    }
    if (cmd == "tap_screen" || cmd == "press_screen" || cmd == "release_screen" || cmd == "move_screen" ||
        cmd == "tap_world" || cmd == "press_world" || cmd == "release_world" || cmd == "move_world") {
        bool world = cmd.find("_world") != std::string::npos;
        // z is optional, defaults to 0 and matters only to the world commands.
        float x, y, z = 0;
        if (!need(2) || !ParseFloat(t[1], x) || !ParseFloat(t[2], y)) return Fail(cmd + " needs x y");
        if (t.size() > 3 && !ParseFloat(t[3], z)) return Fail(cmd + ": bad z");
        Vec2 s{x, y};
        if (world) {
            if (!hooks_.worldToScreen) return Fail("no camera in this build");
            auto p = hooks_.worldToScreen({x, y, z});
            if (!p) return Fail("world point is not on screen");
            s = *p;
        }
        // The part before the underscore is the action: "move_world" gives "move".
        std::string verb = cmd.substr(0, cmd.find('_'));
        if (verb == "tap") return Tap(s);
        if (!hooks_.pointer) return Fail("no pointer input in this build");
        // Phases are 0 for press, 1 for move and 2 for release; tap has already returned, so only
        // release is left for the last case.
        hooks_.pointer(verb == "press" ? 0 : verb == "move" ? 1 : 2, s);
        StepFrame();
        return true;
    }
    if (cmd == "back") {
        if (!hooks_.back) return Fail("no Back key in this build");
        hooks_.back();
        StepFrame();
        return true;
    }

    // ---- preferences ----
    if (cmd == "set_int") {
        long long v;
        if (!need(2) || !ParseInt(t[2], v)) return Fail("set_int needs a key and an integer");
        Preferences::SetInt(t[1], static_cast<int>(v));
        // Saved with each change, so a store that cannot be written fails at the line that changed
        // it.
        if (!Preferences::Save()) return Fail("the preferences store could not be saved");
        return true;
    }
    if (cmd == "set_string") {
        if (!need(2)) return false;
        Preferences::SetString(t[1], t[2]);
        if (!Preferences::Save()) return Fail("the preferences store could not be saved");
        return true;
    }
    if (cmd == "delete_key") {
        if (!need(1)) return false;
        Preferences::DeleteKey(t[1]);
        if (!Preferences::Save()) return Fail("the preferences store could not be saved");
        return true;
    }
    if (cmd == "expect_int") {
        long long v;
        if (!need(2) || !ParseInt(t[2], v)) return Fail("expect_int needs a key and an integer");
        ++checks_;
        // Tested apart from the value, because GetInt would return the default 0 and an unset key
        // would pass as 0.
        if (!Preferences::HasKey(t[1])) return Fail("preference " + t[1] + " is not set");
        int got = Preferences::GetInt(t[1], 0);
        // The comparison is made in long long, so an expected value beyond the range of int does
        // not match by wrapping.
        if (got != v) return Fail("preference " + t[1] + " is " + std::to_string(got) + ", expected " + t[2]);
        return true;
    }
    if (cmd == "expect_string") {
        if (!need(2)) return false;
        ++checks_;
        std::string got = Preferences::GetString(t[1], "");
        // An unset key fails even when the expected text is empty, as the default would otherwise
        // match it.
        if (!Preferences::HasKey(t[1]) || got != t[2])
            return Fail("preference " + t[1] + " is \"" + got + "\", expected \"" + t[2] + "\"");
        return true;
    }
    if (cmd == "expect_no_key") {
        if (!need(1)) return false;
        ++checks_;
        if (Preferences::HasKey(t[1])) return Fail("preference " + t[1] + " is set");
        return true;
    }

    // ---- objects ----
    if (cmd == "expect_active") {
        bool want;
        if (!need(2) || !ParseBool(t[2], want)) return Fail("expect_active needs a path and true or false");
        ++checks_;
        GameObject* o = FindAny(t[1]);
        // A missing object counts as inactive: expecting false passes when nothing exists at the
        // path, and the message says "(missing)" when true was wanted.
        bool got = o && o->activeInHierarchy();
        if (got != want) return Fail(t[1] + (o ? "" : " (missing)") + " active is " + (got ? "true" : "false"));
        return true;
    }
    if (cmd == "expect_exists" || cmd == "expect_missing") {
        if (!need(1)) return false;
        ++checks_;
        bool exists = FindAny(t[1]) != nullptr;
        // One comparison serves both commands: a mismatch means missing for expect_exists and
        // present for expect_missing.
        if (exists != (cmd == "expect_exists")) return Fail(t[1] + (exists ? " exists" : " does not exist"));
        return true;
    }
    if (cmd == "expect_field" || cmd == "expect_text") {
        // expect_field PATH TYPE FIELD JSON ; expect_text PATH TEXT (any component's "text")
        bool isText = cmd == "expect_text";
        if (!need(isText ? 2 : 4)) return false;
        ++checks_;
        GameObject* o = FindAny(t[1]);
        if (!o) return Fail("no object at " + t[1]);
        // Kept in a local because `got` points into it until the messages below are built.
        nlohmann::json node = DumpObject(o, false);
        const nlohmann::json* got = FindField(node, isText ? "*" : t[2], isText ? "text" : t[3]);
        if (!got) return Fail(t[1] + " has no field " + (isText ? "text" : t[2] + "." + t[3]));
        nlohmann::json want;
        if (isText) {
            // Taken as text without JSON parsing, so 12 matches the text "12" and not the number.
            want = t[2];
        } else {
            // Parsed without exceptions, so bad JSON comes back as discarded. 1.5 is a number and
            // Gold falls back to a text; to expect the text 5, the argument must carry its own
            // JSON quotes, written "\"5\"" in the script.
            want = nlohmann::json::parse(t[4], nullptr, false);
            if (want.is_discarded()) want = t[4];  // a bare word is a text
        }
        bool same = NearlyEqual(*got, want);
        if (!same) return Fail(t[1] + " field is " + got->dump() + ", expected " + want.dump());
        return true;
    }
    if (cmd == "dump") {
        if (!need(1)) return false;
        nlohmann::json all = nlohmann::json::array();
        if (t.size() > 2) {
            GameObject* o = FindAny(t[2]);
            if (!o) return Fail("no object at " + t[2]);
            all.push_back(DumpObject(o));
        } else {
            for (auto* r : eng.AllRoots()) all.push_back(DumpObject(r));
        }
        nlohmann::json doc{{"scene", eng.activeScene().name()},
                           {"frame", eng.frameCount()},
                           {"time", eng.unscaledTime()},
                           {"roots", all}};
        std::string path = OutPath(t[1]);
        std::error_code ec;
        // An error here is not reported by itself: without the folder the file does not open, and
        // the stream test after the write fails.
        if (auto parent = fs::path(path).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
        std::ofstream out(path);
        out << doc.dump(2) << "\n";
        if (!out) return Fail("cannot write " + path);
        return true;
    }
    if (cmd == "screenshot") {
        if (!need(1)) return false;
        if (!hooks_.screenshot) return Fail("no renderer in this build");
        std::string path = OutPath(t[1]);
        std::error_code ec;
        if (auto parent = fs::path(path).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
        // Also covers a folder that could not be created above, whose error is not looked at.
        if (!hooks_.screenshot(path)) return Fail("cannot save " + path);
        return true;
    }
    if (cmd == "quit") {
        // Only asks for the quit; RunText sees the request after this line and stops.
        Application::Quit();
        return true;
    }
    // Looked up last, so a registered command cannot replace a built-in one of the same name. An
    // entry holding an empty function is treated as unknown.
    if (auto it = ExtraCommands().find(cmd); it != ExtraCommands().end() && it->second) {
        // The command gets its arguments without its own name and answers with a reason; an empty
        // one means it passed, which counts as one check.
        std::string why = it->second(std::vector<std::string>(t.begin() + 1, t.end()));
        if (!why.empty()) return Fail(cmd + ": " + why);
        ++checks_;
        return true;
    }
    return Fail("unknown command " + cmd);
}

}  // namespace engine
