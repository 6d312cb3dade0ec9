#pragma once
// The seven-level one-day challenge's record, saved state and designer assets.
// - C7L1DBase ("Challenge7Level1DData", cached as "c7l1ddm", shipped "Challenge7Level1DData"): the
//   level from which the challenge is offered, the coin pot and the size of the simulated field.
//   A record the challenge cannot run (a start level below 1, a negative pot, a field below 1 or
//   past MaxTotalUserCount) is refused with one log line and the record in use stays.
// - C7L1DDataModel ("c7l1ddm" in the save folder): the run. Every setter raises OnChanged, also
//   with an unchanged value, so the file is rewritten after each assignment; a player without the
//   file starts from the fresh values and nothing is written before the first change. The
//   remaining-player list is shared by reference between the model and its copies: a new run
//   replaces the list rather than editing it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::challenges {

enum class C7L1DState : int32_t { None = 0, PreStart = 1, Start = 2, Playing = 3, Waiting = 4, Lose = 5, Finish = 6 };

// "Start", "Playing", ... as the headless line and the logs name a state.
const char* C7L1DStateName(C7L1DState state);

class C7L1DBase final : public data::IHasVersion {
public:
    static constexpr int32_t MaxTotalUserCount = 1000000;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }

    int32_t StartLevel = 1;
    int32_t TotalReward = 0;
    int32_t TotalUserCount = 100;

    // Why the challenge cannot run this record; empty when it can.
    std::string Unusable() const;

    static const platform::JsonFields<C7L1DBase>& jsonFields();

private:
    int32_t _version = 0;
};

inline constexpr config::ConfigRecordRow C7L1DRow{"c7l1ddm", "Challenge7Level1DData", "Challenge7Level1DData"};

class C7L1DInitializer final : public config::RemoteServiceDataInitializer<C7L1DBase> {
public:
    C7L1DInitializer(platform::FrameTasks& timers, config::PathData pathData,
                     std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const C7L1DBase& dataFromRemote) override;
};

class C7L1DDataModel final : public data::IHasOnChangedEvent<C7L1DDataModel> {
public:
    using Counts = std::shared_ptr<std::vector<int32_t>>;

    C7L1DDataModel() = default;
    C7L1DDataModel(const C7L1DDataModel& other);
    C7L1DDataModel& operator=(const C7L1DDataModel&) = delete;

    std::shared_ptr<C7L1DDataModel> Copy() const { return std::make_shared<C7L1DDataModel>(*this); }
    // Takes all fifteen values (the list by reference) with one change event.
    void Set(const C7L1DDataModel& other);
    // Thirteen setters, thirteen change events; the automatic start popup's flag and reset time stay,
    // which keeps that popup to once per day window.
    void Reset();
    // Arms (true) or uses up (false) the automatic start popup; arming records the window end.
    void PopupAutomaticallyShown(bool canStartPopupOpenAutomatically);
    void SetWaitingTimer(int64_t currentUserWaitingFinishUtcUnixSeconds) {
        SetCurrentUserWaitingFinishUtcUnixSeconds(currentUserWaitingFinishUtcUnixSeconds);
    }

