#pragma once
// A small HTTP server on 127.0.0.1 for the tests, on a free port picked by the
// system, serving on its own thread until it goes out of scope. Routes are
// set before `Start`; every request is counted by path.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LocalHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    ~LocalHttpServer() { Stop(); }

    void OnGet(const std::string& path, Handler h) { server_.Get(path, Wrap(std::move(h))); }
    void OnPost(const std::string& path, Handler h) { server_.Post(path, Wrap(std::move(h))); }
    // A fixed answer: status and body.
    void Answer(const std::string& path, int status, std::string body) {
        OnGet(path, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        });
    }

    bool Start() {
        server_.set_keep_alive_max_count(1);  // no idle connection holds Stop up
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return server_.is_running();
    }
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return hits_[path];
    }
    int totalHits() {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (auto& [p, c] : hits_) n += c;
        return n;
    }
    // The last request seen (headers and body), for checks of what was sent.
    httplib::Request lastRequest() {
        std::lock_guard<std::mutex> lock(mutex_);
        return last_;
    }

    // A port on 127.0.0.1 where nothing listens (bound and closed again).
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        int port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
        ::close(fd);  // never listened on: a connection there is refused
        return port;
    }

private:
    httplib::Server::Handler Wrap(Handler h) {
        return [this, h](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++hits_[req.path];
                last_ = req;
            }
            h(req, res);
        };
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, int> hits_;
    httplib::Request last_;
};
