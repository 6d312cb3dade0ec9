/*
 * Maps the tournament record to its JSON keys and decides whether a record can be run. Unusable
 * holds all the checks and words the reason; ValidateRemoteData applies it to a fetched record and
 * UsableData to the one in use, so both follow the same rules.
 */
#include "features/tournaments/one_day/TE1DData.h"

#include <limits>

#include "platform/base/Log.h"

namespace ombrix::features::tournaments::endless1d {

const platform::JsonFields<TE1DProgressBarRewards>& TE1DProgressBarRewards::jsonFields() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const auto table = platform::JsonFields<TE1DProgressBarRewards>()
                                  .field("ConsumableData", &TE1DProgressBarRewards::ConsumableData)
                                  .field("Target", &TE1DProgressBarRewards::Target);
    return table;
}

const platform::JsonFields<TE1DData>& TE1DData::jsonFields() {
    static const auto table = platform::JsonFields<TE1DData>()
                                  .field("version", &TE1DData::_version)
                                  .field("Multipliers", &TE1DData::Multipliers)
                                  .field("ProgressBarRewards", &TE1DData::ProgressBarRewards);
    return table;
}

std::string TE1DData::Unusable() const {
    // This comes first because the cap reads the multiplier at MaxStreakIndex: with an index of 4,
    // a list of four is refused and a list of five passes.
    if (Multipliers.size() <= static_cast<size_t>(MaxStreakIndex))
        return std::to_string(Multipliers.size()) + " multipliers, fewer than " + std::to_string(MaxStreakIndex + 1);
    for (size_t i = 0; i < Multipliers.size(); ++i)
        if (Multipliers[i] < 1)
            return "multiplier " + std::to_string(i) + " is " + std::to_string(Multipliers[i]) + ", below 1";
    if (ProgressBarRewards.empty()) return "no reward step";
    // Summed in 64 bits so that the total can pass the 32-bit limit and be noticed: targets of
    // 2,000,000,000 and 200,000,000 each fit, but their sum of 2,200,000,000 is above
    // 2,147,483,647.
    int64_t sum = 0;
    for (size_t i = 0; i < ProgressBarRewards.size(); ++i) {
        if (ProgressBarRewards[i].Target <= 0)
            return "reward step " + std::to_string(i) + " has the target " +
                   std::to_string(ProgressBarRewards[i].Target);
        sum += ProgressBarRewards[i].Target;
        if (sum > std::numeric_limits<int32_t>::max()) return "the reward steps' targets pass the points' range";
    }
    return {};
}

bool TE1DDataInitializer::ValidateRemoteData(const TE1DData& dataFromRemote) {
    const auto why = dataFromRemote.Unusable();
    if (why.empty()) return true;
    platform::Log::error("TE1DDataInitializer (ValidateRemoteData) | Remote record refused: " + why + ".");
    return false;
}

std::shared_ptr<const TE1DData> TE1DDataInitializer::UsableData() const {
    const auto& current = CurrentData();
    if (!current) return nullptr;
    if (const auto why = current->Unusable(); !why.empty()) {
        // Readers may ask again and again, so the refused record's address is remembered and the
        // error is logged only when it differs. The address is compared and never dereferenced.
        if (refusedLogged_ != current.get())
            platform::Log::error("TE1DDataInitializer | TE1DData record refused: " + why + ".");
        refusedLogged_ = current.get();
        return nullptr;
    }
    return current;
}

}  // namespace ombrix::features::tournaments::endless1d
