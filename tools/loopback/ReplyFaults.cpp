/*
 * Sends a reply body whole, altered, cut short or held back by a gate. For the delayed faults
 * ServeBody installs a provider, which blocks in the gate's waits until another thread releases,
 * drips or stops it. The provider keeps a reference to the gate, so the gate must outlive the
 * reply.
 */
#include "tools/loopback/ReplyFaults.h"

#include <algorithm>
#include <httplib.h>

namespace velmora::tools {

uint64_t ReplyGate::arrive() const {
    std::lock_guard lock(mutex_);
    return releases_;
}

bool ReplyGate::waitRelease(uint64_t ticket) {
    std::unique_lock lock(mutex_);
    // A release between arrive and this wait is not lost: with ticket 3, a count already at 4
    // passes at once.
    wake_.wait(lock, [&] { return stopping_ || open_ || releases_ != ticket; });
    return !stopping_;
}

bool ReplyGate::waitByte(size_t offset, size_t sent) {
    std::unique_lock lock(mutex_);
    // With 10 bytes sent and 2 drips, offsets 10 and 11 pass and 12 waits.
    wake_.wait(lock, [&] { return stopping_ || open_ || sent + drips_ > offset; });
    return !stopping_;
}

void ReplyGate::release() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
        open_ = staysOpen_;
    }
    wake_.notify_all();
}

void ReplyGate::close() {
    std::lock_guard lock(mutex_);
    open_ = false;
}

void ReplyGate::drip() {
    {
        std::lock_guard lock(mutex_);
        ++drips_;
    }
    wake_.notify_all();
}

void ReplyGate::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void ServeBody(httplib::Response& response, std::string body, const std::string& type, BodyFault fault, size_t sent,
               ReplyGate& gate, bool chunked) {
    // Flips bits in the middle byte, so the length stays the same; an empty body has none to flip.
    if (fault == BodyFault::Corrupt && !body.empty()) body[body.size() / 2] ^= 0x5a;
    if (fault == BodyFault::Garble) body = "<html>" + body.substr(0, body.size() / 2);
    if (fault == BodyFault::None || fault == BodyFault::Corrupt || fault == BodyFault::Garble) {
        response.set_content(body, type);
        return;
    }
    // Without this bound the first write could run past the body's end.
    sent = std::min(sent, body.size());
    // Read before the lambda below moves the body away.
    const size_t length = body.size();
    const uint64_t ticket = gate.arrive();
    // The bytes at `offset` on: the first `sent` at once, then as the fault lets them go.
    auto provide = [&gate, body = std::move(body), sent, fault, ticket](size_t offset, httplib::DataSink& sink) {
        if (offset < sent) return sink.write(body.data() + offset, sent - offset);
        // The reply breaks off here, though an unchunked one has announced the full length.
        if (fault == BodyFault::Cut) return false;
        if (fault == BodyFault::Hold) {
            if (!gate.waitRelease(ticket)) return false;
            return sink.write(body.data() + offset, body.size() - offset);
        }
        if (!gate.waitByte(offset, sent)) return false;
        return sink.write(body.data() + offset, 1);
    };
    if (!chunked) {
        response.set_content_provider(
            length, type, [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
        return;
    }
    response.set_chunked_content_provider(type, [provide, length](size_t offset, httplib::DataSink& sink) {
        // A chunked reply has no announced length, so its end must be signalled here.
        if (offset >= length) {
            sink.done();
            return true;
        }
        return provide(offset, sink);
    });
}

}  // namespace velmora::tools
