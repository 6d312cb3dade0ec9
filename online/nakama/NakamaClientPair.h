#pragma once
// The one game-server client of the game: it holds the test and the production client and sends
// every call, with its arguments unchanged, to the test client while the test-user predicate
// answers true and to the production client otherwise, asking the predicate at each call. It
// adds no retry, time-out, logging or translation of errors. Properties read (and Timeout,
// GlobalRetryConfiguration and Logger write) the selected client only. ReceivedSessionUpdated is the pair's own event,
// never raised and never passed on: sessions a client refreshes by itself are not saved.
#include <functional>
#include <memory>

#include "platform/services/GameServerClient.h"

namespace ombrix::nakama {

class NakamaClientPair final : public ::nakama::IClient {
public:
    NakamaClientPair(std::shared_ptr<::nakama::IClient> testClient, std::shared_ptr<::nakama::IClient> productionClient,
                     std::function<bool()> isTestUser);

    bool AutoRefreshSession() const override { return Client().AutoRefreshSession(); }
    std::string Host() const override { return Client().Host(); }
    int Port() const override { return Client().Port(); }
    std::string Scheme() const override { return Client().Scheme(); }
    std::string ServerKey() const override { return Client().ServerKey(); }
    int Timeout() const override { return Client().Timeout(); }
    void SetTimeout(int seconds) override { Client().SetTimeout(seconds); }
    ::nakama::RetryConfigurationPtr GlobalRetryConfiguration() const override {
        return Client().GlobalRetryConfiguration();
    }
    void SetGlobalRetryConfiguration(::nakama::RetryConfigurationPtr configuration) override {
        Client().SetGlobalRetryConfiguration(std::move(configuration));
    }
    std::shared_ptr<::nakama::ILogger> Logger() const override { return Client().Logger(); }
    void SetLogger(std::shared_ptr<::nakama::ILogger> logger) override { Client().SetLogger(std::move(logger)); }
    platform::Event<::nakama::SessionPtr>& ReceivedSessionUpdated() override { return _receivedSessionUpdated; }

    platform::Task<::nakama::SessionPtr> AuthenticateDeviceAsync(const std::string& id, const std::string& username,
                                                                 bool create) override {
        return Client().AuthenticateDeviceAsync(id, username, create);
    }
    platform::Task<::nakama::SessionPtr> AuthenticateGoogleAsync(const std::string& token, const std::string& username,
                                                                 bool create) override {
        return Client().AuthenticateGoogleAsync(token, username, create);
    }
    platform::Task<::nakama::SessionPtr> AuthenticateAppleAsync(const std::string& token, const std::string& username,
                                                                bool create) override {
        return Client().AuthenticateAppleAsync(token, username, create);
    }
    platform::Task<::nakama::SessionPtr> SessionRefreshAsync(::nakama::SessionPtr session) override {
        return Client().SessionRefreshAsync(std::move(session));
    }
    platform::Task<> SessionLogoutAsync(::nakama::SessionPtr session) override {
        return Client().SessionLogoutAsync(std::move(session));
    }
    platform::Task<::nakama::ApiAccountPtr> GetAccountAsync(::nakama::SessionPtr session) override {
        return Client().GetAccountAsync(std::move(session));
    }
    platform::Task<> UpdateAccountAsync(::nakama::SessionPtr session, const std::string& username,
                                        const std::string& displayName,
                                        const std::optional<std::string>& avatarUrl) override {
        return Client().UpdateAccountAsync(std::move(session), username, displayName, avatarUrl);
    }
    platform::Task<std::vector<::nakama::ApiUser>> GetUsersAsync(::nakama::SessionPtr session,
                                                                 std::vector<std::string> ids) override {
        return Client().GetUsersAsync(std::move(session), std::move(ids));
    }
    platform::Task<> LinkGoogleAsync(::nakama::SessionPtr session, const std::string& token) override {
        return Client().LinkGoogleAsync(std::move(session), token);
    }
    platform::Task<> LinkAppleAsync(::nakama::SessionPtr session, const std::string& token) override {
        return Client().LinkAppleAsync(std::move(session), token);
    }
    platform::Task<> LinkDeviceAsync(::nakama::SessionPtr session, const std::string& id) override {
        return Client().LinkDeviceAsync(std::move(session), id);
    }
    platform::Task<> UnlinkDeviceAsync(::nakama::SessionPtr session, const std::string& id) override {
        return Client().UnlinkDeviceAsync(std::move(session), id);
    }
    platform::Task<> DeleteAccountAsync(::nakama::SessionPtr session) override {
        return Client().DeleteAccountAsync(std::move(session));
    }
    platform::Task<std::vector<::nakama::ApiStorageObject>> ReadStorageObjectsAsync(
        ::nakama::SessionPtr session, std::vector<::nakama::ApiReadStorageObjectId> ids) override {
        return Client().ReadStorageObjectsAsync(std::move(session), std::move(ids));
    }
    platform::Task<std::vector<::nakama::ApiStorageObjectAck>> WriteStorageObjectsAsync(
        ::nakama::SessionPtr session, std::vector<::nakama::ApiWriteStorageObject> objects) override {
        return Client().WriteStorageObjectsAsync(std::move(session), std::move(objects));
    }
    platform::Task<::nakama::ApiLeaderboardRecord> WriteLeaderboardRecordAsync(
        ::nakama::SessionPtr session, const std::string& leaderboardId, int64_t score, int64_t subScore,
        const std::string& metadata, ::nakama::ApiOperator apiOperator) override {
        return Client().WriteLeaderboardRecordAsync(std::move(session), leaderboardId, score, subScore, metadata,
                                                    apiOperator);
    }
    platform::Task<::nakama::ApiRpc> RpcAsync(::nakama::SessionPtr session, const std::string& id,
                                              const std::string& payload, platform::CancellationToken token) override {
        return Client().RpcAsync(std::move(session), id, payload, std::move(token));
    }

private:
    ::nakama::IClient& Client() const { return _isTestUser() ? *_testClient : *_productionClient; }

    std::shared_ptr<::nakama::IClient> _testClient;
    std::shared_ptr<::nakama::IClient> _productionClient;
    std::function<bool()> _isTestUser;
    platform::Event<::nakama::SessionPtr> _receivedSessionUpdated;
};

}  // namespace ombrix::nakama
