#pragma once
// What the win's booking steps ask of the features above the game loop: the piggy bank, the
// battle pass, the two-dimensional and one-day tournaments, and the remove-ads offer with the interstitial
// count it follows. Each feature implements its part; the scene's container hands them to the
// ticks. The two live events also raise what the application's bridges turn into analytics and
// the life limit: their rewards, their popups, the pass bought and ended, the bank's progress.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Event.h"
#include "platform/task/Cancellation.h"
#include "platform/task/Task.h"

namespace ombrix::gameplay::loop {

// A live event's popups as analytics hears them, each with the event's parameter lists ("type",
// "item_id", "popup_source", "FeatureType", "step"): one opened, its buy button pressed, bought.
struct LiveEventPopupEventProvider {
    platform::Event<const signals::EventListsDataPtr&> OnPopupOpen;
    platform::Event<const signals::EventListsDataPtr&> OnPopupClick;
    platform::Event<const signals::EventListsDataPtr&> OnPurchase;
};
using PiggyBankPopupEventProvider = LiveEventPopupEventProvider;
using BattlePassPopupEventProvider = LiveEventPopupEventProvider;

// A reward granted: its source, the consumables and the event's parameter lists.
using LiveEventRewardEvent =
    platform::Event<const std::string&, const data::ConsumableData&, const signals::EventListsDataPtr&>;

class PiggyBankController {
public:
    virtual ~PiggyBankController() = default;
    virtual bool IsPiggyBankActive() const = 0;
    virtual bool IsPiggyBankCompleted() const = 0;
    virtual bool IsCurrentStepCompleted() const = 0;
    // Adds to the current step's progress at most what is left up to its last checkpoint;
    // answers the amount added.
    virtual int32_t GetProgressAsPossible(int32_t count) = 0;
    // The bank starts for the player now: at step 1, no progress, from the current level.
    virtual void StartPiggyBank() = 0;

    // The bank's progress, each with the status the controller chose: "start", "minimum", "full".
    platform::Event<const std::string&> OnPiggyBankStart;
    platform::Event<const std::string&> OnPiggyBankStepStart;
    platform::Event<const std::string&> OnPiggyBankStepCheckPointComplete;
    platform::Event<const std::string&> OnPiggyBankStepComplete;
    LiveEventRewardEvent OnPiggyBankGiveReward;
    PiggyBankPopupEventProvider PopupEventProvider;
};

class BattlePassController {
public:
    virtual ~BattlePassController() = default;
    virtual bool IsBattlePassActive() const = 0;
    virtual bool IsBattlePassCompleted() const = 0;
    // The pass starts for the player now; rewards left unclaimed from an earlier pass are given
    // first, the keys are set to one, the claimed steps and the ownership are cleared.
    virtual void StartBattlePass() = 0;
    // Opens the pass's popup-analytics sequence with that source; SendOpenEvent sends its open.
    virtual void StartEventSequence(const std::string& source) = 0;
    virtual void SendOpenEvent() = 0;

    // The paid pass was bought; the pass ended.
    platform::Event<> OnBattlePassPurchased;
    platform::Event<> OnBattlePassFinish;
    LiveEventRewardEvent OnBattlePassGiveReward;
    BattlePassPopupEventProvider PopupEventProvider;
};

class BattlePassDataModel {
public:
    virtual ~BattlePassDataModel() = default;
    virtual int32_t TempKeyCount() const = 0;
    // The player bought the pass's paid track.
    virtual bool IsOwned() const = 0;
    // Raises the model's change event.
    virtual void SetTempKeyCount(int32_t value) = 0;
};

// Application-wide: a join's callback may run after the game scene has ended.
class TournamentEndless2DController {
public:
    virtual ~TournamentEndless2DController() = default;
    // Set by the tournament's play button when a level starts before the player has joined.
    virtual bool JoinOnTick() const = 0;
    virtual void SetJoinOnTick(bool value) = 0;
    virtual bool IsJoinedTournament() const = 0;
    virtual bool IsJoinedTournamentFinished() const = 0;
    // The server calls; their failures stay with the controller.
    virtual platform::Task<> JoinTournamentAsync(platform::CancellationToken cancellation,
                                                 std::function<void()> onSuccess) = 0;
    virtual platform::Task<> LevelUpStateAsync(int32_t levelCount) = 0;
};

// The fifteen-level tournament as the win list's level-up step sees it; application-wide. The
// game without a tournament session binds a stand-in that is never joined; HasController false
// is a controller that is missing where one should run.
class Tournament15LevelUnlimitedLevelUp {
public:
    virtual ~Tournament15LevelUnlimitedLevelUp() = default;
    virtual bool HasController() const = 0;
    virtual bool IsJoinedTournament() const = 0;
    virtual bool IsJoinedTournamentFinished() const = 0;
    virtual bool IsTournamentFinishedWithWinner() const = 0;
    // The server call; its failure stays with the controller.
    virtual platform::Task<> LevelUpStateAsync(int32_t levelCount) = 0;
};

// The one-day tournament as the win and lose steps see it; application-wide like the 2D one.
class TournamentEndless1DLevelFlow {
public:
    virtual ~TournamentEndless1DLevelFlow() = default;
    virtual bool IsJoinedTournament() const = 0;
    virtual bool IsJoinedTournamentFinished() const = 0;
    // Set when the player left the start popup without having joined: join at the next win.
    virtual bool JoinOnTick() const = 0;
    virtual void SetJoinOnTick(bool value) = 0;
    // The join's failure stays with the tournament; onSuccess runs only when it joined.
    virtual platform::Task<> JoinTournamentAsync(platform::CancellationToken cancellation,
                                                 std::function<void()> onSuccess) = 0;
    // The multiplier at the streak's current index.
    virtual int32_t GetCurrentMultiplier() const = 0;
    // The won points: raised locally at once, sent to the server without waiting.
    virtual void AddCollectable(int32_t points) = 0;
    virtual void SetCurrentProgressBarIndex() = 0;
    virtual void TryIncreaseStreak() = 0;
    virtual void ResetStreak() = 0;
};

// The live record of the remove-ads offer: one reader's change is every later reader's.
struct RemoveAdsRemoteData {
    int32_t showAfterEveryXInterstitialShown = 0;
};

class RemoveAds {
public:
    virtual ~RemoveAds() = default;
    virtual RemoveAdsRemoteData& GetRemoveAdsRemoteData() = 0;
    // The player owns no "RemoveAds", an interstitial has been shown, and the count shown is a
    // multiple of showAfterEveryXInterstitialShown.
    virtual bool CanShowRemoveAdsTickPopup() = 0;
    // The lose road's prompt: the player owns no "RemoveAds" and the count shown is one of the
    // record's listed counts or the interval's multiple past the last of them. A service that does
    // not say offers none.
    virtual bool CanShowRemoveAdsPopup() { return false; }
};

class RemoveAdsDataModel {
public:
    virtual ~RemoveAdsDataModel() = default;
    virtual void SetFirstTimePopupShown(bool value) = 0;
};

class InterstitialShownModel {
public:
    virtual ~InterstitialShownModel() = default;
    virtual int32_t ShownInterstitialCount() const = 0;
    // Raises OnChanged.
    virtual void SetShownInterstitialCount(int32_t value) = 0;
    // (updated count, old count).
    platform::Event<int32_t, int32_t> OnChanged;
};

}  // namespace ombrix::gameplay::loop
