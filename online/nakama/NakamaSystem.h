#pragma once
// The game's one game-server session. Its sign-in run (the start-up contract's start) makes at
// most two attempts, each waiting at most 5 s of wall time (on the real-time clock it is given,
// not the frames' clock, which a headless start-up steps far ahead) for the authorisation: a saved
// session is restored and refreshed, else the device account signs in (created when new); then
// the account is read and OnInitialized raised. No network at an attempt's start ends the run at
// once; the run starts again when the device reconnects while not signed in. The run always ends
// normally and marks IsAuthenticated for good.
//
// Differences from the plain reading of the sign-in, each for a fault it would have:
// - after a refused refresh token the device session and the device id are saved, so the next
//   start does not repeat the refused refresh and later calls do not present the refused tokens;
// - every run is tagged: a run that a newer run replaced (ForceInitialize, reconnection) writes
//   nothing when it finishes late, so it cannot overwrite the newer account's tokens, Session or
//   Account. A late answer within the newest run is still saved.
// - a saved session that cannot be read back (a damaged preferences file) is passed over for the
//   device sign-in, which saves a new one, instead of failing every start;
// - the tokens and the device id are secrets: the preferences hold them enciphered with the data
//   layer's cipher, and no log line carries them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/async/InitializeSystemAsync.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "online/nakama/NakamaModuleData.h"
#include "platform/base/Clock.h"
#include "platform/base/Event.h"
#include "platform/services/GameServerClient.h"

namespace ombrix::nakama {

class NakamaSystem : public utilities::common::InitializeSystemAsync {
public:
    static constexpr double AuthorizeTimeoutSeconds = 5.0;
    static constexpr int Attempts = 2;
    // The connection checker's first probe may still be on its way when the first sign-in run
    // starts: that run waits this long (wall time) for it to say the network is there before it
    // calls the device offline.
    static constexpr double FirstProbeWaitSeconds = 3.0;
    static constexpr const char* GoogleLoggedInKey = "GoogleLoggedIn";
    static constexpr const char* AppleUserIdKey = "AppleUserId";

    // `deviceId` gives the device's unique identifier when a device sign-in needs it;
    // `realTime` measures the authorisation's bound and must outlive the session.
    NakamaSystem(std::shared_ptr<::nakama::IClient> client, NakamaAuthTokens authTokens,
                 std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> networkConnectionChecker,
                 platform::FrameTasks& timers, const platform::Clock& realTime, std::function<std::string()> deviceId);
    ~NakamaSystem() override;
    NakamaSystem(const NakamaSystem&) = delete;
    NakamaSystem& operator=(const NakamaSystem&) = delete;

    const std::shared_ptr<::nakama::IClient>& Client() const { return _client; }
    const ::nakama::ApiAccountPtr& Account() const { return _account; }
    const ::nakama::SessionPtr& Session() const { return _session; }
    // The id the device signs in with; empty when the run gives none.
    std::string DeviceId() const { return _deviceId ? _deviceId() : std::string(); }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsAuthenticated() const { return _isAuthenticated; }
    platform::Event<::nakama::SessionPtr>& OnInitialized() { return _onInitialized; }

    platform::Task<> ForceInitialize();
    ::nakama::SessionPtr GetExistSession() const;
    void SaveSession(const ::nakama::SessionPtr& session);
    void DeleteSession();
    virtual void Dispose();

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    platform::Task<> Run(uint64_t run);
    platform::Task<::nakama::SessionPtr> Authorize(std::shared_ptr<::nakama::IClient> client, uint64_t run);
    platform::Task<::nakama::SessionPtr> AuthenticateDevice(std::shared_ptr<::nakama::IClient> client, uint64_t run);
    platform::Task<::nakama::SessionPtr> RefreshSessionAsync(::nakama::SessionPtr session, uint64_t run);
    void InternetStateChanged(bool canConnect);
    bool Current(uint64_t run) const { return run == _runs; }

    ::nakama::SessionPtr GetSession(const std::string& authTokenKey, const std::string& refreshTokenKey) const;
    void StoreSecret(const std::string& key, const std::string& value);
    std::string ReadSecret(const std::string& key) const;

    std::shared_ptr<::nakama::IClient> _client;
    NakamaAuthTokens _authTokens;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _networkConnectionChecker;
    platform::FrameTasks& _timers;
    const platform::Clock& _realTime;
    std::function<std::string()> _deviceId;
    platform::Connection _connectivity;
    ::nakama::ApiAccountPtr _account;
    ::nakama::SessionPtr _session;
    bool _isInitialized = false;
    bool _isAuthenticated = false;
    uint64_t _runs = 0;
    // The first run waits for the checker's first answer: a change it hears starts no run of its own.
    bool _awaitingFirstProbe = false;
    platform::Event<::nakama::SessionPtr> _onInitialized;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// "YYYY-MM-DD HH:MM:SS UTC" of Unix seconds, for the session lines.
std::string UtcText(int64_t unixSeconds);

}  // namespace ombrix::nakama
