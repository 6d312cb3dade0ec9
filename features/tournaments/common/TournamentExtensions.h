#pragma once
// Conversions between the procedures' reply records, the stored rows and inventory change sets.
#include <vector>

#include "features/tournaments/TournamentDataModel.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "foundation/data/ConsumableData.h"

namespace ombrix::features::tournaments {

class TournamentExtensions {
public:
    // One item per reward, in order, without a cap; two rewards of one name stay two items.
    static data::ConsumableData ToConsumableData(const std::vector<TournamentReward>& rewards);
    static data::ConsumableData ToConsumableData(const TournamentReward& reward);
    static UserModel ToUserModel(const User& user);
    static std::vector<UserModel> ToUserModel(const std::vector<User>& users);
    static User ToUser(const UserModel& user);
    static std::vector<User> ToUser(const std::vector<UserModel>& users);
    // The reward and claim flag of a result row are dropped.
    static User ToUser(const ResultUser& user);
    static std::vector<User> ToUser(const std::vector<ResultUser>& users);
};

}  // namespace ombrix::features::tournaments
