/*
 * Ties the booster table's JSON keys to its members, loads the table from the resources and looks
 * entries up by fail count. Load parses the text into a holder that the caller then owns, and
 * lookups read only that holder's dictionary. Edits to the list therefore stay invisible to
 * lookups until SyncDataSets has run.
 */
#include "gameplay/integration/playon/Match3PlayOnRewardsDataHolderSO.h"

#include <stdexcept>

#include "foundation/config/ConfigRecordFiles.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

const platform::JsonFields<Match3PlayOnRewardsDataModel>& Match3PlayOnRewardsDataModel::jsonFields() {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid.
    static const auto table = platform::JsonFields<Match3PlayOnRewardsDataModel>()
                                  .field("FailCount", &Match3PlayOnRewardsDataModel::FailCount)
                                  .field("BoosterNameList", &Match3PlayOnRewardsDataModel::BoosterNameList)
                                  .field("ConsumableDataRewards", &Match3PlayOnRewardsDataModel::ConsumableDataRewards);
    return table;
}

const platform::JsonFields<Match3PlayOnRewardsDataSO>& Match3PlayOnRewardsDataSO::jsonFields() {
    static const auto table = platform::JsonFields<Match3PlayOnRewardsDataSO>().field(
        "Match3PlayOnRewardsDataModel", &Match3PlayOnRewardsDataSO::model);
    return table;
}

const platform::JsonFields<Match3PlayOnRewardsDataHolderSO>& Match3PlayOnRewardsDataHolderSO::jsonFields() {
    static const auto table = platform::JsonFields<Match3PlayOnRewardsDataHolderSO>()
                                  .field("defaultMatch3PlayOnRewardsDataSoList",
                                         &Match3PlayOnRewardsDataHolderSO::defaultMatch3PlayOnRewardsDataSoList)
                                  .field("match3PlayOnRewardDataDictionary",
                                         &Match3PlayOnRewardsDataHolderSO::match3PlayOnRewardDataDictionary);
    return table;
}

std::optional<Match3PlayOnRewardsDataHolderSO> Match3PlayOnRewardsDataHolderSO::Load() {
    const auto text = config::ConfigRecordFiles::ReadResource(ResourceName);
    std::string error;
    // A missing resource skips the parser and leaves the error text empty, so the log line below
    // ends in a plain full stop; a parse error's text follows a colon instead.
    const auto json = text ? config::ConfigRecordFiles::ParseObject(*text, &error) : std::nullopt;
    if (!json) {
        platform::Log::error(std::string("Match3PlayOnRewardsDataHolderSO | The booster table is not readable") +
                             (error.empty() ? "." : ": " + error));
        return std::nullopt;
    }
    Match3PlayOnRewardsDataHolderSO holder;
    platform::readJsonValue(*json, holder);
    return holder;
}

// The pointer leads into this holder's own dictionary: keep the holder alive while using it, and
// drop the pointer before SyncDataSets clears the entries.
const Match3PlayOnRewardsDataModel* Match3PlayOnRewardsDataHolderSO::GetPlayOnRewardsDataBasedFailCount(
    int32_t failCount) const {
    if (!match3PlayOnRewardDataDictionary) return nullptr;
    const auto found = match3PlayOnRewardDataDictionary->find(failCount);
    return found == match3PlayOnRewardDataDictionary->end() ? nullptr : &found->second;
}

void Match3PlayOnRewardsDataHolderSO::SyncDataSets() {
    // An absent list leaves the dictionary as it was, whereas a present but empty list empties it.
    if (!defaultMatch3PlayOnRewardsDataSoList) return;
    if (!match3PlayOnRewardDataDictionary) match3PlayOnRewardDataDictionary.emplace();
    match3PlayOnRewardDataDictionary->clear();
    for (const auto& asset : *defaultMatch3PlayOnRewardsDataSoList) {
        const auto& model = asset.model;
        // Checked first because insert_or_assign would silently replace the earlier entry. With
        // fail counts 0, 1, 1 the third entry throws, and the dictionary then holds just the new 0
        // and 1, the former contents being gone.
        if (match3PlayOnRewardDataDictionary->find(model.FailCount) != match3PlayOnRewardDataDictionary->end())
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(model.FailCount));
        match3PlayOnRewardDataDictionary->insert_or_assign(model.FailCount, model);
    }
}

}  // namespace ombrix::gameplay::integration
