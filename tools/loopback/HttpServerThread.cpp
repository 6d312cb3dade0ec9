#include "tools/loopback/HttpServerThread.h"

#include <chrono>
#include <httplib.h>
#include <memory>

#include <sys/socket.h>

namespace velmora::tools {

int BindHttpServer(httplib::Server& server, const std::string& host, int port) {
    // The library listens with a backlog of 5: a burst of clients past that (a game fetching its
    // bundles side by side, a test opening many sockets) has its connections dropped and retried
    // a second or more later. Listening again on the bound socket widens the queue.
    auto listening = std::make_shared<int>(-1);
    server.set_socket_options([listening](int socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return 0;
    if (*listening >= 0) ::listen(*listening, SOMAXCONN);
    return bound;
}

int StartHttpServerThread(httplib::Server& server, std::thread& thread, const std::string& host, int port) {
    const int bound = BindHttpServer(server, host, port);
    if (bound <= 0) return 0;
    thread = std::thread([&server] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return server.is_running() ? bound : 0;
}

bool ServeHttp(httplib::Server& server, const std::string& host, int port, const std::function<void(int)>& bound) {
    const int chosen = BindHttpServer(server, host, port);
    if (chosen <= 0) return false;
    if (bound) bound(chosen);
    return server.listen_after_bind();
}

}  // namespace velmora::tools
