#include "online/nakama/NakamaSystem.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::nakama {

namespace {

using platform::PlayerPrefs;

// The time-out of one attempt keeps a kind of its own, apart from the server's refusals.
class AuthorizeTimeoutError : public std::runtime_error {
public:
    AuthorizeTimeoutError() : std::runtime_error("NakamaSystem | Authorize timeout.") {}
};

bool messageHas(const std::exception_ptr& error, const char* text) {
    return platform::describeError(error).find(text) != std::string::npos;
}

// True when the task ends first, false when the limit does. Only the two callbacks keep the
// completion source, so an abandoned wait lets go of what waits on it.
platform::Task<bool> endsBefore(const platform::Task<>& task, const platform::Task<>& limit) {
    platform::TaskCompletionSource<bool> first;
    auto answer = first.task();
    task.onCompleted([first]() mutable { first.trySetResult(true); });
    limit.onCompleted([first]() mutable { first.trySetResult(false); });
    return answer;
}

// Ends once `seconds` have passed on the clock, looked at in each frame's update: a bound of
// wall time whatever the frames' deltas say. It ends early once `over` is set.
platform::Task<> wallTimeLimit(platform::FrameTasks& timers, const platform::Clock& clock, double seconds,
                               std::shared_ptr<const bool> over) {
    const int64_t due = clock.monotonicMicros() + static_cast<int64_t>(seconds * 1e6);
    while (!*over && clock.monotonicMicros() < due) co_await timers.nextFrame();
}

}  // namespace

std::string UtcText(int64_t unixSeconds) {
    const auto time = platform::DateTime::FromUnixMicrosUtc(unixSeconds * 1000000);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", time.year(), time.month(), time.day(), time.hour(),
                       time.minute(), time.second());
}

NakamaSystem::NakamaSystem(std::shared_ptr<::nakama::IClient> client, NakamaAuthTokens authTokens,
                           std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> networkConnectionChecker,
                           platform::FrameTasks& timers, const platform::Clock& realTime,
                           std::function<std::string()> deviceId)
    : InitializeSystemAsync(timers),
      _client(std::move(client)),
      _authTokens(std::move(authTokens)),
      _networkConnectionChecker(std::move(networkConnectionChecker)),
      _timers(timers),
      _realTime(realTime),
      _deviceId(std::move(deviceId)) {
    if (!_client) throw std::invalid_argument("the session needs a client");
    if (_networkConnectionChecker)
        _connectivity =
            _networkConnectionChecker->CanConnectChanged().connect([this](bool can) { InternetStateChanged(can); });
}

NakamaSystem::~NakamaSystem() {
    *_alive = false;
    Dispose();
}

void NakamaSystem::Dispose() { _connectivity.disconnect(); }

platform::Task<> NakamaSystem::InitializeInternalAsync() { return Run(++_runs); }

platform::Task<> NakamaSystem::ForceInitialize() {
    platform::Log::info("Nakama | force initialize");
    ClearInitializeTask();
    return Run(++_runs);
}

void NakamaSystem::InternetStateChanged(bool canConnect) {
    if (!canConnect || IsInitialized() || _awaitingFirstProbe) return;
    ClearInitializeTask();
    utilities::common::extensions::async::TaskExtensions::FireAndForget(InitializeAsync());
}

platform::Task<> NakamaSystem::Run(uint64_t run) {
    auto alive = _alive;
    // A checker whose first look at the internet is still on its way has not found the device
    // offline: the first run waits for that answer (a bound of wall time), so that a game started
    // online signs in at its start.
    if (run == 1 && _networkConnectionChecker && _networkConnectionChecker->FirstCheckPending()) {
        _awaitingFirstProbe = true;
        const int64_t due = _realTime.monotonicMicros() + static_cast<int64_t>(FirstProbeWaitSeconds * 1e6);
        while (_networkConnectionChecker->FirstCheckPending() && _realTime.monotonicMicros() < due) {
            auto frame = _timers.nextFrame();
            co_await frame;
            if (!*alive) co_return;
        }
        _awaitingFirstProbe = false;
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (_networkConnectionChecker && !_networkConnectionChecker->CanConnect()) {
            platform::Log::info("NakamaSystem | internet not reachable failed to initialize.");
            if (Current(run)) ClearInitializeTask();
            break;
        }
        std::exception_ptr failure;
        try {
            auto authorize = Authorize(_client, run);
            auto raced = std::make_shared<bool>(false);
            auto race = endsBefore(authorize, wallTimeLimit(_timers, _realTime, AuthorizeTimeoutSeconds, raced));
            const bool answered = co_await race;
            *raced = true;
            if (!*alive) co_return;
            if (!answered) throw AuthorizeTimeoutError();
            ::nakama::SessionPtr session = authorize.result();
            if (Current(run)) _session = session;
            if (!session) throw std::runtime_error("no session");
            auto reading = _client->GetAccountAsync(session);
            auto account = co_await reading;
            if (!*alive) co_return;
            if (!Current(run)) break;
            _account = account;
            SetIsInitialized(true);
            _onInitialized.raise(session);
            platform::Log::info("Initialized nakama. " + session->UserId);
            break;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!*alive) co_return;
        platform::Log::error(fmt::format(fmt::runtime("Caught exception: {0}"), platform::describeError(failure)));
        if (!Current(run)) break;
        ClearInitializeTask();
    }
    _isAuthenticated = true;
}

