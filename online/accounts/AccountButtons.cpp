/*
 * Turns clicks on the account buttons into calls on a sign-in provider or the account service,
 * with popups showing the progress. Sign-out takes two steps: one click stores the chosen provider
 * in the account service, and the confirming click reads it back. The handlers skip collaborators
 * that are null.
 */
#include "online/accounts/AccountButtons.h"

#include "platform/services/SignInProviders.h"

namespace ombrix::nakama {

namespace {

// A run without a connectivity listener cannot tell; it lets the server's answer decide.
bool CanConnect(const ConnectionCheckerPtr& connection) { return !connection || connection->CanConnect(); }

// An unset or destroyed button object is skipped, so an area may lack some of the buttons.
void Show(const platform::Ref<platform::GameObject>& button, bool shown) {
    if (auto* object = button.get()) object->setActive(shown);
}

// Without a connection only the no-connection popup opens; else the provider signs in under
// the waiting popup.
void LoginWhenConnected(const ConnectionCheckerPtr& connection, IConnection* provider,
                        const std::shared_ptr<ui::popups::PopupManager>& popups) {
    if (!CanConnect(connection)) {
        if (popups) popups->OpenPopup(AccountPopups::NoConnection, true);
        return;
    }
    // The outcome does not come back here: the connection itself replaces the waiting popup when
    // the sign-in fails.
    if (provider) provider->Login();
    if (popups) popups->OpenPopupAdditively(AccountPopups::Processing, true);
}

}  // namespace

void GoogleLoginButton::OnClickListener() { LoginWhenConnected(_connection, _googleConnection.get(), _popupManager); }

void AppleLoginButton::OnClickListener() { LoginWhenConnected(_connection, _appleConnection.get(), _popupManager); }

void ProviderLogoutButton::OnClickListener() {
    if (_authenticator) _authenticator->CurrentProvider = _provider;
    if (_popupManager) _popupManager->OpenPopup(AccountPopups::SignInAreYouSure, true);
}

void LogoutButton::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopupAdditively(AccountPopups::Processing, true);
    if (!_authenticator) return;
    // The choice is held weakly, so lock() gives null when no provider was chosen or it is gone,
    // and nothing is signed out.
    if (const auto provider = _authenticator->CurrentProvider.lock()) provider->LogOut();
}

void OpenDeleteAccountPopupButton::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(AccountPopups::DeleteAccountAreYouSure, true);
}

void DeleteAccount::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopupAdditively(AccountPopups::Processing, true);
    if (!_authenticator) return;
    // The button can be destroyed while the deletion runs, so the callback goes through a Ref and
    // checks it.
    platform::Ref<DeleteAccount> self(this);
    _authenticator->DeleteAccountAndSessionAsync([self] {
        if (auto* button = self.get()) button->LoginFail();
    });
}

void DeleteAccount::LoginFail() {
    if (_popupManager) _popupManager->CloseThenOpenPopup(AccountPopups::Processing, AccountPopups::SignInFail, true);
}

// On an iPhone with Apple signed in and Google not, this shows Apple logout and Google login; on
// other devices both Apple buttons stay hidden.
void AuthenticateButtonController::LoginButtonController() {
    const bool iPhone = platform::services::PlayerPlatform::IsIPhonePlayer();
    const bool google = _googleConnection && _googleConnection->IsGoogleLoggedIn();
    const bool apple = _appleConnection && _appleConnection->IsAppleLoggedIn();
    Show(appleLoginButton, iPhone && !apple);
    Show(appleLogoutButton, iPhone && apple);
    Show(googleLoginButton, !google);
    Show(googleLogoutButton, google);
    Show(deleteAccountButton, true);
}

}  // namespace ombrix::nakama
