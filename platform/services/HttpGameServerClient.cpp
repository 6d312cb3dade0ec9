/*
 * Carries the game's requests to the server over HTTP and gives the answers back as tasks. A
 * public method builds a path and a JSON body and passes them to withSession, which renews an
 * ageing session first, or, for signing in and refreshing, straight to call with the server key.
 * call sends, retries passing failures and gives the body of a 2xx answer, which the replies
 * functions then turn into types. Failures travel as ApiResponseException through the tasks. The
 * session object is shared with the caller and is updated in place by a refresh.
 */
#include "platform/services/HttpGameServerClient.h"

#include <algorithm>
#include <utility>

#include "platform/crypto/Base64.h"
#include "platform/services/GameServerReplies.h"

namespace nakama {

namespace {

std::string idBody(const char* name, const std::string& value) {
    platform::Json body = platform::Json::object();
    body[name] = value;
    return platform::dumpJson(body);
}

// The request's answer as a task. The completion source lives only in the worker's callback, so
// a callback that is never called (its client gone) lets the task, and what waits on it, go.
platform::Task<platform::net::HttpResult> sendRequest(platform::net::HttpClient& http,
                                                      platform::net::HttpRequest request) {
    platform::TaskCompletionSource<platform::net::HttpResult> answered;
    auto task = answered.task();
    http.send(std::move(request),
              [answered](const platform::net::HttpResult& result) mutable { answered.trySetResult(result); });
    return task;
}

}  // namespace

// Failures worth sending again: status 0, which call treats as no answer, and server errors that
// may pass. A 4xx answer is final, since the same request would meet the same refusal.
bool IsTransientFailure(long status) {
    return status == 0 || status == 500 || status == 502 || status == 503 || status == 504;
}

// Escapes byte by byte, so a UTF-8 character becomes several escapes. Unreserved characters stay
// as they are, and "a b/c" becomes "a%20b%2Fc".
std::string UrlEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned; with a signed char, a byte above 127 would be negative and
    // the shift below would index outside Hex.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
        }
    }
    return out;
}

// The timers may be null, and retries then follow each other without a pause.
Client::Client(std::string scheme, std::string host, int port, std::string serverKey, platform::net::HttpClient& http,
               const platform::Clock& clock, platform::FrameTasks* timers)
    : scheme_(std::move(scheme)),
      host_(std::move(host)),
      port_(port),
      serverKey_(std::move(serverKey)),
      http_(http),
      clock_(clock),
      timers_(timers) {}

// HTTP Basic credentials with the server key as user name and an empty password, hence the
// trailing colon: the key "abc" gives "Basic YWJjOg==".
std::string Client::basicAuthorization() const {
    const std::string pair = serverKey_ + ":";
    return "Basic " +
           platform::crypto::base64Encode(std::span(reinterpret_cast<const uint8_t*>(pair.data()), pair.size()));
}

