/*
 * Reads the tool's settings from the environment into one shared object, replacing missing or
 * malformed numbers with defaults, and filters the capture targets by name or position.
 */
#include "tools/screenshot/ToolSettings.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The whole value must be a number: "30s" parses as 30 but uses two of its three characters, so
// def is returned. Zero and negative values end the same way, with an error in the log.
double EnvSeconds(const char* name, double def) {
    std::string v = Env(name);
    if (v.empty()) return def;
    try {
        size_t used = 0;
        double d = std::stod(v, &used);
        if (used == v.size() && d > 0) return d;
    } catch (...) {
    }
    engine::Log::Error(std::string(name) + "=" + v + " is not a number of seconds above 0: " + std::to_string(def) +
                       " is used");
    return def;
}

}  // namespace

ToolSettings& ToolSettings::main() {
    static ToolSettings* s = [] {
        auto* t = new ToolSettings();
        t->Read();
        return t;
    }();
    return *s;
}

// The shared object is overwritten in place, so references taken from main() earlier see the new
// values.
void ToolSettings::Reload() { main() = ToolSettings(), main().Read(); }

void ToolSettings::Read() {
    dataDir = Env("TM_TOOL_DATA");
    resourcesDir = Env("TM_TOOL_RESOURCES");
    outputDir = Env("TM_TOOL_OUTPUT");
    resourceDataDir = Env("TM_TOOL_RESOURCE_DATA");
    editor = Env("TM_TOOL_EDITOR") == "1";
    devices.clear();
    std::stringstream list(Env("TM_TOOL_DEVICES"));
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) devices.push_back(item);
    pageSeconds = EnvSeconds("TM_TOOL_PAGE_SECONDS", 30);
    runSeconds = EnvSeconds("TM_TOOL_SECONDS", 3600);
    // Unset counts as on; exactly "0" turns it off.
    autoRun = Env("TM_TOOL_AUTO") != "0";
    quitWhenDone = Env("TM_TOOL_QUIT") != "0";
    std::string lan = Env("TM_TOOL_LANGUAGE");
    // The value -1 stays when the variable is unset or cannot be parsed.
    language = -1;
    if (!lan.empty()) {
        try {
            language = std::stoi(lan);
        } catch (...) {
            engine::Log::Error("TM_TOOL_LANGUAGE=" + lan + " is not a language number: the system's is used");
        }
    }
}

bool ToolSettings::AllowsDevice(const std::string& name, int index) const {
    if (devices.empty()) return true;
    for (const auto& d : devices)
        if (d == name || d == std::to_string(index)) return true;
    return false;
}
