#pragma once
// The daily reward's record (remote key "DailyReward", cache "DR", shipped resource
// "DailyReward"): seven day rewards, entry i paid at cycle index i, and the big rewards, each paid
// by the claim that brings the streak to its level. A record the feature cannot run is refused
// when it would be adopted, with one log line, and the record in use stays: fewer than seven day
// entries (the index reaches 6), a day whose first bundle is empty (its cell shows nothing to fly
// from), or more big entries than the track has places (BigRewardPlaces).
//
// The consumable-data handler takes the record in use when it is made and keeps it for its life.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardDataModel;

using Bundles = std::vector<std::shared_ptr<data::ConsumableData>>;

struct DailyRewardConsumableData {
    Bundles ConsumableDataReward;
    // Carried in the record; the position in the list is what counts.
    int32_t DayIndex = 0;

    static const platform::JsonFields<DailyRewardConsumableData>& jsonFields();
};

struct DailyRewardBigConsumableData {
    Bundles ConsumableDataReward;
    // The streak a claim must reach to pay it; only 1 to 30 can be reached.
    int32_t BigDailyRewardLevel = 0;

    static const platform::JsonFields<DailyRewardBigConsumableData>& jsonFields();
};

class DailyRewardData final : public data::IHasVersion {
public:
    static constexpr const char* FullName = "Ombrix.Features.LiveEvents.DailyReward.DailyRewardData";
    // The days of one cycle: the popup's cells.
    static constexpr int DayCount = 7;
    // The big rewards the track has widgets and chests for.
    static constexpr int BigRewardPlaces = 4;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    void SetVersion(int32_t version) { _version = version; }

    std::vector<DailyRewardConsumableData> NormalDailyRewardConsumableDatas;
    std::vector<DailyRewardBigConsumableData> BigDailyRewardConsumableDatas;

    // Why the feature cannot run this record; empty when it can.
    std::string Unusable() const;

    static const platform::JsonFields<DailyRewardData>& jsonFields();

private:
    int32_t _version = 0;
};

inline constexpr config::ConfigRecordRow DailyRewardRow{"DR", "DailyReward", "DailyReward"};

class DailyRewardInitializer final : public config::RemoteServiceDataInitializer<DailyRewardData> {
public:
    DailyRewardInitializer(platform::FrameTasks& timers, config::PathData pathData,
                           std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const DailyRewardData& dataFromRemote) override;
};

class DailyRewardConsumableDataHandler {
public:
    // Takes the initializer's record in use; an unusable one (logged) counts as none.
    DailyRewardConsumableDataHandler(const std::shared_ptr<DailyRewardInitializer>& initializer,
                                     std::shared_ptr<DailyRewardDataModel> model);
    // Over a record of its own (tests, and callers that hold one).
    DailyRewardConsumableDataHandler(std::shared_ptr<const DailyRewardData> record,
                                     std::shared_ptr<DailyRewardDataModel> model);

    // Null when there is no usable record: the feature then has nothing to show.
    const std::shared_ptr<const DailyRewardData>& GetDailyRewardData() const { return _dailyRewardData; }
    // The bundles of the day entry at the model's index; empty without a record.
    const Bundles& GetCurrentIndexReward() const;
    // The bundles of the day entry at `index`; empty outside the list.
    const Bundles& GetSelectedIndexReward(int index) const;
    const std::vector<DailyRewardConsumableData>& GetAllConsumableDatas() const;
    const std::vector<DailyRewardBigConsumableData>& GetBigRewardConsumableDatas() const;

private:
    void InitDailyRewardData(std::shared_ptr<const DailyRewardData> record);

    std::shared_ptr<const DailyRewardData> _dailyRewardData;
    std::shared_ptr<DailyRewardDataModel> _model;
};

}  // namespace ombrix::features::liveevents::dailyreward
