/*
 * Runs each provider's sign-in from the device's sign-in package to the account service, and keeps
 * the result in PlayerPrefs rather than in the objects. Login starts the package, its callback
 * starts a coroutine, and the coroutine passes the token on and waits for the answer. The
 * callbacks and coroutines hold the connection weakly, so it has to be owned by a shared_ptr:
 * otherwise weak_from_this() is empty and the package's answers are dropped.
 */
#include "online/accounts/Connections.h"

#include <stdexcept>
#include <utility>

#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::nakama {

namespace {

using platform::PlayerPrefs;
using utilities::common::extensions::async::TaskExtensions;

// Must equal the names in AccountPopups, since the popup closed here is the one the login buttons
// opened.
constexpr const char* ProcessingPopup = "Popup_PurchaseProcessing";
constexpr const char* SignInFailPopup = "Popup_SignInFail";

// The popup stack is optional; without one a failure is only recorded and logged.
void ShowSignInFail(const std::shared_ptr<ui::popups::PopupManager>& popups) {
    if (popups) popups->CloseThenOpenPopup(ProcessingPopup, SignInFailPopup, true);
}

}  // namespace

GoogleConnection::GoogleConnection(std::shared_ptr<Authenticator> authenticator,
                                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                                   std::shared_ptr<platform::services::GoogleSignInSdk> googleAuth)
    : _authenticator(std::move(authenticator)),
      _popupManager(std::move(popupManager)),
      _googleAuth(std::move(googleAuth)) {
    // Checks the members, because the parameters have already been moved from. Later code uses
    // both pointers without a test, so a missing one has to stop construction.
    if (!_authenticator || !_googleAuth)
        throw std::invalid_argument("the Google connection needs the account service and the sign-in package");
}

// Only a value above 0 counts, so the 0 written by a failed sign-in reads as signed out.
bool GoogleConnection::IsGoogleLoggedIn() const { return PlayerPrefs::GetInt(GoogleLoggedInKey) > 0; }

void GoogleConnection::SetIsGoogleLoggedIn(bool value) {
    PlayerPrefs::SetInt(GoogleLoggedInKey, value ? 1 : 0);
    PlayerPrefs::Save();
}

void GoogleConnection::Login() {
    // The package may answer after the connection is gone; the answer is then ignored.
    std::weak_ptr<GoogleConnection> self = weak_from_this();
    _googleAuth->SignIn(true, [self](bool success, const std::string& error) {
        if (const auto connection = self.lock()) connection->FinishSignIn(success, error);
    });
}

void GoogleConnection::FinishSignIn(bool success, const std::string& error) {
    // Keeps the latest run only: a further completion replaces the task stored here.
    _lastSignIn = FinishSignInAsync(success, error);
    TaskExtensions::FireAndForget(_lastSignIn);
}

// The error is taken by value, so the coroutine has its own copy and does not depend on the
// caller's string after a suspension.
platform::Task<> GoogleConnection::FinishSignInAsync(bool success, std::string error) {
    if (!success) {
        LoginFail();
        platform::Log::exception(" Authentication Google sign in fail. error : " + error);
        co_return;
    }
    // Held weakly across the waits: the connection keeps this task, so a sign-in whose answer never
    // comes would otherwise keep both for good. A connection gone meanwhile ends the sign-in.
    const std::weak_ptr<GoogleConnection> weak = weak_from_this();
    // The catch block only stores the error. Handling it touches the object, so that has to wait
    // until the check after the try block has shown that the connection still exists.
    std::exception_ptr failure;
    try {
        auto requesting = _googleAuth->GetTokenResponseAsync();
        auto response = co_await requesting;
        // The object may have been destroyed during the wait, and the next statement reads a
        // member.
        if (weak.expired()) co_return;
        // A refusal reported through the second callback throws nothing here, so failure stays
        // empty and LoginFail is not run a second time below.
        auto signingIn = _authenticator->AuthenticateWithGoogleAsync(
            response.IdToken,
            [weak] {
                if (const auto connection = weak.lock()) connection->LoginSuccess();
            },
            [weak] {
                if (const auto connection = weak.lock()) connection->LoginFail();
            });
        co_await signingIn;
        platform::Log::info("Google signin complete expiration date" + std::to_string(response.ExpiresAt));
    } catch (...) {
        failure = std::current_exception();
    }
    if (weak.expired()) co_return;
    // A token request that fails, or an account-service error that is not a server refusal, ends
    // the sign-in like a refusal: the waiting popup gives way to the failure popup.
    if (failure) {
        platform::Log::exception("Authentication | Google sign in did not finish: " + platform::describeError(failure));
        LoginFail();
    }
}

// Writes the record and leaves the popups alone, unlike LoginFail.
void GoogleConnection::LoginSuccess() { SetIsGoogleLoggedIn(true); }

// Also clears the record of an earlier success: a 1 from a previous sign-in becomes 0 when a new
// attempt fails.
void GoogleConnection::LoginFail() {
    SetIsGoogleLoggedIn(false);
    platform::Log::error("Google Login Failed.");
    ShowSignInFail(_popupManager);
}

// The record is removed before the account service is called, so code that checks the sign-in
// state during the sign-out already finds Google signed out. The service call returns at once, and
// its outcome arrives through the service's events.
void GoogleConnection::LogOut() {
    PlayerPrefs::DeleteKey(GoogleLoggedInKey);
    PlayerPrefs::Save();
    _authenticator->LogoutAllSessionsAsync();
}

