#pragma once
// A loopback HTTP server for download tests: it listens on 127.0.0.1 on a free port, serves
// fixed bodies, and can hold a body part way (until released) or drop the connection part way.
#include <string>

#include "tests/support/LoopbackHttp.h"
#include "tools/loopback/ReplyFaults.h"

namespace velmora_test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const { return http_.url(path); }
    // "/file": the whole body; "/frozen": `sent` of the body, then nothing until release();
    // "/dropped": `sent` of the body, then the connection closes; "/drip": `sent` of the body,
    // then one more byte each time drip() is called; "/chunked-drip": the same without a size
    // (chunked), ending when the whole body is sent; anything else: 404.
    void setBody(std::string body, size_t sent) {
        body_ = std::move(body);
        sent_ = sent;
    }
    // Cuts every frozen or dripping body.
    void release() { gate_.stop(); }
    void drip() { gate_.drip(); }
    const std::string& body() const { return body_; }

private:
    LoopbackHttp http_;
    std::string body_;
    size_t sent_ = 0;
    velmora::tools::ReplyGate gate_{false};
};

}  // namespace velmora_test
