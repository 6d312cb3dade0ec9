#pragma once
// The game clock proper. It trusts the device clock only after an SNTP answer agrees with it to
// within two seconds; until then, and whenever it has lost trust, it reads the device clock, and
// while it trusts the network it reads the SNTP client's running clock. Focus changes drop the
// trust and check again; connectivity coming back while untrusted asks the server again. The
// clock never bounds its readings: a feature that refuses an implausible date tests it itself.
//
// One instance for the run (Instance). The app calls OnApplicationFocus and Start as the engine
// would call the component's hooks.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/time/INetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/base/TimeSpan.h"
#include "platform/task/Task.h"

namespace ombrix::utilities::common {

class NetworkTimeManager final : public INetworkTimeManager {
public:
    // The device clock is the one handed in, or the ambient clock at each read.
    explicit NetworkTimeManager(NtpClient& ntpClient, const platform::Clock* deviceClock = nullptr);
    ~NetworkTimeManager() override;
    NetworkTimeManager(const NetworkTimeManager&) = delete;
    NetworkTimeManager& operator=(const NetworkTimeManager&) = delete;

    static NetworkTimeManager* Instance();
    // Raised with the new trust value when it changes.
    static platform::Event<bool>& OnConnectionStatusChanged();

    // The scene setting that seeds the trust flag; raises nothing.
    void SetSceneIsUsingNetworkTime(bool value) { isUsingNetworkTime_ = value; }
    platform::TimeSpan RequiredDeviceTimeAccuracy = platform::TimeSpan::FromSeconds(2);

    int64_t utcNowTimestamp() const override;
    platform::DateTime utcNow() const override;
    platform::DateTime now() const override;
    platform::DateTime today() const override { return now().date(); }
    bool isUsingNetworkTime() const override;

    std::optional<platform::DateTime> mockUtcNow() const override { return _mockUtcNow; }
    void SetMockUtcNow(std::optional<platform::DateTime> value) override;
    int64_t actualUtcNowTimestamp() const override;
    platform::DateTime actualUtcNow() const override;
    platform::DateTime actualNow() const override;
    const std::function<bool()>& isTestUser() const override { return IsTestUser; }
    void SetIsTestUser(std::function<bool()> value) override { IsTestUser = std::move(value); }
    TestUserTimeOption testUserTimeOption() const override { return testUserTimeOptionPreference; }
    void SetTestUserTimeOption(TestUserTimeOption value) override { testUserTimeOptionPreference = value; }
    double timeout() const override { return timeout_; }
    void SetTimeout(double seconds) { timeout_ = seconds; }

    // Starts a request unless the device clock is already believed; nobody awaits it and it
    // never fails. The task is the request's, a completed one when nothing was sent.
    platform::Task<> RefreshNetworkTimeAsync();
    bool IsDeviceTimeCorrect();
    // The clock listens to the checker while it lives; one that is destroyed is forgotten before
    // anything would call it.
    void AddConnectionListener(connectivity::INetworkConnectionChecker* checker);
    void RemoveConnectionListener();
    // The checker listened to; none when none was given or it has been destroyed.
    connectivity::INetworkConnectionChecker* connectionChecker();
    // The setting "network.ntpServerAlternative" when no address is given; a blank one changes
    // nothing.
    void ChangeNtpServer(std::optional<std::string> address = std::nullopt);
    void LogNtpTime() const;
    void LogIsUsingNetworkTime() const;

    // The engine's hooks: the scene has started (subscribe to the connectivity listener) and the
    // application gained or lost focus.
    void Start();
    void OnApplicationFocus(bool hasFocus);

    std::function<bool()> IsTestUser;
    TestUserTimeOption testUserTimeOptionPreference = TestUserTimeOption::NetworkTime;

private:
    platform::DateTime deviceUtcNow() const;
    void SetIsUsingNetworkTimeFlag(bool value);
    void OnTimeInitialized();

    NtpClient& _ntpClient;
    const platform::Clock* deviceClock_;
    connectivity::INetworkConnectionChecker* _connectionChecker = nullptr;
    std::weak_ptr<const void> checkerLifetime_;
    platform::Connection checkerConnection_;
    platform::Connection clientConnection_;
    std::optional<platform::DateTime> _mockUtcNow;
    // The trust flag.
    bool isUsingNetworkTime_ = false;
    double timeout_ = 1.0;
    bool _receivedNtpTimeOnce = false;
};

}  // namespace ombrix::utilities::common
