#pragma once
// The part every loopback HTTP server of the tests shares: an httplib server on 127.0.0.1 and a
// free port, listening on a thread of its own. Routes are added to `server` before `listen()`;
// `listen()` returns once the server accepts (bounded: a server that cannot start fails its test
// rather than hanging it, and a stop() before the accept loop began would be lost), and the
// destructor stops and joins it.
#include <httplib.h>
#include <string>
#include <thread>

#include "tools/loopback/HttpServerThread.h"

namespace velmora_test {

class LoopbackHttp {
public:
    LoopbackHttp() = default;
    ~LoopbackHttp() { stop(); }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    void listen() { port_ = velmora::tools::StartHttpServerThread(server, thread_, "127.0.0.1", 0); }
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
