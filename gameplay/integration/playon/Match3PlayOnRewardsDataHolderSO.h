#pragma once
// The boosters a play-on drops on the board, by the scene's fail count: a shipped data asset,
// read from the resources by its name each time it is needed. Designers fill the list of
// entries and rebuild the dictionary from it (SyncDataSets); the game reads the dictionary,
// which is expected to hold every fail count from 0 to the move record's highest.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/common/PairListDictionary.h"
#include "foundation/data/ConsumableData.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

struct Match3PlayOnRewardsDataModel {
    int32_t FailCount = 0;
    // Keys the power-up spawner places ("Bomb", "Rocket", "Propeller", "Disco").
    std::vector<std::string> BoosterNameList;
    // What the play-on bar shows for this fail count; not granted by the play-on.
    std::shared_ptr<data::ConsumableData> ConsumableDataRewards;

    static const platform::JsonFields<Match3PlayOnRewardsDataModel>& jsonFields();
};

struct Match3PlayOnRewardsDataSO {
    // Stored under the key "Match3PlayOnRewardsDataModel"; the member cannot share its type's name.
    integration::Match3PlayOnRewardsDataModel model;

    static const platform::JsonFields<Match3PlayOnRewardsDataSO>& jsonFields();
};

using Match3PlayOnRewardDataDictionary = utilities::common::PairListDictionary<int32_t, Match3PlayOnRewardsDataModel>;

class Match3PlayOnRewardsDataHolderSO {
public:
    static constexpr const char* ResourceName = "Match3PlayOnRewardsDataHolderSO";

    // The shipped asset; none (logged) when it is missing or not readable.
    static std::optional<Match3PlayOnRewardsDataHolderSO> Load();

    // The entry of that fail count; none when the table lacks it.
    const Match3PlayOnRewardsDataModel* GetPlayOnRewardsDataBasedFailCount(int32_t failCount) const;
    // Rebuilds the dictionary from the list; a fail count listed twice throws.
    void SyncDataSets();

    std::optional<std::vector<Match3PlayOnRewardsDataSO>> defaultMatch3PlayOnRewardsDataSoList;
    std::optional<Match3PlayOnRewardDataDictionary> match3PlayOnRewardDataDictionary;

    static const platform::JsonFields<Match3PlayOnRewardsDataHolderSO>& jsonFields();
};

}  // namespace ombrix::gameplay::integration
