/*
 * Maps the bank's record to JSON and keeps records the bank cannot run out of use. WhyUnusable
 * holds the rules and answers with a reason, or an empty string for a usable record. The
 * initializer applies it to the local record, to the shipped one that replaces it, and to remote
 * records.
 */
#include "features/live_events/piggy_bank/PiggyBankData.h"

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

// The three fields belong to the base store::ProductID and are registered under the derived type,
// so a step can hold it as a nested object. The table is built on the first call and lives on, so
// the reference stays valid.
const platform::JsonFields<PiggyBankProductID>& PiggyBankProductID::jsonFields() {
    static const auto table = platform::JsonFields<PiggyBankProductID>()
                                  .field("ProductIdAndroid", &store::ProductID::ProductIdAndroid)
                                  .field("ProductIdAmazon", &store::ProductID::ProductIdAmazon)
                                  .field("ProductIdIOS", &store::ProductID::ProductIdIOS);
    return table;
}

const platform::JsonFields<PiggyBankStep>& PiggyBankStep::jsonFields() {
    static const auto table = platform::JsonFields<PiggyBankStep>()
                                  .field("CheckPoints", &PiggyBankStep::CheckPoints)
                                  .field("PaidStep", &PiggyBankStep::PaidStep)
                                  .field("PiggyBankStepProductID", &PiggyBankStep::PiggyBankStepProductID);
    return table;
}

// The quoted names are the record's JSON keys: renaming a member is harmless, changing a string
// stops old records from matching.
const platform::JsonFields<PiggyBankData>& PiggyBankData::jsonFields() {
    static const auto table = platform::JsonFields<PiggyBankData>()
                                  .field("_version", &PiggyBankData::_version)
                                  .field("StepCount", &PiggyBankData::StepCount)
                                  .field("PiggyBankSteps", &PiggyBankData::PiggyBankSteps);
    return table;
}

std::string PiggyBankData::WhyUnusable() const {
    // Comes first so that the cast to size_t below never sees a negative count.
    if (StepCount < 1) return "a StepCount of " + std::to_string(StepCount);
    if (PiggyBankSteps.size() < static_cast<size_t>(StepCount))
        return std::to_string(PiggyBankSteps.size()) + " steps for a StepCount of " + std::to_string(StepCount);
    // Walks the whole list, so a bad step beyond StepCount also rejects the record, though extra
    // steps as such are allowed.
    for (size_t index = 0; index < PiggyBankSteps.size(); ++index) {
        const auto& points = PiggyBankSteps[index].CheckPoints;
        const std::string step = "step " + std::to_string(index + 1);
        if (points.empty()) return step + " has no checkpoints";
        // Starting at 0 makes one comparison enforce both a positive first checkpoint and a strict
        // rise: 100, 300 passes, while 0, 50 and 100, 100 are refused.
        int32_t previous = 0;
        for (const int32_t point : points) {
            if (point <= previous) return step + " has checkpoints that do not rise above 0";
            previous = point;
        }
    }
    return {};
}

void PiggyBankInitializer::InitializeCurrentData() {
    if (const auto& cached = CurrentData()) {
        const std::string why = cached->WhyUnusable();
        if (!why.empty()) {
            platform::Log::error("PiggyBankInitializer | The local record cannot run the bank (" + why +
                                 "); the shipped record is used.");
            auto shipped = LoadFromResources();
            if (shipped && !shipped->WhyUnusable().empty()) {
                platform::Log::error("PiggyBankInitializer | The shipped record cannot run the bank either (" +
                                     shipped->WhyUnusable() + ").");
                // With both records refused the current data becomes null, and PiggyBankController
                // then turns to the record in its services.
                shipped = nullptr;
            }
            SetCurrentData(std::move(shipped));
        }
    }
    // Runs last, so the base class starts from a record that passed the check or from none.
    RemoteServiceDataInitializer::InitializeCurrentData();
}

bool PiggyBankInitializer::ValidateRemoteData(const PiggyBankData& dataFromRemote) {
    const std::string why = dataFromRemote.WhyUnusable();
    if (why.empty()) return true;
    platform::Log::error("PiggyBankInitializer | A remote record cannot run the bank (" + why +
                         "); the record in use stays.");
    return false;
}

}  // namespace ombrix::features::liveevents
