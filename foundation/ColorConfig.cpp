/*
 * Looks up colours by text key in a JSON table that is read once, when the shared instance is
 * first asked for. A lookup finds the key's text, has Common turn it into a colour and logs the
 * outcome; an absent key or a value that is not text gives the caller's default.
 */
#include "foundation/ColorConfig.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/ConfigInternalBase.h"

using engine::Log;

namespace {
std::unique_ptr<ColorConfig>& Slot() {
    static std::unique_ptr<ColorConfig> s;
    return s;
}

std::string ColorText(engine::Color c) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return buf;
}
}  // namespace

ColorConfig& ColorConfig::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<ColorConfig>();
    return *s;
}

// References obtained from main() dangle after this; the next main() call builds a new instance
// and reads the file again.
void ColorConfig::ResetMain() { Slot().reset(); }

ColorConfig::ColorConfig() {
    ConfigInternalBase file;
    file.Load("ConfigData/Color/Color.json");
    rootJson = std::move(file.rootJson);
}

engine::Color ColorConfig::GetColor(const std::string& key) const { return GetColor(key, engine::Color::Black()); }

engine::Color ColorConfig::GetColor(const std::string& key, engine::Color def) const {
    const JsonData* v = JsonUtil::GetJsonData(rootJson, key);
    if (!v) {
        Log::Debug("ColorConfig ContainsKey no key =" + key);
        return def;
    }
    if (!v->is_string()) {
        Log::Error("ColorConfig GetColor not a colour text key=" + key);
        return def;
    }
    const std::string& str = v->get_ref<const std::string&>();
    engine::Color cr = Common::RGBString2ColorA(str);
    Log::Debug("ColorConfig GetColor str =" + str + " cr=" + ColorText(cr));
    return cr;
}
