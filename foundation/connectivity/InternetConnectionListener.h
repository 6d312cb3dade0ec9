#pragma once
// The connectivity source the game uses: while the device has a network it sends an HTTP HEAD
// request to every probe endpoint at once and counts the internet reached as soon as one answers
// with a success; when all fail it reports the network without internet. It checks once a second
// until it is connected, then every ten seconds. While the device reports no network nothing is
// sent, and a read of CanConnect notices a network that has just gone before the next check.
//
// One listener lives in the boot scene for the whole run: a second one destroys its own object.
#include <memory>
#include <string>
#include <vector>

#include "foundation/connectivity/ConnectionProbe.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::connectivity {

class InternetConnectionListener final : public platform::Cloneable<InternetConnectionListener, ConnectionProbe> {
public:
    InternetConnectionListener(std::shared_ptr<const platform::net::IReachability> reachability,
                               std::shared_ptr<platform::net::HttpClient> http);
    InternetConnectionListener(const InternetConnectionListener& other);
    ~InternetConnectionListener() override;

    // Empty at creation: the endpoints of the setting "network.probeUrls" are put back.
    std::vector<std::string> urls;

    // The endpoints the setting names (a JSON list of URLs); none when it is missing or malformed.
    static std::vector<std::string> DefaultUrls();
    static InternetConnectionListener* Instance();

    // A probe batch is running.
    bool isCheckingConnection() const { return _isCheckingConnection; }

protected:
    void awake() override;
    void onDestroy() override;
    void SlowUpdate() override { Check(); }

private:
    void Check();
    // One probe batch: sets CanConnect from whether any endpoint answered.
    platform::Task<> CheckConnectionAsync();
    // One probe per endpoint, all at once; true as soon as one succeeds, false when all failed.
    platform::Task<bool> AnyProbeSucceedsAsync() const;

    std::shared_ptr<platform::net::HttpClient> http_;
    bool _isCheckingConnection = false;
    // Outlives the listener in a batch still waiting, which checks it before touching it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::utilities::connectivity
