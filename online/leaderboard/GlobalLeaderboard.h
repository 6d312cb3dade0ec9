#pragma once
// The global leaderboard: each won level from the minimum level on writes the player's current
// level to the leaderboard "GLOBAL", with the player's display name as JSON metadata. The name is
// read once, when the metadata record is made; nothing reads the leaderboard back.
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/TimeSpan.h"
#include "platform/di/Installer.h"
#include "platform/di/SignalBus.h"
#include "platform/services/GameServerClient.h"

namespace ombrix::nakama {

// A server user with a display name that is neither empty nor only white space.
class NakamaSystemExtensions {
public:
    static bool HasDisplayName(const ::nakama::ApiUserPtr& user);
};

class LeaderboardRecordMetadata {
public:
    std::string DisplayName;

    // {"DisplayName":"..."} without spaces; quotes and back-slashes escaped as JSON requires.
    std::string ToString() const;
    void CopyFrom(const LeaderboardRecordMetadata& source) { DisplayName = source.DisplayName; }
    void CopyInto(LeaderboardRecordMetadata& target) const { target.DisplayName = DisplayName; }
    bool Equals(const LeaderboardRecordMetadata& other) const { return DisplayName == other.DisplayName; }
};

class LeaderboardRecordMetadataFactory {
public:
    LeaderboardRecordMetadataFactory(std::shared_ptr<::nakama::IClient> client,
                                     std::shared_ptr<NakamaSystem> nakamaSystem);

    // A record with the display name of the current session's account; fails with the read.
    platform::Task<std::shared_ptr<LeaderboardRecordMetadata>> GetAsync();
    // Copies the name of GetAsync into the record; a failure leaves it unchanged.
    platform::Task<> UpdateAsync(std::shared_ptr<LeaderboardRecordMetadata> metadata);

private:
    std::shared_ptr<::nakama::IClient> _client;
    std::shared_ptr<NakamaSystem> _nakamaSystem;
};

// The device's time zone: its id ("Europe/Istanbul"; "UTC" when none can be told) and the
// present offset of local time from UTC.
class TimeZoneData {
public:
    TimeZoneData();
    TimeZoneData(std::string id, platform::TimeSpan offset) : Id(std::move(id)), Offset(offset) {}
    std::string Id;
    platform::TimeSpan Offset;
};

class GlobalLeaderboardGameWinHandler {
public:
    static constexpr const char* LeaderboardId = "GLOBAL";

    GlobalLeaderboardGameWinHandler(std::shared_ptr<::nakama::IClient> client,
                                    std::shared_ptr<NakamaSystem> nakamaSystem,
                                    std::shared_ptr<platform::SignalBus> signalBus,
                                    std::shared_ptr<data::CoreDataModel> coreDataModel,
                                    std::shared_ptr<LeaderboardRecordMetadata> metadata, int minScore);
    ~GlobalLeaderboardGameWinHandler();
    GlobalLeaderboardGameWinHandler(const GlobalLeaderboardGameWinHandler&) = delete;
    GlobalLeaderboardGameWinHandler& operator=(const GlobalLeaderboardGameWinHandler&) = delete;

    void Dispose();
    void HandleGameWinEvent();
    // Writes one record; never fails (a failure is logged with the score).
    platform::Task<> SendScoreAsync(int score, int subScore = 0);
    int MinScore() const { return _minScore; }

private:
    std::shared_ptr<::nakama::IClient> _client;
    std::shared_ptr<NakamaSystem> _nakamaSystem;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<LeaderboardRecordMetadata> _metadata;
    int _minScore;
    platform::SignalSubscription _subscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Binds, each made at once: the time zone, the metadata factory, the metadata record, whose name
// the factory fills without being awaited, and the win handler (minimum score 20), each after
// what it needs, so that a container already started can install it. The container must hold
// the client, the session, the signal bus and the progress model.
class SocialFeaturesInstaller final : public platform::Installer {
public:
    static constexpr int MinScore = 20;
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::nakama
