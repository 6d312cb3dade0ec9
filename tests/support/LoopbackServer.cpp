#include "tests/support/LoopbackServer.h"

namespace velmora_test {

using velmora::tools::BodyFault;

LoopbackServer::LoopbackServer() {
    const auto serve = [this](const char* path, BodyFault fault, bool chunked = false) {
        http_.server.Get(path, [this, fault, chunked](const httplib::Request&, httplib::Response& res) {
            velmora::tools::ServeBody(res, body_, "application/octet-stream", fault, sent_, gate_, chunked);
        });
    };
    serve("/file", BodyFault::None);
    serve("/frozen", BodyFault::Hold);
    serve("/dropped", BodyFault::Cut);
    serve("/drip", BodyFault::Drip);
    serve("/chunked-drip", BodyFault::Drip, true);
    http_.listen();
}

LoopbackServer::~LoopbackServer() {
    // Handlers held in a frozen body must let go before the server can stop.
    release();
    http_.stop();
}

}  // namespace velmora_test
