#pragma once
// An HTTP server on 127.0.0.1 and a free port for tests of probes and clients: each path answers
// with the status the test gives it (HEAD requests are answered by the same handlers). It is
// handed out only once it accepts.
#include <map>
#include <string>

#include "tests/support/LoopbackHttp.h"

namespace velmora_test {

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const std::map<std::string, int>& statusByPath) {
        for (const auto& [path, status] : statusByPath)
            http_.server.Get(
                path, [status = status](const httplib::Request&, httplib::Response& res) { res.status = status; });
        http_.listen();
    }

    std::string url(const std::string& path) const { return http_.url(path); }

private:
    LoopbackHttp http_;
};

}  // namespace velmora_test
