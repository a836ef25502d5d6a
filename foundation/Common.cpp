/*
 * Gathers stateless helpers over the engine's preferences, clock, screen, input and file system,
 * plus the platform bridge. Questions to the platform pass through one wrapper that turns
 * exceptions into defaults, and the version obtained that way becomes part of several preference
 * keys, so those flags start afresh with each version. Size conversions between canvas and world
 * go by way of screen pixels. Colour texts are split at commas and parsed part by part, with bad
 * parts counting as 0.
 */
#include "foundation/Common.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CommonPlatformWrapper.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "platform/ads/AdConfig.h"
#include "foundation/AppSceneBase.h"
#include "net/AppVersion.h"

using engine::Log;
using engine::Preferences;
using engine::Vec2;
using engine::Vec3;

namespace {

// Runs one bridge question; a failing platform call is logged and gives `def`.
template <class T, class F>
T AskBridge(const char* what, F&& ask, T def = T()) {
    try {
        // The bridge object is used only within this expression, so `ask` must return a value and
        // not keep a reference to it. Only exceptions derived from std::exception are turned into
        // `def`.
        return ask(*CommonPlatformWrapper::platform());
    } catch (const std::exception& e) {
        Log::Error(std::string("app-information bridge ") + what + " failed: " + e.what());
        return def;
    }
}

template <class F>
void TellBridge(const char* what, F&& tell) {
    // The dummy 0 lets calls without a result share AskBridge's error handling.
    AskBridge<int>(what, [&](CommonBasePlatformWrapper& p) {
        tell(p);
        return 0;
    });
}

// Keeps empty parts, so the result has one part more than there are commas: "1,,3" gives "1", ""
// and "3", and an empty text gives one empty part.
std::vector<std::string> SplitComma(std::string_view str) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = str.find(',', start);
        if (comma == std::string_view::npos) {
            parts.emplace_back(str.substr(start));
            break;
        }
        parts.emplace_back(str.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

// Milliseconds from 1 January of year 1 to 1 January 1970.
constexpr int64_t kMillisYear1ToEpoch = 719162LL * 86400000LL;

// The whole text must be a number: "12x" fails, yet may leave 12 in `out`, so callers must ignore
// `out` when this returns false.
bool ParseInt64(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// ---- stored flags ---------------------------------------------------------

int Common::gold() { return Preferences::GetInt(KEY_GAME_GOLD, 0); }

// Does not call Save itself, unlike SetNoad and SetRemoveAd.
void Common::SetGold(int value) { Preferences::SetInt(KEY_GAME_GOLD, value); }

bool Common::noad() {
    if (Config::main().channel() == "oppo" && GetAppVersion() == "1.0.0") return true;
    return Preferences::GetInt(KEY_APP_NO_AD, 0) > 0;
}

void Common::SetNoad(bool value) {
    // Passing false clears the stored flag but does not call back into the ad configuration.
    if (value) Vantor::AdKit::AdConfig::AdConfig::main().SetNoAd();
    Preferences::SetInt(KEY_APP_NO_AD, Bool2Int(value));
    Preferences::Save();
}

bool Common::isRemoveAd() { return Preferences::GetInt(KEY_HAS_REMOVE_AD, 0) != 0; }

void Common::SetRemoveAd(bool value) {
    Preferences::SetInt(KEY_HAS_REMOVE_AD, Bool2Int(value));
    Preferences::Save();
}

// With key "guide" and version "1.2.0" the stored key is "guide_1.2.0", so an update reads as a
// first run again. If the bridge fails, the version is empty and the key becomes "guide_".
bool Common::GetKeyForFirstRun(const std::string& key) { return GetBool(key + "_" + GetAppVersion(), true); }

void Common::SetKeyForFirstRun(const std::string& key, bool value) { SetBool(key + "_" + GetAppVersion(), value); }

bool Common::GetBool(const std::string& key, bool def) { return Int2Bool(Preferences::GetInt(key, Bool2Int(def))); }

void Common::SetBool(const std::string& key, bool value) { Preferences::SetInt(key, Bool2Int(value)); }

int Common::GetRunCount() { return Preferences::GetInt(KEY_RUN_COUNT + GetAppVersion(), 0); }

// The count lives under the version's own key and so starts again from 0 after an update.
void Common::SetRunCount() {
    std::string key = KEY_RUN_COUNT + GetAppVersion();
    Preferences::SetInt(key, Preferences::GetInt(key, 0) + 1);
}

// The first call for a version records the first use (flag and local time in
// seconds, saved together). A stored time that cannot be read counts as a
// first use now and is written again, so the day never comes out absurd; a
// clock set back before the first use gives day 1.
int Common::GetDayIndexOfUse() {
    std::string version = GetAppVersion();
    std::string keyFirst = KEY_FIRST_USE + version;
    std::string keySecond = KEY_FIRST_USE_SECOND + version;
    int64_t now = GetCurrentTimeSecond();
    int64_t first = 0;
    // The time is parsed only when the flag is set; a flag without a readable time falls into the
    // same branch as a first use, and only that case is warned about.
    bool known = GetBool(keyFirst) && ParseInt64(Preferences::GetString(keySecond, ""), first);
    if (!known) {
        if (GetBool(keyFirst)) Log::Warning("unreadable first-use time of version " + version + ": counted from now");
        // Has to stay in scope across both writes, since it groups the flag with its time.
        engine::PreferencesBatch batch;
        Preferences::SetInt(keyFirst, 1);
        Preferences::SetString(keySecond, std::to_string(now));
        Preferences::Save();
        first = now;
    }
    int64_t diff = now - first;
    if (diff < 0) return 1;
    // Counts full 24-hour spans since the first use, not calendar days: 86399 seconds is still day
    // 1, 86400 is day 2 and 200000 is day 3.
    return static_cast<int>(diff / 86400 + 1);
}

// ---- time -----------------------------------------------------------------

int64_t Common::GetCurrentTimeMs() {
    // The offset is in minutes, and the 64-bit factor keeps the product from overflowing an int.
    // One hour ahead of UTC at the epoch gives 62135596800000 + 3600000.
    return engine::Clock::UtcNowMillis() + engine::Clock::LocalOffsetMinutes() * 60000LL + kMillisYear1ToEpoch;
}

int64_t Common::GetCurrentTimeSecond() { return GetCurrentTimeMs() / 1000; }

// ---- texts and numbers ----------------------------------------------------

bool Common::BlankString(std::string_view str) { return str.empty() || str == " "; }

// The null test must come first, because a string_view cannot be built from a null pointer.
bool Common::BlankString(const char* str) { return str == nullptr || BlankString(std::string_view(str)); }

int Common::String2Int(std::string_view str) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!str.empty() && isSpace(str.front())) str.remove_prefix(1);
    while (!str.empty() && isSpace(str.back())) str.remove_suffix(1);
    // from_chars does not accept a leading plus sign, so one is removed here.
    if (!str.empty() && str.front() == '+') str.remove_prefix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(str.data(), str.data() + str.size(), value);
    // Leftover characters reject the whole text: " 42 " gives 42, while "12px" and "3000000000"
    // both give 0. A caller cannot tell a real 0 from a failure.
    if (ec != std::errc() || ptr != str.data() + str.size() || str.empty()) return 0;
    return value;
}

float Common::String2Float(std::string_view str) {
    while (!str.empty() && (str.front() == ' ' || str.front() == '\t')) str.remove_prefix(1);
    while (!str.empty() && (str.back() == ' ' || str.back() == '\t')) str.remove_suffix(1);
    if (!str.empty() && str.front() == '+') str.remove_prefix(1);
    float value = 0;
    auto [ptr, ec] = std::from_chars(str.data(), str.data() + str.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite test. It ignores the locale, so the
    // decimal separator is a dot on every device.
    if (ec != std::errc() || ptr != str.data() + str.size() || str.empty() || !std::isfinite(value)) return 0;
    return value;
}

std::string Common::Color2RGBString(const engine::Color& c) {
    auto part = [](float v) { return std::to_string(static_cast<int>(v * 255)); };
    return part(c.r) + "," + part(c.g) + "," + part(c.b);
}

float Common::GetRGB(const std::vector<std::string>& parts, size_t index) {
    if (index >= parts.size()) return 0;
    // Clamping happens on the integer, before the division: "300" becomes 255 and so 1.0, and "-5"
    // becomes 0.
    int v = std::clamp(String2Int(parts[index]), 0, 255);
    return static_cast<float>(v) / 255.0f;
}

engine::Color Common::RGBString2ColorA(std::string_view str) {
    if (BlankString(str)) return engine::Color::Black();
    auto parts = SplitComma(str);
    engine::Color c{GetRGB(parts, 0), GetRGB(parts, 1), GetRGB(parts, 2), 1.0f};
    // Alpha is replaced as soon as a fourth part exists: "255,0,0,51" has alpha 0.2, while
    // "255,0,0," has an empty fourth part and therefore alpha 0.
    if (parts.size() > 3) c.a = GetRGB(parts, 3);
    return c;
}

engine::Color Common::RGBString2Color(std::string_view str) {
    auto parts = SplitComma(str);
    return {GetRGB(parts, 0), GetRGB(parts, 1), GetRGB(parts, 2), 1.0f};
}

int Common::RandomRange(int min, int max) { return engine::Random::Range(min, max); }

// Draws without replacement from a shrinking pool. For size 5 and newsize 2, pick 3 takes index 3
// and leaves 0, 1, 2, 4; a second pick of 3 then takes 4.
std::vector<int> Common::RandomIndex(int size, int newsize) {
    std::vector<int> left;
    for (int i = 0; i < size; ++i) left.push_back(i);
    int n = std::clamp(newsize, 0, std::max(size, 0));
    std::vector<int> out;
    out.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // The upper bound is exclusive, so every pool position can be drawn; n is at most size, so
        // the pool is not empty here.
        int pick = engine::Random::Range(0, static_cast<int>(left.size()));
        out.push_back(left[static_cast<size_t>(pick)]);
        left.erase(left.begin() + pick);
    }
    return out;
}

std::string Common::RandomString(const std::string& str) {
    // Shuffling decoded characters rather than bytes keeps multi-byte UTF-8 sequences whole.
    std::u32string chars = engine::DecodeUtf8(str);
    std::vector<int> order = RandomIndex(static_cast<int>(chars.size()), static_cast<int>(chars.size()));
    std::u32string out;
    for (int i : order) out.push_back(chars[static_cast<size_t>(i)]);
    return engine::EncodeUtf8(out);
}

float Common::GetBestFitScale(float wContent, float hContent, float wRect, float hRect) {
    // The negated comparisons also catch NaN, which `<= 0` would let through to the division.
    if (wRect == 0 || hRect == 0 || !(wContent > 0) || !(hContent > 0)) return 1;
    // The smaller ratio keeps the whole content inside the rect: 200 x 100 in 100 x 100 gives 0.5,
    // where GetMaxFitScale gives 1 and covers the rect with overhang.
    return std::min(wRect / wContent, hRect / hContent);
}

float Common::GetMaxFitScale(float wContent, float hContent, float wRect, float hRect) {
    if (wRect == 0 || hRect == 0 || !(wContent > 0) || !(hContent > 0)) return 1;
    return std::max(wRect / wContent, hRect / hContent);
}

int Common::GetStringLength(const std::string& text, const std::string& fontName, int fontSize) {
    return static_cast<int>(engine::FontLibrary::MeasureWidth(text, fontName, fontSize));
}

// ---- cameras and conversions ----------------------------------------------

namespace {
// This is an integer division, so an odd height loses half a pixel: 1081 gives 540. Both
// conversion directions use this value and therefore undo each other.
float HalfScreenHeight() { return static_cast<float>(engine::Screen::height() / 2); }
float ScreenW() { return static_cast<float>(engine::Screen::width()); }
float ScreenH() { return static_cast<float>(engine::Screen::height()); }
}  // namespace

engine::Camera* Common::GetMainCamera() {
    // An object that exists but has no Camera does not end the search; the second name is still
    // tried.
    for (const char* name : {"Main Camera", "MainCamera"})
        if (auto* go = engine::Engine::Get().FindObject(name))
            if (auto* cam = go->GetComponent<engine::Camera>()) return cam;
    return nullptr;
}

// Returns half the visible width, matching orthographicSize as half the height: 5.4 on a 1920 x
// 1080 screen gives 9.6, which GetWorldSize doubles to 19.2.
float Common::GetCameraWorldSizeWidth(const engine::Camera& cam) {
    return cam.orthographicSize * ScreenW() / ScreenH();
}

Vec2 Common::GetWorldSize(const engine::Camera& cam) {
    return {2 * GetCameraWorldSizeWidth(cam), 2 * cam.orthographicSize};
}

float Common::ScreenToWorldWidth(const engine::Camera& cam, float w) {
    // With orthographicSize 5 and a screen 1000 pixels high, 100 pixels are 100 * 5 / 500 = 1
    // world unit. Heights use the same scale, as the view is not stretched.
    return w * cam.orthographicSize / HalfScreenHeight();
}
float Common::ScreenToWorldHeight(const engine::Camera& cam, float h) { return ScreenToWorldWidth(cam, h); }
float Common::WorldToScreenWidth(const engine::Camera& cam, float w) {
    return HalfScreenHeight() * w / cam.orthographicSize;
}
float Common::WorldToScreenHeight(const engine::Camera& cam, float h) { return WorldToScreenWidth(cam, h); }
Vec2 Common::ScreenToWorldSize(const engine::Camera& cam, Vec2 s) {
    return {ScreenToWorldWidth(cam, s.x), ScreenToWorldHeight(cam, s.y)};
}
Vec2 Common::WorldToScreenSize(const engine::Camera& cam, Vec2 s) {
    return {WorldToScreenWidth(cam, s.x), WorldToScreenHeight(cam, s.y)};
}

// Each axis has its own ratio, so the canvas need not share the screen's aspect: a canvas 1000
// wide on 500 pixels turns 10 pixels into 20 units.
float Common::ScreenToCanvasWidth(Vec2 canvasSize, float w) { return canvasSize.x * w / ScreenW(); }
float Common::ScreenToCanvasHeigt(Vec2 canvasSize, float h) { return canvasSize.y * h / ScreenH(); }
float Common::CanvasToScreenWidth(Vec2 canvasSize, float w) { return ScreenW() * w / canvasSize.x; }
float Common::CanvasToScreenHeight(Vec2 canvasSize, float h) { return ScreenH() * h / canvasSize.y; }
Vec2 Common::ScreenToCanvasSize(Vec2 c, Vec2 s) { return {ScreenToCanvasWidth(c, s.x), ScreenToCanvasHeigt(c, s.y)}; }
Vec2 Common::CanvasToScreenSize(Vec2 c, Vec2 s) { return {CanvasToScreenWidth(c, s.x), CanvasToScreenHeight(c, s.y)}; }
// Points are only scaled, never shifted, so this holds when canvas and screen coordinates share
// the same origin.
Vec2 Common::ScreenToCanvasPoint(Vec2 c, Vec2 p) { return ScreenToCanvasSize(c, p); }
Vec2 Common::CanvasToScreenPoint(Vec2 c, Vec2 p) { return CanvasToScreenSize(c, p); }

float Common::CanvasToWorldWidth(const engine::Camera& cam, Vec2 c, float w) {
    return ScreenToWorldWidth(cam, CanvasToScreenWidth(c, w));
}
float Common::CanvasToWorldHeight(const engine::Camera& cam, Vec2 c, float h) {
    return ScreenToWorldHeight(cam, CanvasToScreenHeight(c, h));
}
float Common::WorldToCanvasWidth(const engine::Camera& cam, Vec2 c, float w) {
    return ScreenToCanvasWidth(c, WorldToScreenWidth(cam, w));
}
float Common::WorldToCanvasHeight(const engine::Camera& cam, Vec2 c, float h) {
    return ScreenToCanvasHeigt(c, WorldToScreenHeight(cam, h));
}

Vec2 Common::WorldToScreenPoint(const engine::Camera& cam, Vec3 pt) {
    // The point's z is replaced by 0, so objects at different depths convert as if they lay on the
    // z = 0 plane.
    Vec3 s = cam.WorldToScreenPoint({pt.x, pt.y, 0});
    return {s.x, s.y};
}

Vec2 Common::WorldToCanvasPoint(const engine::Camera& cam, Vec2 c, Vec3 pt) {
    return ScreenToCanvasPoint(c, WorldToScreenPoint(cam, pt));
}

engine::Rect Common::WorldToScreenRect(const engine::Camera& cam, engine::Rect rc) {
    Vec2 p = WorldToScreenPoint(cam, {rc.x, rc.y, 0});
    // Only the corner goes through the camera; the size is scaled by orthographicSize, which fits
    // an orthographic, unrotated view.
    Vec2 s = WorldToScreenSize(cam, {rc.width, rc.height});
    return {p.x, p.y, s.x, s.y};
}

engine::Rect Common::ScreenToWorldTRect(const engine::Camera& cam, engine::Rect rc) {
    Vec3 p = cam.ScreenToWorldPoint({rc.x, rc.y, 0});
    Vec2 s = ScreenToWorldSize(cam, {rc.width, rc.height});
    return {p.x, p.y, s.x, s.y};
}

engine::Rect Common::GetRectOfBounds(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Vec2 Common::GetInputPosition() { return engine::Input::pointerPosition(); }

Vec3 Common::GetInputPositionWorld(const engine::Camera& cam) {
    Vec2 p = GetInputPosition();
    return cam.ScreenToWorldPoint({p.x, p.y, 0});
}

// ---- buttons --------------------------------------------------------------

engine::Text* Common::GetButtonText(engine::GameObject* btn) {
    if (!btn) return nullptr;
    engine::GameObject* child = btn->Find("Text");
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

int Common::GetButtonTextWidth(engine::GameObject* btn, const std::string& str) {
    engine::Text* t = GetButtonText(btn);
    // Measures in "Arial" at the label's font size, whatever font the label itself uses; a button
    // without a label counts as width 0.
    return t ? GetStringLength(str, "Arial", t->fontSize) : 0;
}

void Common::SetButtonTextWidth(engine::GameObject* btn, const std::string& str, float w, bool isFitWidth) {
    if (engine::Text* t = GetButtonText(btn)) t->text = str;
    // The label is changed even when no resizing is wanted; only the width depends on isFitWidth.
    if (!isFitWidth || !btn) return;
    if (auto* rt = btn->GetComponent<engine::RectTransform>())
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
}

void Common::SetButtonText(engine::GameObject* btn, const std::string& str, float offset, bool isFitWidth) {
    // Measures the new text, not the current label, so the width is ready before the label
    // changes. An offset of 40 and a text of 120 give 160; a negative offset counts as 0.
    float w = std::max(offset, 0.0f) + static_cast<float>(GetButtonTextWidth(btn, str));
    SetButtonTextWidth(btn, str, w, isFitWidth);
}

// ---- the app-information bridge --------------------------------------------

std::string Common::GetAppName() {
    return AskBridge<std::string>("GetAppName", [](auto& p) { return p.GetAppName(); });
}
std::string Common::GetAppVersion() {
    return AskBridge<std::string>("GetAppVersion", [](auto& p) { return p.GetAppVersion(); });
}
std::string Common::GetAppPackage() {
    return AskBridge<std::string>("GetAppPackage", [](auto& p) { return p.GetAppPackage(); });
}
std::string Common::GetChannelName() {
    return AskBridge<std::string>("GetChannelName", [](auto& p) { return p.GetChannelName(); });
}
std::string Common::GetCachePath() {
    return AskBridge<std::string>("GetCachePath", [](auto& p) { return p.GetCachePath(); });
}
void Common::OnAppExit(const std::string& channel) {
    TellBridge("OnAppExit", [&](auto& p) { p.OnAppExit(channel); });
}
void Common::HostStartUpFinish() {
    TellBridge("HostStartUpFinish", [](auto& p) { p.HostStartUpFinish(); });
}
void Common::EnableAdSplash() {
    TellBridge("EnableAdSplash", [](auto& p) { p.EnableAdSplash(); });
}
void Common::SetIpInChina(bool isin) {
    TellBridge("SetIpInChina", [&](auto& p) { p.SetIpInChina(isin); });
}
void Common::SetOrientation(int orientation) {
    TellBridge("SetOrientation", [&](auto& p) { p.SetOrientation(orientation); });
}
int Common::GetHeightSystemTopBar() {
    return AskBridge<int>("getHeightSystemTopBar", [](auto& p) { return p.getHeightSystemTopBar(); });
}
int Common::GetHeightSystemHomeBar() {
    return AskBridge<int>("getHeightSystemHomeBar", [](auto& p) { return p.getHeightSystemHomeBar(); });
}

std::string Common::GetAppNameDisplay() {
    std::string name = Language::main().GetAppNameOfChannel();
    size_t hd = name.find("HD");
    // Cuts at the first "HD" and keeps what precedes it, including a space: "Puzzle HD" becomes
    // "Puzzle ". "HD Puzzle" stays whole, since cutting there would leave nothing.
    if (hd != std::string::npos && hd > 0) name = name.substr(0, hd);
    return name;
}

void Common::OnPrivacyFinish() {
    if (Platform2::isMiniProgram || isPrivacyFinish) return;
    // Set before the calls below, so a nested call from either of them returns at once.
    isPrivacyFinish = true;
    TellBridge("OnPrivacyFinish", [](auto& p) { p.OnPrivacyFinish(); });
    if (AppSceneBase* root = AppSceneBase::main()) root->OnPrivacyFinish();
}

void Common::OnExit() {
    if (Platform2::isMiniProgram) return;
    engine::Application::Quit();
}

void Common::CleanCache() {
    if (Platform2::isEditor || Platform2::isMiniProgram) return;
    std::string dir = GetCachePath();
    // A failed bridge call also gives an empty path, and nothing is deleted then.
    if (BlankString(dir)) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path path(dir);
    // Resolves links in the root so that it can be compared with the canonical cache path below; a
    // root that does not exist yet is still accepted.
    fs::path root = fs::weakly_canonical(engine::Application::temporaryCachePath(), ec);
    if (!path.is_absolute() || ec) {
        Log::Error("CleanCache refused: the cache folder is not an absolute path: " + dir);
        return;
    }
    // symlink_status looks at the entry itself, where status would follow a link and report its
    // target.
    if (fs::is_symlink(fs::symlink_status(path, ec)) || !fs::is_directory(fs::symlink_status(path, ec))) {
        Log::Error("CleanCache refused: the cache folder is a link or no folder: " + dir);
        return;
    }
    fs::path real = fs::canonical(path, ec);
    auto rel = ec ? fs::path() : real.lexically_relative(root);
    // With root /data/cache, /data/cache/web gives "web" and goes on; the root itself gives "."
    // and /data/files gives "../files", and both are refused. A failed canonical call leaves `rel`
    // empty and is refused too.
    if (rel.empty() || rel == "." || *rel.begin() == "..") {
        Log::Error("CleanCache refused: " + dir + " is not below the app's cache root " + root.string());
        return;
    }
    // The error_code forms keep a listing failure from throwing; it ends the loop and is logged
    // after it.
    for (fs::directory_iterator it(real, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec` so that one file that cannot be deleted does not stop the rest.
        std::error_code fe;
        auto st = it->symlink_status(fe);
        if (fe || !fs::is_regular_file(st)) continue;  // folders and links stay
        fs::remove(it->path(), fe);
        if (fe) Log::Error("CleanCache cannot delete " + it->path().string() + ": " + fe.message());
    }
    if (ec) Log::Error("CleanCache cannot list " + dir + ": " + ec.message());
}

bool Common::isDesktopPlayer() { return Platform2::isDesktopPlayer; }
