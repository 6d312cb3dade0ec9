#pragma once
// Whether the device has a network at all, as the connectivity probes ask before they spend a
// request: none, a carrier data network, or a local network. The device source reads the
// system's interfaces; ScriptedReachability answers what a test or the test panel sets.
#include <functional>
#include <memory>
#include <mutex>

namespace platform::net {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability reachability() const = 0;
};

// A local network while any interface other than loopback is up and running with an address.
//
// Reading the interfaces is a round of system calls (about 40 us), and the probes ask about once
// a second for the whole run: the answer is kept and read again only after the system said an
// interface or an address changed. Where that notice cannot be had, every question reads anew.
class DeviceReachability final : public IReachability {
public:
    // What tells the device source that the interfaces may have changed since it last asked.
    class ChangeWatch {
    public:
        enum class Heard { Nothing, Change, Unknown };
        virtual ~ChangeWatch() = default;
        // Unknown when the watch cannot tell (never opened, or notices were lost).
        virtual Heard Drain() = 0;
    };
    using Scan = std::function<NetworkReachability()>;

    // The system's interfaces, watched through the kernel's routing notices.
    DeviceReachability();
    // Tests give the reading and the watch.
    DeviceReachability(Scan scan, std::unique_ptr<ChangeWatch> watch);
    ~DeviceReachability() override;

    NetworkReachability reachability() const override;
    // The interfaces read now, nothing kept.
    static NetworkReachability ScanInterfaces();

private:
    Scan scan_;
    std::unique_ptr<ChangeWatch> watch_;
    mutable std::mutex mutex_;
    mutable bool known_ = false;
    mutable NetworkReachability kept_ = NetworkReachability::NotReachable;
};

class ScriptedReachability final : public IReachability {
public:
    explicit ScriptedReachability(NetworkReachability value = NetworkReachability::NotReachable) : value_(value) {}
    NetworkReachability reachability() const override { return value_; }
    void set(NetworkReachability value) { value_ = value; }

private:
    NetworkReachability value_;
};

}  // namespace platform::net