AppleConnection::AppleConnection(std::shared_ptr<Authenticator> authenticator,
                                 std::shared_ptr<ui::popups::PopupManager> popupManager,
                                 const ManagerFactory& createManager)
    : _authenticator(std::move(authenticator)), _popupManager(std::move(popupManager)) {
    if (!_authenticator) throw std::invalid_argument("the Apple connection needs the account service");
    // The factory is used only here and not stored. On other devices, or with an empty factory,
    // the manager stays null; Login then only warns and Tick does nothing.
    if (platform::services::PlayerPlatform::IsIPhonePlayer() && createManager) _appleAuthManager = createManager();
}

// The presence of the key is the signed-in state; the stored user is not looked at.
bool AppleConnection::IsAppleLoggedIn() const { return PlayerPrefs::HasKey(AppleUserIdKey); }

void AppleConnection::Login() {
    if (!_appleAuthManager) {
        platform::Log::warning("Authentication | Sign in with Apple is not available on this platform.");
        return;
    }
    std::weak_ptr<AppleConnection> self = weak_from_this();
    _appleAuthManager->LoginWithAppleId(
        true, true, {}, {},
        [self](const platform::services::AppleCredential& credential) {
            if (const auto connection = self.lock()) {
                // The credential is passed by value, so the coroutine keeps its own copy after
                // this callback returns.
                connection->_lastSignIn = connection->SignInSucceeded(credential);
                TaskExtensions::FireAndForget(connection->_lastSignIn);
            }
        },
        [self](const std::string& reason) {
            if (const auto connection = self.lock()) connection->SignInFailed(reason);
        });
}

// Sends the Apple identity token to the account service. An unsupported credential ends the
// sign-in before the service is asked.
platform::Task<> AppleConnection::SignInSucceeded(platform::services::AppleCredential credential) {
    platform::Log::info("Login succeeded");
    if (!credential.IsAppleIdCredential) {
        platform::Log::exception("Authentication | Apple API Exception: Unsupported Apple credential.");
        LoginFail();
        co_return;
    }
    // The token arrives as a sequence of bytes, while the account service takes a string; each
    // element becomes one character.
    const std::string token(credential.IdentityToken.begin(), credential.IdentityToken.end());
    // Held weakly across the wait, as for the Google sign-in.
    const std::weak_ptr<AppleConnection> weak = weak_from_this();
    const std::string user = credential.User;
    std::exception_ptr failure;
    try {
        auto signingIn = _authenticator->AuthenticateWithAppleAsync(
            token,
            [user] {
                if (!PlayerPrefs::HasKey(AppleUserIdKey)) {
                    PlayerPrefs::SetString(AppleUserIdKey, user);
                    PlayerPrefs::Save();
                }
            },
            [weak] {
                if (const auto connection = weak.lock()) connection->LoginFail();
            });
        co_await signingIn;
    } catch (...) {
        failure = std::current_exception();
    }
    // Comes before the failure handling, because LoginFail uses the popup stack held by this
    // object.
    if (weak.expired()) co_return;
    if (failure) {
        platform::Log::exception("Authentication | Apple sign in did not finish: " + platform::describeError(failure));
        LoginFail();
        co_return;
    }
    platform::Log::info("User ID: " + user);
}

void AppleConnection::SignInFailed(const std::string& reason) {
    platform::Log::info("Login failed, user must authenticate manually.");
    platform::Log::exception("Authentication | Apple API Exception: " + reason);
    LoginFail();
}

// Only logs: the Apple record is written by the success callback in SignInSucceeded, which has the
// user at hand.
void AppleConnection::LoginSuccess() { platform::Log::info("Aplle sign in success"); }

// Removes the key instead of writing a 0, since IsAppleLoggedIn tests only whether it exists.
void AppleConnection::LoginFail() {
    PlayerPrefs::DeleteKey(AppleUserIdKey);
    PlayerPrefs::Save();
    platform::Log::error("Apple login fail");
    ShowSignInFail(_popupManager);
}

// As for Google, the local record goes first and the account service ends the sessions afterwards.
void AppleConnection::LogOut() {
    PlayerPrefs::DeleteKey(AppleUserIdKey);
    PlayerPrefs::Save();
    _authenticator->LogoutAllSessionsAsync();
}

void AppleConnection::Tick() {
    if (_appleAuthManager) _appleAuthManager->Update();
}

// The account service has to be resolvable from the container, as both constructors throw without
// it, while the popup stack is looked up with tryResolve because the connections work without one.
void AuthenticationInstaller::InstallBindings(platform::DiContainer& container) {
    const platform::BindOptions atOnce{.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true};
    // Copied into a local so that the factory captures the pointer itself and not the installer,
    // which may be gone when the factory runs.
    auto google = _googleAuthSettings;
    container.bindFactory<GoogleConnection>(
        [google](platform::DiContainer& owner) {
            return std::make_shared<GoogleConnection>(owner.resolve<Authenticator>(),
                                                      owner.tryResolve<ui::popups::PopupManager>(), google);
        },
        atOnce);
    // Resolves the single GoogleConnection instead of making another, so users of the interface
    // and of the class share one object. The Apple binding below does the same, which leaves
    // IConnection bound once for each provider.
    container.bindFactory<IConnection>([](platform::DiContainer& owner) { return owner.resolve<GoogleConnection>(); });
    auto apple = _appleManager;
    container.bindFactory<AppleConnection>(
        [apple](platform::DiContainer& owner) {
            return std::make_shared<AppleConnection>(owner.resolve<Authenticator>(),
                                                     owner.tryResolve<ui::popups::PopupManager>(), apple);
        },
        atOnce);
    container.bindFactory<IConnection>([](platform::DiContainer& owner) { return owner.resolve<AppleConnection>(); });
}

}  // namespace ombrix::nakama
