#pragma once
// The two sign-in providers of the device. GoogleConnection signs in through the Google account
// sign-in package and hands the ID token to the account service; AppleConnection does the same
// with Sign in with Apple, whose manager exists only on the iPhone platform and delivers its
// callbacks from Tick. Each keeps the device's record of its provider: "GoogleLoggedIn" (1 after
// a successful sign-in, 0 after a failed one, absent after a sign-out) and "AppleUserId" (the
// Apple user, stored at the first success, deleted by a failure or a sign-out). A failure closes
// the waiting popup and opens "Popup_SignInFail".
#include <functional>
#include <memory>
#include <string>

#include "online/accounts/Authenticator.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/services/SignInProviders.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::nakama {

class GoogleConnection final : public IConnection, public std::enable_shared_from_this<GoogleConnection> {
public:
    static constexpr const char* GoogleLoggedInKey = "GoogleLoggedIn";

    GoogleConnection(std::shared_ptr<Authenticator> authenticator,
                     std::shared_ptr<ui::popups::PopupManager> popupManager,
                     std::shared_ptr<platform::services::GoogleSignInSdk> googleAuth);

    bool IsGoogleLoggedIn() const;
    void SetIsGoogleLoggedIn(bool value);

    void Login() override;
    void LogOut() override;
    void LoginFail() override;
    void LoginSuccess() override;

    // The package's completion of a sign-in; its run is kept for tests.
    void FinishSignIn(bool success, const std::string& error);
    const platform::Task<>& LastSignIn() const { return _lastSignIn; }

private:
    platform::Task<> FinishSignInAsync(bool success, std::string error);

    std::shared_ptr<Authenticator> _authenticator;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::services::GoogleSignInSdk> _googleAuth;
    platform::Task<> _lastSignIn;
};

class AppleConnection final : public IConnection,
                              public platform::ITickable,
                              public std::enable_shared_from_this<AppleConnection> {
public:
    static constexpr const char* AppleUserIdKey = "AppleUserId";
    using ManagerFactory = std::function<std::shared_ptr<platform::services::AppleSignInSdk>()>;

    // The manager is made only where the platform supports Sign in with Apple (the iPhone).
    AppleConnection(std::shared_ptr<Authenticator> authenticator,
                    std::shared_ptr<ui::popups::PopupManager> popupManager, const ManagerFactory& createManager);

    bool IsAppleLoggedIn() const;
    bool HasManager() const { return _appleAuthManager != nullptr; }

    void Login() override;
    void LogOut() override;
    void LoginFail() override;
    void LoginSuccess() override;
    // The container's per-frame tick: lets the manager deliver its callbacks.
    void Tick() override;

    const platform::Task<>& LastSignIn() const { return _lastSignIn; }

private:
    platform::Task<> SignInSucceeded(platform::services::AppleCredential credential);
    void SignInFailed(const std::string& reason);

    std::shared_ptr<platform::services::AppleSignInSdk> _appleAuthManager;
    std::shared_ptr<Authenticator> _authenticator;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Task<> _lastSignIn;
};

// Binds both connections, made at once, in the container that holds the account buttons' popup
// stack; the Apple one is ticked by the container every frame.
class AuthenticationInstaller final : public platform::Installer {
public:
    AuthenticationInstaller(std::shared_ptr<platform::services::GoogleSignInSdk> googleAuthSettings,
                            AppleConnection::ManagerFactory appleManager)
        : _googleAuthSettings(std::move(googleAuthSettings)), _appleManager(std::move(appleManager)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<platform::services::GoogleSignInSdk> _googleAuthSettings;
    AppleConnection::ManagerFactory _appleManager;
};

}  // namespace ombrix::nakama
