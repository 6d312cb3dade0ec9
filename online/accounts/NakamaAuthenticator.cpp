#include "online/accounts/NakamaAuthenticator.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/SignInProviders.h"

namespace ombrix::nakama {

namespace {

using platform::PlayerPrefs;

const char* ProviderName(bool google) { return google ? "Google" : "Apple"; }

void Invoke(const Authenticator::Action& action) {
    if (action) action();
}

bool IsIPhone() { return platform::services::PlayerPlatform::IsIPhonePlayer(); }

}  // namespace

NakamaAuthenticator::NakamaAuthenticator(NakamaAuthTokens authTokens, std::shared_ptr<::nakama::IClient> client,
                                         std::shared_ptr<NakamaSystem> nakamaSystem,
                                         std::shared_ptr<DataSynchronizer> dataSynchronizer,
                                         std::shared_ptr<data::CoreDataModel> coreDataModel,
                                         platform::FrameTasks& timers, std::function<std::string()> deviceId)
    : _client(std::move(client)),
      _nakamaSystem(std::move(nakamaSystem)),
      _authTokens(std::move(authTokens)),
      _dataSynchronizer(std::move(dataSynchronizer)),
      _coreDataModel(std::move(coreDataModel)),
      _timers(timers),
      _deviceId(std::move(deviceId)) {
    if (!_client || !_nakamaSystem || !_dataSynchronizer)
        throw std::invalid_argument("the account service needs the client, the session and the cloud save");
    if (_coreDataModel)
        _testUser = _coreDataModel->OnChangingTestUser().connect(
            [this](const data::CoreDataModel& updated, const data::CoreDataModel& old) {
                _lastTestUserSwitch = TestUserHandlerAsync(updated.isTestUser(), old.isTestUser());
                utilities::common::extensions::async::TaskExtensions::FireAndForget(_lastTestUserSwitch);
            });
}

NakamaAuthenticator::~NakamaAuthenticator() { *_alive = false; }

std::string NakamaAuthenticator::MaskedDeviceId(const std::string& deviceId) {
    return "****" + (deviceId.size() > 8 ? deviceId.substr(deviceId.size() - 2) : std::string());
}

platform::Task<> NakamaAuthenticator::AuthenticateWithGoogleAsync(std::string token, Action onSuccess, Action onFail) {
    return Authenticate(Provider::Google, std::move(token), std::move(onSuccess), std::move(onFail));
}

platform::Task<> NakamaAuthenticator::AuthenticateWithAppleAsync(std::string token, Action onSuccess, Action onFail) {
    return Authenticate(Provider::Apple, std::move(token), std::move(onSuccess), std::move(onFail));
}

bool NakamaAuthenticator::AccountHasProviderId() const {
    const auto& account = _nakamaSystem->Account();
    return account && account->User && (!account->User->GoogleId.empty() || !account->User->AppleId.empty());
}

platform::Task<> NakamaAuthenticator::Authenticate(Provider provider, std::string token, Action onSuccess,
                                                   Action onFail) {
    const bool google = provider == Provider::Google;
    const std::string name = ProviderName(google);
    if (google) {
        _dataSynchronizer->CreateLocalBackUp();
        platform::Log::info("Nakama | Authenticate with Google..");
    } else {
        platform::Log::info("Nakama | Authenticate with apple...");
        _dataSynchronizer->CreateLocalBackUp();
    }
    auto current = _nakamaSystem->GetExistSession();
    std::exception_ptr apiError;
    try {
        const auto& account = _nakamaSystem->Account();
        if (!account || !account->User) throw std::runtime_error("Nakama | the session service holds no account");
        const std::string& linkedId = google ? account->User->GoogleId : account->User->AppleId;
        if (!linkedId.empty()) {
            platform::Log::info("Nakama | " + name + " account already linked");
            Invoke(onSuccess);
            _lastLoginSuccess = LoginSuccess(current, false, false);
            utilities::common::extensions::async::TaskExtensions::FireAndForget(_lastLoginSuccess);
            co_return;
        }
        const bool otherSignedIn =
            IsIPhone() && (google ? PlayerPrefs::HasKey(AppleUserIdKey) : PlayerPrefs::GetInt(GoogleLoggedInKey) > 0);
        // Whether the account linked to had a provider's id already, before this link.
        const bool hadProviderId = AccountHasProviderId();
        if (otherSignedIn) platform::Log::info("Nakama | Linking " + name + " account..");
        auto linking = TryLinkAccount(provider, current, token);
        auto linked = co_await linking;
        if (!*_alive) co_return;
        if (!linked.session) {
            platform::Log::warning(otherSignedIn ? "Nakama | " + name + " account linking failed."
                                                 : std::string("Nakama | Authentication failed."));
            Invoke(onFail);
            co_return;
        }
        _nakamaSystem->SaveSession(linked.session);
        auto reinitializing = _nakamaSystem->ForceInitialize();
        co_await reinitializing;
        if (!*_alive) co_return;
        Invoke(onSuccess);
        const bool isNewUser = otherSignedIn ? false : linked.session->Created;
        const bool uploads = isNewUser || (linked.linkedInPlace && !hadProviderId);
        _lastLoginSuccess = LoginSuccess(linked.session, isNewUser, uploads);
        utilities::common::extensions::async::TaskExtensions::FireAndForget(_lastLoginSuccess);
    } catch (const ::nakama::ApiResponseException&) {
        apiError = std::current_exception();
    }
    if (apiError) {
        platform::Log::exception("Nakama | " + name +
                                 " Authentication Fail.. Exception: " + platform::describeError(apiError));
        Invoke(onFail);
    }
}

platform::Task<NakamaAuthenticator::LinkResult> NakamaAuthenticator::TryLinkAccount(Provider provider,
                                                                                    ::nakama::SessionPtr session,
                                                                                    std::string token) {
    const bool google = provider == Provider::Google;
    long status = 0;
    std::string message;
    try {
        auto linking = google ? _client->LinkGoogleAsync(session, token) : _client->LinkAppleAsync(session, token);
        co_await linking;
        _nakamaSystem->SaveSession(session);
        co_return LinkResult{session, true};
    } catch (const ::nakama::ApiResponseException& e) {
        status = e.StatusCode;
        message = e.what();
    }
    if (!*_alive) co_return LinkResult{};
    if (status != 409 || message.find("is already in use") == std::string::npos) {
        platform::Log::exception("Nakama | " + std::string(ProviderName(google)) + " Link API Exception: " + message);
        co_return LinkResult{};
    }
    platform::Log::info("Nakama | Account already in use, deleting existing session..");
    // The owning account's session first: until it is in hand nothing of the device account goes.
    auto signingIn =
        google ? _client->AuthenticateGoogleAsync(token, {}, true) : _client->AuthenticateAppleAsync(token, {}, true);
    auto owning = co_await signingIn;
    if (!*_alive) co_return LinkResult{};
    const std::string deviceId = DeviceId();
    if (AccountHasProviderId()) {
        // That account holds another provider's saves for every device: only this device leaves it.
        auto unlinking = _client->UnlinkDeviceAsync(session, deviceId);
        co_await unlinking;
    } else {
        auto deleting = _client->DeleteAccountAsync(session);
        co_await deleting;
    }
    if (!*_alive) co_return LinkResult{};
    _nakamaSystem->DeleteSession();
    auto linkingDevice = _client->LinkDeviceAsync(owning, deviceId);
    co_await linkingDevice;
    co_return LinkResult{owning, false};
}

platform::Task<> NakamaAuthenticator::LoginSuccess(::nakama::SessionPtr session, bool isNewUser,
                                                   bool synchronizeAsNewUser) {
    auto alive = _alive;
    auto waiting = _timers.delayMilliseconds(LoginSuccessDelayMilliseconds, platform::DelayType::Realtime);
    co_await waiting;
    if (!*alive) co_return;
    std::exception_ptr failure;
    try {
        auto synchronizing = _dataSynchronizer->SynchronizeDataByUserStatus(synchronizeAsNewUser);
        co_await synchronizing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive) co_return;
    if (failure) {
        _onLoginSynchronizationFailed.raise();
        std::rethrow_exception(failure);
    }
    _nakamaSystem->SaveSession(session);
    _onLoginSuccess.raise(isNewUser);
    PlayerPrefs::SetInt(LogoutNakamaKey, 0);
    PlayerPrefs::Save();
}

bool NakamaAuthenticator::AnyProvidersLoggedIn() const {
    const bool google = PlayerPrefs::GetInt(GoogleLoggedInKey) > 0;
    platform::Log::info(std::string("Nakama logout | Google logged in :") + (google ? "True" : "False"));
    if (!IsIPhone()) return google;
    const bool apple = PlayerPrefs::HasKey(AppleUserIdKey);
    platform::Log::info(std::string("Nakama logout | Apple logged in :") + (apple ? "True" : "False"));
    return google || apple;
}

void NakamaAuthenticator::LogoutAllSessionsAsync() {
    _lastLogout = Logout();
    utilities::common::extensions::async::TaskExtensions::FireAndForget(_lastLogout);
}

platform::Task<> NakamaAuthenticator::Logout() {
    auto alive = _alive;
    std::exception_ptr failure;
    try {
        if (!AnyProvidersLoggedIn()) {
            auto session = _nakamaSystem->GetExistSession();
            std::vector<std::string> devices;
            if (const auto& account = _nakamaSystem->Account()) devices = account->Devices;
            const std::string deviceId = DeviceId();
            platform::Log::info("Nakama | session logout");
            // The client reads a linked device as its id only, so the id is what names this device.
            for (const auto& device : devices) {
                if (device != deviceId) continue;
                platform::Log::info("Nakama | unlinked device ID: " + MaskedDeviceId(deviceId));
                auto unlinking = _client->UnlinkDeviceAsync(session, deviceId);
                co_await unlinking;
                if (!*alive) co_return;
            }
            PlayerPrefs::SetInt(LogoutNakamaKey, 1);
            PlayerPrefs::Save();
            auto loggingOut = _client->SessionLogoutAsync(session);
            co_await loggingOut;
            if (!*alive) co_return;
            _nakamaSystem->DeleteSession();
            auto reinitializing = _nakamaSystem->ForceInitialize();
            co_await reinitializing;
            if (!*alive) co_return;
            _dataSynchronizer->LoadLocalBackUpData();
            auto uploading = _dataSynchronizer->SynchronizeDataByUserStatus(true);
            co_await uploading;
            if (!*alive) co_return;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    _onLogout.raise(AnyProvidersLoggedIn());
    if (failure) platform::Log::exception("Nakama | logout exception : " + platform::describeError(failure));
}

void NakamaAuthenticator::DeleteAccountAndSessionAsync(Action onFail) {
    _lastDeletion = DeleteAccountAndSession(std::move(onFail));
    utilities::common::extensions::async::TaskExtensions::FireAndForget(_lastDeletion);
}

platform::Task<> NakamaAuthenticator::DeleteAccountAndSession(Action onFail) {
    auto alive = _alive;
    std::exception_ptr failure;
    try {
        auto deleting = DeleteAccountAsync();
        co_await deleting;
        if (!*alive) co_return;
        _nakamaSystem->DeleteSession();
        PlayerPrefs::DeleteKey(GoogleLoggedInKey);
        PlayerPrefs::DeleteKey(AppleUserIdKey);
        PlayerPrefs::Save();
        _onAccountDeleted.raise();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    Invoke(onFail);
    platform::Log::exception("Nakama | account couldnt deleted. Exception : " + platform::describeError(failure));
}

platform::Task<> NakamaAuthenticator::DeleteAccountAsync() {
    return _client->DeleteAccountAsync(_nakamaSystem->GetExistSession());
}

platform::Task<> NakamaAuthenticator::TestUserHandlerAsync(bool updatedFlag, bool oldFlag) {
    if (updatedFlag == oldFlag) co_return;
    auto alive = _alive;
    std::exception_ptr failure;
    try {
        // Sent before the first wait, while the flag still names the old server.
        auto deleting = _client->DeleteAccountAsync(_nakamaSystem->GetExistSession());
        co_await deleting;
        if (!*alive) co_return;
        PlayerPrefs::DeleteKey(_authTokens.AuthTokenKey);
        PlayerPrefs::DeleteKey(_authTokens.RefreshTokenKey);
        PlayerPrefs::DeleteKey(_authTokens.DeviceIdKey);
        PlayerPrefs::Save();
        auto reinitializing = _nakamaSystem->ForceInitialize();
        co_await reinitializing;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && *alive)
        platform::Log::error("Nakama | Test user data couldnt delete. Error :" + platform::describeError(failure));
}

}  // namespace ombrix::nakama
