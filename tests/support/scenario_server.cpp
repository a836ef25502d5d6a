// The scenarios' local HTTP server: answers from a routes file on a free port
// of 127.0.0.1, writes the port to a file once it listens, and appends every
// request to a log. Runs until it is killed.
//
//   tm_scenario_server --routes ROUTES.json --port-file FILE [--log FILE]
//
// ROUTES.json is an array of routes:
//   {"method": "GET"|"HEAD"|"POST", "path": "/AppVersion", "status": 200,
//    "body": "text", "file": "name relative to the routes file",
//    "headers": {"K": "V"}, "delay_ms": 0, "times": N, "ranges": true}
// "$SERVER" in a "body" text is replaced by the server's own base address
// (http://127.0.0.1:PORT), so an answer can point back at the server.
// A GET route also answers HEAD with the same headers and length. A 200 route
// answers "Range: bytes=N-" with 206 and the rest of its body unless "ranges"
// is false. A route with "times" answers only its first N requests; later ones
// go to the next route with the same method and path. Nothing matched: 404.
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Route {
    std::string method = "GET";
    std::string path;
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int delayMs = 0;
    int times = -1;  // -1: every request
    bool ranges = true;
    bool fromFile = false;
    int served = 0;
};

std::mutex gMutex;
std::vector<Route> gRoutes;
std::string gLogFile;

bool ReadFile(const std::filesystem::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool LoadRoutes(const std::string& file, std::string& error) {
    std::string text;
    if (!ReadFile(file, text)) {
        error = "cannot read " + file;
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) {
        error = file + ": not a JSON array of routes";
        return false;
    }
    auto dir = std::filesystem::path(file).parent_path();
    for (const auto& r : j) {
        if (!r.is_object() || !r.contains("path")) {
            error = file + ": a route without \"path\"";
            return false;
        }
        Route route;
        route.method = r.value("method", "GET");
        route.path = r.value("path", "");
        route.status = r.value("status", 200);
        route.body = r.value("body", "");
        route.delayMs = r.value("delay_ms", 0);
        route.times = r.value("times", -1);
        route.ranges = r.value("ranges", true);
        if (r.contains("file")) {
            std::string name = r.value("file", "");
            route.fromFile = true;
            if (!ReadFile(dir / name, route.body)) {
                error = file + ": cannot read the route file " + name;
                return false;
            }
        }
        if (r.contains("headers") && r["headers"].is_object())
            for (auto it = r["headers"].begin(); it != r["headers"].end(); ++it)
                route.headers.emplace_back(it.key(), it.value().is_string() ? it.value().get<std::string>()
                                                                            : it.value().dump());
        gRoutes.push_back(std::move(route));
    }
    return true;
}

void LogRequest(const httplib::Request& req) {
    if (gLogFile.empty()) return;
    std::ofstream out(gLogFile, std::ios::app);
    out << req.method << " " << req.target << " " << req.get_header_value("Range") << "\n";
}

void Answer(const httplib::Request& req, httplib::Response& res) {
    Route chosen;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        LogRequest(req);
        std::string method = req.method == "HEAD" ? "GET" : req.method;
        for (auto& r : gRoutes) {
            bool sameMethod = r.method == method || (r.method == "HEAD" && req.method == "HEAD");
            if (!sameMethod || r.path != req.path) continue;
            if (r.times >= 0 && r.served >= r.times) continue;
            ++r.served;
            chosen = r;
            found = true;
            break;
        }
    }
    if (!found) {
        res.status = 404;
        res.set_content("no route", "text/plain");
        return;
    }
    if (chosen.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(chosen.delayMs));
    for (const auto& [k, v] : chosen.headers) res.set_header(k, v);
    res.set_content(chosen.body, "application/octet-stream");
    // Left unset, a 200 becomes 206 with the asked part when a Range came.
    // The server cuts any answer to the asked range, so a route that ignores
    // ranges drops them from the request.
    if (!chosen.ranges) const_cast<httplib::Request&>(req).ranges.clear();
    if (chosen.status != 200 || !chosen.ranges) res.status = chosen.status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string routesFile, portFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--routes") routesFile = argv[i + 1];
        else if (a == "--port-file") portFile = argv[i + 1];
        else if (a == "--log") gLogFile = argv[i + 1];
    }
    if (routesFile.empty() || portFile.empty()) {
        std::fprintf(stderr, "usage: tm_scenario_server --routes FILE --port-file FILE [--log FILE]\n");
        return 2;
    }
    std::string error;
    if (!LoadRoutes(routesFile, error)) {
        std::fprintf(stderr, "tm_scenario_server: %s\n", error.c_str());
        return 2;
    }
    httplib::Server server;
    server.Get(".*", Answer);
    server.Post(".*", Answer);
    int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "tm_scenario_server: cannot bind 127.0.0.1\n");
        return 1;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    for (Route& r : gRoutes) {
        if (r.fromFile) continue;
        for (size_t at = r.body.find("$SERVER"); at != std::string::npos; at = r.body.find("$SERVER", at + base.size()))
            r.body.replace(at, 7, base);
    }
    {
        std::string tmp = portFile + ".tmp";
        std::ofstream(tmp) << port << "\n";
        std::filesystem::rename(tmp, portFile);
    }
    server.listen_after_bind();
    return 0;
}
