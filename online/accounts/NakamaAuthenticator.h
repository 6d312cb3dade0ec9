#pragma once
// The account service over the game-server session. A Google or Apple sign-in links the
// identity to the device account; when another account owns the identity the device moves to
// that account. Its data win unless the device is further on (the cloud save's sign-in
// decision); the device's own data stay in the device backup, which a sign-out brings back and
// uploads to a fresh device account. The account can be deleted, and turning the test-user flag
// deletes the account on the old flag's server and signs in afresh on the other one.
//
// Differences from the plain reading of the sign-in, each for a fault it would have:
// - an identity owned by another account signs in to that account first; only with its session
//   in hand is the device account deleted and the device linked, so a failed sign-in leaves the
//   device account and its session as they were;
// - the account switched away from is deleted only when it carries neither a Google nor an
//   Apple id; one that does (it holds another provider's saves) keeps living and only this
//   device is unlinked from it;
// - a link that succeeds on an account with neither id (the device's own account) synchronises
//   as a new account's (an upload), so the server's older copy never undoes what the device did
//   since its last upload; the event still says false;
// - device ids never reach a log: the unlink line carries a masked id;
// - a sign-in whose synchronisation fails says so (OnLoginSynchronizationFailed), so the waiting
//   popup does not wait for a reload that never comes.
#include <functional>
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "online/accounts/Authenticator.h"
#include "online/cloudsave/DataSynchronizer.h"
#include "online/nakama/NakamaModuleData.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Event.h"
#include "platform/services/GameServerClient.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::nakama {

class NakamaAuthenticator final : public Authenticator {
public:
    static constexpr const char* LogoutNakamaKey = "LogoutNakama";
    static constexpr const char* GoogleLoggedInKey = "GoogleLoggedIn";
    static constexpr const char* AppleUserIdKey = "AppleUserId";
    static constexpr int LoginSuccessDelayMilliseconds = 1000;

    // `deviceId` gives the device's unique identifier.
    NakamaAuthenticator(NakamaAuthTokens authTokens, std::shared_ptr<::nakama::IClient> client,
                        std::shared_ptr<NakamaSystem> nakamaSystem, std::shared_ptr<DataSynchronizer> dataSynchronizer,
                        std::shared_ptr<data::CoreDataModel> coreDataModel, platform::FrameTasks& timers,
                        std::function<std::string()> deviceId);
    ~NakamaAuthenticator() override;
    NakamaAuthenticator(const NakamaAuthenticator&) = delete;
    NakamaAuthenticator& operator=(const NakamaAuthenticator&) = delete;

    platform::Event<bool>& OnLoginSuccess() override { return _onLoginSuccess; }
    platform::Event<bool>& OnLogout() override { return _onLogout; }
    platform::Event<>& OnAccountDeleted() override { return _onAccountDeleted; }
    // Raised when a sign-in that succeeded on the server could not be synchronised (the
    // server's copy could not be read): OnLoginSuccess stays unraised and no reload comes, so
    // whoever opened the waiting popup replaces it.
    platform::Event<>& OnLoginSynchronizationFailed() { return _onLoginSynchronizationFailed; }

    platform::Task<> AuthenticateWithAppleAsync(std::string token, Action onSuccess, Action onFail) override;
    platform::Task<> AuthenticateWithGoogleAsync(std::string token, Action onSuccess, Action onFail) override;
    void LogoutAllSessionsAsync() override;
    void DeleteAccountAndSessionAsync(Action onFail) override;
    platform::Task<> DeleteAccountAsync() override;

    // The runs started without waiting, for tests that follow them to their end.
    const platform::Task<>& LastLoginSuccess() const { return _lastLoginSuccess; }
    const platform::Task<>& LastLogout() const { return _lastLogout; }
    const platform::Task<>& LastDeletion() const { return _lastDeletion; }
    const platform::Task<>& LastTestUserSwitch() const { return _lastTestUserSwitch; }

    // "****" and the last two characters: enough to tell two devices apart in a log.
    static std::string MaskedDeviceId(const std::string& deviceId);

private:
    enum class Provider { Google, Apple };
    struct LinkResult {
        ::nakama::SessionPtr session;
        // The identity was linked to the current account (no switch).
        bool linkedInPlace = false;
    };

    platform::Task<> Authenticate(Provider provider, std::string token, Action onSuccess, Action onFail);
    platform::Task<LinkResult> TryLinkAccount(Provider provider, ::nakama::SessionPtr session, std::string token);
    platform::Task<> LoginSuccess(::nakama::SessionPtr session, bool isNewUser, bool synchronizeAsNewUser);
    platform::Task<> Logout();
    platform::Task<> DeleteAccountAndSession(Action onFail);
    platform::Task<> TestUserHandlerAsync(bool updatedFlag, bool oldFlag);
    bool AnyProvidersLoggedIn() const;
    bool AccountHasProviderId() const;
    std::string DeviceId() const { return _deviceId ? _deviceId() : std::string(); }

    std::shared_ptr<::nakama::IClient> _client;
    platform::Event<bool> _onLoginSuccess;
    platform::Event<bool> _onLogout;
    platform::Event<> _onAccountDeleted;
    platform::Event<> _onLoginSynchronizationFailed;
    std::shared_ptr<NakamaSystem> _nakamaSystem;
    NakamaAuthTokens _authTokens;
    std::shared_ptr<DataSynchronizer> _dataSynchronizer;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    platform::FrameTasks& _timers;
    std::function<std::string()> _deviceId;
    platform::Connection _testUser;
    platform::Task<> _lastLoginSuccess;
    platform::Task<> _lastLogout;
    platform::Task<> _lastDeletion;
    platform::Task<> _lastTestUserSwitch;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ombrix::nakama
