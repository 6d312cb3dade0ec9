#pragma once
// The device's two sign-in providers as the account connections use them: the Google account
// sign-in package (sign in, then ask for the token response: the ID token and its expiry) and
// the Sign in with Apple plugin (a manager, made only where the platform supports it, whose
// callbacks are delivered from its per-frame Update), and the player platform they depend on.
//
// Neither provider exists on this machine. ScriptedGoogleSignIn and ScriptedAppleSignIn are
// their substitutes: a test (or a desktop run) scripts the next outcome (an identity token, a
// cancel, an error, an Apple credential of another kind) and every call is recorded. The token
// handed out is the scripted text itself, which the loopback game server takes as the identity.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/MainThreadQueue.h"
#include "platform/services/SdkRecord.h"
#include "platform/task/Task.h"

namespace platform::services {

// The player platform the game runs as. Off an iPhone by default; the setting
// "device.iphonePlayer" (true/false) or a test's override changes it.
class PlayerPlatform {
public:
    static bool IsIPhonePlayer();
    // Tests switch the platform; none goes back to the setting.
    static void OverrideIPhonePlayer(std::optional<bool> value);
};

struct GoogleTokenResponse {
    std::string IdToken;
    // Unix seconds.
    int64_t ExpiresAt = 0;
};

class GoogleSignInSdk {
public:
    using SignInCallback = std::function<void(bool success, const std::string& error)>;
    virtual ~GoogleSignInSdk() = default;
    virtual void SignIn(bool useCredentialCache, SignInCallback callback) = 0;
    // The token of the last successful sign-in; faults when there is none.
    virtual Task<GoogleTokenResponse> GetTokenResponseAsync() = 0;
};

class ScriptedGoogleSignIn final : public GoogleSignInSdk {
public:
    // With a queue the answer comes on the main thread's next drain, as the package's does;
    // without one it comes at once.
    explicit ScriptedGoogleSignIn(MainThreadQueue* queue = nullptr) : queue_(queue) {}
    ~ScriptedGoogleSignIn() override { *alive_ = false; }
    ScriptedGoogleSignIn(const ScriptedGoogleSignIn&) = delete;
    ScriptedGoogleSignIn& operator=(const ScriptedGoogleSignIn&) = delete;

    // The next sign-in succeeds with this identity token (the default is a cancel).
    void ScriptSuccess(std::string idToken, int64_t expiresAt = 0);
    void ScriptCancel();
    void ScriptError(std::string error);
    // The next sign-in succeeds but its token request fails.
    void ScriptTokenFailure(std::string idToken);

    void SignIn(bool useCredentialCache, SignInCallback callback) override;
    Task<GoogleTokenResponse> GetTokenResponseAsync() override;
    const SdkRecord& record() const { return record_; }

private:
    enum class Outcome { Success, Cancel, Error, TokenFailure };
    Outcome outcome_ = Outcome::Cancel;
    std::string token_;
    std::string error_;
    int64_t expiresAt_ = 0;
    std::optional<GoogleTokenResponse> lastToken_;
    SdkRecord record_{"googleSignIn"};
    MainThreadQueue* queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct AppleCredential {
    // An Apple-ID credential; false for another kind (a password credential).
    bool IsAppleIdCredential = true;
    std::vector<uint8_t> IdentityToken;
    std::string User;
};

class AppleSignInSdk {
public:
    using SuccessCallback = std::function<void(const AppleCredential&)>;
    using ErrorCallback = std::function<void(const std::string& localizedFailureReason)>;
    virtual ~AppleSignInSdk() = default;
    virtual void LoginWithAppleId(bool requestFullName, bool requestEmail, const std::string& nonce,
                                  const std::string& state, SuccessCallback onSuccess, ErrorCallback onError) = 0;
    // Delivers the callbacks of finished requests.
    virtual void Update() = 0;
};

class ScriptedAppleSignIn final : public AppleSignInSdk {
public:
    void ScriptSuccess(std::string identityToken, std::string user);
    void ScriptOtherCredential(std::string user);
    void ScriptError(std::string reason);

    void LoginWithAppleId(bool requestFullName, bool requestEmail, const std::string& nonce, const std::string& state,
                          SuccessCallback onSuccess, ErrorCallback onError) override;
    void Update() override;
    size_t Pending() const { return pending_.size(); }
    const SdkRecord& record() const { return record_; }

private:
    enum class Outcome { Success, OtherCredential, Error };
    Outcome outcome_ = Outcome::Error;
    std::string token_;
    std::string user_;
    std::string reason_ = "The user canceled the authorization attempt.";
    std::vector<std::function<void()>> pending_;
    SdkRecord record_{"appleSignIn"};
};

}  // namespace platform::services
