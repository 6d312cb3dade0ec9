#pragma once
// The game-server client: the operations the game asks of the server (device, Google and Apple
// sign-in, session refresh and logout, the account and its update, the users read, linking, storage objects,
// leaderboard records, remote procedures) as tasks that complete on the main thread. Failures end the task with an
// ApiResponseException that carries the answer's status and the server's message.
//
// A session is shared by pointer: a client that refreshes a session before a request (see
// AutoRefreshSession) renews its tokens in place, so every holder of it sends the new ones.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/task/Cancellation.h"
#include "platform/task/Task.h"

namespace nakama {

struct Session {
    std::string AuthToken;
    std::string RefreshToken;
    std::string UserId;
    std::string Username;
    // Unix seconds at which the auth token, and the refresh token, end.
    int64_t ExpireTime = 0;
    int64_t RefreshExpireTime = 0;
    // The sign-in made the account.
    bool Created = false;

    bool HasExpired(int64_t nowSeconds) const { return nowSeconds >= ExpireTime; }
    bool HasRefreshExpired(int64_t nowSeconds) const { return nowSeconds >= RefreshExpireTime; }
    // A session rebuilt from stored tokens: the user and expiry come from the auth token's
    // claims ("uid", "usn", "exp"), the refresh token's end from its own "exp". None when the
    // auth token is not a well-formed token of this kind.
    static std::shared_ptr<Session> Restore(const std::string& authToken, const std::string& refreshToken);
};
using SessionPtr = std::shared_ptr<Session>;

struct ApiUser {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string GoogleId;
    std::string AppleId;
};
using ApiUserPtr = std::shared_ptr<ApiUser>;

struct ApiAccount {
    ApiUserPtr User;
    // The device ids linked to the account.
    std::vector<std::string> Devices;
};
using ApiAccountPtr = std::shared_ptr<ApiAccount>;

struct ApiReadStorageObjectId {
    std::string Collection;
    std::string Key;
    std::string UserId;
};

struct ApiStorageObject {
    std::string Collection;
    std::string Key;
    std::string UserId;
    std::string Value;
    std::string Version;
    int PermissionRead = 0;
    int PermissionWrite = 0;
};

struct ApiWriteStorageObject {
    std::string Collection;
    std::string Key;
    // A JSON text.
    std::string Value;
    // Empty: written whatever is stored; "*": only when nothing is; else only over that version.
    std::string Version;
    int PermissionRead = 1;
    int PermissionWrite = 1;
};

struct ApiStorageObjectAck {
    std::string Collection;
    std::string Key;
    std::string Version;
    std::string UserId;
};

// How a new score meets the owner's old one; NoOverride keeps the leaderboard's own rule.
enum class ApiOperator { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct ApiLeaderboardRecord {
    std::string LeaderboardId;
    std::string OwnerId;
    std::string Username;
    int64_t Score = 0;
    int64_t Subscore = 0;
    std::string Metadata;
};

// A remote procedure's answer: its id and the payload text it returned.
struct ApiRpc {
    std::string Id;
    std::string Payload;
};

// A refused or failed call: the answer's status (0 when no answer came) and the server's message
// (or the transport's reason).
class ApiResponseException : public std::runtime_error {
public:
    ApiResponseException(long statusCode, int grpcStatusCode, const std::string& message)
        : std::runtime_error(message), StatusCode(statusCode), GrpcStatusCode(grpcStatusCode) {}
    long StatusCode;
    int GrpcStatusCode;
};

// How a client sends again a call that failed on the way (no answer, or the server busy or
// down: 500, 502, 503, 504) before it gives the failure to its caller: at most MaxRetries more
// times, the n-th after BaseDelayMilliseconds * 2^(n-1). The listener hears each retry, with its
// number and the failure it answers. A refusal (any other status) is never sent again.
struct RetryConfiguration {
    int BaseDelayMilliseconds = 500;
    int MaxRetries = 4;
    std::function<void(int retry, const ApiResponseException& failure)> Listener;
};
using RetryConfigurationPtr = std::shared_ptr<RetryConfiguration>;

// Where a client writes what it sends and what fails (never tokens, keys or ids).
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void DebugFormat(const std::string& message) = 0;
    virtual void ErrorFormat(const std::string& message) = 0;
};

class IClient {
public:
    virtual ~IClient() = default;

