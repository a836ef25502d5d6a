/*
 * Turns JSON text into a value without exceptions: bad input comes back marked as discarded and
 * becomes nullopt plus an error line.
 */
#include "foundation/JsonUtil.h"

#include "engine/core/Log.h"

std::optional<JsonData> JsonUtil::Parse(std::string_view text, const std::string& source) {
    JsonData j = JsonData::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        engine::Log::Error("JsonUtil Parse malformed JSON in " + source);
        return std::nullopt;
    }
    return j;
}
