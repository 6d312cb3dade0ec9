#pragma once
// The game-server client over HTTP and JSON: the server's public REST routes, sent by the
// project's libcurl client on worker threads, answered on the main thread. Sign-in and refresh
// present the server key (Basic), every other call the session's token (Bearer). With
// AutoRefreshSession on, a session that ends within RefreshMargin is refreshed first and its
// tokens renewed in place, so a play longer than a token's life keeps reaching the server.
// With a retry configuration, a call that failed on the way is sent again after the configured
// waits, counted on the frame loop's real time when the client was given its timers (at once
// without). Neither tokens, the server key nor ids are ever logged, nor given to the logger.
#include <cstdint>
#include <string>

#include "platform/base/Clock.h"
#include "platform/net/HttpClient.h"
#include "platform/services/GameServerClient.h"
#include "platform/task/FrameTasks.h"

namespace nakama {

class Client final : public IClient {
public:
    static constexpr int DefaultTimeoutSeconds = 15;
    static constexpr int64_t RefreshMarginSeconds = 300;
    // Replies larger than this are refused as they arrive: a storage read of every model of the
    // game stays far below it.
    static constexpr size_t MaxReplyBytes = 4 * 1024 * 1024;

    // The clock's wall time decides whether a session is about to end.
    Client(std::string scheme, std::string host, int port, std::string serverKey, platform::net::HttpClient& http,
           const platform::Clock& clock, platform::FrameTasks* timers = nullptr);

    bool AutoRefreshSession() const override { return autoRefreshSession_; }
    void SetAutoRefreshSession(bool value) { autoRefreshSession_ = value; }
    std::string Host() const override { return host_; }
    int Port() const override { return port_; }
    std::string Scheme() const override { return scheme_; }
    std::string ServerKey() const override { return serverKey_; }
    int Timeout() const override { return timeoutSeconds_; }
    void SetTimeout(int seconds) override { timeoutSeconds_ = seconds; }
    RetryConfigurationPtr GlobalRetryConfiguration() const override { return retryConfiguration_; }
    void SetGlobalRetryConfiguration(RetryConfigurationPtr configuration) override {
        retryConfiguration_ = std::move(configuration);
    }
    std::shared_ptr<ILogger> Logger() const override { return logger_; }
    void SetLogger(std::shared_ptr<ILogger> logger) override { logger_ = std::move(logger); }
    platform::Event<SessionPtr>& ReceivedSessionUpdated() override { return receivedSessionUpdated_; }

    platform::Task<SessionPtr> AuthenticateDeviceAsync(const std::string& id, const std::string& username,
                                                       bool create) override;
    platform::Task<SessionPtr> AuthenticateGoogleAsync(const std::string& token, const std::string& username,
                                                       bool create) override;
    platform::Task<SessionPtr> AuthenticateAppleAsync(const std::string& token, const std::string& username,
                                                      bool create) override;
    platform::Task<SessionPtr> SessionRefreshAsync(SessionPtr session) override;
    platform::Task<> SessionLogoutAsync(SessionPtr session) override;
    platform::Task<ApiAccountPtr> GetAccountAsync(SessionPtr session) override;
    platform::Task<> UpdateAccountAsync(SessionPtr session, const std::string& username, const std::string& displayName,
                                        const std::optional<std::string>& avatarUrl) override;
    platform::Task<std::vector<ApiUser>> GetUsersAsync(SessionPtr session, std::vector<std::string> ids) override;
    platform::Task<> LinkGoogleAsync(SessionPtr session, const std::string& token) override;
    platform::Task<> LinkAppleAsync(SessionPtr session, const std::string& token) override;
    platform::Task<> LinkDeviceAsync(SessionPtr session, const std::string& id) override;
    platform::Task<> UnlinkDeviceAsync(SessionPtr session, const std::string& id) override;
    platform::Task<> DeleteAccountAsync(SessionPtr session) override;
    platform::Task<std::vector<ApiStorageObject>> ReadStorageObjectsAsync(
        SessionPtr session, std::vector<ApiReadStorageObjectId> ids) override;
    platform::Task<std::vector<ApiStorageObjectAck>> WriteStorageObjectsAsync(
        SessionPtr session, std::vector<ApiWriteStorageObject> objects) override;
    platform::Task<ApiLeaderboardRecord> WriteLeaderboardRecordAsync(SessionPtr session,
                                                                     const std::string& leaderboardId, int64_t score,
                                                                     int64_t subScore, const std::string& metadata,
                                                                     ApiOperator apiOperator) override;
    // POST /v2/rpc/{id} with the payload as one JSON string; the reply is {"id", "payload"}.
    platform::Task<ApiRpc> RpcAsync(SessionPtr session, const std::string& id, const std::string& payload,
                                    platform::CancellationToken token) override;

private:
    platform::Task<SessionPtr> authenticate(std::string route, std::string body, std::string username, bool create);
    // The reply's body of a call with the session's token; a failed call raises.
    platform::Task<std::string> withSession(SessionPtr session, std::string method, std::string path, std::string body);
    // The reply's body; a transport failure or an error status raises ApiResponseException.
    platform::Task<std::string> call(std::string method, std::string pathAndQuery, std::string authorization,
                                     std::string body);
    std::string basicAuthorization() const;

    std::string scheme_;
    std::string host_;
    int port_;
    std::string serverKey_;
    platform::net::HttpClient& http_;
    const platform::Clock& clock_;
    bool autoRefreshSession_ = true;
    int timeoutSeconds_ = DefaultTimeoutSeconds;
    platform::FrameTasks* timers_;
    RetryConfigurationPtr retryConfiguration_;
    std::shared_ptr<ILogger> logger_;
    platform::Event<SessionPtr> receivedSessionUpdated_;
};

// Whether a failed call may pass when sent again: no answer came, or the server said it is
// failing or busy.
bool IsTransientFailure(long status);

// Percent-encodes everything but unreserved characters (a path segment or a query value).
std::string UrlEncode(std::string_view text);

}  // namespace nakama
