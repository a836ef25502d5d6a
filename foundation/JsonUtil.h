#pragma once
// Null-safe getters on JSON values. None of them throws: a null value, a value
// that is not an object, a missing key or a value of another type gives the
// default. They accept both JSON flavours (objects in file order or sorted).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Parsed JSON whose objects keep the member order of the file.
using JsonData = nlohmann::ordered_json;

template <class J>
concept JsonValue = nlohmann::detail::is_basic_json<J>::value;

class JsonUtil {
public:
    // Parses text; malformed JSON gives nothing and an error line naming `source`.
    static std::optional<JsonData> Parse(std::string_view text, const std::string& source);

    template <JsonValue J>
    static bool ContainsKey(const J* data, const std::string& key) {
        return data != nullptr && data->is_object() && data->find(key) != data->end();
    }
    template <JsonValue J>
    static bool ContainsKey(const J& data, const std::string& key) {
        return ContainsKey(&data, key);
    }

    // The member itself, or null.
    template <JsonValue J>
    static const J* GetJsonData(const J* data, const std::string& key) {
        if (!ContainsKey(data, key)) return nullptr;
        return &*data->find(key);
    }
    template <JsonValue J>
    static const J* GetJsonData(const J& data, const std::string& key) {
        return GetJsonData(&data, key);
    }

    // A text member; numbers and booleans give their JSON text; objects,
    // arrays and null give the default.
    template <JsonValue J>
    static std::string GetString(const J* data, const std::string& key, const std::string& def = "") {
        const J* v = GetJsonData(data, key);
        if (!v) return def;
        if (v->is_string()) return v->template get_ref<const typename J::string_t&>();
        if (v->is_number() || v->is_boolean()) return v->dump();
        return def;
    }
    template <JsonValue J>
    static std::string GetString(const J& data, const std::string& key, const std::string& def = "") {
        return GetString(&data, key, def);
    }

    // A JSON boolean member.
    template <JsonValue J>
    static bool GetBool(const J* data, const std::string& key, bool def = false) {
        const J* v = GetJsonData(data, key);
        if (!v || !v->is_boolean()) return def;
        return v->template get<bool>();
    }
    template <JsonValue J>
    static bool GetBool(const J& data, const std::string& key, bool def = false) {
        return GetBool(&data, key, def);
    }

    // A JSON integer member that fits 32 bits.
    template <JsonValue J>
    static int GetInt(const J* data, const std::string& key, int def = 0) {
        const J* v = GetJsonData(data, key);
        if (!v) return def;
        if (v->is_number_unsigned()) {
            auto u = v->template get<std::uint64_t>();
            return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u) : def;
        }
        if (v->is_number_integer()) {
            auto i = v->template get<std::int64_t>();
            return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? static_cast<int>(i)
                                                                                                : def;
        }
        return def;
    }
    template <JsonValue J>
    static int GetInt(const J& data, const std::string& key, int def = 0) {
        return GetInt(&data, key, def);
    }

    template <JsonValue J>
    static std::string JsonGetString(const J& data, const std::string& key, const std::string& def = "") {
        return GetString(data, key, def);
    }
    template <JsonValue J>
    static bool JsonGetBool(const J& data, const std::string& key, bool def = false) {
        return GetBool(data, key, def);
    }
};
