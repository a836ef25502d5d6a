/*
 * Keeps the process-wide host settings in file-level globals and carries out the requests that
 * reach the system. Language and folder paths are worked out from the environment on first use and
 * then cached, unless a setter has supplied them. A link has to pass UrlProblem before anything
 * else happens, then goes to the installed opener or, outside headless runs, to xdg-open. Quitting
 * is just a flag that the caller has to poll.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

extern char** environ;

namespace engine {
namespace {
// -1 means not yet determined; systemLanguage fills it in when first asked.
int g_language = -1;
bool g_quit = false;
std::string g_lastUrl;
std::function<void(const std::string&)> g_opener;
int g_targetFps = 60;
bool g_headless = false;
std::string g_dataPath, g_cachePath;

// A variable that is set but empty counts as unset. With neither XDG_DATA_HOME nor HOME, the data
// path becomes /tmp/.local/share/tilematch.
std::string HomeOr(const char* var, const char* fallbackUnderHome) {
    if (const char* v = std::getenv(var); v && *v) return v;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + fallbackUnderHome;
}

void SpawnOpener(const std::string& url) {
    // No shell: the link is one argument of the opener.
    pid_t pid;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        Log::Error("OpenURL: no opener available for " + Log::Quote(url));
        return;
    }
    // Reaped in the background so no finished opener stays a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

// Why a link is refused, or empty when it may be opened: an http, https or
// market link (scheme in any case) of at most kMaxUrlBytes of valid UTF-8,
// with "//" and a host, no user info, no backslash, no spaces, no control or
// bidirectional characters; a port, when given, is a number up to 65535.
constexpr size_t kMaxUrlBytes = 2048;

// Checks go from raw characters to scheme, authority, host and port, and the first one that fails
// supplies the reason OpenURL logs.
std::string UrlProblem(const std::string& url) {
    if (url.empty()) return "empty link";
    if (url.size() > kMaxUrlBytes) return "longer than " + std::to_string(kMaxUrlBytes) + " bytes";
    const auto* p = reinterpret_cast<const unsigned char*>(url.data());
    const auto* end = p + url.size();
    while (p < end) {
        uint32_t cp = 0;
        size_t n = utf8::SequenceLength(p, end, cp);
        if (n == 0) return "not valid UTF-8";
        if (cp == ' ' || utf8::IsControl(cp)) return "spaces or control characters";
        if (utf8::IsBidiControl(cp)) return "bidirectional control characters";
        if (cp == '\\') return "a backslash";
        p += n;
    }
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "no scheme";
    std::string scheme = url.substr(0, colon);
    for (auto& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (scheme != "http" && scheme != "https" && scheme != "market") return "scheme not allowed";
    if (url.compare(colon + 1, 2, "//") != 0) return "no // after the scheme";
    const size_t start = colon + 3;
    const std::string authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (authority.find('@') != std::string::npos) return "user info";
    std::string host = authority, port;
    // The address holds colons itself, so the port is looked for only after the bracket:
    // "[::1]:80" gives host "[::1]" and port "80".
    if (!authority.empty() && authority[0] == '[') {  // an IPv6 address
        size_t close = authority.find(']');
        if (close == std::string::npos) return "unclosed [ in the host";
        host = authority.substr(0, close + 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return "junk after the host";
            port = authority.substr(close + 2);
            if (port.empty()) return "empty port";
        }
    } else if (size_t c = authority.find(':'); c != std::string::npos) {
        host = authority.substr(0, c);
        port = authority.substr(c + 1);
        if (port.empty()) return "empty port";
    }
    if (host.empty() || host == "[]") return "no host";
    if (host[0] == '[') {
        for (unsigned char ch : host.substr(1, host.size() - 2))
            if (!std::isxdigit(ch) && ch != ':' && ch != '.') return "bad host character";
    } else {
        // Bytes from 0x80 up belong to characters already checked as UTF-8, so hosts in other
        // scripts pass.
        for (unsigned char ch : host)
            if (ch < 0x80 && !std::isalnum(ch) && ch != '-' && ch != '.' && ch != '_') return "bad host character";
    }
    if (!port.empty()) {
        // At most five digits keeps std::stoi within int; 65536 gets past this and the digit test
        // and is stopped by the last one.
        if (port.size() > 5) return "port out of range";
        for (unsigned char ch : port)
            if (!std::isdigit(ch)) return "port is not a number";
        if (std::stoi(port) > 65535) return "port out of range";
    }
    return "";
}
}  // namespace

// The encoding and modifier are cut off first: "zh_CN.UTF-8" becomes "zh_CN", its language part is
// "zh", and the result is 40. An empty, C or POSIX locale counts as English (10), while a language
// missing from the table gives 42.
int Application::LanguageFromLocale(const std::string& locale) {
    std::string l = locale.substr(0, locale.find_first_of(".@"));
    if (l.empty() || l == "C" || l == "POSIX") return 10;
    // "zh_TW" (POSIX) and "zh-Hant-TW" (language tags) alike.
    std::string lang = l.substr(0, l.find_first_of("_-"));
    for (auto& ch : lang) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lang == "zh") {
        // Region and script are searched in l because lang no longer has them; this match is
        // case-sensitive.
        if (l.find("TW") != std::string::npos || l.find("HK") != std::string::npos || l.find("Hant") != std::string::npos)
            return 41;
        return 40;
    }
    static const struct {
        const char* code;
        int number;
    } table[] = {{"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
                 {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
                 {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24},
                 {"lt", 25}, {"nb", 26}, {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"hr", 31},
                 {"sr", 31}, {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38},
                 {"vi", 39}};
    for (auto& e : table)
        if (lang == e.code) return e.number;
    return 42;
}

int Application::systemLanguage() {
    if (g_language < 0) {
        // The order follows POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. If none has
        // a value, loc stays empty and the language is 10.
        const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        std::string loc;
        for (auto* v : vars)
            if (const char* s = std::getenv(v); s && *s) {
                loc = s;
                break;
            }
        g_language = LanguageFromLocale(loc);
    }
    return g_language;
}

void Application::SetSystemLanguage(int language) {
    // A negative number must not get in, because systemLanguage would take it for undetermined and
    // read the environment again.
    if (language < 0 || language > 42) {
        Log::Error(Log::Cat("SetSystemLanguage: ", language, " is not a language number (0..42); kept ",
                            systemLanguage()));
        return;
    }
    g_language = language;
}

void Application::Quit() {
    Log::Debug("Application quit requested");
    g_quit = true;
}
bool Application::quitRequested() { return g_quit; }
void Application::ClearQuit() { g_quit = false; }

bool Application::OpenURL(const std::string& url) {
    if (std::string why = UrlProblem(url); !why.empty()) {
        Log::Error("OpenURL refused (" + why + "; only http, https and market links): " + Log::Quote(url));
        return false;
    }
    g_lastUrl = url;
    Log::Debug("OpenURL " + Log::Quote(url));
    // An installed opener is called in headless runs too. The true returned below means the link
    // was accepted; a failure to start xdg-open is only logged.
    if (g_opener) g_opener(url);
    else if (!g_headless) SpawnOpener(url);
    return true;
}

std::string Application::lastOpenedUrl() { return g_lastUrl; }
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { g_opener = std::move(opener); }

int Application::targetFrameRate() { return g_targetFps; }
void Application::SetTargetFrameRate(int fps) { g_targetFps = fps; }
bool Application::isHeadless() { return g_headless; }
void Application::SetHeadless(bool on) { g_headless = on; }

std::string Application::persistentDataPath() {
    if (g_dataPath.empty()) g_dataPath = HomeOr("XDG_DATA_HOME", "/.local/share") + "/tilematch";
    // With an error_code the call reports a file system error instead of throwing, and a folder
    // that already exists is no error. On failure the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(g_dataPath, ec);
    if (ec) Log::Error("persistentDataPath: cannot create " + g_dataPath + ": " + ec.message());
    return g_dataPath;
}

std::string Application::temporaryCachePath() {
    if (g_cachePath.empty()) g_cachePath = HomeOr("XDG_CACHE_HOME", "/.cache") + "/tilematch";
    std::error_code ec;
    std::filesystem::create_directories(g_cachePath, ec);
    if (ec) Log::Error("temporaryCachePath: cannot create " + g_cachePath + ": " + ec.message());
    return g_cachePath;
}

// Creates nothing by itself; the getters do that. An empty path brings the default back at the
// next call.
void Application::SetDataPaths(const std::string& persistent, const std::string& cache) {
    g_dataPath = persistent;
    g_cachePath = cache;
}

}  // namespace engine
