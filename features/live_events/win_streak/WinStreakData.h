#pragma once
// The win streak's two records.
//
// WinStreak: the remote-configurable ladder and week ("WinStreak", cached as "ws", shipped as
// "WinStreak"): the steps of the ladder (each with the wins it takes and the total at which it is
// reached, its reward and the reward it pays when it ends the ladder), the windows of the week in
// which a streak runs, and the texts' keys. A record the streak cannot run is refused when it
// arrives (logged, the record in use kept): no window, no step, or a step whose count is below 1
// or whose total is not the previous total plus its count.
//
// WinStreakDataModel: the player's streak, saved as "wsdm" on every change. A new player's model
// is written only at its first change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/LiveEventSaveModels.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasSetter.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents {

struct WinStreakStepData {
    int32_t StepStreakCount = 0;
    int32_t TotalStreakCount = 0;
    std::shared_ptr<data::ConsumableData> ConsumableDataRewards = std::make_shared<data::ConsumableData>();
    std::shared_ptr<data::ConsumableData> ConsumableDataRewardsForFinalStep = std::make_shared<data::ConsumableData>();
    bool IsItFinalStep = false;

    // The rewards are copied too.
    WinStreakStepData Copy() const;
    static const platform::JsonFields<WinStreakStepData>& jsonFields();
};

struct WinStreakActiveDays {
    int32_t StartDayIndex = 0;
    int32_t FinishDayIndex = 0;
    std::string EventName;

    static const platform::JsonFields<WinStreakActiveDays>& jsonFields();
};

struct WinStreakData {
    std::string Key;
    std::string FeatureType;
    std::vector<WinStreakActiveDays> WinStreakActiveDaysList;
    std::string HeaderLocalizationKey;
    std::string NormalScreenSloganLocalizationKey;
    std::string TimeUpScreenSloganLocalizationKey;
    std::string CompletedScreenSloganLocalizationKey;
    std::vector<WinStreakStepData> WinStreakStepDataList;
    bool IsItCustomWinStreak = false;

    WinStreakData Copy() const;
    // Empty when the streak can run on this record; otherwise why not.
    std::string Problem() const;
    static const platform::JsonFields<WinStreakData>& jsonFields();
};

struct WinStreak final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Features.LiveEvents.WinStreak.WinStreak";

    int32_t version_ = 0;
    liveevents::WinStreakData WinStreakData;

    int version() const override { return version_; }
    std::shared_ptr<WinStreak> Copy() const;
    static const platform::JsonFields<WinStreak>& jsonFields();
};

class WinStreakInitializer final : public config::RemoteServiceDataInitializer<WinStreak> {
public:
    static constexpr config::ConfigRecordRow Row{"ws", "WinStreak", "WinStreak"};

    WinStreakInitializer(platform::FrameTasks& timers, config::PathData pathData,
                         std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const WinStreak& dataFromRemote) override;
};

struct WinStreakActiveDaysModel {
    int32_t StartDayIndex = 0;
    int32_t FinishDayIndex = 0;
    std::string EventName;

    static const platform::JsonFields<WinStreakActiveDaysModel>& jsonFields();
};

