#pragma once
// The other connectivity probe: on each slow update, while the device has a network, it pings
// one address up to four times, each attempt bounded by a second of real time, and counts the
// internet reached at the first echo; four failed attempts report a network without internet.
// One check runs at a time, as a routine on the main frame loop. It is not the probe the game
// uses; it stays for a build that prefers a ping to web requests.
//
// One pinger lives for the run: a second one destroys its own object.
#include <memory>
#include <string>

#include "foundation/connectivity/ConnectionProbe.h"
#include "platform/net/Ping.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace ombrix::utilities::connectivity {

class InternetConnectionPinger final : public platform::Cloneable<InternetConnectionPinger, ConnectionProbe> {
public:
    InternetConnectionPinger(std::shared_ptr<const platform::net::IReachability> reachability,
                             std::shared_ptr<platform::net::IPinger> pinger);
    InternetConnectionPinger(const InternetConnectionPinger& other);
    ~InternetConnectionPinger() override;

    // The setting "network.pingAddress" unless the scene sets another.
    std::string address;

    static InternetConnectionPinger* Instance();
    bool isCheckingConnection() const { return _isCheckingConnection; }

protected:
    void awake() override;
    void onDestroy() override;
    void SlowUpdate() override;

private:
    platform::Routine PingRoutine();
    double realTime() const;

    std::shared_ptr<platform::net::IPinger> pinger_;
    std::shared_ptr<platform::net::Ping> _ping;
    bool _isCheckingConnection = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::utilities::connectivity
