/*
 * Maps the daily reward record to its JSON keys, decides whether a record can be used, and serves
 * its entries by index. The same check runs twice: on a remote record before it is accepted, and
 * on whatever record the handler is given when it is made. A handler left without a record answers
 * with empty lists, so its readers need no null check. The index comes from the model at each
 * call, while the record stays fixed.
 */
#include "features/live_events/daily_reward/DailyRewardData.h"

#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents::dailyreward {

namespace {

// One static empty list, so the getters can return a reference that stays valid when there is no
// entry.
const Bundles& NoBundles() {
    static const Bundles none;
    return none;
}

}  // namespace

// The table is built once, on the first call. The strings are the keys of the record, so renaming
// a member must not change them.
const platform::JsonFields<DailyRewardConsumableData>& DailyRewardConsumableData::jsonFields() {
    static const auto table = platform::JsonFields<DailyRewardConsumableData>()
                                  .field("ConsumableDataReward", &DailyRewardConsumableData::ConsumableDataReward)
                                  .field("DayIndex", &DailyRewardConsumableData::DayIndex);
    return table;
}

const platform::JsonFields<DailyRewardBigConsumableData>& DailyRewardBigConsumableData::jsonFields() {
    static const auto table = platform::JsonFields<DailyRewardBigConsumableData>()
                                  .field("ConsumableDataReward", &DailyRewardBigConsumableData::ConsumableDataReward)
                                  .field("BigDailyRewardLevel", &DailyRewardBigConsumableData::BigDailyRewardLevel);
    return table;
}

const platform::JsonFields<DailyRewardData>& DailyRewardData::jsonFields() {
    static const auto table =
        platform::JsonFields<DailyRewardData>()
            .field("version", &DailyRewardData::_version)
            .field("NormalDailyRewardConsumableDatas", &DailyRewardData::NormalDailyRewardConsumableDatas)
            .field("BigDailyRewardConsumableDatas", &DailyRewardData::BigDailyRewardConsumableDatas);
    return table;
}

// Returns the first problem found. The count is tested first because the loop indexes the list
// directly: 5 entries give "5 day entries, fewer than 7" and the loop is never reached.
std::string DailyRewardData::Unusable() const {
    if (NormalDailyRewardConsumableDatas.size() < static_cast<size_t>(DayCount))
        return std::to_string(NormalDailyRewardConsumableDatas.size()) + " day entries, fewer than " +
               std::to_string(DayCount);
    // Looks at the first seven entries only, and only at the first bundle of each. The tests run
    // from empty list to null pointer to empty items, each guarding the next.
    for (size_t day = 0; day < static_cast<size_t>(DayCount); ++day) {
        const auto& bundles = NormalDailyRewardConsumableDatas[day].ConsumableDataReward;
        if (bundles.empty() || !bundles.front() || bundles.front()->ConsumableItems.empty())
            return "day entry " + std::to_string(day) + " has no item in its first bundle";
    }
    // Having no big entries is accepted; with four places, a fifth entry refuses the whole record.
    if (BigDailyRewardConsumableDatas.size() > static_cast<size_t>(BigRewardPlaces))
        return std::to_string(BigDailyRewardConsumableDatas.size()) + " big entries, more than the track's " +
               std::to_string(BigRewardPlaces);
    return {};
}

bool DailyRewardInitializer::ValidateRemoteData(const DailyRewardData& dataFromRemote) {
    const auto why = dataFromRemote.Unusable();
    if (why.empty()) return true;
    platform::Log::error("DailyRewardInitializer (ValidateRemoteData) | Remote record refused: " + why + ".");
    return false;
}

// A null initializer is handled like a missing record: one logged line and empty lists afterwards.
DailyRewardConsumableDataHandler::DailyRewardConsumableDataHandler(
    const std::shared_ptr<DailyRewardInitializer>& initializer, std::shared_ptr<DailyRewardDataModel> model)
    : _model(std::move(model)) {
    InitDailyRewardData(initializer ? initializer->CurrentData() : nullptr);
}

DailyRewardConsumableDataHandler::DailyRewardConsumableDataHandler(std::shared_ptr<const DailyRewardData> record,
                                                                   std::shared_ptr<DailyRewardDataModel> model)
    : _model(std::move(model)) {
    InitDailyRewardData(std::move(record));
}

// Both early returns leave the member null, which is the state the getters test for.
void DailyRewardConsumableDataHandler::InitDailyRewardData(std::shared_ptr<const DailyRewardData> record) {
    if (!record) {
        platform::Log::error("DailyRewardConsumableDataHandler (InitDailyRewardData) | No DailyReward record.");
        return;
    }
    if (const auto why = record->Unusable(); !why.empty()) {
        platform::Log::error(
            "DailyRewardConsumableDataHandler (InitDailyRewardData) | DailyReward record refused: " + why + ".");
        return;
    }
    _dailyRewardData = std::move(record);
}

// Without a model the first day's bundles are returned.
const Bundles& DailyRewardConsumableDataHandler::GetCurrentIndexReward() const {
    return GetSelectedIndexReward(_model ? _model->DailyRewardIndex() : 0);
}

// Bounded by the list's real length, not by the seven days. The reference points into the record,
// so it must not outlive the handler unless the record is held elsewhere.
const Bundles& DailyRewardConsumableDataHandler::GetSelectedIndexReward(int index) const {
    const auto& all = GetAllConsumableDatas();
    if (index < 0 || static_cast<size_t>(index) >= all.size()) return NoBundles();
    return all[static_cast<size_t>(index)].ConsumableDataReward;
}

const std::vector<DailyRewardConsumableData>& DailyRewardConsumableDataHandler::GetAllConsumableDatas() const {
    static const std::vector<DailyRewardConsumableData> none;
    return _dailyRewardData ? _dailyRewardData->NormalDailyRewardConsumableDatas : none;
}

const std::vector<DailyRewardBigConsumableData>& DailyRewardConsumableDataHandler::GetBigRewardConsumableDatas() const {
    static const std::vector<DailyRewardBigConsumableData> none;
    return _dailyRewardData ? _dailyRewardData->BigDailyRewardConsumableDatas : none;
}

}  // namespace ombrix::features::liveevents::dailyreward
