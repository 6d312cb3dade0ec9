/*
 * Pairs the JSON keys of the tournament records with the members they fill, one table per record
 * type. Each jsonFields() builds its table on the first call and returns that same table by
 * reference afterwards, so the tables are shared, read-only and last until the program's static
 * objects are destroyed. A record that holds other records names only its own keys; the inner
 * type's keys stand in that type's table. Keys and members are matched by hand, so a member added
 * to a struct needs an entry here before it has a key.
 */
#include "features/tournaments/common/TournamentRecords.h"

namespace ombrix::features::tournaments {

// Expands to the head of a static member definition, with the type used both for the table and for
// the class that owns it. The body follows in braces at each use, and the macro is undefined at
// the end so the short name does not leak.
#define TOURNAMENT_FIELDS(Type) const platform::JsonFields<Type>& Type::jsonFields()

TOURNAMENT_FIELDS(TournamentReward) {
    // The `auto` without a reference makes the table an object of its own, even if field() returns
    // a reference into the temporary chain. Initialisation of a local static runs once, also when
    // several threads make the first call together.
    static const auto table = platform::JsonFields<TournamentReward>()
                                  .field("_name", &TournamentReward::_name)
                                  .field("_amount", &TournamentReward::_amount);
    return table;
}

TOURNAMENT_FIELDS(TierReward) {
    static const auto table = platform::JsonFields<TierReward>()
                                  .field("position", &TierReward::position)
                                  .field("reward", &TierReward::reward);
    return table;
}

// The constant NoLimit has no entry because it is not data. A tier without "levelsRequired"
// therefore reads as 0, not as the 9999 that means no limit.
TOURNAMENT_FIELDS(Tier) {
    static const auto table = platform::JsonFields<Tier>()
                                  .field("id", &Tier::id)
                                  .field("levelsRequired", &Tier::levelsRequired)
                                  .field("entryReward", &Tier::entryReward)
                                  .field("maxPlayers", &Tier::maxPlayers)
                                  .field("tierRewards", &Tier::tierRewards)
                                  .field("tier", &Tier::tier);
    return table;
}

// Here "tier" is a list of Tier records, while the same key inside Tier and Tournament is a
// number.
TOURNAMENT_FIELDS(TierListWrapper) {
    static const auto table = platform::JsonFields<TierListWrapper>().field("tier", &TierListWrapper::tier);
    return table;
}

TOURNAMENT_FIELDS(WinnerUser) {
    static const auto table =
        platform::JsonFields<WinnerUser>().field("id", &WinnerUser::id).field("username", &WinnerUser::username);
    return table;
}

// winner and cycle are optionals, so a missing key leaves them empty, which stays distinct from a
// cycle sent as 0.
TOURNAMENT_FIELDS(Tournament) {
    static const auto table = platform::JsonFields<Tournament>()
                                  .field("id", &Tournament::id)
                                  .field("tier", &Tournament::tier)
                                  .field("isOpen", &Tournament::isOpen)
                                  .field("winner", &Tournament::winner)
                                  .field("cycle", &Tournament::cycle)
                                  .field("endActiveTimestamp", &Tournament::endActiveTimestamp);
    return table;
}

// A leaderboard row names its player by "userId" and its score by "level"; ResultUser uses "id"
// and "score" for these, so the two tables are not interchangeable.
TOURNAMENT_FIELDS(User) {
    static const auto table = platform::JsonFields<User>()
                                  .field("userId", &User::userId)
                                  .field("username", &User::username)
                                  .field("displayName", &User::displayName)
                                  .field("avatarUrl", &User::avatarUrl)
                                  .field("level", &User::level);
    return table;
}

TOURNAMENT_FIELDS(NakamaTournamentData) {
    static const auto table = platform::JsonFields<NakamaTournamentData>()
                                  .field("tournament", &NakamaTournamentData::tournament)
                                  .field("leaderboard", &NakamaTournamentData::leaderboard);
    return table;
}

TOURNAMENT_FIELDS(ResultUser) {
    static const auto table = platform::JsonFields<ResultUser>()
                                  .field("id", &ResultUser::id)
                                  .field("score", &ResultUser::score)
                                  .field("reward", &ResultUser::reward)
                                  .field("username", &ResultUser::username)
                                  .field("isClaimed", &ResultUser::isClaimed)
                                  .field("displayName", &ResultUser::displayName)
                                  .field("avatarUrl", &ResultUser::avatarUrl);
    return table;
}

TOURNAMENT_FIELDS(ResultResponse) {
    static const auto table = platform::JsonFields<ResultResponse>()
                                  .field("expiry", &ResultResponse::expiry)
                                  .field("result", &ResultResponse::result);
    return table;
}

// The key is the plural "rewards", unlike the "reward" of ResultUser and TierReward. Without
// "repeat" the reply counts as a first payment.
TOURNAMENT_FIELDS(CollectRewardResponse) {
    static const auto table = platform::JsonFields<CollectRewardResponse>()
                                  .field("rewards", &CollectRewardResponse::rewards)
                                  .field("repeat", &CollectRewardResponse::repeat);
    return table;
}

TOURNAMENT_FIELDS(TournamentSummary) {
    static const auto table = platform::JsonFields<TournamentSummary>()
                                  .field("id", &TournamentSummary::id)
                                  .field("configId", &TournamentSummary::configId)
                                  .field("startLevel", &TournamentSummary::startLevel)
                                  .field("isActiveCycle", &TournamentSummary::isActiveCycle)
                                  .field("isMultipleCycle", &TournamentSummary::isMultipleCycle)
                                  .field("canJoin", &TournamentSummary::canJoin)
                                  .field("joinDeadline", &TournamentSummary::joinDeadline)
                                  .field("endActiveTimestamp", &TournamentSummary::endActiveTimestamp)
                                  .field("nextResetTimestamp", &TournamentSummary::nextResetTimestamp);
    return table;
}

TOURNAMENT_FIELDS(GetTournamentsResponse) {
    static const auto table =
        platform::JsonFields<GetTournamentsResponse>().field("tournaments", &GetTournamentsResponse::tournaments);
    return table;
}

// "TierData" keeps its capital T, since the key follows the member name.
TOURNAMENT_FIELDS(TournamentClientConfig) {
    static const auto table =
        platform::JsonFields<TournamentClientConfig>().field("TierData", &TournamentClientConfig::TierData);
    return table;
}

#undef TOURNAMENT_FIELDS

}  // namespace ombrix::features::tournaments
