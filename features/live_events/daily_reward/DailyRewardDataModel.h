#pragma once
// The daily login reward's saved state, "dre": the current day window, the claim of the day, the
// streak of consecutive claims with its place in the seven-day cycle, the streak just lost (for
// the track's drain) and the one early opening for players below the feature's level. Every
// setter raises OnChanged, also with an unchanged value, so the file is written after each
// assignment; a player without the file starts with every field 0 or false and no file is written
// before the first change. The thirteen keys stand in the file in the order of the fields below,
// "_isDailyRewardStreakActive" included, which nothing reads or changes.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardDataModel final : public data::IHasOnChangedEvent<DailyRewardDataModel> {
public:
    DailyRewardDataModel() = default;
    DailyRewardDataModel(const DailyRewardDataModel& other);
    DailyRewardDataModel& operator=(const DailyRewardDataModel&) = delete;

    std::shared_ptr<DailyRewardDataModel> Copy() const { return std::make_shared<DailyRewardDataModel>(*this); }

    int64_t DailyRewardLastDateTime() const { return _dailyRewardLastDateTime; }
    void SetDailyRewardLastDateTime(int64_t value) { Assign(_dailyRewardLastDateTime, value); }
    int64_t DailyRewardStartDate() const { return _dailyRewardStartDate; }
    void SetDailyRewardStartDate(int64_t value) { Assign(_dailyRewardStartDate, value); }
    int64_t DailyRewardEndDate() const { return _dailyRewardEndDate; }
    void SetDailyRewardEndDate(int64_t value) { Assign(_dailyRewardEndDate, value); }
    int64_t DailyRewardEarlyClaimDate() const { return _dailyRewardEarlyClaimDate; }
    void SetDailyRewardEarlyClaimDate(int64_t value) { Assign(_dailyRewardEarlyClaimDate, value); }
    bool IsDailyRewardClaimed() const { return _isDailyRewardClaimed; }
    void SetIsDailyRewardClaimed(bool value) { Assign(_isDailyRewardClaimed, value); }
    bool IsDailyRewardReady() const { return _isDailyRewardReady; }
    void SetIsDailyRewardReady(bool value) { Assign(_isDailyRewardReady, value); }
    int32_t DailyRewardStreak() const { return _dailyRewardStreak; }
    void SetDailyRewardStreak(int32_t value) { Assign(_dailyRewardStreak, value); }
    int32_t DailyRewardIndex() const { return _dailyRewardIndex; }
    void SetDailyRewardIndex(int32_t value) { Assign(_dailyRewardIndex, value); }
    int32_t DailyRewardSliderLastValue() const { return _dailyRewardSliderLastValue; }
    void SetDailyRewardSliderLastValue(int32_t value) { Assign(_dailyRewardSliderLastValue, value); }
    bool DailyRewardLoseStreak() const { return _dailyRewardLoseStreak; }
    void SetDailyRewardLoseStreak(bool value) { Assign(_dailyRewardLoseStreak, value); }
    bool DailyRewardEarlyOpen() const { return _dailyRewardEarlyOpen; }
    void SetDailyRewardEarlyOpen(bool value) { Assign(_dailyRewardEarlyOpen, value); }
    bool DailyRewardEarlyClaimed() const { return _dailyRewardEarlyClaimed; }
    void SetDailyRewardEarlyClaimed(bool value) { Assign(_dailyRewardEarlyClaimed, value); }

    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<DailyRewardDataModel>& jsonFields();

private:
    template <class V>
    void Assign(V& field, V value) {
        const auto old = Copy();
        field = value;
        onChanged_.raise(*this, *old);
    }

    int64_t _dailyRewardLastDateTime = 0;
    int64_t _dailyRewardStartDate = 0;
    int64_t _dailyRewardEndDate = 0;
    int64_t _dailyRewardEarlyClaimDate = 0;
    bool _isDailyRewardClaimed = false;
    bool _isDailyRewardReady = false;
    bool _isDailyRewardStreakActive = false;
    int32_t _dailyRewardStreak = 0;
    int32_t _dailyRewardIndex = 0;
    int32_t _dailyRewardSliderLastValue = 0;
    bool _dailyRewardLoseStreak = false;
    bool _dailyRewardEarlyOpen = false;
    bool _dailyRewardEarlyClaimed = false;
    OnChangeHandler onChanged_;
};

class DailyRewardDataHandler final : public data::DefaultingDataHandler<DailyRewardDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "DailyRewardDataHandler"; }
};

class DailyRewardDataProvider final : public data::DataProvider<DailyRewardDataModel> {
public:
    static constexpr const char* FILE_NAME = "dre";
    DailyRewardDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<DailyRewardDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::features::liveevents::dailyreward
