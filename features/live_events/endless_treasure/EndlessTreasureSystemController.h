#pragma once
// The endless treasure's rules while the game runs, one instance for the run, and the hub
// through which its buttons, timers, popup, map button and analytics reach each other.
//
// 1. Open to the player from the level of the tutorial "Endless" on, while the schedule has a
//    treasure (Part of the chain controller's rules).
// 2. A rewarded step's wait starts once: only for a wait of at least 1 s, with no wait running
//    and the watched flag set; the flag stays down until that step is claimed, also across a new
//    treasure, so the first rewarded step of that treasure starts no wait of its own.
// 3. A purchase of the current paid step's product advances the progress while the treasure is
//    open; the chain popup shifts only when the purchase-complete popup has been closed.
// 4. A treasure's end closes a top popup whose name holds "Endless", builds the next treasure
//    and refreshes the map button. A nested end (the refreshed button's timer finding the new
//    treasure over too) is ignored: the treasure is rebuilt at most once per end.
// The analytics payloads are built from the step at the current progress when they are sent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/live_events/endless_treasure/EndlessTreasureDataController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

struct EndlessTreasureServices {
    std::shared_ptr<EndlessTreasureDataController> dataController;
    std::shared_ptr<EndlessTreasureDataModel> model;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock;
    // Optional: without a store no purchase advances the chain.
    std::shared_ptr<store::IAPStore> store;
    std::shared_ptr<const data::CoreDataModel> coreDataModel;
    std::shared_ptr<const EndlessTreasureLiveEvent> liveEvent;
    // The level of the tutorial "Endless" in the tutorial schedule (0 when it has none).
    std::function<int32_t()> openingLevel;
};

class EndlessTreasureSystemController final : public platform::IDisposable {
public:
    static constexpr const char* TutorialName = "Endless";
    static constexpr const char* ThreeLayoutPopupKey = "Screen_EndlessTreasure3x";
    static constexpr const char* SixLayoutPopupKey = "Screen_EndlessTreasure6x";
    static constexpr const char* MapSource = "et_map";
    static constexpr const char* TutorialSource = "et_tutorial";

    explicit EndlessTreasureSystemController(EndlessTreasureServices services);
    ~EndlessTreasureSystemController() override { Dispose(); }
    EndlessTreasureSystemController(const EndlessTreasureSystemController&) = delete;
    EndlessTreasureSystemController& operator=(const EndlessTreasureSystemController&) = delete;
    void Dispose() override;

    // The popup stack of the scene on screen: the treasure's end closes its popup there.
    void SetPopupManager(std::weak_ptr<ui::popups::PopupManager> popupManager) {
        _popupManager = std::move(popupManager);
    }

    std::shared_ptr<ui::popups::PopupManager> PopupManagerOnScreen() const { return _popupManager.lock(); }

    bool IsPopupSourceMap = false;

    // The current level is at least the level of the tutorial "Endless".
    bool ReachedOpeningLevel() const;

    bool IsAnyEndlessTreasureAvailable() const;
    bool CanTutorialPopupShown() const;
    std::string GetPopupSource() const { return IsPopupSourceMap ? MapSource : TutorialSource; }
    int64_t RemainingTimeSeconds(int64_t value) const;
    int64_t GetActiveEndlessTreasureDuration() const;
    int64_t GetRewardedEndlessTreasureDuration() const;
    // The name of the popup that shows the chain: the current live event's address for the
    // layout's key, else the default live event's, else the key itself.
    std::string GetCurrentEndlessPopupName() const;
    // That popup in the stack's catalog; the default live event's when the current one's is
    // missing (logged); none without a stack.
    ui::popups::PopupManager::PopupPtr GetCurrentEndlessPopup(const ui::popups::PopupManager& popups) const;

    void ControlAndSetRewardedUnixTime(int64_t value);
    void OnPurchaseSuccess(const store::IAPStore::ProductPtr& product, double localizedPrice,
                           const std::string& isoCurrencyCode);
    void OnEndlessTreasureWhileActiveDurationTimerFinished();

    // The payloads, built from the step at the current progress.
    signals::EventListsDataPtr PopupEventLists() const;
    signals::EventListsDataPtr AdditionalParameterLists() const;

    void OnPurchaseSuccessPopupClick() { OnPurchaseSuccessPopupClickAction.raise(); }
    void OnEndlessTreasureRewardedWatched() { OnEndlessTreasureRewardedWatchedAction.raise(); }
    void OnEndlessTreasureRewardedDurationTimerFinished() {
        OnEndlessTreasureRewardedDurationTimerFinishedAction.raise();
    }
    void OnEndlessTreasureWhileActiveDurationChanged(const std::string& timerText) {
        OnEndlessTreasureWhileActiveDurationChangedAction.raise(timerText);
    }
    void AfterEndlessTreasureStepClaimed() { AfterEndlessTreasureStepClaimedAction.raise(); }
    void SetEventAnalyticAdditionalParameters() {
        OnSetEventAnalyticAdditionalParametersAction.raise(AdditionalParameterLists());
    }
    void SendPopupOpenEvent() { OnEndlessTreasurePopupOpenAction.raise(PopupEventLists()); }
    void SendPopupClickEvent() { OnEndlessTreasurePopupClickAction.raise(PopupEventLists()); }

    EndlessTreasureDataController& Chain() { return *_services.dataController; }
    const EndlessTreasureDataController& Chain() const { return *_services.dataController; }
    EndlessTreasureDataModel& Model() { return *_services.model; }
    const EndlessTreasureDataModel& Model() const { return *_services.model; }

    platform::Event<> OnPurchaseSuccessPopupClickAction;
    platform::Event<> OnEndlessTreasureRewardedWatchedAction;
    platform::Event<> UpdateEndlessTreasureMapButtonAction;
    platform::Event<> OnEndlessTreasureRewardedDurationTimerFinishedAction;
    platform::Event<const std::string&> OnEndlessTreasureWhileActiveDurationChangedAction;
    platform::Event<> AfterEndlessTreasureStepClaimedAction;
    platform::Event<const signals::EventListsDataPtr&> OnSetEventAnalyticAdditionalParametersAction;
    platform::Event<const signals::EventListsDataPtr&> OnEndlessTreasurePopupOpenAction;
    platform::Event<const signals::EventListsDataPtr&> OnEndlessTreasurePopupClickAction;

private:
    int64_t Now() const { return _services.clock->utcNowTimestamp(); }

    EndlessTreasureServices _services;
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    bool finishing_ = false;
    platform::Connection purchased_;
};

}  // namespace ombrix::features::liveevents
