#pragma once
// One ICMP echo to an IPv4 address, as the engine's ping object: it is done when the echo came
// back (time: the round trip in milliseconds) or failed (time -1). IcmpPinger sends real echoes
// through the system's unprivileged ICMP sockets (where the system does not allow them, every
// ping fails at once); ScriptedPinger hands out pings a test finishes by hand.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform::net {

class Ping {
public:
    virtual ~Ping() = default;
    virtual bool isDone() const = 0;
    // Milliseconds of the round trip; -1 until it is done, and for a failed ping.
    virtual int time() const = 0;
};

class IPinger {
public:
    virtual ~IPinger() = default;
    virtual std::shared_ptr<Ping> StartPing(const std::string& address) = 0;
};

class IcmpPinger final : public IPinger {
public:
    std::shared_ptr<Ping> StartPing(const std::string& address) override;
};

class ScriptedPing final : public Ping {
public:
    bool isDone() const override { return done; }
    int time() const override { return milliseconds; }
    void finish(int roundTripMs) {
        milliseconds = roundTripMs;
        done = true;
    }

    bool done = false;
    int milliseconds = -1;
};

class ScriptedPinger final : public IPinger {
public:
    std::shared_ptr<Ping> StartPing(const std::string& address) override {
        addresses.push_back(address);
        pings.push_back(std::make_shared<ScriptedPing>());
        return pings.back();
    }
    std::vector<std::string> addresses;
    std::vector<std::shared_ptr<ScriptedPing>> pings;
};

}  // namespace platform::net
