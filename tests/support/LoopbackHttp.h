#pragma once
// The part every loopback HTTP server of the tests shares: an httplib server on 127.0.0.1 and a
// free port, listening on a thread of its own. Routes are added to `server` before `listen()`;
// `listen()` returns once the server accepts (bounded: a server that cannot start fails its test
// rather than hanging it, and a stop() before the accept loop began would be lost), and the
// destructor stops and joins it.
#include <chrono>
#include <httplib.h>
#include <string>
#include <thread>

namespace velmora_test {

class LoopbackHttp {
public:
    LoopbackHttp() = default;
    ~LoopbackHttp() { stop(); }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    void listen() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    void stop() {
        if (!thread_.joinable()) return;
        server.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace velmora_test