// The one place where requests are sent and retried. The parameters are taken by value because the
// coroutine goes on after its caller's locals may be gone.
platform::Task<std::string> Client::call(std::string method, std::string pathAndQuery, std::string authorization,
                                         std::string body) {
    platform::net::HttpRequest request;
    request.method = std::move(method);
    request.url = scheme_ + "://" + host_ + ":" + std::to_string(port_) + pathAndQuery;
    request.headers = {"Accept: application/json", "Content-Type: application/json",
                       "Authorization: " + std::move(authorization)};
    request.body = std::move(body);
    // A timeout of zero or less is raised to one second. The multiplication is done in 64 bits, so
    // a large setting cannot overflow.
    request.timeoutMilliseconds = static_cast<int64_t>(std::max(1, timeoutSeconds_)) * 1000;
    request.maxBodyBytes = MaxReplyBytes;
    // The rule in force when the call starts serves the whole call.
    const RetryConfigurationPtr retry = retryConfiguration_;
    // The log gets the path without its query, which can hold user names and user ids.
    const std::string route = request.method + " " + pathAndQuery.substr(0, pathAndQuery.find('?'));
    // Counts the retries already made, so a MaxRetries of 2 allows three sends in all: the
    // failures at 0 and 1 go round again, and the one at 2 is thrown.
    for (int retries = 0;; ++retries) {
        if (logger_) logger_->DebugFormat("Sending " + route);
        // The request is passed by value and copied on each round, so the original stays whole for
        // the next try.
        auto answer = sendRequest(http_, request);
        const platform::net::HttpResult result = co_await answer;
        if (result.status >= 200 && result.status < 300) co_return result.body;
        // Status 0 has no server reply to read, so the transport's own error text becomes the
        // message.
        const ApiResponseException failure =
            result.status == 0 ? ApiResponseException(0, -1, result.error.empty() ? "no answer" : result.error)
                               : replies::ErrorOf(result.status, result.body);
        if (logger_) logger_->ErrorFormat(route + " failed (" + std::to_string(result.status) + "): " + failure.what());
        // Without a retry configuration the first failure is final.
        if (!retry || retries >= retry->MaxRetries || !IsTransientFailure(result.status)) throw failure;
        // The listener hears the number of the coming retry, counted from 1, before the wait
        // begins.
        if (retry->Listener) retry->Listener(retries + 1, failure);
        // The wait doubles each time: a base of 500 gives 500, 1000, then 2000 milliseconds. The
        // shift stops at 20, and the 64-bit type holds even the largest int base shifted that far.
        const int64_t wait = static_cast<int64_t>(std::max(0, retry->BaseDelayMilliseconds)) << std::min(retries, 20);
        if (timers_ && wait > 0) {
            auto waited = timers_->delayMilliseconds(wait, platform::DelayType::Realtime);
            co_await waited;
        }
    }
}

// Shared by the three sign-in methods, which differ in route and body. The user name is escaped
// because it goes into the query, and it is left out when empty.
platform::Task<SessionPtr> Client::authenticate(std::string route, std::string body, std::string username,
                                                bool create) {
    std::string path = "/v2/account/authenticate/" + route + "?create=" + (create ? "true" : "false");
    if (!username.empty()) path += "&username=" + UrlEncode(username);
    auto pending = call("POST", path, basicAuthorization(), std::move(body));
    const std::string reply = co_await pending;
    co_return replies::ReadSession(reply);
}

platform::Task<SessionPtr> Client::AuthenticateDeviceAsync(const std::string& id, const std::string& username,
                                                           bool create) {
    // The strings are copied into the coroutine's own parameters, so the caller's references need
    // not outlive this call.
    return authenticate("device", idBody("id", id), username, create);
}

platform::Task<SessionPtr> Client::AuthenticateGoogleAsync(const std::string& token, const std::string& username,
                                                           bool create) {
    return authenticate("google", idBody("token", token), username, create);
}

platform::Task<SessionPtr> Client::AuthenticateAppleAsync(const std::string& token, const std::string& username,
                                                          bool create) {
    return authenticate("apple", idBody("token", token), username, create);
}

// Uses call with the server key instead of withSession, which itself calls this method to refresh.
// The given session is left unchanged and a new one is returned; withSession does the copying
// back.
platform::Task<SessionPtr> Client::SessionRefreshAsync(SessionPtr session) {
    if (!session) throw ApiResponseException(0, -1, "no session to refresh");
    auto pending =
        call("POST", "/v2/account/session/refresh", basicAuthorization(), idBody("token", session->RefreshToken));
    const std::string reply = co_await pending;
    auto refreshed = replies::ReadSession(reply);
    // A refresh may answer without a new refresh token: the old one still serves.
    if (refreshed->RefreshToken.empty()) {
        refreshed->RefreshToken = session->RefreshToken;
        refreshed->RefreshExpireTime = session->RefreshExpireTime;
    }
    co_return refreshed;
}