    // Refresh a session that ends within the client's margin before sending a request with it.
    virtual bool AutoRefreshSession() const = 0;
    virtual std::string Host() const = 0;
    virtual int Port() const = 0;
    virtual std::string Scheme() const = 0;
    virtual std::string ServerKey() const = 0;
    // Seconds a request may take.
    virtual int Timeout() const = 0;
    virtual void SetTimeout(int seconds) = 0;
    // The retry rule of every call; none (the default) sends each call once.
    virtual RetryConfigurationPtr GlobalRetryConfiguration() const = 0;
    virtual void SetGlobalRetryConfiguration(RetryConfigurationPtr configuration) = 0;
    // None (the default) writes nothing.
    virtual std::shared_ptr<ILogger> Logger() const = 0;
    virtual void SetLogger(std::shared_ptr<ILogger> logger) = 0;
    // Raised with a session the client refreshed by itself.
    virtual platform::Event<SessionPtr>& ReceivedSessionUpdated() = 0;

    virtual platform::Task<SessionPtr> AuthenticateDeviceAsync(const std::string& id, const std::string& username = {},
                                                               bool create = true) = 0;
    virtual platform::Task<SessionPtr> AuthenticateGoogleAsync(const std::string& token,
                                                               const std::string& username = {},
                                                               bool create = true) = 0;
    virtual platform::Task<SessionPtr> AuthenticateAppleAsync(const std::string& token,
                                                              const std::string& username = {}, bool create = true) = 0;
    virtual platform::Task<SessionPtr> SessionRefreshAsync(SessionPtr session) = 0;
    virtual platform::Task<> SessionLogoutAsync(SessionPtr session) = 0;
    virtual platform::Task<ApiAccountPtr> GetAccountAsync(SessionPtr session) = 0;
    // Sets the account's user name and display name, and its avatar reference when one is given
    // (none leaves the stored one as it is).
    virtual platform::Task<> UpdateAccountAsync(SessionPtr session, const std::string& username,
                                                const std::string& displayName,
                                                const std::optional<std::string>& avatarUrl = std::nullopt) = 0;
    // The users of these ids that the server knows, in its order; none known is an empty list.
    virtual platform::Task<std::vector<ApiUser>> GetUsersAsync(SessionPtr session, std::vector<std::string> ids) = 0;
    virtual platform::Task<> LinkGoogleAsync(SessionPtr session, const std::string& token) = 0;
    virtual platform::Task<> LinkAppleAsync(SessionPtr session, const std::string& token) = 0;
    virtual platform::Task<> LinkDeviceAsync(SessionPtr session, const std::string& id) = 0;
    virtual platform::Task<> UnlinkDeviceAsync(SessionPtr session, const std::string& id) = 0;
    virtual platform::Task<> DeleteAccountAsync(SessionPtr session) = 0;
    virtual platform::Task<std::vector<ApiStorageObject>> ReadStorageObjectsAsync(
        SessionPtr session, std::vector<ApiReadStorageObjectId> ids) = 0;
    virtual platform::Task<std::vector<ApiStorageObjectAck>> WriteStorageObjectsAsync(
        SessionPtr session, std::vector<ApiWriteStorageObject> objects) = 0;
    virtual platform::Task<ApiLeaderboardRecord> WriteLeaderboardRecordAsync(
        SessionPtr session, const std::string& leaderboardId, int64_t score, int64_t subScore = 0,
        const std::string& metadata = {}, ApiOperator apiOperator = ApiOperator::NoOverride) = 0;
    // Runs the server's remote procedure `id` with the payload text. A fired token ends the task
    // at once as cancelled; the late answer is dropped (the request itself cannot be taken back).
    virtual platform::Task<ApiRpc> RpcAsync(SessionPtr session, const std::string& id, const std::string& payload,
                                            platform::CancellationToken token = {}) = 0;
};

}  // namespace nakama