    int32_t CurrentStage() const { return _currentStage; }
    void SetCurrentStage(int32_t value) { Assign(_currentStage, value); }
    int32_t CurrentUIStage() const { return _currentUIStage; }
    void SetCurrentUIStage(int32_t value) { Assign(_currentUIStage, value); }
    int64_t CurrentChallengeFinishUtcUnixSeconds() const { return _currentChallengeFinishUtcUnixSeconds; }
    void SetCurrentChallengeFinishUtcUnixSeconds(int64_t value) {
        Assign(_currentChallengeFinishUtcUnixSeconds, value);
    }
    int64_t CurrentUserFinishUtcUnixSeconds() const { return _currentUserFinishUtcUnixSeconds; }
    void SetCurrentUserFinishUtcUnixSeconds(int64_t value) { Assign(_currentUserFinishUtcUnixSeconds, value); }
    int64_t CurrentUserWaitingFinishUtcUnixSeconds() const { return _currentUserWaitingFinishUtcUnixSeconds; }
    void SetCurrentUserWaitingFinishUtcUnixSeconds(int64_t value) {
        Assign(_currentUserWaitingFinishUtcUnixSeconds, value);
    }
    int64_t StartPopupOpenResetTimeUtcUnixSeconds() const { return _startPopupOpenResetTimeUtcUnixSeconds; }
    void SetStartPopupOpenResetTimeUtcUnixSeconds(int64_t value) {
        Assign(_startPopupOpenResetTimeUtcUnixSeconds, value);
    }
    C7L1DState CurrentState() const { return _currentState; }
    void SetCurrentState(C7L1DState value) { Assign(_currentState, value); }
    C7L1DState CurrentUIState() const { return _currentUIState; }
    void SetCurrentUIState(C7L1DState value) { Assign(_currentUIState, value); }
    // Never null: a fresh or reset model holds an empty list.
    const Counts& CurrentChallengeStageRemainingUserCounts() const { return _currentChallengeStageRemainingUserCounts; }
    void SetCurrentChallengeStageRemainingUserCounts(Counts value);
    bool IsFinishedEventSent() const { return _isFinishedEventSent; }
    void SetIsFinishedEventSent(bool value) { Assign(_isFinishedEventSent, value); }
    bool IsWaitingEventSent() const { return _isWaitingEventSent; }
    void SetIsWaitingEventSent(bool value) { Assign(_isWaitingEventSent, value); }
    bool HasShownMapButtonAfterFinished() const { return _hasShownMapButtonAfterFinished; }
    void SetHasShownMapButtonAfterFinished(bool value) { Assign(_hasShownMapButtonAfterFinished, value); }
    bool HasShownMapButtonNotification() const { return _hasShownMapButtonNotification; }
    void SetHasShownMapButtonNotification(bool value) { Assign(_hasShownMapButtonNotification, value); }
    bool CanStartPopupOpenAutomatically() const { return _canStartPopupOpenAutomatically; }
    void SetCanStartPopupOpenAutomatically(bool value) { Assign(_canStartPopupOpenAutomatically, value); }
    // The run's prize reached the inventory: a win screen opened again (the map button, the main
    // screen's continue) only continues, and a restart does not pay it again. A new run clears it.
    bool IsPrizeClaimed() const { return _isPrizeClaimed; }
    void SetIsPrizeClaimed(bool value) { Assign(_isPrizeClaimed, value); }

    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<C7L1DDataModel>& jsonFields();
    // Without a change event: what a file held in place of the list was not a list.
    void RepairLoadedList();

private:
    template <class V>
    void Assign(V& field, V value) {
        const auto old = Copy();
        field = value;
        onChanged_.raise(*this, *old);
    }
    void CopyValues(const C7L1DDataModel& other);

    int32_t _currentStage = 0;
    int32_t _currentUIStage = 0;
    int64_t _currentChallengeFinishUtcUnixSeconds = 0;
    int64_t _currentUserFinishUtcUnixSeconds = 0;
    int64_t _currentUserWaitingFinishUtcUnixSeconds = 0;
    int64_t _startPopupOpenResetTimeUtcUnixSeconds = 0;
    C7L1DState _currentState = C7L1DState::None;
    C7L1DState _currentUIState = C7L1DState::None;
    Counts _currentChallengeStageRemainingUserCounts = std::make_shared<std::vector<int32_t>>();
    bool _isFinishedEventSent = false;
    bool _isWaitingEventSent = false;
    bool _hasShownMapButtonAfterFinished = false;
    bool _hasShownMapButtonNotification = false;
    bool _canStartPopupOpenAutomatically = false;
    bool _isPrizeClaimed = false;
    OnChangeHandler onChanged_;
};

class C7L1DDataHandler final : public data::DefaultingDataHandler<C7L1DDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "C7L1DDataHandler"; }
    // A file whose list is null reads as the empty list of a model without a run.
    void ModelReady(const std::shared_ptr<C7L1DDataModel>& model) override { model->RepairLoadedList(); }
};

