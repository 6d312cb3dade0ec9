#pragma once
// The game's remote configuration. At start it fetches the key-value configuration once from the
// config server, waits for it at most Timeout (10 s), keeps the keys it holds and answers typed
// reads by key. OnFetchCompleted is raised once when the fetch has ended, with its success. It
// sets no defaults: a failed fetch, a slow server or a bad reply leaves every read false, so each
// reader keeps its shipped default. There is one fetch per run; nothing resets the flags.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/async/InitializeSystemAsync.h"
#include "foundation/config/IRemoteConfig.h"
#include "platform/base/Event.h"
#include "platform/net/HttpClient.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::config {

class FirebaseRemote final : public utilities::common::InitializeSystemAsync, public IRemoteConfig {
public:
    static constexpr double FetchTimeoutSeconds = 10.0;
    // The setting naming the config server's address ("http://host:port/Velmora/remote_config.json").
    static constexpr const char* ConfigUrlSetting = "content.remoteConfigUrl";

    // `sdkInitializer` is the analytics SDK's start, which the fetch waits for; `configUrl` the
    // config server's address (a setting); `fetchTimeoutInMS` the HTTP request's own time-out.
    FirebaseRemote(utilities::common::IInitializeAsync& sdkInitializer, platform::net::HttpClient& http,
                   platform::FrameTasks& timers, std::string configUrl, uint64_t fetchTimeoutInMS, bool fetchInEditor);

    double Timeout() const override { return FetchTimeoutSeconds; }
    bool IsInitialized() const override { return _isFetchComplete; }

    [[nodiscard]] platform::Connection OnFetchCompleted(FetchCompletedHandler handler) override;
    bool IsFetchComplete() const override { return _isFetchComplete; }
    bool IsFetchSuccessful() const override { return _isFetchSuccessful; }
    bool HasKey(const std::string& key) const override;

    bool TryGetBool(const std::string& key, bool& value) const override;
    bool TryGetInt(const std::string& key, int32_t& value) const override;
    bool TryGetLong(const std::string& key, int64_t& value) const override;
    bool TryGetFloat(const std::string& key, float& value) const override;
    bool TryGetDouble(const std::string& key, double& value) const override;
    bool TryGetString(const std::string& key, std::string& value) const override;

    // The keys held after activation; empty after a cancelled or failed fetch.
    std::vector<std::string> Keys() const;

protected:
    // The service is ready exactly when its fetch has ended; nothing else can make it so.
    void SetIsInitialized(bool) override {}
    platform::Task<> InitializeInternalAsync() override;

private:
    enum class FetchEnd { Canceled, Failed, Finished };

    void EndFetch(FetchEnd end, const std::string& body = {});
    // The value's text when the fetch succeeded and the key is held (else a warning for a
    // missing key, none before a successful fetch).
    const std::string* ValueText(const std::string& key) const;

    utilities::common::IInitializeAsync& _firebaseSDKInitializer;
    platform::net::HttpClient& http_;
    platform::FrameTasks& frameTasks_;
    std::string configUrl_;
    uint64_t _fetchTimeoutInMS;
    [[maybe_unused]] bool _fetchInEditor;

    platform::Event<bool> fetchCompleted_;
    bool _isFetchComplete = false;
    bool _isFetchSuccessful = false;
    std::map<std::string, std::string> values_;
};

}  // namespace ombrix::config
