#pragma once
// What the app asks of its host: the system language, quitting, opening a
// link, the frame rate it wants, and where its data and cache folders are.
#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // System-language numbers 0..42 (6 Chinese, 10 English, 40 Chinese
    // Simplified, 41 Chinese Traditional, 42 Unknown, ...).
    static int systemLanguage();
    // Out-of-range numbers are refused with an error line.
    static void SetSystemLanguage(int language);
    // Maps a locale name such as "zh_CN.UTF-8" to a language number.
    static int LanguageFromLocale(const std::string& locale);

    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    // Opens a link without a shell. Only http, https and market links are
    // accepted: scheme in any case, "//" and a host (a port up to 65535 may
    // follow), no user info, no backslash, valid UTF-8 without spaces, control
    // or bidirectional characters, at most 2048 bytes. Anything else is
    // refused with an error line that quotes the link safely.
    static bool OpenURL(const std::string& url);
    static std::string lastOpenedUrl();
    // Replaces how accepted links are opened (headless runs only record them).
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static bool isHeadless();
    static void SetHeadless(bool on);

    // Writable per-user folders; created on first use.
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static void SetDataPaths(const std::string& persistent, const std::string& cache);
};

}  // namespace engine