class C7L1DDataProvider final : public data::DataProvider<C7L1DDataModel> {
public:
    static constexpr const char* FILE_NAME = "c7l1ddm";
    C7L1DDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<C7L1DDataHandler>(FILE_NAME)); }
};

// One optional 64-bit parameter of a level event.
struct C7L1DEventPair {
    struct C7L1DEventLongParameters {
        C7L1DEventLongParameters(bool canSend, std::string name, int64_t value)
            : CanEventParameterSend(canSend), ParameterName(std::move(name)), ParameterValue(value) {}
        bool CanEventParameterSend;
        std::string ParameterName;
        int64_t ParameterValue;
    };
};

// The designer's texts: the localization keys the challenge's views look up.
struct C7L1DLocalizationKeySO {
    std::string Challenge7Level1DLocalizationKey;
    std::string Challenge7Level1DHeaderText;
    std::string Challenge7Level1DBigRewardText;
    std::string Challenge7Level1DTapToContinueText;
    std::string Challenge7Level1DStartText;
    std::string Challenge7Level1DFinishText;
    std::string StartScreenTimerText;
    std::string StartScreenStartButtonText;
    std::string StartScreenDescriptionText;
    std::string InfoScreenDescriptionText;
    std::string InfoScreenContentDescriptionFirst;
    std::string InfoScreenContentDescriptionSecond;
    std::string InfoScreenContentDescriptionThird;
    std::string LobbyScreenDescriptionText;
    std::string MainScreenDescriptionOnStartStatusText;
    std::string MainScreenDescriptionOnLevelUpStatusText;
    std::string MainScreenDescriptionOnLoseStatusText;
    std::string MainScreenDescriptionOnFinishStatusText;
    std::string MainScreenLevelsTitleText;
    std::string MainScreenPlayersTitleText;
    std::string MainScreenStepsDescriptionText;
    std::string MainScreenStartingStepDescriptionText;
    std::string MainScreenRewardStepDescriptionText;
    std::string WinScreenCongratulationsText;
    std::string WinScreenRewardShareText;
    std::string LoseScreenDescriptionText;
    std::string WaitingPopupDescriptionText;

    // The shipped asset: keys of the English table.
    static C7L1DLocalizationKeySO Shipped();
    // Every key, in declaration order (27).
    std::vector<std::string> Keys() const;
};

// The names under which the popup stack opens the challenge's popups.
struct C7L1DPopupNamesSO {
    std::string StartPopupName;
    std::string LobbyScreenName;
    std::string MainScreeName;
    std::string WinScreenName;
    std::string WaitingPopupName;
    std::string InfoScreenName;

    static C7L1DPopupNamesSO Shipped();
};

// Hands the record (taken once, at construction) and the two assets to the rest of the challenge.
class C7L1DSystemDataProvider {
public:
    C7L1DSystemDataProvider(const std::shared_ptr<C7L1DInitializer>& dataInitializer,
                            C7L1DLocalizationKeySO localizationKeySo, C7L1DPopupNamesSO popupNamesSo);
    C7L1DSystemDataProvider(C7L1DBase data, C7L1DLocalizationKeySO localizationKeySo, C7L1DPopupNamesSO popupNamesSo);

    const C7L1DBase& GetData() const { return _data; }
    int32_t GetStartLevel() const { return _data.StartLevel; }
    int32_t GetTotalReward() const { return _data.TotalReward; }
    int32_t GetTotalUserCount() const { return _data.TotalUserCount; }
    const C7L1DLocalizationKeySO& GetLocalizationKey() const { return _localizationKeySo; }
    const C7L1DPopupNamesSO& GetPopupNames() const { return _popupNamesSo; }

private:
    C7L1DBase _data;
    C7L1DLocalizationKeySO _localizationKeySo;
    C7L1DPopupNamesSO _popupNamesSo;
};

}  // namespace ombrix::features::challenges
