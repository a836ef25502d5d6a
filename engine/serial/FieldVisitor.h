#pragma once
// Named fields of components and records, read from and written to JSON.
//
//   void VisitFields(FieldVisitor& v) override {
//       v("timeA", timeA);          // numbers, texts, truth values, enums
//       v("posSlot", posSlot);      // Vec2, Vec2i, Vec3, Color, Rect
//       v("floors", listFloors);    // std::vector of any field type
//       v("tilePrefab", tilePrefab) // std::shared_ptr<Template>
//       v("slotBG", slotBG);        // Ref<GameObject> / Ref<SomeComponent>
//       v("config", configLevel);   // a record with its own VisitFields
//   }
//
// The same code serves templates (read), deep copies (write then read) and
// object dumps (write). A missing field keeps its value; a field of the wrong
// JSON type keeps its value and logs an error naming the field. New field types
// specialise Serializer<T>.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace engine {

using Json = nlohmann::json;
class SerialContext;

template <typename T, typename Enable = void>
struct Serializer;

class FieldVisitor {
public:
    enum class Mode { Read, Write };
    FieldVisitor(Mode mode, Json& node, SerialContext& ctx, std::string owner = {})
        : mode_(mode), node_(node), ctx_(ctx), owner_(std::move(owner)) {}

    Mode mode() const { return mode_; }
    bool reading() const { return mode_ == Mode::Read; }
    SerialContext& context() { return ctx_; }
    Json& node() { return node_; }

    template <typename T>
    void operator()(const char* name, T& value) {
        if (mode_ == Mode::Write) {
            Json out;
            Serializer<T>::Write(out, value, ctx_);
            node_[name] = std::move(out);
            return;
        }
        if (!node_.is_object()) return;
        auto it = node_.find(name);
        if (it == node_.end()) return;
        if (!Serializer<T>::Read(*it, value, ctx_)) BadField(name, *it);
    }

private:
    void BadField(const char* name, const Json& j) const;
    Mode mode_;
    Json& node_;
    SerialContext& ctx_;
    std::string owner_;
};

// Resolves references while reading and names them while writing.
class SerialContext {
public:
    virtual ~SerialContext() = default;
    // Writing: the JSON for a reference to `obj` (a GameObject or a Component).
    virtual Json WriteRef(Object* obj) = 0;
    // Reading: calls `assign` with the referenced object once the whole tree
    // exists (references may point forward). `wantComponent` names the type
    // wanted on the target object (empty for the object itself).
    virtual bool ReadRef(const Json& j, std::function<void(Object*)> assign) = 0;
    // Opaque shared values (textures made at run time, templates) that have no
    // path: kept in a side table while copying.
    virtual Json WriteHandle(std::shared_ptr<void> p) { return nullptr; }
    virtual std::shared_ptr<void> ReadHandle(const Json& j) { return nullptr; }
};

// ---------------------------------------------------------------- scalars

template <typename T>
struct Serializer<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Json& j, const T& v, SerialContext&) { j = v; }
    static bool Read(const Json& j, T& v, SerialContext&) {
        // Numbers outside the range of T are refused (never wrapped or cut).
        if (j.is_number()) {
            if constexpr (std::is_integral_v<T>) {
                if (j.is_number_float()) {
                    const double d = j.get<double>();
                    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
                    if (!(d < limit && d > (std::is_signed_v<T> ? -limit - 1 : -1.0))) return false;
                    v = static_cast<T>(d);
                } else if (j.is_number_unsigned()) {
                    const auto u = j.get<unsigned long long>();
                    if (!std::in_range<T>(u)) return false;
                    v = static_cast<T>(u);
                } else {
                    const auto i = j.get<long long>();
                    if (!std::in_range<T>(i)) return false;
                    v = static_cast<T>(i);
                }
            } else {
                const double d = j.get<double>();
                if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
                v = static_cast<T>(d);
            }
            return true;
        }
        if (j.is_boolean()) {
            v = j.get<bool>() ? 1 : 0;
            return true;
        }
        return false;
    }
};

template <>
struct Serializer<bool> {
    static void Write(Json& j, const bool& v, SerialContext&) { j = v; }
    static bool Read(const Json& j, bool& v, SerialContext&) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number()) v = j.get<double>() != 0;
        else return false;
        return true;
    }
};

template <typename T>
struct Serializer<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Write(Json& j, const T& v, SerialContext&) { j = static_cast<long long>(v); }
    static bool Read(const Json& j, T& v, SerialContext&) {
        if (!j.is_number_integer()) return false;
        v = static_cast<T>(j.get<long long>());
        return true;
    }
};

template <>
struct Serializer<std::string> {
    static void Write(Json& j, const std::string& v, SerialContext&) { j = v; }
    static bool Read(const Json& j, std::string& v, SerialContext&) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    }
};

namespace detail {
bool ReadFloats(const Json& j, float* out, size_t n, size_t minN);
}

template <>
struct Serializer<Vec2> {
    static void Write(Json& j, const Vec2& v, SerialContext&) { j = Json::array({v.x, v.y}); }
    static bool Read(const Json& j, Vec2& v, SerialContext&) {
        float f[2] = {v.x, v.y};
        if (!detail::ReadFloats(j, f, 2, 2)) return false;
        v = {f[0], f[1]};
        return true;
    }
};

namespace detail {
// A JSON number that is a whole number within the range of int (2.0 counts,
// 2.5, 1e20 and 2147483648 do not).
bool ReadInt(const Json& j, int& out);
}

