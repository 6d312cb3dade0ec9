/*
 * Replays sign-in outcomes set beforehand by the Script methods, and records the requests it
 * receives. The Google side settles the outcome inside SignIn and reports it directly or through a
 * queue, leaving a token for GetTokenResponseAsync to hand out. The Apple side queues its
 * callbacks until Update runs them, so Update has to be called for a login to be answered.
 */
#include "platform/services/SignInProviders.h"

#include <stdexcept>
#include <utility>

#include "platform/base/Settings.h"

namespace platform::services {

namespace {

std::optional<bool>& IPhoneOverride() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

bool PlayerPlatform::IsIPhonePlayer() {
    // An override wins over the setting, even when it is false; passing an empty optional brings
    // the setting back.
    if (IPhoneOverride()) return *IPhoneOverride();
    return Settings::getOr("device.iphonePlayer", "false") == "true";
}

void PlayerPlatform::OverrideIPhonePlayer(std::optional<bool> value) { IPhoneOverride() = value; }

void ScriptedGoogleSignIn::ScriptSuccess(std::string idToken, int64_t expiresAt) {
    outcome_ = Outcome::Success;
    token_ = std::move(idToken);
    expiresAt_ = expiresAt;
}

void ScriptedGoogleSignIn::ScriptCancel() { outcome_ = Outcome::Cancel; }

void ScriptedGoogleSignIn::ScriptError(std::string error) {
    outcome_ = Outcome::Error;
    error_ = std::move(error);
}

void ScriptedGoogleSignIn::ScriptTokenFailure(std::string idToken) {
    outcome_ = Outcome::TokenFailure;
    token_ = std::move(idToken);
}

void ScriptedGoogleSignIn::SignIn(bool useCredentialCache, SignInCallback callback) {
    record_.add("signIn", {{"useCredentialCache", useCredentialCache}});
    // Each attempt starts without a token, so a cancelled or failed sign-in cannot leave the
    // previous one's token to be fetched.
    lastToken_.reset();
    bool success = false;
    std::string error;
    switch (outcome_) {
        case Outcome::Success:
            lastToken_ = GoogleTokenResponse{token_, expiresAt_};
            success = true;
            break;
        // Sign-in succeeds but lastToken_ stays empty, so the failure shows up later, in
        // GetTokenResponseAsync.
        case Outcome::TokenFailure: success = true; break;
        case Outcome::Cancel: error = "The user canceled the sign-in flow."; break;
        case Outcome::Error: error = error_; break;
    }
    if (!callback) return;
    if (!queue_) {
        callback(success, error);
        return;
    }
    // The outcome is copied into the closure, so scripting another one before the queue runs does
    // not change this answer. The copied flag is read at run time, and the callback is skipped if
    // it is false by then.
    queue_->post([callback, success, error, alive = alive_] {
        if (*alive) callback(success, error);
    });
}

Task<GoogleTokenResponse> ScriptedGoogleSignIn::GetTokenResponseAsync() {
    record_.add("getTokenResponse");
    TaskCompletionSource<GoogleTokenResponse> answer;
    if (lastToken_)
        answer.trySetResult(*lastToken_);
    else
        answer.trySetError(std::make_exception_ptr(std::runtime_error("no signed-in Google account")));
    return answer.task();
}

void ScriptedAppleSignIn::ScriptSuccess(std::string identityToken, std::string user) {
    outcome_ = Outcome::Success;
    token_ = std::move(identityToken);
    user_ = std::move(user);
}

void ScriptedAppleSignIn::ScriptOtherCredential(std::string user) {
    outcome_ = Outcome::OtherCredential;
    user_ = std::move(user);
}

void ScriptedAppleSignIn::ScriptError(std::string reason) {
    outcome_ = Outcome::Error;
    reason_ = std::move(reason);
}

void ScriptedAppleSignIn::LoginWithAppleId(bool requestFullName, bool requestEmail, const std::string& nonce,
                                           const std::string& state, SuccessCallback onSuccess, ErrorCallback onError) {
    record_.add("loginWithAppleId",
                {{"fullName", requestFullName}, {"email", requestEmail}, {"nonce", nonce}, {"state", state}});
    if (outcome_ == Outcome::Error) {
        // The reason is captured by value, so a later ScriptError does not alter an answer already
        // waiting.
        pending_.push_back([onError, reason = reason_] {
            if (onError) onError(reason);
        });
        return;
    }
    AppleCredential credential;
    credential.IsAppleIdCredential = outcome_ == Outcome::Success;
    credential.IdentityToken.assign(token_.begin(), token_.end());
    credential.User = user_;
    pending_.push_back([onSuccess, credential] {
        if (onSuccess) onSuccess(credential);
    });
}

void ScriptedAppleSignIn::Update() {
    // Moved out first, so a callback that starts another login adds to a fresh list, answered by
    // the next Update, and does not disturb this loop.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& callback : due) callback();
}

}  // namespace platform::services