// Sends a request in the session's name, refreshing it first when it is about to run out. A
// refresh that fails ends the call with its exception, and the request is not sent.
platform::Task<std::string> Client::withSession(SessionPtr session, std::string method, std::string path,
                                                std::string body) {
    if (!session) throw ApiResponseException(0, -1, "no session");
    // Whole seconds, the unit of the tokens' expiry claims.
    const int64_t now = clock_.wallMicros() / 1000000;
    // Asks ahead by RefreshMarginSeconds, so a token does not run out on its way to the server.
    // When no refresh is possible, the request still goes out with the present token and the
    // server decides.
    if (autoRefreshSession_ && !session->RefreshToken.empty() && session->HasExpired(now + RefreshMarginSeconds) &&
        !session->HasRefreshExpired(now)) {
        auto refreshing = SessionRefreshAsync(session);
        // The result is then copied into the existing object instead of replacing the pointer, so
        // everyone who holds this session sees the new tokens.
        SessionPtr refreshed = co_await refreshing;
        *session = *refreshed;
        // Raised after the update, so listeners that store the session find the new tokens in it.
        receivedSessionUpdated_.raise(session);
    }
    // The header is built only now, after any refresh; built earlier, it would carry the old
    // token.
    auto pending = call(std::move(method), std::move(path), "Bearer " + session->AuthToken, std::move(body));
    co_return co_await pending;
}

platform::Task<> Client::SessionLogoutAsync(SessionPtr session) {
    platform::Json body = platform::Json::object();
    // With no session the body stays empty, and withSession then fails with "no session" before
    // anything is sent.
    if (session) {
        body["token"] = session->AuthToken;
        body["refresh_token"] = session->RefreshToken;
    }
    auto pending = withSession(session, "POST", "/v2/session/logout", platform::dumpJson(body));
    co_await pending;
}

platform::Task<ApiAccountPtr> Client::GetAccountAsync(SessionPtr session) {
    auto pending = withSession(std::move(session), "GET", "/v2/account", {});
    const std::string reply = co_await pending;
    co_return replies::ReadAccount(reply);
}

platform::Task<> Client::UpdateAccountAsync(SessionPtr session, const std::string& username,
                                            const std::string& displayName,
                                            const std::optional<std::string>& avatarUrl) {
    auto pending = withSession(std::move(session), "PUT", "/v2/account",
                               replies::UpdateAccountBody(username, displayName, avatarUrl));
    // The awaited text is not used: a 2xx status is all the success there is to report, and a
    // failure is thrown here.
    co_await pending;
}

platform::Task<std::vector<ApiUser>> Client::GetUsersAsync(SessionPtr session, std::vector<std::string> ids) {
    std::string path = "/v2/user";
    // Ids "a" and "b c" give "/v2/user?ids=a&ids=b%20c". An empty list sends the bare path.
    for (size_t i = 0; i < ids.size(); ++i) path += (i == 0 ? "?ids=" : "&ids=") + UrlEncode(ids[i]);
    auto pending = withSession(std::move(session), "GET", std::move(path), {});
    const std::string reply = co_await pending;
    co_return replies::ReadUsers(reply);
}

platform::Task<> Client::LinkGoogleAsync(SessionPtr session, const std::string& token) {
    // Returned without a coroutine of its own: the text result is dropped in the conversion to a
    // plain task. The other link, unlink and delete methods work the same way.
    return withSession(std::move(session), "POST", "/v2/account/link/google", idBody("token", token));
}

platform::Task<> Client::LinkAppleAsync(SessionPtr session, const std::string& token) {
    return withSession(std::move(session), "POST", "/v2/account/link/apple", idBody("token", token));
}

platform::Task<> Client::LinkDeviceAsync(SessionPtr session, const std::string& id) {
    return withSession(std::move(session), "POST", "/v2/account/link/device", idBody("id", id));
}

