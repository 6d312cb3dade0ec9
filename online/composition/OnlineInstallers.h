#pragma once
// The installers that wire the player's data models and the online back end into the
// application's container, and the device-clock test.
//
// - PlayerDataInstaller: the inventory ("pyr"), its on-screen copy under "UIPlayerData" (equal to
//   the inventory when first asked for, then apart), its synchroniser, the progress ("crd") and
//   the settings ("sts").
// - NakamaInstaller: the client pair (the test server while the progress says test user), the
//   session (started when first made; the after-sign-in installers run once its first sign-in
//   run has ended, signed in or not), the tournaments' data, the nine storage adapters (made
//   when first needed), the cloud save and the account service (made at once). The models of the
//   features above this library reach it as ICloudSaveModel bindings under the ids below; the
//   tournaments' data and the after-sign-in installers are the caller's steps.
// - MaintenanceAdapterInstaller and MPPowerUpNegativeAdapterInstaller: the two one-time repairs,
//   made at once under the start-up contract, so the boot's checker runs them.
// - NakamaProfileConfigInstaller: the online profile's avatar lists, one asset for the run.
// - LocalDateTimeThingChecker: whether the device is offline, and offline whether its clock
//   stands on another day than, or before, the end of the last session.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/PlayerData.h"
#include "online/nakama/NakamaModuleData.h"
#include "online/profile/NakamaProfileConfig.h"
#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/net/HttpClient.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::nakama {

class NakamaSystem;

class PlayerDataInstaller final : public platform::Installer {
public:
    static constexpr const char* PlayerFileName = "pyr";
    void InstallBindings(platform::DiContainer& container) override;
};

// The ids under which the app binds the cloud-save port of the models kept above this library.
struct CloudSaveModelIds {
    static constexpr const char* Analytics = "AnalyticsDataModel";
    static constexpr const char* BattlePass = "BattlePassDataModel";
    static constexpr const char* EndlessTreasure = "EndlessTreasureDataModel";
    static constexpr const char* PiggyBank = "PiggyBankDataModel";
    static constexpr const char* Tournament = "TournamentDataModel";
};

class NakamaInstaller final : public platform::Installer {
public:
    using Step = std::function<void(platform::DiContainer&)>;
    struct Settings {
        NakamaModuleData testParams;
        NakamaModuleData prodParams;
        NakamaAuthTokens authTokens;
        // The device's unique identifier, asked when a sign-in needs it.
        std::function<std::string()> deviceId;
        // Whether the session asks the connection checker before it signs in.
        bool askConnectionChecker = true;
    };

    // `clock` is the clients' (their sessions' expiry); `realTime` bounds the session's sign-in in
    // wall time. Both must outlive the container.
    // The connection checker the session, the cloud save and the account buttons ask before
    // they send: the application's, or none when the settings say not to ask.
    static constexpr const char* SessionCheckerId = "NakamaConnectionChecker";

    NakamaInstaller(Settings settings, platform::FrameTasks& timers, platform::net::HttpClient& http,
                    const platform::Clock& clock, const platform::Clock& realTime, Step bindTournamentDataModel,
                    std::vector<Step> afterSignIn);
    void InstallBindings(platform::DiContainer& container) override;

    // What ran, in order ("BindClient", ..., "AfterSignIn"), for the composition's checks.
    const std::shared_ptr<std::vector<std::string>>& StepsRun() const { return _stepsRun; }

private:
    void BindClient(platform::DiContainer& container);
    void BindNakamaSystem(platform::DiContainer& container);
    void BindTournamentDataModel(platform::DiContainer& container);
    void BindAdapters(platform::DiContainer& container);
    void BindAuthenticateSystem(platform::DiContainer& container);

    Settings _settings;
    platform::FrameTasks& _timers;
    platform::net::HttpClient& _http;
    const platform::Clock& _clock;
    const platform::Clock& _realTime;
    Step _bindTournamentDataModel;
    std::vector<Step> _afterSignIn;
    std::shared_ptr<std::vector<std::string>> _stepsRun = std::make_shared<std::vector<std::string>>();
};

class MaintenanceAdapterInstaller final : public platform::Installer {
public:
    // `setMaxLife` and `battlePassOwned` are the lives service's and the battle pass's.
    MaintenanceAdapterInstaller(std::function<void(int, bool)> setMaxLife, std::function<bool()> battlePassOwned)
        : _setMaxLife(std::move(setMaxLife)), _battlePassOwned(std::move(battlePassOwned)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::function<void(int, bool)> _setMaxLife;
    std::function<bool()> _battlePassOwned;
};

class MPPowerUpNegativeAdapterInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class LocalDateTimeThingChecker {
public:
    // `lastSessionEnd` in UTC; `now` gives the current UTC time.
    LocalDateTimeThingChecker(platform::DateTime lastSessionEnd, std::function<bool()> isOnline,
                              std::function<platform::DateTime()> now);
    bool IsOffline() const { return !_isOnline(); }
    bool IsSuspicious() const;
    bool IsCheater() const;

private:
    platform::DateTime _lastSessionEnd;
    std::function<bool()> _isOnline;
    std::function<platform::DateTime()> _now;
};

// Binds the online profile's avatar lists, one asset for the whole run.
class NakamaProfileConfigInstaller final : public platform::Installer {
public:
    explicit NakamaProfileConfigInstaller(std::shared_ptr<NakamaProfileConfig> config);
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<NakamaProfileConfig> profileConfig_;
};

}  // namespace ombrix::nakama
