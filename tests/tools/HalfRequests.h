#pragma once
// Sockets that open a connection to a loopback server and send a request's first lines but never
// its end, as an idle or hostile client does; each closes when the set dies.
#include <string>
#include <unistd.h>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace velmora_test {

class HalfRequests {
public:
    HalfRequests(int port, size_t count, const std::string& text) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (size_t i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (socket < 0) continue;
            if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
                ::close(socket);
                continue;
            }
            sockets_.push_back(socket);
        }
    }
    ~HalfRequests() {
        for (int socket : sockets_) ::close(socket);
    }
    HalfRequests(const HalfRequests&) = delete;
    HalfRequests& operator=(const HalfRequests&) = delete;

    size_t open() const { return sockets_.size(); }

private:
    std::vector<int> sockets_;
};

}  // namespace velmora_test
