#pragma once
// Static helpers shared across the framework: build flags, the framework's
// stored flags (gold, ad-free, first run per version, run count, day of use),
// time, conversions between screen pixels, canvas units and world units,
// colour texts, random picks, the blank-text test, and the app-information
// questions, which go to the app-information bridge.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/JsonUtil.h"

namespace engine {
class Camera;
class GameObject;
class Text;
}  // namespace engine

class Common {
public:
    static constexpr const char* GAME_DATA_DIR = "GameData";
    static constexpr const char* GAME_DATA_DIR_COMMON = "GameData/common";
    static constexpr const char* GAME_RES_DIR = "GameRes";
    static constexpr const char* RES_CONFIG_DATA = "ConfigData";
    static constexpr const char* RES_CONFIG_DATA_COMMON = "ConfigDataCommon";
    static constexpr const char* THUMB_SUFFIX = "_thumb";
    static constexpr float TOUCH_MOVE_STEP_MIN = 3.0f;
    static constexpr const char* rootDirAppCenter = "ConfigDataCommon/app_center";

    // A desktop tool-player build (the tool build; never on a device).
    static bool isDesktopPlayer();

    // Stored keys owned here.
    static constexpr const char* KEY_GAME_GOLD = "KEY_GAME_GOLD";
    static constexpr const char* KEY_APP_NO_AD = "APP_NO_AD";
    static constexpr const char* KEY_HAS_REMOVE_AD = "KEY_HAS_REMOVE_AD";
    static constexpr const char* KEY_RUN_COUNT = "key_app_run_count_";
    static constexpr const char* KEY_FIRST_USE = "key_app_first_use_";
    static constexpr const char* KEY_FIRST_USE_SECOND = "key_app_first_use_second_";

    // Whether the privacy consent has been handed on in this process.
    static inline bool isPrivacyFinish = false;

    // ---- stored flags ----
    // Gold of the framework screens ("KEY_GAME_GOLD"); the tile game's coins
    // are a store of their own.
    static int gold();
    static void SetGold(int value);
    // Ad-free: always on channel "oppo" at version "1.0.0", else "APP_NO_AD" > 0.
    static bool noad();
    // true also switches the ad configuration's ads off. Saved at once, so a
    // purchase survives a kill.
    static void SetNoad(bool value);
    static bool isRemoveAd();
    static void SetRemoveAd(bool value);  // saved at once
    // key + "_" + version, default true.
    static bool GetKeyForFirstRun(const std::string& key);
    static void SetKeyForFirstRun(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool def = false);
    static void SetBool(const std::string& key, bool value);
    static int GetRunCount();
    static void SetRunCount();  // adds one
    // 1-based day of use of this version (see the source for the rules).
    static int GetDayIndexOfUse();
    static bool Int2Bool(int v) { return v != 0; }
    static int Bool2Int(bool v) { return v ? 1 : 0; }

    // ---- time: local time since 1 January of year 1 ----
    static int64_t GetCurrentTimeMs();
    static int64_t GetCurrentTimeSecond();

    // ---- texts and numbers ----
    // True for an empty text or exactly one space; anything else, even two
    // spaces, is not blank. A null pointer is blank.
    static bool BlankString(std::string_view str);
    static bool BlankString(const char* str);
    static bool isBlankString(std::string_view str) { return BlankString(str); }
    // Decimal integer (surrounding spaces allowed); 0 when it does not parse
    // or does not fit 32 bits.
    static int String2Int(std::string_view str);
    // Decimal number; 0 when it does not parse or is not finite.
    static float String2Float(std::string_view str);
    // "r,g,b", each component x 255 truncated.
    static std::string Color2RGBString(const engine::Color& c);
    // "r,g,b[,a]", each 0..255 (parts outside are clamped). A blank text is
    // opaque black; a missing or unparsable part counts as 0; alpha is 255
    // when absent.
    static engine::Color RGBString2ColorA(std::string_view str);
    // "r,g,b" with alpha 1.
    static engine::Color RGBString2Color(std::string_view str);
    // Part `index` parsed as an integer over 255; 0 past the end.
    static float GetRGB(const std::vector<std::string>& parts, size_t index);
    // A uniform integer from min to max - 1.
    static int RandomRange(int min, int max);
    // `newsize` distinct indices of 0..size-1 in draw order; a newsize above
    // size gives all of them, a negative one none.
    static std::vector<int> RandomIndex(int size, int newsize);
    // The characters (UTF-8 sequences) of str in a random order.
    static std::string RandomString(const std::string& str);
    // min (max) of wRect / wContent and hRect / hContent; 1 when wRect or
    // hRect is 0 or a content side is not above 0.
    static float GetBestFitScale(float wContent, float hContent, float wRect, float hRect);
    static float GetMaxFitScale(float wContent, float hContent, float wRect, float hRect);
    // Pixel width of the text in that font and size.
    static int GetStringLength(const std::string& text, const std::string& fontName, int fontSize);
    static bool JsonDataContainsKey(const JsonData* data, const std::string& key) {
        return JsonUtil::ContainsKey(data, key);
    }

