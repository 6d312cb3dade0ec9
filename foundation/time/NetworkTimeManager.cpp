/*
 * Chooses, at each reading, between the device clock and the running clock of the SNTP client,
 * according to a mock time, the test-user option and a trust flag. The flag goes up when the
 * client reports a first valid answer after a reset, or when the device clock is found to agree
 * with the client's clock; a focus change takes it down. Each change of the flag passes through
 * one setter, which raises a static event shared by all instances, apart from the silent scene
 * seed. A refresh tries the comparison first and sends a request only when that fails, a server is
 * set and the connection checker reports a connection.
 */
#include "foundation/time/NetworkTimeManager.h"

#include <fmt/format.h>

#include "foundation/common/OmbUtil.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/Extensions.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace ombrix::utilities::common {

namespace {

NetworkTimeManager* timeManagerInstance_ = nullptr;

// Shifts the time by the offset and replaces the UTC mark, so the result must not be converted to
// local time again.
platform::DateTime toLocal(const platform::DateTime& utc) {
    return platform::DateTime::SpecifyKind(utc + Common::TimeZoneOffset(), platform::DateTimeKind::Local);
}

bool isBlankReply(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

NetworkTimeManager::NetworkTimeManager(NtpClient& ntpClient, const platform::Clock* deviceClock)
    : IsTestUser([] { return OmbUtil::IsTestUser(); }), _ntpClient(ntpClient), deviceClock_(deviceClock) {
    // The first instance alive takes the slot; a later one works but is not found through
    // Instance(). The client is held by reference and must outlive this object.
    if (!timeManagerInstance_) timeManagerInstance_ = this;
    clientConnection_ = _ntpClient.OnTimeInitialized.connect([this] { OnTimeInitialized(); });
}

NetworkTimeManager::~NetworkTimeManager() {
    // Only the registered instance empties the slot, so destroying a second one leaves the first
    // reachable.
    if (timeManagerInstance_ == this) timeManagerInstance_ = nullptr;
}

NetworkTimeManager* NetworkTimeManager::Instance() { return timeManagerInstance_; }

platform::Event<bool>& NetworkTimeManager::OnConnectionStatusChanged() {
    static platform::Event<bool> event;
    return event;
}

platform::DateTime NetworkTimeManager::deviceUtcNow() const {
    const platform::Clock& clock = deviceClock_ ? *deviceClock_ : platform::ambientClock();
    return platform::DateTime::FromUnixMicrosUtc(clock.wallMicros());
}

platform::DateTime NetworkTimeManager::utcNow() const {
    // The order is the priority: mock, then a test user on either device option, then the option
    // itself, then the trust flag. DeviceTimeAsNetworkTime thus gives a test user the device clock
    // and anyone else the client's clock.
    if (_mockUtcNow) return *_mockUtcNow;
    const auto option = testUserTimeOptionPreference;
    // The function can be replaced by an empty one, and calling that would throw, so it is tested
    // first.
    if (IsTestUser && IsTestUser() &&
        (option == TestUserTimeOption::DeviceTime || option == TestUserTimeOption::DeviceTimeAsNetworkTime))
        return deviceUtcNow();
    if (option == TestUserTimeOption::DeviceTime) return deviceUtcNow();
    if (option == TestUserTimeOption::DeviceTimeAsNetworkTime || isUsingNetworkTime_) return _ntpClient.UtcNow();
    return deviceUtcNow();
}

platform::DateTime NetworkTimeManager::now() const { return toLocal(utcNow()); }

int64_t NetworkTimeManager::utcNowTimestamp() const { return Extensions::ToUnixTimeSeconds(utcNow()); }

bool NetworkTimeManager::isUsingNetworkTime() const {
    // The two device options answer regardless of the trust flag, so this can differ from the
    // value last raised by the event.
    switch (testUserTimeOptionPreference) {
        case TestUserTimeOption::DeviceTime: return false;
        case TestUserTimeOption::DeviceTimeAsNetworkTime: return true;
        default: return isUsingNetworkTime_;
    }
}

void NetworkTimeManager::SetMockUtcNow(std::optional<platform::DateTime> value) {
    if (value) value = platform::DateTime::SpecifyKind(*value, platform::DateTimeKind::Utc);
    _mockUtcNow = value;
}

platform::DateTime NetworkTimeManager::actualUtcNow() const {
    // Skips both the mock and the test-user check: under DeviceTimeAsNetworkTime a test user gets
    // the client's clock here, though utcNow() gives the device clock.
    const auto option = testUserTimeOptionPreference;
    if (option == TestUserTimeOption::DeviceTime) return deviceUtcNow();
    if (option != TestUserTimeOption::DeviceTimeAsNetworkTime && !isUsingNetworkTime_) return deviceUtcNow();
    return _ntpClient.UtcNow();
}

platform::DateTime NetworkTimeManager::actualNow() const { return toLocal(actualUtcNow()); }

int64_t NetworkTimeManager::actualUtcNowTimestamp() const { return Extensions::ToUnixTimeSeconds(actualUtcNow()); }

void NetworkTimeManager::SetIsUsingNetworkTimeFlag(bool value) {
    // Subscribers hear changes, not repeats. The flag is stored before the event, so a handler
    // that reads the clock already sees the new choice.
    if (value == isUsingNetworkTime_) return;
    isUsingNetworkTime_ = value;
    OnConnectionStatusChanged().raise(value);
    platform::Log::info(fmt::format("IsUsingNetworkTime Changed to: {}", value ? "True" : "False"));
}

void NetworkTimeManager::OnTimeInitialized() {
    SetIsUsingNetworkTimeFlag(true);
    // Stays set for the life of the object, so after trust is dropped the client's clock can still
    // serve for comparison.
    _receivedNtpTimeOnce = true;
}

platform::Task<> NetworkTimeManager::RefreshNetworkTimeAsync() {
    // This is more than a question: when the clocks agree it also raises the trust flag, and no
    // request is needed.
    if (IsDeviceTimeCorrect()) return platform::completedTask();
    // Without a time server there is nobody to ask: the device clock stands.
    if (isBlankReply(_ntpClient.NtpServer)) return platform::completedTask();
    auto* checker = connectionChecker();
    if (!checker || !checker->CanConnect()) return platform::completedTask();
    // Reset clears the client's initialised mark. Without that a new answer would not raise
    // OnTimeInitialized, and trust lost on a focus change would not come back.
    _ntpClient.Reset();
    _ntpClient.SetThreadRunning(true);
    return _ntpClient.RequestAsync(timeout_);
}

bool NetworkTimeManager::IsDeviceTimeCorrect() {
    // Before the first answer the client's clock holds no server time to compare with.
    if (!_receivedNtpTimeOnce) return false;
    if (!Extensions::IsApproximately(deviceUtcNow(), _ntpClient.UtcNow(), RequiredDeviceTimeAccuracy)) return false;
    platform::Log::info("Device time is up to date. No need to refresh.");
    platform::Log::info("Date Time Now: " + DateTimeSerializer::DateAndTime::ToString(now()));
    SetIsUsingNetworkTimeFlag(true);
    return true;
}

connectivity::INetworkConnectionChecker* NetworkTimeManager::connectionChecker() {
    // The raw pointer is used only after its lifetime token is checked; an expired token means the
    // checker is gone and the pointer must be dropped.
    if (_connectionChecker && checkerLifetime_.expired()) RemoveConnectionListener();
    return _connectionChecker;
}

void NetworkTimeManager::AddConnectionListener(connectivity::INetworkConnectionChecker* checker) {
    // A new checker may stand where a destroyed one stood: the old one is forgotten first.
    if (checker == connectionChecker() && checker) return;
    // The old subscription ends before the new one starts, so one checker at a time can trigger a
    // refresh. A null checker just ends the listening.
    checkerConnection_.disconnect();
    _connectionChecker = checker;
    checkerLifetime_ = checker ? checker->Lifetime() : std::weak_ptr<const void>();
    if (!checker) return;
    checkerConnection_ = checker->CanConnectChanged().connect([this](bool canConnect) {
        // Asks the method, not the flag: under DeviceTimeAsNetworkTime a returning connection
        // sends nothing, while under DeviceTime it starts a refresh each time.
        if (canConnect && !isUsingNetworkTime()) RefreshNetworkTimeAsync();
    });
}

void NetworkTimeManager::RemoveConnectionListener() {
    checkerConnection_.disconnect();
    _connectionChecker = nullptr;
    checkerLifetime_.reset();
}

void NetworkTimeManager::ChangeNtpServer(std::optional<std::string> address) {
    const std::string server = address ? *address : platform::Settings::getOr("network.ntpServerAlternative", "");
    // An address given as an empty string also ends here; it does not fall back to the setting. A
    // request already under way keeps the server it copied at its start.
    if (isBlankReply(server)) return;
    _ntpClient.NtpServer = server;
}

void NetworkTimeManager::LogNtpTime() const {
    platform::Log::info("UtcNow: " + DateTimeSerializer::DateAndTime::ToString(_ntpClient.UtcNow()));
    platform::Log::info("Now: " + DateTimeSerializer::DateAndTime::ToString(_ntpClient.Now()));
}

void NetworkTimeManager::LogIsUsingNetworkTime() const {
    platform::Log::error(fmt::format("Is Using Network Time: {}", isUsingNetworkTime() ? "True" : "False"));
}

void NetworkTimeManager::Start() { AddConnectionListener(connectivity::InternetConnectionListener::Instance()); }

void NetworkTimeManager::OnApplicationFocus(bool) {
    // Runs on gaining and on losing focus. Trust falls first, so until the comparison or a new
    // answer restores it, default readings come from the device clock.
    SetIsUsingNetworkTimeFlag(false);
    RefreshNetworkTimeAsync();
}

}  // namespace ombrix::utilities::common
