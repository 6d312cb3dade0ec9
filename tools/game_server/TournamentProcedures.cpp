/*
 * Answers the tournament procedures from a schedule held in memory and from member, group, tier
 * and claim rows in SQLite. A schedule text is parsed and checked first, then createTables lays
 * out the tables, and after that call routes each procedure id to its branch. Time is cut into
 * numbered cycles per kind; a player joins one group in a cycle, and the group may be filled up
 * with bots whose scores are worked out from the clock when read. Scores, winners and ranks all
 * meet in one ranked list of a group, which the replies and the rewards are built from. A counter
 * in the database orders joins and score changes, so ties do not hang on the clock.
 */
#include "tools/game_server/TournamentProcedures.h"

#include <algorithm>
#include <sqlite3.h>
#include <utility>

#include "tools/game_server/SqlStatement.h"

namespace velmora::tools {

namespace {

using Json = nlohmann::json;

// A tier whose levelsRequired is this value has no finish line: scores are not capped at it and
// nobody wins the group by reaching it. It is also the largest levelsRequired that Parse accepts.
constexpr int32_t NoLimit = 9999;
// The highest target a bot can draw in a tier without a finish line, where levelsRequired gives no
// useful bound.
constexpr int32_t BotTargetWithoutLimit = 300;
constexpr size_t MaxKinds = 16;
constexpr size_t MaxTiers = 64;
// Bounds a tier's maxPlayers, and also a kind's bots and the number of rank rewards in a tier.
constexpr int32_t MaxGroupSize = 1000;

// The key of t_members allows a player one row, and so one group, per kind and cycle. A bot_target
// of -1 marks a real player, 0 or more a bot. The columns reached and joined hold values of the
// counter in t_counter, not times. An empty winner means that the group has not been won. Group
// ids start at 1, which leaves 0 free to report a failure.
constexpr const char* Tables = R"(
CREATE TABLE IF NOT EXISTS t_kinds(id TEXT PRIMARY KEY, spec TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS t_tiers(kind TEXT NOT NULL, tier INTEGER NOT NULL, spec TEXT NOT NULL,
  PRIMARY KEY(kind, tier));
CREATE TABLE IF NOT EXISTS t_groups(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, cycle INTEGER NOT NULL,
  tier INTEGER NOT NULL, winner TEXT NOT NULL DEFAULT '', winner_name TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS t_members(kind TEXT NOT NULL, cycle INTEGER NOT NULL, user_id TEXT NOT NULL,
  group_id INTEGER NOT NULL, tier INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0, reached INTEGER NOT NULL,
  joined INTEGER NOT NULL, claimed INTEGER NOT NULL DEFAULT 0, bot_name TEXT NOT NULL DEFAULT '',
  bot_target INTEGER NOT NULL DEFAULT -1, PRIMARY KEY(kind, cycle, user_id));
CREATE TABLE IF NOT EXISTS t_player_tiers(kind TEXT NOT NULL, user_id TEXT NOT NULL, tier INTEGER NOT NULL,
  PRIMARY KEY(kind, user_id));
CREATE TABLE IF NOT EXISTS t_counter(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS t_claims(kind TEXT NOT NULL, cycle INTEGER NOT NULL, user_id TEXT NOT NULL,
  rewards TEXT NOT NULL, PRIMARY KEY(kind, cycle, user_id));
)";

// Both outcomes are JSON text told apart by "status": this one carries "data", refuse carries
// "code" and "message" instead.
std::string ok(Json data) { return Json{{"status", "ok"}, {"data", std::move(data)}}.dump(); }
// The codes used below: 3 for a malformed request, 5 for something not found, 6 for a reward
// already collected, 9 for a call at the wrong time, 13 for a failed write.
std::string refuse(int code, const std::string& message) {
    return Json{{"status", "error"}, {"code", code}, {"message", message}}.dump();
}

// None both when the field is missing and when it is not an integer; a number written as 3.0 is a
// float to the JSON library and counts as none too.
std::optional<int64_t> integerOf(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int64_t>();
}

// An empty list is valid, but a null is not, so a caller that substitutes a null for a missing
// field gets it refused.
bool validRewards(const Json& list) {
    if (!list.is_array() || list.size() > 32) return false;
    for (const auto& item : list)
        if (!item.is_object() || !item.contains("_name") || !item["_name"].is_string() || !item.contains("_amount") ||
            !item["_amount"].is_number_integer())
            return false;
    return true;
}

}  // namespace

// Stops at the first problem and leaves its reason in why, which may be null. The later code leans
// on what is checked here: each kind has at least one tier, each tier has room for at least one
// player, and a kind's cycles do not overlap.
std::optional<TournamentSchedule> TournamentSchedule::Parse(const std::string& text, std::string* why) {
    const auto fail = [why](const std::string& reason) -> std::optional<TournamentSchedule> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check turns into a plain failure.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("the schedule is not a JSON object");
    TournamentSchedule schedule;
    const auto kinds = json.find("tournaments");
    if (kinds == json.end() || !kinds->is_array() || kinds->size() > MaxKinds)
        return fail("\"tournaments\" is not a list of at most 16 kinds");
    for (const auto& entry : *kinds) {
        if (!entry.is_object()) return fail("a kind is not an object");
        TournamentKindSpec kind;
        kind.id = entry.value("id", std::string());
        if (kind.id.empty() || kind.id.size() > 128) return fail("a kind has no id");
        const std::string type = entry.value("type", std::string());
        if (type != "level" && type != "time") return fail(kind.id + ": \"type\" is neither \"level\" nor \"time\"");
        kind.levelBased = type == "level";
        // A missing field passes and leaves out at its default; a field that is there must be an
        // integer of at least least. Only a value that passes is written.
        const auto number = [&](const char* name, int64_t& out, int64_t least) {
            if (!entry.contains(name)) return true;
            const auto value = integerOf(entry, name);
            if (!value || *value < least) return false;
            out = *value;
            return true;
        };
        // The fields that end up as int32_t are read into 64 bits first, so their upper bounds can
        // be checked before the casts below narrow them.
        int64_t configId = 0, startLevel = 0, bots = 0;
        if (!number("configId", configId, 0) || !number("startLevel", startLevel, 0) ||
            !number("start", kind.start, 0) || !number("period", kind.period, 0) ||
            !number("joinWindow", kind.joinWindow, 0) || !number("activeDuration", kind.activeDuration, 1) ||
            !number("bots", bots, 0) || bots > MaxGroupSize || configId > INT32_MAX || startLevel > INT32_MAX)
            return fail(kind.id + ": a number is missing its form or range");
        // A cycle's deadlines are sums of its start: each must stay within the range of a time.
        int64_t sum = 0;
        // Start and spans are not negative by now, so the sums can only overflow upwards; the
        // builtin reports that without performing a signed overflow.
        for (const auto& [name, span] : {std::pair{"activeDuration", kind.activeDuration},
                                         std::pair{"period", kind.period}, std::pair{"joinWindow", kind.joinWindow}})
            if (__builtin_add_overflow(kind.start, span, &sum))
                return fail(kind.id + ": \"start\" + \"" + name + "\" passes the range of a time");
        // Equal values are allowed: joining then stays open until the cycle's last second.
        if (kind.joinWindow > kind.activeDuration) return fail(kind.id + ": joining outlasts the cycle");
        // A period of 0 means one single cycle, so only a repeating kind is compared. With
        // activeDuration 80, a period of 80 runs cycles back to back, 100 leaves a pause of 20
        // seconds, and 79 is refused.
        if (kind.period != 0 && kind.period < kind.activeDuration) return fail(kind.id + ": cycles overlap");
        kind.configId = static_cast<int32_t>(configId);
        kind.startLevel = static_cast<int32_t>(startLevel);
        kind.bots = static_cast<int32_t>(bots);
        const auto tiers = entry.find("tiers");
        if (tiers == entry.end() || !tiers->is_array() || tiers->empty() || tiers->size() > MaxTiers)
            return fail(kind.id + ": \"tiers\" is not a list of 1 to 64 tiers");
        for (const auto& tierJson : *tiers) {
            if (!tierJson.is_object()) return fail(kind.id + ": a tier is not an object");
            TournamentTierSpec tier;
            const auto required = integerOf(tierJson, "levelsRequired");
            const auto players = integerOf(tierJson, "maxPlayers");
            if (!required || *required < 1 || *required > NoLimit || !players || *players < 1 ||
                *players > MaxGroupSize)
                return fail(kind.id + ": a tier's levelsRequired or maxPlayers is out of range");
            tier.levelsRequired = static_cast<int32_t>(*required);
            tier.maxPlayers = static_cast<int32_t>(*players);
            tier.entryReward = tierJson.value("entryReward", Json::array());
            tier.tierRewards = tierJson.value("tierRewards", Json::array());
            if (!validRewards(tier.entryReward)) return fail(kind.id + ": an entry reward is not a reward list");
            if (!tier.tierRewards.is_array() || tier.tierRewards.size() > MaxGroupSize)
                return fail(kind.id + ": \"tierRewards\" is not a list");
            // A rank reward without "reward" yields a null here, which validRewards refuses.
            // Positions are not checked for order or duplicates; the lookup in call takes the
            // first match.
            for (const auto& reward : tier.tierRewards)
                if (!reward.is_object() || !integerOf(reward, "position") ||
                    !validRewards(reward.value("reward", Json())))
                    return fail(kind.id + ": a rank reward has no position or no reward list");
            kind.tiers.push_back(std::move(tier));
        }
        schedule.kinds.push_back(std::move(kind));
    }
    // The names are optional, and entries that are empty or not strings are skipped rather than
    // refused. If none remain, openGroup makes up numbered names.
    if (const auto names = json.find("botNames"); names != json.end()) {
        if (!names->is_array() || names->size() > 1000) return fail("\"botNames\" is not a list of names");
        for (const auto& name : *names)
            if (name.is_string() && !name.get<std::string>().empty()) schedule.botNames.push_back(name);
    }
    return schedule;
}

// Bot names and targets come from this one generator, so the same seed with the same sequence of
// group openings draws the same ones again. A new object starts the sequence over, whatever the
// database already holds.
TournamentProcedures::TournamentProcedures(TournamentSchedule schedule, uint32_t seed)
    : schedule_(std::move(schedule)), random_(seed) {}

// Can run again on a database that is already filled: existing tables stay and the members' rows
// are kept, while the two schedule tables are emptied and written anew. Two kinds with the same id
// fail on the primary key and make this return false.
bool TournamentProcedures::createTables(sqlite3* db) {
    if (sqlite3_exec(db, Tables, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // The schedule of this run is the one the tables hold.
    if (sqlite3_exec(db, "DELETE FROM t_kinds; DELETE FROM t_tiers;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const auto& kind : schedule_.kinds) {
        const Json spec{{"configId", kind.configId},
                        {"levelBased", kind.levelBased},
                        {"startLevel", kind.startLevel},
                        {"start", kind.start},
                        {"period", kind.period},
                        {"joinWindow", kind.joinWindow},
                        {"activeDuration", kind.activeDuration},
                        {"bots", kind.bots}};
        if (!SqlStatement(db, "INSERT INTO t_kinds(id, spec) VALUES(?, ?)").bind(1, kind.id).bind(2, spec.dump()).run())
            return false;
        // Tiers are numbered from 1 in the tables and in the replies, while the vector counts from
        // 0.
        for (size_t i = 0; i < kind.tiers.size(); ++i) {
            const auto& tier = kind.tiers[i];
            const Json tierSpec{{"levelsRequired", tier.levelsRequired},
                                {"maxPlayers", tier.maxPlayers},
                                {"entryReward", tier.entryReward},
                                {"tierRewards", tier.tierRewards}};
            if (!SqlStatement(db, "INSERT INTO t_tiers(kind, tier, spec) VALUES(?, ?, ?)")
                     .bind(1, kind.id)
                     .bind(2, static_cast<int64_t>(i + 1))
                     .bind(3, tierSpec.dump())
                     .run())
                return false;
        }
    }
    return true;
}

// Removes the player's memberships, remembered tiers and claims in all kinds and cycles. The rows
// of t_groups are not touched, so a recorded winner stays, and the freed place counts as room
// again in openGroup. A failure part way returns false with the earlier deletes already run.
bool TournamentProcedures::forget(sqlite3* db, const std::string& userId) {
    for (const char* sql : {"DELETE FROM t_members WHERE user_id = ?", "DELETE FROM t_player_tiers WHERE user_id = ?",
                            "DELETE FROM t_claims WHERE user_id = ?"})
        if (!SqlStatement(db, sql).bind(1, userId).run()) return false;
    return true;
}

// The ids here have to match the branches of call: an id added only here would run through the
// payload and membership checks and end in "No such procedure."
bool TournamentProcedures::knows(const std::string& rpcId) {
    static const char* const Ids[] = {"tournament:join",
                                      "tournament:get_state",
                                      "tournament:level_up",
                                      "tournament:set_progress",
                                      "tournament:promote_tier",
                                      "tournament:reset_level",
                                      "tournament:get_tournament_histories",
                                      "tournament:get_tiers",
                                      "tournament:collect_reward",
                                      "tournament:get_tournaments"};
    return std::find(std::begin(Ids), std::end(Ids), rpcId) != std::end(Ids);
}

// The pointer leads into schedule_, so it is good only as long as that list is not changed. Null
// stands for an unknown id.
const TournamentKindSpec* TournamentProcedures::kind(const std::string& id) const {
    for (const auto& kind : schedule_.kinds)
        if (kind.id == id) return &kind;
    return nullptr;
}

// Example: start 1000, period 100, joinWindow 30, activeDuration 80 and number 2 give a start of
// 1200, joining until 1230, an end of 1280 and a reset at 1300. The callers treat the deadlines as
// exclusive, so at 1280 the cycle has ended. A nextReset of 0 means that no further cycle follows.
TournamentProcedures::Cycle TournamentProcedures::cycleNumber(const TournamentKindSpec& kind, int64_t number) const {
    Cycle cycle;
    cycle.number = number;
    cycle.start = kind.start + number * kind.period;
    cycle.joinDeadline = cycle.start + kind.joinWindow;
    cycle.end = cycle.start + kind.activeDuration;
    cycle.nextReset = kind.period > 0 ? cycle.start + kind.period : 0;
    return cycle;
}

// Before the first start, and for a kind without a period, this is cycle 0, so a caller must still
// compare now with the cycle's start and end. Otherwise the division rounds down: with start 1000
// and period 100, a now of 1250 lies in cycle 2. In the pause after a cycle's end the number is
// still that of the ended cycle.
TournamentProcedures::Cycle TournamentProcedures::cycleAt(const TournamentKindSpec& kind, int64_t now) const {
    if (kind.period <= 0 || now < kind.start) return cycleNumber(kind, 0);
    return cycleNumber(kind, (now - kind.start) / kind.period);
}

// Hands out 1, 2, 3 and so on, shared by all kinds and kept in the database, so the order holds
// across restarts. Two events within the same second still get different numbers. 0 means that the
// counter could not be read.
int64_t TournamentProcedures::nextSequence(sqlite3* db) {
    SqlStatement(db,
                 "INSERT INTO t_counter(name, value) VALUES('order', 1) "
                 "ON CONFLICT(name) DO UPDATE SET value = value + 1")
        .run();
    SqlStatement read(db, "SELECT value FROM t_counter WHERE name = 'order'");
    return read.step() ? read.number(0) : 0;
}

// The membership with the highest cycle number, which need not be the current cycle; callers
// compare the cycle or its end before they act on it.
std::optional<TournamentProcedures::Member> TournamentProcedures::latestMember(sqlite3* db,
                                                                               const TournamentKindSpec& kind,
                                                                               const std::string& userId) const {
    SqlStatement read(db,
                      "SELECT group_id, cycle, tier, score FROM t_members WHERE kind = ? AND user_id = ? "
                      "ORDER BY cycle DESC LIMIT 1");
    if (!read.bind(1, kind.id).bind(2, userId).step()) return std::nullopt;
    return Member{userId, read.number(0), read.number(1), static_cast<int32_t>(read.number(2)), read.number(3)};
}

// A bot's score grows in a straight line from 0 at the start to its target at the end, rounded
// down, and then stays there. With target 30 and activeDuration 100 it is 15 after 50 seconds and
// still 15 after 51. Because nothing is stored, reading at the same time gives the same score.
int64_t TournamentProcedures::botScore(const TournamentKindSpec& kind, int64_t target, const Cycle& cycle,
                                       int64_t now) const {
    if (now <= cycle.start) return 0;
    const int64_t elapsed = std::min(now, cycle.end) - cycle.start;
    return target * elapsed / std::max<int64_t>(1, kind.activeDuration);
}

// The group's members in rank order, best first; state, rankOf and the histories all rely on this
// order. The score appears as "level", also for time-based kinds.
nlohmann::json TournamentProcedures::rows(sqlite3* db, const TournamentKindSpec& kind, int64_t groupId, int64_t now) {
    struct Row {
        Json json;
        int64_t score, reached, joined;
    };
    std::vector<Row> list;
    // Bots have no row in users, so an inner join would lose them; the left join keeps them and
    // COALESCE turns the absent names into empty text. The users table is not among those created
    // here and has to exist already.
    SqlStatement read(db,
                      "SELECT m.user_id, m.score, m.reached, m.joined, m.bot_name, m.bot_target, m.cycle, "
                      "COALESCE(u.username, ''), COALESCE(u.display_name, ''), COALESCE(u.avatar_url, '') "
                      "FROM t_members m LEFT JOIN users u ON u.id = m.user_id WHERE m.group_id = ?");
    read.bind(1, groupId);
    while (read.step()) {
        // The stored score of a bot stays at its initial 0, so its real one is computed from its
        // target and the cycle in its own row.
        const bool bot = read.number(5) >= 0;
        const int64_t score =
            bot ? botScore(kind, read.number(5), cycleNumber(kind, read.number(6)), now) : read.number(1);
        const std::string name = bot ? read.text(4) : read.text(8);
        list.push_back({Json{{"userId", read.text(0)},
                             {"username", bot ? read.text(4) : read.text(7)},
                             {"displayName", name},
                             {"avatarUrl", bot ? std::string() : read.text(9)},
                             {"level", score}},
                        score, read.number(2), read.number(3)});
    }
    // Of two equal scores, the one reached first ranks higher: 10 points at counter 4 stand before
    // 10 points at counter 7.
    std::stable_sort(list.begin(), list.end(), [](const Row& a, const Row& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.reached != b.reached) return a.reached < b.reached;
        return a.joined < b.joined;
    });
    Json out = Json::array();
    for (auto& row : list) out.push_back(std::move(row.json));
    return out;
}

// Builds the reply shared by join, get_state and the score and tier procedures. It can also write,
// because a bot's win is found and stored only when somebody reads the group.
nlohmann::json TournamentProcedures::state(sqlite3* db, const TournamentKindSpec& kind, const Member& member,
                                           int64_t now) {
    const Cycle cycle = cycleNumber(kind, member.cycle);
    // The stored tier may come from an earlier run whose schedule had more tiers: tier 5 of a kind
    // that now has 3 uses the last one, index 2. Parse's demand for at least one tier keeps the
    // clamp's range valid.
    const auto& tier = kind.tiers[static_cast<size_t>(std::clamp<int32_t>(member.tier, 1, kind.tiers.size()) - 1)];
    Json leaderboard = rows(db, kind, member.groupId, now);
    SqlStatement group(db, "SELECT winner, winner_name FROM t_groups WHERE id = ?");
    std::string winner, winnerName;
    if (group.bind(1, member.groupId).step()) {
        winner = group.text(0);
        winnerName = group.text(1);
    }
    // A bot that has grown to the requirement wins a group nobody has won yet.
    if (kind.levelBased && winner.empty() && tier.levelsRequired != NoLimit) {
        // The list is ranked, so the first bot that meets the requirement is the best placed one.
        // Targets are drawn no higher than levelsRequired, so under an unchanged schedule a bot
        // gets there only if it drew exactly that number, and only at the cycle's end.
        for (const auto& row : leaderboard)
            if (row["userId"].get<std::string>().rfind("bot-", 0) == 0 &&
                row["level"].get<int64_t>() >= tier.levelsRequired) {
                winner = row["userId"];
                winnerName = row["username"];
                SqlStatement(db, "UPDATE t_groups SET winner = ?, winner_name = ? WHERE id = ?")
                    .bind(1, winner)
                    .bind(2, winnerName)
                    .bind(3, member.groupId)
                    .run();
                break;
            }
    }
    // The id joins kind, cycle and group, such as "daily:2:17". A group closes when it has a
    // winner or when its cycle ends, whichever comes first.
    Json tournament{{"id", kind.id + ":" + std::to_string(cycle.number) + ":" + std::to_string(member.groupId)},
                    {"tier", member.tier},
                    {"isOpen", winner.empty() && now < cycle.end},
                    {"cycle", cycle.number},
                    {"endActiveTimestamp", cycle.end}};
    // The field is left out while nobody has won, rather than sent empty.
    if (!winner.empty()) tournament["winner"] = Json{{"id", winner}, {"username", winnerName}};
    return Json{{"tournament", std::move(tournament)}, {"leaderboard", std::move(leaderboard)}};
}

// Returns the oldest group of this tier and cycle that has room, or opens one and fills in its
// bots; 0 if the insert fails. The tier must lie within 1 and the number of tiers, because it is
// used as an index without a clamp; both callers see to that.
int64_t TournamentProcedures::openGroup(sqlite3* db, const TournamentKindSpec& kind, int64_t cycle, int32_t tier,
                                        int64_t now) {
    const auto& spec = kind.tiers[static_cast<size_t>(tier - 1)];
    // Bots are members as well, so the count includes them and maxPlayers limits players and bots
    // together.
    SqlStatement open(db,
                      "SELECT g.id FROM t_groups g WHERE g.kind = ? AND g.cycle = ? AND g.tier = ? AND "
                      "(SELECT COUNT(*) FROM t_members m WHERE m.group_id = g.id) < ? ORDER BY g.id LIMIT 1");
    if (open.bind(1, kind.id).bind(2, cycle).bind(3, static_cast<int64_t>(tier)).bind(4, spec.maxPlayers).step())
        return open.number(0);
    if (!SqlStatement(db, "INSERT INTO t_groups(kind, cycle, tier) VALUES(?, ?, ?)")
             .bind(1, kind.id)
             .bind(2, cycle)
             .bind(3, static_cast<int64_t>(tier))
             .run())
        return 0;
    // Has to be read before the bots go in, because their inserts would replace the last row id.
    const int64_t group = sqlite3_last_insert_rowid(db);
    // The bots take their places first, so a group of them leaves room for at least one player.
    const int32_t bots = std::min(kind.bots, spec.maxPlayers - 1);
    const int64_t most = spec.levelsRequired == NoLimit ? BotTargetWithoutLimit : spec.levelsRequired;
    for (int32_t i = 0; i < bots; ++i) {
        // One counter value serves as the bot's id and as its place in the order. Since the
        // counter does not repeat, "bot-7" cannot collide with another bot of the same kind and
        // cycle.
        const int64_t order = nextSequence(db);
        const std::string name = schedule_.botNames.empty() ? "Bot" + std::to_string(order)
                                                            : schedule_.botNames[random_() % schedule_.botNames.size()];
        const int64_t target = std::uniform_int_distribution<int64_t>(1, std::max<int64_t>(1, most))(random_);
        SqlStatement(db,
                     "INSERT INTO t_members(kind, cycle, user_id, group_id, tier, score, reached, joined, bot_name, "
                     "bot_target) VALUES(?, ?, ?, ?, ?, 0, ?, ?, ?, ?)")
            .bind(1, kind.id)
            .bind(2, cycle)
            .bind(3, "bot-" + std::to_string(order))
            .bind(4, group)
            .bind(5, static_cast<int64_t>(tier))
            .bind(6, order)
            .bind(7, order)
            .bind(8, name)
            .bind(9, target)
            .run();
    }
    (void)now;
    return group;
}

// Stores the new score and, if it meets the requirement, records the player as the group's winner.
// The score is capped first: 8 levels plus 5 in a tier that requires 10 is stored as 10. Kinds
// based on time, and tiers without a finish line, are held only to the range of 0 to INT32_MAX.
bool TournamentProcedures::setScore(sqlite3* db, const TournamentKindSpec& kind, const Member& member, int64_t score) {
    const auto& tier = kind.tiers[static_cast<size_t>(std::clamp<int32_t>(member.tier, 1, kind.tiers.size()) - 1)];
    if (kind.levelBased && tier.levelsRequired != NoLimit) score = std::min<int64_t>(score, tier.levelsRequired);
    score = std::clamp<int64_t>(score, 0, INT32_MAX);
    // An unchanged score writes nothing, so sending the same progress again does not cost the
    // player the earlier place in a tie. A changed one takes a new counter value, also when it
    // goes down.
    if (score != member.score &&
        !SqlStatement(db, "UPDATE t_members SET score = ?, reached = ? WHERE kind = ? AND cycle = ? AND user_id = ?")
             .bind(1, score)
             .bind(2, nextSequence(db))
             .bind(3, kind.id)
             .bind(4, member.cycle)
             .bind(5, member.userId)
             .run())
        return false;
    // The condition on an empty winner lets only the first finisher in; later ones match no row.
    // Nothing here clears the winner, so a score that is lowered afterwards leaves the win in
    // place.
    if (kind.levelBased && tier.levelsRequired != NoLimit && score >= tier.levelsRequired)
        SqlStatement(db,
                     "UPDATE t_groups SET winner = ?, winner_name = COALESCE((SELECT username FROM users WHERE id = "
                     "?), '') WHERE id = ? AND winner = ''")
            .bind(1, member.userId)
            .bind(2, member.userId)
            .bind(3, member.groupId)
            .run();
    return true;
}

// Counts from 1 in the order of rows; 0 means that the user is not in the group's list.
int32_t TournamentProcedures::rankOf(sqlite3* db, const TournamentKindSpec& kind, const Member& member, int64_t now) {
    const Json list = rows(db, kind, member.groupId, now);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]["userId"] == member.userId) return static_cast<int32_t>(i + 1);
    return 0;
}

// Refusals come back as ordinary reply text and leave wrote false, even if statements have already
// run, for instance when a group was opened but the member could not be inserted. The checks go
// from general to particular: payload, kind, then membership, so each branch can rely on those
// before it.
std::string TournamentProcedures::call(sqlite3* db, int64_t now, const std::string& userId, const std::string& rpcId,
                                       const std::string& payload, bool* wrote) {
    *wrote = false;
    // Handled before the payload is parsed, because the list concerns no single tournament; any
    // payload will do, even an empty one.
    if (rpcId == "tournament:get_tournaments") {
        Json list = Json::array();
        for (const auto& kind : schedule_.kinds) {
            const Cycle cycle = cycleAt(kind, now);
            list.push_back(Json{{"id", kind.id},
                                {"configId", kind.configId},
                                {"startLevel", kind.startLevel},
                                {"isActiveCycle", cycle.start <= now && now < cycle.end},
                                {"isMultipleCycle", kind.period > 0},
                                {"canJoin", cycle.start <= now && now < cycle.joinDeadline},
                                {"joinDeadline", cycle.joinDeadline},
                                {"endActiveTimestamp", cycle.end},
                                {"nextResetTimestamp", cycle.nextReset}});
        }
        return ok(Json{{"tournaments", std::move(list)}});
    }
    const Json request = Json::parse(payload, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return refuse(3, "The payload is not a JSON object.");
    const auto idField = request.find("tournamentId");
    if (idField == request.end() || !idField->is_string()) return refuse(3, "tournamentId is required.");
    const TournamentKindSpec* found = kind(idField->get<std::string>());
    if (!found) return refuse(5, "No such tournament.");
    const TournamentKindSpec& spec = *found;
    const Cycle current = cycleAt(spec, now);

    // Needs a known kind but no membership, so a player can see the tiers before joining.
    if (rpcId == "tournament:get_tiers") {
        Json tiers = Json::array();
        for (size_t i = 0; i < spec.tiers.size(); ++i) {
            const auto& tier = spec.tiers[i];
            tiers.push_back(Json{{"id", i + 1},
                                 {"levelsRequired", tier.levelsRequired},
                                 {"entryReward", tier.entryReward},
                                 {"maxPlayers", tier.maxPlayers},
                                 {"tierRewards", tier.tierRewards},
                                 {"tier", i + 1}});
        }
        return ok(Json{{"tier", std::move(tiers)}});
    }

    auto member = latestMember(db, spec, userId);
    if (rpcId == "tournament:join") {
        // Joining again within the same cycle returns the present state and does not take a second
        // place.
        if (member && member->cycle == current.number) return ok(state(db, spec, *member, now));
        if (!(current.start <= now && now < current.joinDeadline))
            return refuse(9, "The tournament cannot be joined now.");
        // A player comes back in the tier last stored for the kind, and a newcomer starts in tier
        // 1. The clamp then fits a tier from an earlier schedule to the present one, as openGroup
        // requires.
        SqlStatement tierRead(db, "SELECT tier FROM t_player_tiers WHERE kind = ? AND user_id = ?");
        int32_t tier = tierRead.bind(1, spec.id).bind(2, userId).step() ? static_cast<int32_t>(tierRead.number(0)) : 1;
        tier = std::clamp<int32_t>(tier, 1, static_cast<int32_t>(spec.tiers.size()));
        const int64_t group = openGroup(db, spec, current.number, tier, now);
        const int64_t order = nextSequence(db);
        // The tier is written back along with the member, so a clamped or first tier is what the
        // next cycle starts from.
        if (group == 0 ||
            !SqlStatement(db,
                          "INSERT INTO t_members(kind, cycle, user_id, group_id, tier, score, reached, joined) "
                          "VALUES(?, ?, ?, ?, ?, 0, ?, ?)")
                 .bind(1, spec.id)
                 .bind(2, current.number)
                 .bind(3, userId)
                 .bind(4, group)
                 .bind(5, static_cast<int64_t>(tier))
                 .bind(6, order)
                 .bind(7, order)
                 .run() ||
            !SqlStatement(db, "INSERT OR REPLACE INTO t_player_tiers(kind, user_id, tier) VALUES(?, ?, ?)")
                 .bind(1, spec.id)
                 .bind(2, userId)
                 .bind(3, static_cast<int64_t>(tier))
                 .run())
            return refuse(13, "The member could not be stored.");
        *wrote = true;
        return ok(state(db, spec, Member{userId, group, current.number, tier, 0}, now));
    }

    // Everything below works on the player's latest membership, which may belong to an earlier
    // cycle.
    if (!member) return refuse(5, "Not a member of this tournament.");
    const Cycle cycle = cycleNumber(spec, member->cycle);
    const bool ended = now >= cycle.end;
    const auto& tier = spec.tiers[static_cast<size_t>(std::clamp<int32_t>(member->tier, 1, spec.tiers.size()) - 1)];

    if (rpcId == "tournament:get_state") {
        // An ended cycle can still be read until the next one begins. With start 0, activeDuration
        // 80 and period 100, the state is served at 90 and refused at 100. A kind with a single
        // cycle has no reset, so its state stays readable.
        if (ended && cycle.nextReset != 0 && now >= cycle.nextReset) return refuse(5, "The tournament has been reset.");
        *wrote = true;
        return ok(state(db, spec, *member, now));
    }
    // The three differ only in the score they ask for: level_up adds to the present one,
    // set_progress replaces it and may lower it, and reset_level leaves it at the initial 0.
    if (rpcId == "tournament:level_up" || rpcId == "tournament:set_progress" || rpcId == "tournament:reset_level") {
        if (ended) return refuse(9, "The tournament has ended.");
        int64_t score = 0;
        if (rpcId == "tournament:level_up") {
            const auto count = integerOf(request, "levelCount");
            if (!count || *count < 1 || *count > INT32_MAX)
                return refuse(3, "levelCount must be a whole number of 1 or more.");
            // Both parts are at most INT32_MAX, so the 64-bit sum cannot overflow; setScore then
            // brings it back into range.
            score = member->score + *count;
        } else if (rpcId == "tournament:set_progress") {
            const auto level = integerOf(request, "level");
            if (!level || *level < 0 || *level > INT32_MAX)
                return refuse(3, "level must be a whole number of 0 or more.");
            score = *level;
        }
        if (!setScore(db, spec, *member, score)) return refuse(13, "The score could not be stored.");
        member->score = score;
        *wrote = true;
        return ok(state(db, spec, *member, now));
    }
    if (rpcId == "tournament:promote_tier") {
        // The membership must be of the current cycle, because the new group is opened in that
        // cycle while the member's row is updated under its own cycle number.
        if (member->cycle != current.number || ended) return refuse(9, "The tournament has ended.");
        // In the top tier next equals the present tier: nothing moves, the score is kept and the
        // plain state is returned.
        const int32_t next = std::min<int32_t>(member->tier + 1, static_cast<int32_t>(spec.tiers.size()));
        if (next != member->tier) {
            // Promotion moves the existing row to a group of the next tier and sets the score to
            // 0, so the player leaves the old group's list. The tier is also stored for the
            // player, which makes the next join start there.
            const int64_t group = openGroup(db, spec, current.number, next, now);
            if (group == 0 ||
                !SqlStatement(db,
                              "UPDATE t_members SET group_id = ?, tier = ?, score = 0 WHERE kind = ? AND cycle = ? "
                              "AND user_id = ?")
                     .bind(1, group)
                     .bind(2, static_cast<int64_t>(next))
                     .bind(3, spec.id)
                     .bind(4, member->cycle)
                     .bind(5, userId)
                     .run() ||
                !SqlStatement(db, "INSERT OR REPLACE INTO t_player_tiers(kind, user_id, tier) VALUES(?, ?, ?)")
                     .bind(1, spec.id)
                     .bind(2, userId)
                     .bind(3, static_cast<int64_t>(next))
                     .run())
                return refuse(13, "The promotion could not be stored.");
            member = Member{userId, group, member->cycle, next, 0};
        }
        *wrote = true;
        return ok(state(db, spec, *member, now));
    }
    // The first reward entry whose position equals the rank; a rank without an entry gets an empty
    // list, so the caller always receives an array.
    const auto rewardOf = [&](int32_t rank) {
        for (const auto& reward : tier.tierRewards)
            if (reward.value("position", 0) == rank) return reward.value("reward", Json::array());
        return Json::array();
    };
    // Returns one finished cycle, the most recent the player took part in. Rows come newest first,
    // so the loop skips a cycle still running and answers with the first that has ended.
    if (rpcId == "tournament:get_tournament_histories") {
        SqlStatement read(db,
                          "SELECT group_id, cycle, tier, score FROM t_members WHERE kind = ? AND user_id = ? "
                          "ORDER BY cycle DESC");
        read.bind(1, spec.id).bind(2, userId);
        while (read.step()) {
            const Member past{userId, read.number(0), read.number(1), static_cast<int32_t>(read.number(2)),
                              read.number(3)};
            const Cycle pastCycle = cycleNumber(spec, past.cycle);
            if (now < pastCycle.end) continue;
            const Json list = rows(db, spec, past.groupId, now);
            Json result = Json::array();
            for (size_t i = 0; i < list.size(); ++i) {
                // The claim is looked up for each member by the same key as the membership. Bots
                // keep the column's default of 0 and show as not claimed.
                SqlStatement claimed(db, "SELECT claimed FROM t_members WHERE kind = ? AND cycle = ? AND user_id = ?");
                const bool isClaimed =
                    claimed.bind(1, spec.id).bind(2, past.cycle).bind(3, list[i]["userId"].get<std::string>()).step() &&
                    claimed.number(0) != 0;
                result.push_back(Json{{"id", list[i]["userId"]},
                                      {"score", list[i]["level"]},
                                      {"reward", rewardOf(static_cast<int32_t>(i + 1))},
                                      {"username", list[i]["username"]},
                                      {"isClaimed", isClaimed},
                                      {"displayName", list[i]["displayName"]},
                                      {"avatarUrl", list[i]["avatarUrl"]}});
            }
            return ok(Json{{"expiry", pastCycle.end + ResultKeptSeconds}, {"result", std::move(result)}});
        }
        return refuse(5, "No finished tournament.");
    }
    if (rpcId == "tournament:collect_reward") {
        // A player who has met the requirement of a level-based tier may collect before the cycle
        // ends; others wait for the end. In a tier without a finish line nobody can collect early.
        const bool finisher = spec.levelBased && tier.levelsRequired != NoLimit && member->score >= tier.levelsRequired;
        if (!ended && !finisher) return refuse(9, "The tournament has not ended.");
        SqlStatement claimed(db, "SELECT claimed FROM t_members WHERE kind = ? AND cycle = ? AND user_id = ?");
        if (claimed.bind(1, spec.id).bind(2, member->cycle).bind(3, userId).step() && claimed.number(0) != 0) {
            // Paid before, and the answer may never have reached the device: the same bundle
            // again, marked as a repeat, so a device that credited it can tell.
            SqlStatement granted(db, "SELECT rewards FROM t_claims WHERE kind = ? AND cycle = ? AND user_id = ?");
            if (granted.bind(1, spec.id).bind(2, member->cycle).bind(3, userId).step()) {
                Json rewards = Json::parse(granted.text(0), nullptr, false);
                if (rewards.is_array()) return ok(Json{{"rewards", std::move(rewards)}, {"repeat", true}});
            }
            // Reached only if the member is marked as claimed but no readable bundle is stored for
            // it.
            return refuse(6, "The reward was already collected.");
        }
        // The rank is taken at this moment. After the end it no longer moves through scores, since
        // bots stop at their targets and score changes are refused; for an early finisher it is
        // the rank while others are still playing.
        const Json rewards = rewardOf(rankOf(db, spec, *member, now));
        // The mark and the bundle are written together: the mark stops a second payout, and the
        // bundle lets a repeated call return exactly what was granted, even if the schedule's
        // rewards have changed since.
        if (!SqlStatement(db, "UPDATE t_members SET claimed = 1 WHERE kind = ? AND cycle = ? AND user_id = ?")
                 .bind(1, spec.id)
                 .bind(2, member->cycle)
                 .bind(3, userId)
                 .run() ||
            !SqlStatement(db, "INSERT OR REPLACE INTO t_claims(kind, cycle, user_id, rewards) VALUES(?, ?, ?, ?)")
                 .bind(1, spec.id)
                 .bind(2, member->cycle)
                 .bind(3, userId)
                 .bind(4, rewards.dump())
                 .run())
            return refuse(13, "The claim could not be stored.");
        *wrote = true;
        // A first payout carries no "repeat" field; its absence is what tells it from an answer
        // sent again.
        return ok(Json{{"rewards", rewards}});
    }
    return refuse(5, "No such procedure.");
}

}  // namespace velmora::tools