// Integer pairs: [x, y] or {"x": .., "y": ..} of whole numbers within int;
// anything else is refused and leaves `v` as it was.
template <>
struct Serializer<Vec2i> {
    static void Write(Json& j, const Vec2i& v, SerialContext&) { j = Json::array({v.x, v.y}); }
    static bool Read(const Json& j, Vec2i& v, SerialContext&) {
        Vec2i r = v;
        if (j.is_array()) {
            if (j.size() != 2 || !detail::ReadInt(j[0], r.x) || !detail::ReadInt(j[1], r.y)) return false;
        } else if (j.is_object()) {
            auto x = j.find("x"), y = j.find("y");
            if (x == j.end() && y == j.end()) return false;
            if (x != j.end() && !detail::ReadInt(*x, r.x)) return false;
            if (y != j.end() && !detail::ReadInt(*y, r.y)) return false;
        } else {
            return false;
        }
        v = r;
        return true;
    }
};

template <>
struct Serializer<Vec3> {
    static void Write(Json& j, const Vec3& v, SerialContext&) { j = Json::array({v.x, v.y, v.z}); }
    static bool Read(const Json& j, Vec3& v, SerialContext&) {
        float f[3] = {v.x, v.y, 0};
        if (!detail::ReadFloats(j, f, 3, 2)) return false;
        v = {f[0], f[1], f[2]};
        return true;
    }
};

// Colours: [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Serializer<Color> {
    static void Write(Json& j, const Color& v, SerialContext&) { j = Json::array({v.r, v.g, v.b, v.a}); }
    static bool Read(const Json& j, Color& v, SerialContext&);
};

template <>
struct Serializer<Rect> {
    static void Write(Json& j, const Rect& v, SerialContext&) { j = Json::array({v.x, v.y, v.width, v.height}); }
    static bool Read(const Json& j, Rect& v, SerialContext&) {
        float f[4] = {v.x, v.y, v.width, v.height};
        if (!detail::ReadFloats(j, f, 4, 4)) return false;
        v = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

// ---------------------------------------------------------------- containers

template <typename T>
struct Serializer<std::vector<T>> {
    static void Write(Json& j, const std::vector<T>& v, SerialContext& ctx) {
        j = Json::array();
        for (auto& e : v) {
            Json ej;
            Serializer<T>::Write(ej, const_cast<T&>(e), ctx);
            j.push_back(std::move(ej));
        }
    }
    static bool Read(const Json& j, std::vector<T>& v, SerialContext& ctx) {
        if (!j.is_array()) return false;
        v.clear();
        v.resize(j.size());  // sized once: element addresses stay put for late references
        bool ok = true;
        for (size_t i = 0; i < j.size(); ++i) ok = Serializer<T>::Read(j[i], v[i], ctx) && ok;
        return ok;
    }
};

// Records with their own VisitFields.
template <typename T>
struct Serializer<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> &&
                                      std::is_invocable_v<decltype(&T::VisitFields), T&, FieldVisitor&>>> {
    static void Write(Json& j, const T& v, SerialContext& ctx) {
        j = Json::object();
        FieldVisitor fv(FieldVisitor::Mode::Write, j, ctx);
        const_cast<T&>(v).VisitFields(fv);
    }
    static bool Read(const Json& j, T& v, SerialContext& ctx) {
        if (!j.is_object()) return false;
        Json copy = j;
        FieldVisitor fv(FieldVisitor::Mode::Read, copy, ctx);
        v.VisitFields(fv);
        return true;
    }
};

// ---------------------------------------------------------------- references

template <typename T>
struct Serializer<Ref<T>> {
    static void Write(Json& j, const Ref<T>& v, SerialContext& ctx) { j = v ? ctx.WriteRef(v.get()) : Json(nullptr); }
    static bool Read(const Json& j, Ref<T>& v, SerialContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        Ref<T>* slot = &v;
        return ctx.ReadRef(j, [slot](Object* o) {
            if constexpr (std::is_same_v<T, GameObject>) {
                if (auto* go = dynamic_cast<GameObject*>(o)) *slot = go;
                else if (auto* c = dynamic_cast<Component*>(o)) *slot = c->gameObject();
            } else {
                if (auto* t = dynamic_cast<T*>(o)) *slot = t;
                else if (auto* go = dynamic_cast<GameObject*>(o)) *slot = go->GetComponent<T>();
            }
        });
    }
};

// ---------------------------------------------------------------- content

void ReportMissing(const std::string& path);

// Loaded content by packaged path: "Sprite/fruits/7" or {"res": "Sprite/fruits/7"};
// content made at run time travels as an opaque handle while copying.
template <typename T>
struct Serializer<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Write(Json& j, const std::shared_ptr<T>& v, SerialContext& ctx) {
        if (!v) j = nullptr;
        else if (!v->resourcePath.empty()) j = Json{{"res", v->resourcePath}};
        else j = ctx.WriteHandle(std::static_pointer_cast<void>(v));
    }
    static bool Read(const Json& j, std::shared_ptr<T>& v, SerialContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        std::string path;
        if (j.is_string()) path = j.get<std::string>();
        else if (j.is_object() && j.contains("res") && j["res"].is_string()) path = j["res"].get<std::string>();
        else if (j.is_object() && j.contains("handle")) {
            v = std::static_pointer_cast<T>(ctx.ReadHandle(j));
            return true;
        } else {
            return false;
        }
        v = Resources::Load<T>(path);
        if (!v) ReportMissing(path);
        return true;
    }
};

}  // namespace engine
