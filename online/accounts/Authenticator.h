#pragma once
// The account service as the game sees it (sign-in with a Google or an Apple identity token,
// sign-out, account deletion, and the three events of their outcome) and one sign-in provider
// on the device (IConnection). The game-server one is NakamaAuthenticator; the providers are
// GoogleConnection and AppleConnection.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/task/Task.h"

namespace ombrix::nakama {

class IConnection {
public:
    virtual ~IConnection() = default;
    virtual void Login() = 0;
    virtual void LogOut() = 0;
    virtual void LoginFail() = 0;
    virtual void LoginSuccess() = 0;
};

class Authenticator {
public:
    using Action = std::function<void()>;
    virtual ~Authenticator() = default;

    // Raised when a sign-in has finished; true when the account is new.
    virtual platform::Event<bool>& OnLoginSuccess() = 0;
    // Raised when a sign-out has finished or failed; true when Google or Apple is still signed in.
    virtual platform::Event<bool>& OnLogout() = 0;
    virtual platform::Event<>& OnAccountDeleted() = 0;

    // The callbacks may be empty.
    virtual platform::Task<> AuthenticateWithAppleAsync(std::string token, Action onSuccess, Action onFail) = 0;
    virtual platform::Task<> AuthenticateWithGoogleAsync(std::string token, Action onSuccess, Action onFail) = 0;
    // Start the work and return at once.
    virtual void LogoutAllSessionsAsync() = 0;
    virtual void DeleteAccountAndSessionAsync(Action onFail) = 0;
    virtual platform::Task<> DeleteAccountAsync() = 0;

    // The provider the sign-out confirmation signs out; set by the sign-out buttons.
    // Held weakly: each connection holds the account service.
    std::weak_ptr<IConnection> CurrentProvider;
};

}  // namespace ombrix::nakama