class WinStreakDataModel final : public data::IHasOnChangedEvent<WinStreakDataModel>,
                                 public data::IHasSetter<WinStreakDataModel> {
public:
    static constexpr const char* FILE_NAME = "wsdm";
    static constexpr const char* NoKey = "null";
    static constexpr const char* DefaultKey = "Default";
    static constexpr int32_t FullLife = 3;

    // A new player's model: no streak set up yet, three lives, one unclaimed flag.
    WinStreakDataModel();
    // Every field but the key (left empty) and the window list (left empty); the claim list is
    // copied with it.
    WinStreakDataModel(const WinStreakDataModel& other);
    WinStreakDataModel& operator=(const WinStreakDataModel&) = delete;

    const std::string& Key() const { return _key; }
    void SetKey(std::string value);
    bool IsInfoPopupShown() const { return _isInfoPopupShown; }
    void SetIsInfoPopupShown(bool value);
    int32_t SystemCycleCount() const { return _systemCycleCount; }
    void SetSystemCycleCount(int32_t value);
    int32_t FinalStepIndex() const { return _finalStepIndex; }
    void SetFinalStepIndex(int32_t value);
    int64_t DefaultFinishUtcUnixSeconds() const { return _defaultFinishUtcUnixSeconds; }
    void SetDefaultFinishUtcUnixSeconds(int64_t value);
    const std::string& DefaultEventName() const { return _defaultEventName; }
    void SetDefaultEventName(std::string value);
    int32_t Progress() const { return _progress; }
    void SetProgress(int32_t value);
    int32_t Life() const { return _life; }
    void SetLife(int32_t value);
    const std::vector<bool>& RewardClaimed() const { return _rewardClaimed; }
    void SetRewardClaimedList(std::vector<bool> value);
    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool value);
    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool value);
    bool IsFirstStreakDone() const { return _isFirstStreakDone; }
    void SetIsFirstStreakDone(bool value);
    bool IsPopupShownFirstTime() const { return _isPopupShownFirstTime; }
    void SetIsPopupShownFirstTime(bool value);
    bool IsPopupAnimationAnimated() const { return _isPopupAnimationAnimated; }
    void SetIsPopupAnimationAnimated(bool value);
    bool IsAllAvailableRewardsClaimed() const { return _isAllAvailableRewardsClaimed; }
    void SetIsAllAvailableRewardsClaimed(bool value);
    int64_t DefaultAllDayListListFinishUnixSeconds() const { return _defaultAllDayListListFinishUnixSeconds; }
    void SetDefaultAllDayListListFinishUnixSeconds(int64_t value);
    const std::vector<WinStreakActiveDaysModel>& WinStreakActiveDaysList() const { return _winStreakActiveDaysList; }

    // One flag; a flag beyond the list is refused (logged). Raises OnChanged.
    void SetRewardClaimed(int32_t index, bool value);
    // Takes the list in place of the stored one, raising nothing.
    void SetActiveDaysList(std::vector<WinStreakActiveDaysModel> daysList);
    // A claim list of `stepCount` flags, keeping the flags of the steps that remain (a ladder
    // rebuilt at another length). Raises OnChanged only when the length changed.
    void ResizeRewardClaimed(int32_t stepCount);

    // A new streak's state (the key set on the first), raising OnChanged for each field.
    void ResetDefaultData(int64_t finishUnixSeconds, int32_t maxBreakPointOrder, const std::string& eventName);
    void GenerateDefault(int32_t stepCount, int64_t defaultFinishUtcUnixSeconds, const std::string& eventName);
    void ResetDefault(int32_t stepCount, int64_t defaultFinishUtcUnixSeconds, const std::string& eventName);

    std::shared_ptr<WinStreakDataModel> Copy() const { return std::make_shared<WinStreakDataModel>(*this); }
    // Every field of the other but the key and the window list.
    void Set(const WinStreakDataModel& other) override;
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<WinStreakDataModel>& jsonFields();

private:
    template <class T>
    void Assign(T& field, T value);

    std::string _key = NoKey;
    bool _isInfoPopupShown = false;
    int32_t _systemCycleCount = 0;
    int32_t _finalStepIndex = 0;
    int64_t _defaultFinishUtcUnixSeconds = 0;
    std::string _defaultEventName = NoKey;
    int32_t _progress = 0;
    int32_t _life = FullLife;
    std::vector<bool> _rewardClaimed{false};
    bool _isCompleted = false;
    bool _isFinished = false;
    bool _isFirstStreakDone = false;
    bool _isPopupShownFirstTime = false;
    bool _isPopupAnimationAnimated = false;
    bool _isAllAvailableRewardsClaimed = false;
    int64_t _defaultAllDayListListFinishUnixSeconds = 0;
    std::vector<WinStreakActiveDaysModel> _winStreakActiveDaysList;
    OnChangeHandler onChanged_;
};

class WinStreakDataProvider final : public LiveEventDataProvider<WinStreakDataModel> {
public:
    explicit WinStreakDataProvider(std::string fileName = WinStreakDataModel::FILE_NAME)
        : LiveEventDataProvider(std::move(fileName), "WinStreakDataHandler") {
        PrepareDataHandler();
    }
};

}  // namespace ombrix::features::liveevents
