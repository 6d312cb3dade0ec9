#pragma once
// Whether the device has a network at all, as the connectivity probes ask before they spend a
// request: none, a carrier data network, or a local network. The device source reads the
// system's interfaces; ScriptedReachability answers what a test or the test panel sets.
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
class DeviceReachability final : public IReachability {
public:
    NetworkReachability reachability() const override;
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
