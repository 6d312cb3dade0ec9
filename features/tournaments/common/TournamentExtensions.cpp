/*
 * Copies player rows field by field between the reply, stored and result shapes, and builds
 * inventory change sets from rewards. The row list overloads call the single-row ones, keeping
 * order and count, while the single reward goes through the list overload, so each mapping is
 * written once.
 */
#include "features/tournaments/common/TournamentExtensions.h"

#include <memory>

#include "foundation/data/ConsumableItem.h"

namespace ombrix::features::tournaments {

data::ConsumableData TournamentExtensions::ToConsumableData(const std::vector<TournamentReward>& rewards) {
    data::ConsumableData data;
    // An empty list adds no items, so the set comes back as constructed.
    for (const auto& reward : rewards)
        data.ConsumableItems.push_back(
            std::make_shared<data::ConsumableItem>(reward._name, reward._amount, data::ConsumableItem::NoCap));
    return data;
}

data::ConsumableData TournamentExtensions::ToConsumableData(const TournamentReward& reward) {
    return ToConsumableData(std::vector<TournamentReward>{reward});
}

UserModel TournamentExtensions::ToUserModel(const User& user) {
    // Values are matched by position, so their order must follow the member order of UserModel;
    // two members of one type swapped would still compile.
    return {user.userId, user.username, user.displayName, user.avatarUrl, user.level};
}

std::vector<UserModel> TournamentExtensions::ToUserModel(const std::vector<User>& users) {
    std::vector<UserModel> rows;
    rows.reserve(users.size());
    for (const auto& user : users) rows.push_back(ToUserModel(user));
    return rows;
}

User TournamentExtensions::ToUser(const UserModel& user) {
    return {user.UserID, user.UserName, user.DisplayName, user.AvatarURL, user.Level};
}

std::vector<User> TournamentExtensions::ToUser(const std::vector<UserModel>& users) {
    std::vector<User> rows;
    rows.reserve(users.size());
    for (const auto& user : users) rows.push_back(ToUser(user));
    return rows;
}

User TournamentExtensions::ToUser(const ResultUser& user) {
    // The score takes the place the level has in the other conversions: a result row with score 12
    // becomes a User whose level is 12.
    return {user.id, user.username, user.displayName, user.avatarUrl, user.score};
}

std::vector<User> TournamentExtensions::ToUser(const std::vector<ResultUser>& users) {
    std::vector<User> rows;
    rows.reserve(users.size());
    for (const auto& user : users) rows.push_back(ToUser(user));
    return rows;
}

}  // namespace ombrix::features::tournaments
