/*
 * Binds the pass's record to its JSON keys and decides whether a loaded record can run the pass.
 * Each of the three record types has its own table of keys. A remote record passes through
 * ValidateRemoteData, which leaves the decision to IsUsable and logs a refusal.
 */
#include "features/live_events/battle_pass/BattlePassData.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

const platform::JsonFields<BattlePassProductID>& BattlePassProductID::jsonFields() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The members belong to the base store::ProductID, hence the base's name in the
    // pointers.
    static const auto table = platform::JsonFields<BattlePassProductID>()
                                  .field("ProductIdAndroid", &store::ProductID::ProductIdAndroid)
                                  .field("ProductIdAmazon", &store::ProductID::ProductIdAmazon)
                                  .field("ProductIdIOS", &store::ProductID::ProductIdIOS);
    return table;
}

const platform::JsonFields<BattlePassStep>& BattlePassStep::jsonFields() {
    static const auto table = platform::JsonFields<BattlePassStep>()
                                  .field("FreeReward", &BattlePassStep::FreeReward)
                                  .field("PaidReward", &BattlePassStep::PaidReward)
                                  .field("KeyCount", &BattlePassStep::KeyCount);
    return table;
}

bool BattlePassData::IsUsable() const {
    // The length is checked first because all_of returns true for an empty list.
    if (Steps.size() != RequiredStepCount) return false;
    return std::all_of(Steps.begin(), Steps.end(), [](const BattlePassStep& step) {
        // Zero keys are accepted: such a step adds nothing to the sum. One step with KeyCount -1
        // or a null reward refuses the whole record.
        return step.KeyCount >= 0 && step.FreeReward && step.PaidReward;
    });
}

const platform::JsonFields<BattlePassData>& BattlePassData::jsonFields() {
    static const auto table = platform::JsonFields<BattlePassData>()
                                  .field("_version", &BattlePassData::_version)
                                  .field("Steps", &BattlePassData::Steps)
                                  .field("BonusBank", &BattlePassData::BonusBank)
                                  .field("BattlePassProductID", &BattlePassData::BattlePassProductID);
    return table;
}

bool BattlePassInitializer::ValidateRemoteData(const BattlePassData& dataFromRemote) {
    if (dataFromRemote.IsUsable()) return true;
    platform::Log::error("BattlePassInitializer | A record of " + std::to_string(dataFromRemote.Steps.size()) +
                         " steps cannot run the pass of " + std::to_string(BattlePassData::RequiredStepCount) +
                         " steps; the record in use stays.");
    return false;
}

}  // namespace ombrix::features::liveevents
