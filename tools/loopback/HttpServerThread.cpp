#include "tools/loopback/HttpServerThread.h"

#include <chrono>
#include <httplib.h>

namespace velmora::tools {

int StartHttpServerThread(httplib::Server& server, std::thread& thread, const std::string& host, int port) {
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return 0;
    thread = std::thread([&server] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return server.is_running() ? bound : 0;
}

}  // namespace velmora::tools
