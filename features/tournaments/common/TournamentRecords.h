#pragma once
// The tournament procedures' reply records, field for field as the server writes them: the JSON
// keys are the member names (leading underscores included). Reading follows the plain-record
// rule: a missing key keeps the default, an unknown one is ignored, one of the wrong kind keeps
// the default.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ombrix::features::tournaments {

// One item of a reward bundle: a consumable's name and amount.
struct TournamentReward {
    std::string _name;
    int64_t _amount = 0;
    static const platform::JsonFields<TournamentReward>& jsonFields();
};

struct TierReward {
    int32_t position = 0;
    std::vector<TournamentReward> reward;
    static const platform::JsonFields<TierReward>& jsonFields();
};

struct Tier {
    int32_t id = 0;
    // The score that completes the tier; NoLimit means none.
    int32_t levelsRequired = 0;
    std::vector<TournamentReward> entryReward;
    int32_t maxPlayers = 0;
    std::vector<TierReward> tierRewards;
    int32_t tier = 0;
    static constexpr int32_t NoLimit = 9999;
    static const platform::JsonFields<Tier>& jsonFields();
};

struct TierListWrapper {
    std::vector<Tier> tier;
    static const platform::JsonFields<TierListWrapper>& jsonFields();
};

struct WinnerUser {
    std::string id;
    std::string username;
    static const platform::JsonFields<WinnerUser>& jsonFields();
};

struct Tournament {
    std::string id;
    int32_t tier = 0;
    bool isOpen = false;
    std::optional<WinnerUser> winner;
    std::optional<int32_t> cycle;
    int64_t endActiveTimestamp = 0;
    static const platform::JsonFields<Tournament>& jsonFields();
};

// One leaderboard row; `level` is the row's score.
struct User {
    std::string userId;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    int32_t level = 0;
    static const platform::JsonFields<User>& jsonFields();
};

struct NakamaTournamentData {
    std::optional<Tournament> tournament;
    std::vector<User> leaderboard;
    static const platform::JsonFields<NakamaTournamentData>& jsonFields();
};

struct ResultUser {
    std::string id;
    int32_t score = 0;
    std::vector<TournamentReward> reward;
    std::string username;
    bool isClaimed = false;
    std::string displayName;
    std::string avatarUrl;
    static const platform::JsonFields<ResultUser>& jsonFields();
};

struct ResultResponse {
    int64_t expiry = 0;
    std::vector<ResultUser> result;
    static const platform::JsonFields<ResultResponse>& jsonFields();
};

struct CollectRewardResponse {
    std::vector<TournamentReward> rewards;
    // The server paid this instance's reward before (its answer was lost): the bundle is the one
    // it granted then.
    bool repeat = false;
    static const platform::JsonFields<CollectRewardResponse>& jsonFields();
};

struct TournamentSummary {
    std::string id;
    int32_t configId = 0;
    int32_t startLevel = 0;
    bool isActiveCycle = false;
    bool isMultipleCycle = false;
    bool canJoin = false;
    int64_t joinDeadline = 0;
    int64_t endActiveTimestamp = 0;
    int64_t nextResetTimestamp = 0;
    static const platform::JsonFields<TournamentSummary>& jsonFields();
};

struct GetTournamentsResponse {
    std::vector<TournamentSummary> tournaments;
    static const platform::JsonFields<GetTournamentsResponse>& jsonFields();
};

// A kind's designed tier list, used for reward lookups while the server's list is missing.
struct TournamentClientConfig {
    std::vector<Tier> TierData;
    static const platform::JsonFields<TournamentClientConfig>& jsonFields();
};

}  // namespace ombrix::features::tournaments
