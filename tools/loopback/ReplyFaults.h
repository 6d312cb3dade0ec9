#pragma once
// How a loopback server's reply misbehaves for a test, the one layer every loopback server
// shares. A body goes out whole, or:
//   Hold    `sent` bytes, then the rest once the gate is released;
//   Drip    `sent` bytes, then one byte per drip() (the rest without waiting once released);
//   Cut     `sent` bytes, then the connection closes;
//   Corrupt the whole body, its middle byte changed (same size, wrong digest);
//   Garble  "<html>" and the first half of the body: not the format that was asked for.
// A gate that stops cuts every held or dripping body at once, so the server can stop.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace httplib {
struct Response;
}  // namespace httplib

namespace velmora::tools {

enum class BodyFault { None, Hold, Drip, Cut, Corrupt, Garble };

class ReplyGate {
public:
    // A gate that stays open lets every reply through after a release until close(); one that
    // does not lets go only the replies that arrived before each release.
    explicit ReplyGate(bool staysOpen) : staysOpen_(staysOpen) {}

    // The ticket of a reply arriving now.
    uint64_t arrive() const;
    // Blocks until a release lets the ticket's reply go; false when the gate stopped.
    bool waitRelease(uint64_t ticket);
    // Blocks until the byte at `offset` may go (`sent` go at once); false when the gate stopped.
    bool waitByte(size_t offset, size_t sent);

    void release();
    void close();
    void drip();
    void stop();

private:
    const bool staysOpen_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t releases_ = 0;
    size_t drips_ = 0;
    bool open_ = false;
    bool stopping_ = false;
};

// Sets the reply's body with the fault; a held or dripping body waits on the gate, which must
// outlive the reply (the server stops it before it stops).
void ServeBody(httplib::Response& response, std::string body, const std::string& type, BodyFault fault, size_t sent,
               ReplyGate& gate, bool chunked = false);

}  // namespace velmora::tools
