/*
 * Runs the ping check as a routine that outlives the call that started it. SlowUpdate refreshes
 * the reachability and starts PingRoutine unless a check is already running; the routine reports
 * its verdict through SetCanConnect and lowers the checking flag on each way out. The flag alive_
 * ties the routine to this object's life, and pingerInstance_ holds the one accepted pinger.
 */
#include "foundation/connectivity/InternetConnectionPinger.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utilities::connectivity {

namespace {

InternetConnectionPinger* pingerInstance_ = nullptr;

}  // namespace

InternetConnectionPinger::InternetConnectionPinger(std::shared_ptr<const platform::net::IReachability> reachability,
                                                   std::shared_ptr<platform::net::IPinger> pinger)
    : Cloneable(std::move(reachability)),
      address(platform::Settings::getOr("network.pingAddress", "")),
      pinger_(std::move(pinger)) {
    _connectionStatus = ConnectionStatus::Offline;
}

// A copy shares the pinger service but gets its own alive_ flag, so destroying one object doesn't
// stop the other's routine.
InternetConnectionPinger::InternetConnectionPinger(const InternetConnectionPinger& other)
    : Cloneable(other), address(other.address), pinger_(other.pinger_) {
    _connectionStatus = ConnectionStatus::Offline;
}

InternetConnectionPinger::~InternetConnectionPinger() {
    *alive_ = false;
    if (pingerInstance_ == this) pingerInstance_ = nullptr;
}

InternetConnectionPinger* InternetConnectionPinger::Instance() { return pingerInstance_; }

// The loser destroys its object before it registers; its onDestroy then leaves pingerInstance_
// alone, since the pointer names another pinger.
void InternetConnectionPinger::awake() {
    if (pingerInstance_ && pingerInstance_ != this) {
        gameObject().destroy();
        return;
    }
    pingerInstance_ = this;
    _currentReachability = platform::net::NetworkReachability::NotReachable;
}

void InternetConnectionPinger::onDestroy() {
    *alive_ = false;
    if (pingerInstance_ == this) pingerInstance_ = nullptr;
}

// Unscaled time keeps the ping timeout independent of the game's time scale.
double InternetConnectionPinger::realTime() const {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledTime() : 0.0;
}

void InternetConnectionPinger::SlowUpdate() {
    // Steps 1 to 3 of the check; the ping routine itself reports an unreachable device.
    ReadReachability();
    if (_isCheckingConnection) return;
    auto* routines = platform::RoutineScheduler::Main();
    if (!routines) return;
    // Raised before Start, so a routine that finishes at once lowers it afterwards and not before.
    _isCheckingConnection = true;
    auto routine = PingRoutine();
    routines->Start(
        routine, [alive = std::weak_ptr<bool>(alive_)] { return !alive.expired() && *alive.lock(); }, this);
}

platform::Routine InternetConnectionPinger::PingRoutine() {
    if (_currentReachability == platform::net::NetworkReachability::NotReachable) {
        SetCanConnect(false);
        _isCheckingConnection = false;
        co_return;
    }
    for (int attempt = 1; attempt <= maxRetryAttempts; ++attempt) {
        _ping.reset();
        _ping = pinger_->StartPing(address);
        // Each attempt gets a fresh deadline: with a timeout of 1, one begun at 12.0 ends at 13.0.
        const double deadline = realTime() + timeout;
        while (!_ping->isDone() && realTime() < deadline) co_yield nullptr;
        // The clock is read again after the wait, so an echo first noticed at or past the deadline
        // counts as timed out.
        const bool timedOut = realTime() >= deadline;
        if (!timedOut && _ping->isDone() && _ping->time() >= 0) {
            // Success is logged only while the last result is negative, which keeps a steady
            // connection out of the log.
            if (!lastResult())
                platform::Log::info(
                    fmt::format("Ping successful ({}ms). ({}/{})", _ping->time(), attempt, maxRetryAttempts));
            SetCanConnect(true);
            _isCheckingConnection = false;
            co_return;
        }
        if (timedOut)
            platform::Log::error(fmt::format("Ping timed out. ({}/{})", attempt, maxRetryAttempts));
        else
            platform::Log::error(fmt::format("Ping failed (unknown reason). ({}/{})", attempt, maxRetryAttempts));
    }
    // Reached only when no attempt got an echo in time.
    SetCanConnect(false);
    _isCheckingConnection = false;
}

}  // namespace ombrix::utilities::connectivity
