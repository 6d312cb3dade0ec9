#pragma once
// Which treasure is in force and its chain of steps, one instance for the run.
//
// 1. A record of exactly two treasures is the weekly default: "Three" and "Six" alternate with
//    each new treasure (not with calendar weeks), each from Monday 08:00 UTC to the next. A first
//    start ever before the first Monday 08:00 opens none this run; a stored treasure whose
//    finish has not come goes on with its progress.
// 2. Any other count is a dated treasure: the record's first, for the dates of the dated live
//    event covering now. The same key with a finish no later than the stored one keeps the
//    progress; otherwise it starts from 0. When no dated live event covers now (its dates ended
//    while the game ran) the treasure rests, inactive, until the next start, with one log line.
// 3. The chain: past the configured steps the part from the third paid step from the end
//    (order 0 is never looked at) repeats for ever; with fewer paid steps from the earliest of
//    them, with none the whole list.
// 4. A restore of the current step's product advances the progress, whether or not the
//    treasure is open to the player.
// A clock outside 2010..2077 (default way), or no record, keeps the feature off for the run.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/endless_treasure/EndlessTreasureData.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "store/IAPStore.h"

namespace ombrix::features::liveevents {

class EndlessTreasureDataController final : public platform::IDisposable {
public:
    static constexpr const char* ThreeKey = "Three";
    static constexpr const char* SixKey = "Six";

    struct ActiveEndlessTreasureModel {
        std::string Key;
        // None when the record has no treasure of the key.
        const EndlessTreasureData* Data = nullptr;
        bool IsThisCustom = false;
        platform::DateTime StartDate;
        platform::DateTime FinishDate;
        int64_t FinishUnixSeconds = 0;
    };
    struct SecondToLastPaidStepModel {
        int32_t StepOrder = 0;
        std::optional<EndlessTreasureStepDataModel> Step;
        SecondToLastPaidStepModel Copy() const { return *this; }
    };

    EndlessTreasureDataController(std::shared_ptr<const EndlessTreasureLiveEvent> liveEvent,
                                  std::shared_ptr<EndlessTreasureDataModel> model,
                                  std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                                  std::shared_ptr<store::IAPStore> store);
    ~EndlessTreasureDataController() override { Dispose(); }
    EndlessTreasureDataController(const EndlessTreasureDataController&) = delete;
    EndlessTreasureDataController& operator=(const EndlessTreasureDataController&) = delete;
    void Dispose() override;

    bool CanTreasureSystemActivate = true;

    void InitEndlessTreasureEndlessPart();
    bool InitActiveTreasure();
    bool IsStillRemaining(int64_t value) const;
    bool IsThereAnActiveTreasure() const { return _active.Data != nullptr; }
    const EndlessTreasureData* GetActiveTreasureData() const { return _active.Data; }
    const std::string& GetActiveTreasureKey() const { return _active.Key; }
    const ActiveEndlessTreasureModel& ActiveTreasure() const { return _active; }
    std::string GetHeaderLocalizationKey() const;
    std::string GetSloganLocalizationKey() const;
    // 3 or 6 (3 without a treasure).
    int32_t GetLayoutType() const;
    std::vector<platform::Color> GetActiveEndlessTreasureStepBgColorsList() const;
    const std::vector<EndlessTreasureStepDataModel>& GetAllSteps() const;
    // The step at any order (an order below 0 reads order 0); an empty free step without a treasure.
    const EndlessTreasureStepDataModel& GetStepViaStepsOrder(int32_t stepProgress) const;
    std::vector<EndlessTreasureStepDataModel> GetStepsViaStepsOrder(int32_t stepProgress) const;
    const data::ConsumableData& GetConsumableDataViaStepOrder(int32_t order) const;
    EndlessTreasureStepType GetEndlessTreasureStepType(int32_t order) const;
    int64_t GetBeforeItBeginsDuration(int32_t order) const;
    // The step's product id of the running store.
    std::string EndlessTreasureProductID(int32_t order) const;
    bool IsItCovered(int32_t order) const;
    bool DontShowTheCloseButton(int32_t order) const;
    bool IsThisCustom() const { return _active.IsThisCustom; }
    platform::DateTime GetStartTime() const { return _active.StartDate; }
    platform::DateTime GetFinishTime() const { return _active.FinishDate; }
    const SecondToLastPaidStepModel& TailStart() const { return _tailStart; }
    size_t TailSize() const { return _endlessPart.size(); }

    void OnRestoreSucceeded(const store::IAPStore::PackagePtr& consumableData, const std::string& productId,
                            bool autoRestore);

    // Unix seconds of a UTC date-time.
    static int64_t UnixSeconds(const platform::DateTime& utc);
    static platform::DateTime FromUnixSeconds(int64_t seconds);

private:
    void SetDefaultEndlessTreasure();
    void SetCustomEndlessTreasure();
    void FindAndSetThirdFromLastPaidStep();
    void InitEndlessPartDictionary();
    const EndlessTreasureData* FindTreasure(const std::string& key) const;

    std::shared_ptr<const EndlessTreasureLiveEvent> _liveEvent;
    std::shared_ptr<EndlessTreasureDataModel> _model;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _clock;
    std::shared_ptr<store::IAPStore> _store;
    std::shared_ptr<const EndlessTreasure> _record;
    ActiveEndlessTreasureModel _active;
    SecondToLastPaidStepModel _tailStart;
    std::map<int32_t, EndlessTreasureStepDataModel> _endlessPart;
    platform::Connection restored_;
};

}  // namespace ombrix::features::liveevents
