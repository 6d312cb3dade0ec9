/*
 * Declares click listeners that share one pattern: Construct hands over the collaborators, and
 * OnClickListener uses them later. The listeners keep no sign-in state of their own. The chosen
 * provider lives in the account service, where the logout buttons write it and the confirmation
 * reads it, and the signed-in records are asked from the connections. The controller reads those
 * records again on each enable, so Construct has to come before the area is first enabled.
 */
#pragma once
// The account buttons: sign in with Google or Apple (only with a connection, opening the waiting
// popup over the others), sign out of either (choosing the provider, then asking to confirm),
// the confirmations of the sign-out and of the deletion, and the controller that shows only the
// buttons that fit the device and the sign-in state each time its area is enabled.
#include <memory>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "online/accounts/Authenticator.h"
#include "online/accounts/Connections.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::nakama {

// Popups are found by these names. Connections.cpp repeats the waiting and failure names as its
// own constants, so a rename has to be made in both places, or a failed sign-in would try to close
// a popup other than the one the buttons opened.
struct AccountPopups {
    static constexpr const char* NoConnection = "Popup_NoConnection";
    static constexpr const char* Processing = "Popup_PurchaseProcessing";
    static constexpr const char* SignInFail = "Popup_SignInFail";
    static constexpr const char* SignInAreYouSure = "Popup_SignInAreYouSure";
    static constexpr const char* DeleteAccountAreYouSure = "Popup_DeleteAccountAreYouSure";
};

using ConnectionCheckerPtr = std::shared_ptr<utilities::connectivity::INetworkConnectionChecker>;

// Until Construct has run all three pointers are null, and a click then does nothing: a null
// checker counts as connected, and the null provider and popup stack are skipped.
class GoogleLoginButton final : public platform::Cloneable<GoogleLoginButton, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<GoogleConnection> googleConnection,
                   std::shared_ptr<ui::popups::PopupManager> popupManager, ConnectionCheckerPtr connection) {
        _googleConnection = std::move(googleConnection);
        _popupManager = std::move(popupManager);
        _connection = std::move(connection);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<GoogleConnection> _googleConnection;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    // May be null; the click then goes ahead as if there were a connection.
    ConnectionCheckerPtr _connection;
};

class AppleLoginButton final : public platform::Cloneable<AppleLoginButton, ui::AbstractButtonListener> {
public:
    // Takes the popup stack before the connection, the reverse of the Google button's order.
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<AppleConnection> appleConnection, ConnectionCheckerPtr connection) {
        _popupManager = std::move(popupManager);
        _appleConnection = std::move(appleConnection);
        _connection = std::move(connection);
    }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<AppleConnection> _appleConnection;
    ConnectionCheckerPtr _connection;
};

// The Google and Apple logout buttons differ only in the provider they choose.
class ProviderLogoutButton : public ui::AbstractButtonListener {
public:
    // Takes the provider as a plain IConnection, so the same click code serves both. The compiler
    // cannot notice when the Apple connection is handed to the Google button; the caller has to
    // pair them.
    void Construct(std::shared_ptr<IConnection> connection, std::shared_ptr<Authenticator> authenticator,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _provider = std::move(connection);
        _authenticator = std::move(authenticator);
        _popupManager = std::move(popupManager);
    }
    void OnClickListener() override;

private:
    // Owned strongly here, while the account service gets only a weak reference to it on a click.
    // The choice therefore stays usable as long as this button or another owner keeps the
    // connection.
    std::shared_ptr<IConnection> _provider;
    std::shared_ptr<Authenticator> _authenticator;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class GoogleLogoutButton final : public platform::Cloneable<GoogleLogoutButton, ProviderLogoutButton> {};
class AppleLogoutButton final : public platform::Cloneable<AppleLogoutButton, ProviderLogoutButton> {};

// The sign-out confirmation: signs out of the provider a logout button chose.
class LogoutButton final : public platform::Cloneable<LogoutButton, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<Authenticator> authenticator,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _authenticator = std::move(authenticator);
        _popupManager = std::move(popupManager);
    }
    // Relies on a logout button having set the provider beforehand; with none set, the waiting
    // popup still opens but no sign-out starts.
    void OnClickListener() override;

private:
    std::shared_ptr<Authenticator> _authenticator;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

// Only asks for confirmation; the deletion itself starts in DeleteAccount, on the popup this
// opens.
class OpenDeleteAccountPopupButton final
    : public platform::Cloneable<OpenDeleteAccountPopupButton, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

// The deletion confirmation.
class DeleteAccount final : public platform::Cloneable<DeleteAccount, ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<Authenticator> authenticator,
                   std::shared_ptr<ui::popups::PopupManager> popupManager) {
        _authenticator = std::move(authenticator);
        _popupManager = std::move(popupManager);
    }
    void OnClickListener() override;
    // Runs as the failure callback of the deletion and reuses the sign-in failure popup, swapping
    // it for the waiting one.
    void LoginFail();

private:
    std::shared_ptr<Authenticator> _authenticator;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class AuthenticateButtonController final
    : public platform::Cloneable<AuthenticateButtonController, platform::Component> {
public:
    // Either connection may be null; that provider then counts as signed out, so its login button
    // is the one considered for showing.
    void Construct(std::shared_ptr<AppleConnection> appleConnection,
                   std::shared_ptr<GoogleConnection> googleConnection) {
        _appleConnection = std::move(appleConnection);
        _googleConnection = std::move(googleConnection);
    }
    // Shows and hides the buttons by the device and the providers' records.
    void LoginButtonController();

    // The button objects to switch; an empty reference is passed over.
    platform::Ref<platform::GameObject> appleLoginButton;
    platform::Ref<platform::GameObject> googleLoginButton;
    platform::Ref<platform::GameObject> googleLogoutButton;
    platform::Ref<platform::GameObject> appleLogoutButton;
    // Shown on each pass, whatever the sign-in state.
    platform::Ref<platform::GameObject> deleteAccountButton;

protected:
    // The buttons are not watched between enables: a sign-in or sign-out that finishes while the
    // area stays enabled shows only after another call of LoginButtonController.
    void onEnable() override { LoginButtonController(); }

private:
    std::shared_ptr<AppleConnection> _appleConnection;
    std::shared_ptr<GoogleConnection> _googleConnection;
};

}  // namespace ombrix::nakama