    // ---- cameras and conversions (screen in pixels) ----
    // The camera of "Main Camera", else "MainCamera", else null.
    static engine::Camera* GetMainCamera();
    static float GetCameraWorldSizeWidth(const engine::Camera& cam);
    static engine::Vec2 GetWorldSize(const engine::Camera& cam);
    static float ScreenToWorldWidth(const engine::Camera& cam, float w);
    static float ScreenToWorldHeight(const engine::Camera& cam, float h);
    static float WorldToScreenWidth(const engine::Camera& cam, float w);
    static float WorldToScreenHeight(const engine::Camera& cam, float h);
    static engine::Vec2 ScreenToWorldSize(const engine::Camera& cam, engine::Vec2 size);
    static engine::Vec2 WorldToScreenSize(const engine::Camera& cam, engine::Vec2 size);
    static float ScreenToCanvasWidth(engine::Vec2 canvasSize, float w);
    static float ScreenToCanvasHeigt(engine::Vec2 canvasSize, float h);
    static float CanvasToScreenWidth(engine::Vec2 canvasSize, float w);
    static float CanvasToScreenHeight(engine::Vec2 canvasSize, float h);
    static engine::Vec2 ScreenToCanvasSize(engine::Vec2 canvasSize, engine::Vec2 size);
    static engine::Vec2 CanvasToScreenSize(engine::Vec2 canvasSize, engine::Vec2 size);
    static engine::Vec2 ScreenToCanvasPoint(engine::Vec2 canvasSize, engine::Vec2 pt);
    static engine::Vec2 CanvasToScreenPoint(engine::Vec2 canvasSize, engine::Vec2 pt);
    static float CanvasToWorldWidth(const engine::Camera& cam, engine::Vec2 canvasSize, float w);
    static float CanvasToWorldHeight(const engine::Camera& cam, engine::Vec2 canvasSize, float h);
    static float WorldToCanvasWidth(const engine::Camera& cam, engine::Vec2 canvasSize, float w);
    static float WorldToCanvasHeight(const engine::Camera& cam, engine::Vec2 canvasSize, float h);
    static engine::Vec2 WorldToScreenPoint(const engine::Camera& cam, engine::Vec3 pt);
    static engine::Vec2 WorldToCanvasPoint(const engine::Camera& cam, engine::Vec2 canvasSize, engine::Vec3 pt);
    static engine::Rect WorldToScreenRect(const engine::Camera& cam, engine::Rect rc);
    static engine::Rect ScreenToWorldTRect(const engine::Camera& cam, engine::Rect rc);
    // (centre - size / 2, size).
    static engine::Rect GetRectOfBounds(engine::Vec2 center, engine::Vec2 size);
    // The first touch, else the mouse (the primary pointer's last position).
    static engine::Vec2 GetInputPosition();
    static engine::Vec3 GetInputPositionWorld(const engine::Camera& cam);

    // ---- buttons: canvas buttons with a child text "Text" ----
    static engine::Text* GetButtonText(engine::GameObject* btn);
    static int GetButtonTextWidth(engine::GameObject* btn, const std::string& str);
    static void SetButtonTextWidth(engine::GameObject* btn, const std::string& str, float w, bool isFitWidth);
    static void SetButtonText(engine::GameObject* btn, const std::string& str, float offset, bool isFitWidth);

    // ---- the app-information bridge (a fresh bridge object per question) ----
    // A failing platform call is logged and answers the neutral default
    // ("", 0 or nothing).
    static std::string GetAppName();
    static std::string GetAppVersion();
    static std::string GetAppPackage();
    static std::string GetChannelName();
    // The app's cache folder; "" when the platform has none.
    static std::string GetCachePath();
    static void OnAppExit(const std::string& channel);
    static void HostStartUpFinish();
    static void EnableAdSplash();
    static void SetIpInChina(bool isin);
    static void SetOrientation(int orientation);
    static int GetHeightSystemTopBar();
    static int GetHeightSystemHomeBar();
    // The language text of "APP_NAME_HD_" + channel (pad) or "APP_NAME_" +
    // channel when present, else of "APP_NAME"; cut before an "HD" that is
    // not at its start.
    static std::string GetAppNameDisplay();
    // Once per process (never on mini programs): tells the bridge, then the
    // scene root.
    static void OnPrivacyFinish();
    // Quits the app (not on mini programs).
    static void OnExit();
    // Deletes the plain files directly inside the cache folder (not inside
    // the editor nor on mini programs). Only a folder below the app's own
    // temporary-cache root is touched, and no link is followed or deleted.
    static void CleanCache();
};