platform::Task<> Client::UnlinkDeviceAsync(SessionPtr session, const std::string& id) {
    return withSession(std::move(session), "POST", "/v2/account/unlink/device", idBody("id", id));
}

platform::Task<> Client::DeleteAccountAsync(SessionPtr session) {
    return withSession(std::move(session), "DELETE", "/v2/account", {});
}

platform::Task<std::vector<ApiStorageObject>> Client::ReadStorageObjectsAsync(SessionPtr session,
                                                                              std::vector<ApiReadStorageObjectId> ids) {
    // Reading uses POST because the object ids travel in a body.
    auto pending = withSession(std::move(session), "POST", "/v2/storage", replies::ReadStorageObjectsBody(ids));
    const std::string reply = co_await pending;
    co_return replies::ReadStorageObjects(reply);
}

platform::Task<std::vector<ApiStorageObjectAck>> Client::WriteStorageObjectsAsync(
    SessionPtr session, std::vector<ApiWriteStorageObject> objects) {
    auto pending = withSession(std::move(session), "PUT", "/v2/storage", replies::WriteStorageObjectsBody(objects));
    const std::string reply = co_await pending;
    co_return replies::ReadStorageAcks(reply);
}

platform::Task<ApiLeaderboardRecord> Client::WriteLeaderboardRecordAsync(SessionPtr session,
                                                                         const std::string& leaderboardId,
                                                                         int64_t score, int64_t subScore,
                                                                         const std::string& metadata,
                                                                         ApiOperator apiOperator) {
    // The id is one segment of the path, so a slash in it must be escaped: "a/b" becomes "a%2Fb".
    std::string path = "/v2/leaderboard/" + UrlEncode(leaderboardId);
    std::string body = replies::LeaderboardRecordBody(score, subScore, metadata, apiOperator);
    auto pending = withSession(std::move(session), "POST", std::move(path), std::move(body));
    const std::string reply = co_await pending;
    co_return replies::ReadLeaderboardRecord(reply);
}

// Cancellation ends the waiting, not the request: once sent, it runs on and the server may still
// carry it out.
platform::Task<ApiRpc> Client::RpcAsync(SessionPtr session, const std::string& id, const std::string& payload,
                                        platform::CancellationToken token) {
    // A token cancelled beforehand stops the call here, with nothing sent.
    if (token.isCancellationRequested()) return platform::Task<ApiRpc>::fromCanceled(token);
    // This lambda is a coroutine and captures nothing on purpose: captures live in the lambda
    // object, which is gone once RpcAsync returns, while parameters are kept in the coroutine
    // itself.
    const auto send = [](Client& client, SessionPtr caller, std::string procedure,
                         std::string text) -> platform::Task<ApiRpc> {
        auto pending = client.withSession(std::move(caller), "POST", "/v2/rpc/" + UrlEncode(procedure),
                                          platform::dumpJson(platform::Json(text)));
        const std::string reply = co_await pending;
        co_return replies::ReadRpc(reply);
    };
    auto running = send(*this, std::move(session), id, payload);
    if (!token.canBeCanceled()) return running;
    // The answer or the cancellation, whichever comes first; the other is dropped.
    platform::TaskCompletionSource<ApiRpc> answered;
    // The registration is shared so that the completion callback below can hold and dispose it.
    // Both callbacks use copies of one completion source, and the try forms make the later of the
    // two do nothing.
    auto registration = std::make_shared<platform::CancellationRegistration>(
        token.registerCallback([answered, token]() mutable { answered.trySetCanceled(token); }));
    running.onCompleted([answered, running, registration]() mutable {
        // Disposed first, so that a long-lived token does not collect callbacks of finished calls.
        registration->dispose();
        if (running.isCompletedSuccessfully())
            answered.trySetResult(running.result());
        else
            answered.trySetError(running.error());
    });
    return answered.task();
}

}  // namespace nakama
