#pragma once
// An HTTP server on 127.0.0.1 and a free port for tests of probes and clients: each path answers
// with the status the test gives it (HEAD requests are answered by the same handlers). It is
// handed out only once it accepts, and stops and joins when it dies.
#include <httplib.h>
#include <map>
#include <string>
#include <thread>

namespace velmora_test {

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const std::map<std::string, int>& statusByPath) {
        for (const auto& [path, status] : statusByPath)
            server_.Get(path,
                        [status = status](const httplib::Request&, httplib::Response& res) { res.status = status; });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop() that comes before the accept loop has begun is lost, and the loop would then
        // run for ever.
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackHttpServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace velmora_test
