/*
 * Holds the longer JSON conversions behind the field serialisers (float groups, whole numbers,
 * colours) and the error lines for bad fields and missing resources. The readers return false for
 * unusable input, and FieldVisitor then logs the field through BadField. Ranges are checked before
 * a value is narrowed.
 */
#include "engine/serial/FieldVisitor.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void FieldVisitor::BadField(const char* name, const Json& j) const {
    std::string shown = j.dump();
    // Long values are cut to 77 characters plus three dots, so at most 80 are shown.
    if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
    Log::Error(Log::Cat("field ", owner_.empty() ? "" : owner_ + ".", name, ": unusable value ", shown));
}

void ReportMissing(const std::string& path) { Log::Error("missing resource: " + path); }

namespace detail {
namespace {
// A number that fits a float (NaN, infinities and anything beyond FLT_MAX do not).
bool FitsFloat(const Json& j) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX);
}
}  // namespace

// An array must hold between minN and n numbers; slots past its end keep what the caller put
// there. An object may name just some of x, y, z, w, but at least one. The object branch can fail
// after writing a slot, so callers pass a scratch array and copy it on success.
bool ReadFloats(const Json& j, float* out, size_t n, size_t minN) {
    if (j.is_array()) {
        if (j.size() < minN || j.size() > n) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FitsFloat(j[i])) return false;
        }
        for (size_t i = 0; i < j.size(); ++i) out[i] = static_cast<float>(j[i].get<double>());
        return true;
    }
    if (j.is_object()) {
        static const char* keys[] = {"x", "y", "z", "w"};
        bool any = false;
        for (size_t i = 0; i < n && i < 4; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) continue;
            if (!FitsFloat(*it)) return false;
            out[i] = static_cast<float>(it->get<double>());
            any = true;
        }
        return any;
    }
    return false;
}

bool ReadInt(const Json& j, int& out) {
    // Unsigned comes first because is_number_integer is also true for unsigned values, and reading
    // one beyond long long as signed would wrap.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) return false;
        out = static_cast<int>(j.get<unsigned long long>());
        return true;
    }
    if (j.is_number_integer()) {
        const long long v = j.get<long long>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The range is tested before the cast, since converting an out-of-range double to int is
        // undefined.
        if (!std::isfinite(d) || d != std::trunc(d) || d < INT_MIN || d > INT_MAX) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}
}  // namespace detail

bool Serializer<Color>::Read(const Json& j, Color& v, SerialContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned vals[4] = {0, 0, 0, 255};
        // Two digits make one byte: "#FF8000" takes three rounds and gives 255, 128, 0, while
        // alpha keeps its preset 255.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            unsigned x = 0;
            for (int k = 0; k < 2; ++k) {
                char c = s[1 + i * 2 + k];
                x <<= 4;
                if (c >= '0' && c <= '9') x |= c - '0';
                else if (c >= 'a' && c <= 'f') x |= c - 'a' + 10;
                else if (c >= 'A' && c <= 'F') x |= c - 'A' + 10;
                else return false;
            }
            vals[i] = x;
        }
        v = Color::Bytes(vals[0], vals[1], vals[2], vals[3]);
        return true;
    }
    if (j.is_array()) {
        float f[4] = {v.r, v.g, v.b, 1};
        if (!detail::ReadFloats(j, f, 4, 3)) return false;
        v = {f[0], f[1], f[2], j.size() == 4 ? f[3] : 1.0f};
        return true;
    }
    if (j.is_object()) {
        // Starts from the current colour, so an absent channel keeps its value.
        Color c = v;
        auto get = [&](const char* k, float& out) {
            auto it = j.find(k);
            if (it != j.end() && detail::FitsFloat(*it)) out = static_cast<float>(it->get<double>());
        };
        get("r", c.r);
        get("g", c.g);
        get("b", c.b);
        get("a", c.a);
        v = c;
        return true;
    }
    return false;
}

}  // namespace engine