platform::Task<::nakama::SessionPtr> NakamaSystem::Authorize(std::shared_ptr<::nakama::IClient> client, uint64_t run) {
    auto saved = PlayerPrefs::HasKey(_authTokens.AuthTokenKey) ? GetExistSession() : nullptr;
    if (PlayerPrefs::HasKey(_authTokens.AuthTokenKey) && !saved)
        platform::Log::warning("Nakama | the saved session is not readable; the device signs in instead.");
    if (saved) {
        auto refreshing = RefreshSessionAsync(saved, run);
        auto session = co_await refreshing;
        if (!session) throw std::runtime_error("Nakama | the saved session could not be refreshed.");
        platform::Log::info("Nakama | exist session refreshed :" + UtcText(session->ExpireTime));
        co_return session;
    }
    auto signingIn = AuthenticateDevice(std::move(client), run);
    co_return co_await signingIn;
}

platform::Task<::nakama::SessionPtr> NakamaSystem::AuthenticateDevice(std::shared_ptr<::nakama::IClient> client,
                                                                      uint64_t run) {
    platform::Log::info("Nakama | Authorize device session null or expired.");
    auto alive = _alive;
    const std::string deviceId = _deviceId ? _deviceId() : std::string();
    try {
        auto signingIn = client->AuthenticateDeviceAsync(deviceId, {}, true);
        auto session = co_await signingIn;
        if (!*alive) co_return nullptr;
        if (Current(run)) {
            SaveSession(session);
            StoreSecret(_authTokens.DeviceIdKey, deviceId);
            PlayerPrefs::Save();
        }
        co_return session;
    } catch (...) {
        platform::Log::error(fmt::format(fmt::runtime("Nakama || Device authentication failed: {0}"),
                                         platform::describeError(std::current_exception())));
    }
    co_return nullptr;
}

platform::Task<::nakama::SessionPtr> NakamaSystem::RefreshSessionAsync(::nakama::SessionPtr session, uint64_t run) {
    platform::Log::info("Nakama || Try refresh session..");
    auto alive = _alive;
    std::exception_ptr failure;
    try {
        if (!session) throw ::nakama::ApiResponseException(0, -1, "the saved session is not readable");
        auto refreshing = _client->SessionRefreshAsync(session);
        auto refreshed = co_await refreshing;
        if (!*alive) co_return nullptr;
        if (Current(run)) {
            SaveSession(refreshed);
            PlayerPrefs::Save();
        }
        co_return refreshed;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive) co_return nullptr;
    if (!messageHas(failure, "Refresh token invalid or expired")) {
        platform::Log::error("Nakama | session couldn't refresh Exception :" + platform::describeError(failure));
        co_return nullptr;
    }
    PlayerPrefs::DeleteKey(GoogleLoggedInKey);
    PlayerPrefs::DeleteKey(AppleUserIdKey);
    platform::Log::info("Nakama || Authenticate refresh token invalid or expired authenticating with device " +
                        platform::describeError(failure));
    const std::string deviceId = _deviceId ? _deviceId() : std::string();
    // A failure here fails the refresh with the sign-in's error.
    auto signingIn = _client->AuthenticateDeviceAsync(deviceId, {}, true);
    auto deviceSession = co_await signingIn;
    if (!*alive) co_return nullptr;
    if (Current(run)) {
        SaveSession(deviceSession);
        StoreSecret(_authTokens.DeviceIdKey, deviceId);
    }
    PlayerPrefs::Save();
    co_return deviceSession;
}

::nakama::SessionPtr NakamaSystem::GetExistSession() const {
    return GetSession(_authTokens.AuthTokenKey, _authTokens.RefreshTokenKey);
}

::nakama::SessionPtr NakamaSystem::GetSession(const std::string& authTokenKey,
                                              const std::string& refreshTokenKey) const {
    return ::nakama::Session::Restore(ReadSecret(authTokenKey), ReadSecret(refreshTokenKey));
}

void NakamaSystem::SaveSession(const ::nakama::SessionPtr& session) {
    if (!session) return;
    StoreSecret(_authTokens.AuthTokenKey, session->AuthToken);
    StoreSecret(_authTokens.RefreshTokenKey, session->RefreshToken);
    StoreSecret(_authTokens.UserIdKey, session->UserId);
    platform::Log::info("Nakama | Session saved expire time : " + UtcText(session->ExpireTime));
}

void NakamaSystem::DeleteSession() {
    PlayerPrefs::DeleteKey(_authTokens.AuthTokenKey);
    PlayerPrefs::DeleteKey(_authTokens.RefreshTokenKey);
    PlayerPrefs::DeleteKey(_authTokens.UserIdKey);
    PlayerPrefs::Save();
}

void NakamaSystem::StoreSecret(const std::string& key, const std::string& value) {
    const data::OmbEncryptor cipher(data::DataCipherSettings::key());
    PlayerPrefs::SetString(key, cipher.EncryptString(value));
}

std::string NakamaSystem::ReadSecret(const std::string& key) const {
    const std::string stored = PlayerPrefs::GetString(key);
    if (stored.empty()) return {};
    try {
        const data::OmbEncryptor cipher(data::DataCipherSettings::key());
        return cipher.DecryptString(stored);
    } catch (const std::exception&) {
        platform::Log::warning("NakamaSystem | the stored value of a session key is not readable; it is ignored.");
        return {};
    }
}

}  // namespace ombrix::nakama
