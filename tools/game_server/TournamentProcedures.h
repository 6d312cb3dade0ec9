#pragma once
// The tournament procedures of the loopback game server, run for real over its SQLite file: the
// kinds and tiers of a schedule, the groups of each cycle and their members with scores, join
// order and claim flags. Every procedure answers the envelope {"status":"ok","data":...} or
// {"status":"error","code":...,"message":...}; a refusal writes nothing.
//
// Choices where the game leaves room: a cycle runs from `start + n * period` (one cycle when the
// period is 0); joining is open from the cycle's start until `joinWindow` seconds later, and the
// cycle ends `activeDuration` seconds after its start; a player enters the open group of its tier
// (kept from cycle to cycle, 1 at first), a new group once one holds `maxPlayers`. Rows rank by
// score, then by who reached the score first, then by join order. A level-based kind caps scores
// at `levelsRequired` (9999: no cap) and the first member to reach it wins the group.
// A collection of a reward paid before answers the bundle it granted, marked "repeat". Optional
// bots join each new group with a score that grows with the clock toward a target drawn once.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace velmora::tools {

struct TournamentTierSpec {
    int32_t levelsRequired = 0;
    int32_t maxPlayers = 0;
    nlohmann::json entryReward = nlohmann::json::array();
    nlohmann::json tierRewards = nlohmann::json::array();
};

struct TournamentKindSpec {
    std::string id;
    int32_t configId = 0;
    bool levelBased = false;
    int32_t startLevel = 0;
    int64_t start = 0;
    int64_t period = 0;
    int64_t joinWindow = 0;
    int64_t activeDuration = 0;
    int32_t bots = 0;
    std::vector<TournamentTierSpec> tiers;
};

struct TournamentSchedule {
    std::vector<TournamentKindSpec> kinds;
    std::vector<std::string> botNames;
    // The schedule's JSON; none (with the reason) when it breaks a rule.
    static std::optional<TournamentSchedule> Parse(const std::string& text, std::string* why);
};

class TournamentProcedures {
public:
    static constexpr int64_t ResultKeptSeconds = 2592000;
    TournamentProcedures(TournamentSchedule schedule, uint32_t seed);

    // The tables; false when they cannot be made.
    bool createTables(sqlite3* db);
    // Removes a deleted account from every group it sat in, and its tiers; false when it fails.
    bool forget(sqlite3* db, const std::string& userId);
    // Whether the id names one of the procedures.
    static bool knows(const std::string& rpcId);
    // The envelope text for the caller's call of the procedure. `ok` tells whether it wrote
    // (the server commits only then).
    std::string call(sqlite3* db, int64_t now, const std::string& userId, const std::string& rpcId,
                     const std::string& payload, bool* ok);

private:
    struct Cycle {
        int64_t number = 0;
        int64_t start = 0;
        int64_t joinDeadline = 0;
        int64_t end = 0;
        int64_t nextReset = 0;
    };
    struct Member {
        std::string userId;
        int64_t groupId = 0;
        int64_t cycle = 0;
        int32_t tier = 1;
        int64_t score = 0;
    };

    const TournamentKindSpec* kind(const std::string& id) const;
    Cycle cycleAt(const TournamentKindSpec& kind, int64_t now) const;
    Cycle cycleNumber(const TournamentKindSpec& kind, int64_t number) const;
    std::optional<Member> latestMember(sqlite3* db, const TournamentKindSpec& kind, const std::string& userId) const;
    nlohmann::json state(sqlite3* db, const TournamentKindSpec& kind, const Member& member, int64_t now);
    nlohmann::json rows(sqlite3* db, const TournamentKindSpec& kind, int64_t groupId, int64_t now);
    int64_t botScore(const TournamentKindSpec& kind, int64_t target, const Cycle& cycle, int64_t now) const;
    int64_t openGroup(sqlite3* db, const TournamentKindSpec& kind, int64_t cycle, int32_t tier, int64_t now);
    int64_t nextSequence(sqlite3* db);
    bool setScore(sqlite3* db, const TournamentKindSpec& kind, const Member& member, int64_t score);
    int32_t rankOf(sqlite3* db, const TournamentKindSpec& kind, const Member& member, int64_t now);

    TournamentSchedule schedule_;
    std::mt19937 random_;
};

}  // namespace velmora::tools
