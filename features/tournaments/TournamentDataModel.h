#pragma once
// What the device knows of each tournament kind, by the kind's fixed id, saved as "tnmt" and
// copied to the server by the cloud save: whether the player joined an instance (and which, in
// which tier, until when), the score the client counts, whether the entry and rank rewards were
// taken, whether the start popup was shown, and the last leaderboard of the player's group.
//
// Every change raises OnChanged once with the model and a copy of it from before, which saves the
// file. A change for an id without a record changes nothing and logs the id; the controller makes
// each kind's record before anything reads it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::tournaments {

// One stored leaderboard row; Level is the row's score.
struct UserModel {
    std::string UserID;
    std::string UserName;
    std::string DisplayName;
    std::string AvatarURL;
    int32_t Level = 0;
    UserModel Copy() const { return *this; }
    bool operator==(const UserModel&) const = default;
    static const platform::JsonFields<UserModel>& jsonFields();
};

// One tournament kind's record. An empty CurrentTournamentId means not joined.
struct TournamentModel {
    std::string CurrentTournamentId;
    bool RewardClaimed = false;
    bool EntryRewardClaimed = false;
    int32_t Tier = 0;
    bool StartPopupShown = false;
    int64_t EndActiveTimeStamp = 0;
    int64_t NextResetTimeStamp = 0;
    int32_t Score = 0;
    std::vector<UserModel> LeaderBoard;
    // The instance whose rank reward reached the inventory; kept by the reset, so that a server
    // answering a repeated collection of it with its bundle is not credited twice.
    std::string CollectedTournamentId;

    void ResetTournament() {
        std::string collected = std::move(CollectedTournamentId);
        *this = TournamentModel{};
        CollectedTournamentId = std::move(collected);
    }
    TournamentModel Copy() const { return *this; }
    bool operator==(const TournamentModel&) const = default;
    static const platform::JsonFields<TournamentModel>& jsonFields();
};

class TournamentDataModel final : public data::IHasOnChangedEvent<TournamentDataModel>, public data::IHasVersion {
public:
    using TournamentDict = std::vector<std::pair<std::string, TournamentModel>>;

    TournamentDataModel() = default;
    TournamentDataModel(const TournamentDataModel& other);
    TournamentDataModel& operator=(const TournamentDataModel&) = delete;

    int Version() const { return _version; }
    int version() const override { return _version; }
    const TournamentDict& GetTournamentDict() const { return _tournamentDict; }
    // Replaces the dictionary: one change.
    void SetTournamentDict(TournamentDict dict);

    // Stores the record under the id, replacing any record.
    void AddTournamentToDict(const std::string& id, TournamentModel record);
    // The record, or none (logged as an exception record).
    const TournamentModel* CheckTournamentExist(const std::string& id) const;

    void SetCurrentTournamentId(const std::string& id, std::string value);
    void SetRewardClaimed(const std::string& id, bool value);
    void SetCollectedTournamentId(const std::string& id, std::string value);
    void SetEntryRewardClaimed(const std::string& id, bool value);
    void SetTier(const std::string& id, int32_t value);
    void SetStartPopupShown(const std::string& id, bool value);
    void SetEndActiveTimeStamp(const std::string& id, int64_t value);
    void SetNextResetTimeStamp(const std::string& id, int64_t value);
    void SetScore(const std::string& id, int32_t value);
    void SetLeaderBoard(const std::string& id, std::vector<UserModel> value);
    void ResetTournament(const std::string& id);

    // Readers of a missing id answer the empty record's values.
    std::string GetCurrentTournamentId(const std::string& id) const { return Get(id).CurrentTournamentId; }
    bool GetRewardClaimed(const std::string& id) const { return Get(id).RewardClaimed; }
    bool GetEntryRewardClaimed(const std::string& id) const { return Get(id).EntryRewardClaimed; }
    int32_t GetTier(const std::string& id) const { return Get(id).Tier; }
    bool GetStartPopupShown(const std::string& id) const { return Get(id).StartPopupShown; }
    int64_t GetEndActiveTimeStamp(const std::string& id) const { return Get(id).EndActiveTimeStamp; }
    int64_t GetNextResetTimeStamp(const std::string& id) const { return Get(id).NextResetTimeStamp; }
    int32_t GetScore(const std::string& id) const { return Get(id).Score; }
    const std::vector<UserModel>& GetLeaderBoard(const std::string& id) const { return Get(id).LeaderBoard; }
    const TournamentModel& GetTournamentModel(const std::string& id) const { return Get(id); }
    bool HasTournament(const std::string& id) const { return Find(id) != nullptr; }

    // A deep copy, version included.
    std::shared_ptr<TournamentDataModel> Copy() const { return std::make_shared<TournamentDataModel>(*this); }
    // Takes over the other's records and version: one change.
    void Set(const TournamentDataModel& other);
    OnChangeHandler& OnChanged() override { return onChanged_; }
    platform::Json PropertyJson() const;
    static const platform::JsonFields<TournamentDataModel>& jsonFields();

private:
    const TournamentModel& Get(const std::string& id) const;
    const TournamentModel* Find(const std::string& id) const;
    TournamentModel* FindMutable(const std::string& id) { return const_cast<TournamentModel*>(Find(id)); }
    template <class ChangeFn>
    void Change(const std::string& id, ChangeFn&& change);

    TournamentDict _tournamentDict;
    int _version = 0;
    OnChangeHandler onChanged_;
};

class TournamentDataProvider final : public data::DataProvider<TournamentDataModel> {
public:
    static constexpr const char* FILE_NAME = "tnmt";
    explicit TournamentDataProvider(std::string fileName = FILE_NAME);

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

}  // namespace ombrix::features::tournaments
