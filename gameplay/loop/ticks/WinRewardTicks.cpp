/*
 * Books the outcome of a won level: it pays rewards into the inventory, moves the level counter
 * on, clears fail counts and passes the win to the piggy bank, the battle pass and the
 * tournaments. Paid rewards are also added to one shared bundle. The order of the steps counts,
 * because the difficulty multiplier looks at the level before the current one and so needs
 * TickIncreaseReachedLevel to have run. Tournament requests are sent without waiting for an
 * answer; the remove-ads step is the one that can hold its list. One further step resets a
 * tournament streak instead of scoring.
 */
#include "gameplay/loop/ticks/WinRewardTicks.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "ui/popups/Popup.h"

namespace ombrix::gameplay::loop {

namespace {

// Into the persistent inventory, all or nothing; the transaction logs a refusal itself.
bool PayIntoInventory(const std::shared_ptr<data::PlayerData>& playerData, const data::ConsumableData& changeSet) {
    // A missing player or inventory counts as a refused payment: the callers see false and skip
    // both the earning event and the bundle.
    if (!playerData || !playerData->consumableData()) return false;
    data::Transaction<data::ConsumableData> transaction(*playerData->consumableData());
    return transaction.AddThenCommit(changeSet);
}

// Announces a payment that has already been committed; both callers fire it only after
// PayIntoInventory has answered true. Without level end data the event still goes out, with its
// level fields left as they were constructed.
void TellWinEarning(const platform::SignalBus& bus, const char* source, const data::ConsumableData& changeSet,
                    const std::shared_ptr<match3::DataCarrier<LevelEndData>>& levelEndDataCarrier) {
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = source;
    // The event gets a copy of its own, since the callers go on to add the same change set to the
    // win's bundle.
    earned.ConsumableData = changeSet.Copy();
    if (levelEndDataCarrier && levelEndDataCarrier->Data) {
        earned.CurrentLevel = levelEndDataCarrier->Data->level;
        earned.RevisionNumber = levelEndDataCarrier->Data->revisionNumber;
        earned.SubLevel = levelEndDataCarrier->Data->subLevel;
    }
    bus.Fire(earned);
}

}  // namespace

void TickSetGameWinRewards::Construct(std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier,
                                      std::shared_ptr<GameWinRewards> gameWinRewards) {
    _gameWinRewardsCarrier = std::move(gameWinRewardsCarrier);
    _gameWinRewards = std::move(gameWinRewards);
}

platform::Routine TickSetGameWinRewards::Tick() {
    // Passes on the bundle that TickGiveMetaCurrency and TickLevelReachReward add their payments
    // to.
    _gameWinRewardsCarrier->SetData(_gameWinRewards->bundle);
    co_return;
}

void TickGiveMetaCurrency::Construct(std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<GameWinRewards> gameWinRewards,
                                     std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier) {
    _playerData = std::move(playerData);
    _gameWinRewards = std::move(gameWinRewards);
    _signalBus = std::move(signalBus);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

platform::Routine TickGiveMetaCurrency::Tick() {
    data::ConsumableData changeSet;
    // Every win pays one unit, whatever the level's difficulty.
    changeSet.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::MetaCurrency, 1, -1));
    // The payment comes first, so a reward the inventory refused is neither announced nor added to
    // the bundle.
    if (!PayIntoInventory(_playerData, changeSet)) co_return;
    TellWinEarning(*_signalBus, "level_win", changeSet, _levelEndDataCarrier);
    _gameWinRewards->bundle->Add(changeSet);
}

void TickLevelReachReward::Construct(std::shared_ptr<LevelReachController> levelReachController,
                                     std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<GameWinRewards> gameWinRewards,
                                     std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier) {
    _levelReachController = std::move(levelReachController);
    _playerData = std::move(playerData);
    _gameWinRewards = std::move(gameWinRewards);
    _signalBus = std::move(signalBus);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

platform::Routine TickLevelReachReward::Tick() {
    if (!_levelReachController->IsRewardAvailable()) co_return;
    // A step without a chest has been logged by the controller: nothing to pay.
    const auto changeSet = _levelReachController->GetCurrentReward();
    if (!changeSet) co_return;
    // Keeps the order of TickGiveMetaCurrency: pay, announce, then add to the bundle. A refusal
    // ends this step alone and the list goes on.
    if (!PayIntoInventory(_playerData, *changeSet)) {
        platform::Log::error("LevelReach Reward Tick | Transaction failed");
        co_return;
    }
    TellWinEarning(*_signalBus, "LevelReach", *changeSet, _levelEndDataCarrier);
    platform::Log::info("LevelReach Reward Tick | Transaction succesfull");
    _gameWinRewards->bundle->Add(*changeSet);
}

void TickIncreaseReachedLevel::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickIncreaseReachedLevel::Tick() {
    // Takes the counter from the won level to the next, say from 41 to 42. WinDifficultyMultiplier
    // takes one off again to find the won level, so this must run once for a win and before the
    // steps that use the multiplier.
    _coreDataModel->SetCurrentLevel(_coreDataModel->currentLevel() + 1);
    co_return;
}

void TickOnGameWinLevelResultSet::Construct(std::shared_ptr<LevelResultDataModel> levelResultDataModel,
                                            std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _levelResultDataModel = std::move(levelResultDataModel);
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickOnGameWinLevelResultSet::Tick() {
    // The result is filed under the level number current at this moment, so the step's place
    // before or after TickIncreaseReachedLevel decides which number is recorded.
    _levelResultDataModel->AddLevelResult(LevelResult::Win, _coreDataModel->currentLevel());
    co_return;
}

void TickResetFailCount::Construct(std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController) {
    _match3PlayOnExtraMoveController = std::move(match3PlayOnExtraMoveController);
}

platform::Routine TickResetFailCount::Tick() {
    // This count belongs to the extra-move controller and is separate from the one in the core
    // data that TickResetLevelFailCount clears.
    _match3PlayOnExtraMoveController->ResetFailCountForExtraMove();
    co_return;
}

void TickResetLevelFailCount::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickResetLevelFailCount::Tick() {
    _coreDataModel->SetLevelFailCount(0);
    co_return;
}

void TickDailyEventSaveData::Construct(std::shared_ptr<DailyEventManager> dailyEventManager) {
    _dailyEventManager = std::move(dailyEventManager);
}

platform::Routine TickDailyEventSaveData::Tick() {
    auto& controller = _dailyEventManager->GetDailyEventController();
    // SaveTempProgress runs before SaveData, so that whatever it changes is in place when the data
    // is saved.
    controller.SaveTempProgress();
    controller.SaveData();
    co_return;
}

// Gives the factor for the level just won: 3 for a hard level, 5 for a super hard one and 1 for
// the rest. It expects the current level to have been raised already: at current level 42 it looks
// up level 41. Hard is asked first, so a level listed as both would give 3.
int32_t WinDifficultyMultiplier(const HardLevelsBaseSO& hardLevels, const data::CoreDataModel& coreDataModel) {
    const int32_t wonLevel = coreDataModel.currentLevel() - 1;
    if (hardLevels.IsLevelHard(wonLevel)) return 3;
    if (hardLevels.IsLevelSuperHard(wonLevel)) return 5;
    return 1;
}

void TickPiggyBankReward::Construct(std::shared_ptr<PiggyBankController> piggyBankController,
                                    std::shared_ptr<GameWinPiggyBankReward> gameWinPiggyBankReward,
                                    std::shared_ptr<HardLevelsBaseSO> hardLevels,
                                    std::shared_ptr<data::CoreDataModel> coreDataModel,
                                    std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier) {
    _piggyBankController = std::move(piggyBankController);
    _gameWinPiggyBankReward = std::move(gameWinPiggyBankReward);
    _hardLevels = std::move(hardLevels);
    _coreDataModel = std::move(coreDataModel);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

platform::Routine TickPiggyBankReward::Tick() {
    // A bank that is not running, is completed or has its current step full leaves the win's piggy
    // bank reward untouched.
    if (!_piggyBankController->IsPiggyBankActive() || _piggyBankController->IsPiggyBankCompleted() ||
        _piggyBankController->IsCurrentStepCompleted())
        co_return;
    // Missing level end data counts as zero coins, and the reward is then still set, from a count
    // of 0.
    const int32_t coins =
        _levelEndDataCarrier && _levelEndDataCarrier->Data ? _levelEndDataCarrier->Data->coinFromGameWin : 0;
    // A hard level that gave 20 coins asks for 3 * 20 = 60; GetProgressAsPossible then answers
    // what is stored as the reward.
    const int32_t count = WinDifficultyMultiplier(*_hardLevels, *_coreDataModel) * coins;
    _gameWinPiggyBankReward->SetData(_piggyBankController->GetProgressAsPossible(count));
}

void TickBattlePassReward::Construct(std::shared_ptr<BattlePassController> battlePassController,
                                     std::shared_ptr<BattlePassDataModel> battlePassDataModel,
                                     std::shared_ptr<GameWinBattlePassReward> gameWinBattlePassReward,
                                     std::shared_ptr<HardLevelsBaseSO> hardLevels,
                                     std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _battlePassController = std::move(battlePassController);
    _battlePassDataModel = std::move(battlePassDataModel);
    _gameWinBattlePassReward = std::move(gameWinBattlePassReward);
    _hardLevels = std::move(hardLevels);
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickBattlePassReward::Tick() {
    const int32_t keys = WinDifficultyMultiplier(*_hardLevels, *_coreDataModel);
    if (!_battlePassController->IsBattlePassActive() || _battlePassController->IsBattlePassCompleted()) co_return;
    // The keys are added to those already held, while the win's reward gets this level's share
    // alone: with 4 keys held, a super hard win makes the count 9 and the reward 5.
    _battlePassDataModel->SetTempKeyCount(_battlePassDataModel->TempKeyCount() + keys);
    _gameWinBattlePassReward->SetData(keys);
}

void TickTournamentEndless2DWin::Construct(std::shared_ptr<TournamentEndless2DController> tournamentEndless2DController,
                                           std::shared_ptr<HardLevelsBaseSO> hardLevels,
                                           std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _tournamentEndless2DController = std::move(tournamentEndless2DController);
    _hardLevels = std::move(hardLevels);
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickTournamentEndless2DWin::Tick() {
    using utilities::common::extensions::async::TaskExtensions;
    // Worked out before any join starts and passed on by value, because the join may answer after
    // the current level has changed.
    const int32_t progress = WinDifficultyMultiplier(*_hardLevels, *_coreDataModel);
    const auto tournament = _tournamentEndless2DController;
    // A player in a running tournament scores at once. Otherwise a join is tried only when
    // JoinOnTick asks for it, and the score waits for the join's callback.
    if (tournament->IsJoinedTournament() && !tournament->IsJoinedTournamentFinished()) {
        TaskExtensions::FireAndForget(tournament->LevelUpStateAsync(progress));
        co_return;
    }
    if (!tournament->JoinOnTick()) co_return;
    // The callback may come after the scene has gone: it holds the value and, weakly, the
    // controller (which keeps the callback while the join runs: held strongly, the two would keep
    // each other for ever when the join never answers).
    const platform::CancellationTokenSource cancellation;
    const std::weak_ptr<TournamentEndless2DController> weakTournament = tournament;
    TaskExtensions::FireAndForget(tournament->JoinTournamentAsync(cancellation.token(), [weakTournament, progress] {
        const auto joined = weakTournament.lock();
        if (!joined) return;
        // The request to join is withdrawn only when the callback arrives, so until then this step
        // does not clear it.
        joined->SetJoinOnTick(false);
        TaskExtensions::FireAndForget(joined->LevelUpStateAsync(progress));
    }));
}

// Counts each win as one level whatever its difficulty, and never joins a tournament by itself. A
// missing controller is logged and the list goes on.
platform::Routine TickTournamentLevelUpRequest::Tick() {
    const auto tournament = _tournament15LevelUnlimitedController;
    if (!tournament || !tournament->HasController()) {
        platform::Log::warning("Tournament15LevelUnlimitedController is null!");
        co_return;
    }
    // The level is left uncounted when the player is not in the tournament, has finished it, or a
    // winner has already ended it.
    if (!tournament->IsJoinedTournament() || tournament->IsJoinedTournamentFinished() ||
        tournament->IsTournamentFinishedWithWinner())
        co_return;
    utilities::common::extensions::async::TaskExtensions::FireAndForget(tournament->LevelUpStateAsync(1));
}

void TE1DWinActions::Construct(std::shared_ptr<TournamentEndless1DLevelFlow> tournament,
                               std::shared_ptr<HardLevelsBaseSO> hardLevels,
                               std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _tournament = std::move(tournament);
    _hardLevels = std::move(hardLevels);
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TE1DWinActions::Tick() {
    using utilities::common::extensions::async::TaskExtensions;
    const int32_t points = WinDifficultyMultiplier(*_hardLevels, *_coreDataModel);
    const auto tournament = _tournament;
    // Shared by the direct path and the join callback, so that both book a win in the same way.
    // The streak is raised last, so nothing it changes can affect the points of this win. The
    // lambda captures nothing, and its copy in the callback does not depend on this tick being
    // alive.
    const auto score = [](TournamentEndless1DLevelFlow& joined, int32_t levelPoints) {
        // A record's multiplier could push the product past the points' range: it stops there.
        const int64_t scored = int64_t{levelPoints} * joined.GetCurrentMultiplier();
        // A hard level's 3 points at multiplier 4 add 12, while 5 points at multiplier 500000000
        // would make 2500000000 and are cut to 2147483647.
        joined.AddCollectable(static_cast<int32_t>(std::min<int64_t>(scored, std::numeric_limits<int32_t>::max())));
        joined.SetCurrentProgressBarIndex();
        joined.TryIncreaseStreak();
    };
    // The same choice as in the 2D step: score at once in a running tournament, or join first if
    // asked to and score in the callback.
    if (tournament->IsJoinedTournament() && !tournament->IsJoinedTournamentFinished()) {
        score(*tournament, points);
        co_return;
    }
    if (!tournament->JoinOnTick()) co_return;
    // As the 2D step: the callback holds the tournament weakly and the points by value.
    const platform::CancellationTokenSource cancellation;
    const std::weak_ptr<TournamentEndless1DLevelFlow> weakTournament = tournament;
    TaskExtensions::FireAndForget(
        tournament->JoinTournamentAsync(cancellation.token(), [weakTournament, points, score] {
            const auto joined = weakTournament.lock();
            if (!joined) return;
            joined->SetJoinOnTick(false);
            score(*joined, points);
        }));
}

platform::Routine TE1DLoseActions::Tick() {
    // The counterpart of TryIncreaseStreak in TE1DWinActions: the streak is reset only while the
    // player is in a tournament that has not finished.
    if (_tournament->IsJoinedTournament() && !_tournament->IsJoinedTournamentFinished()) _tournament->ResetStreak();
    co_return;
}

void TickRemoveAds::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                              std::shared_ptr<ui::popups::PopupManager> popupManager,
                              std::shared_ptr<RemoveAds> removeAds,
                              std::shared_ptr<RemoveAdsDataModel> removeAdsDataModel,
                              std::shared_ptr<InterstitialShownModel> interstitialShownModel) {
    _coreDataModel = std::move(coreDataModel);
    _popupManager = std::move(popupManager);
    _removeAds = std::move(removeAds);
    _removeAdsDataModel = std::move(removeAdsDataModel);
    _interstitialShownModel = std::move(interstitialShownModel);
    // Both handlers are connected here and not in Tick, so that an interstitial shown before this
    // step's turn is already noted when Tick runs.
    _popupClosed = _popupManager->PopupClosed.connect(
        [this](const ui::popups::PopupManager::PopupPtr& popup) { OnPopupClose(popup); });
    _interstitialShown = _interstitialShownModel->OnChanged.connect([this](int32_t updated, int32_t old) {
        // Only a rising count means that an ad was shown: going from 2 to 3 raises the flag, while
        // falling from 3 to 0 leaves it alone.
        if (old < updated) _canRemoveAds = true;
    });
}

// Lowers both flags for a new run; from here on, only an interstitial counted after this call can
// lead to the popup.
void TickRemoveAds::InitTick() {
    _canPass = false;
    _canRemoveAds = false;
}

void TickRemoveAds::OnPopupClose(const ui::popups::PopupManager::PopupPtr& popup) {
    // Other popups may close while Tick waits, and they must not end the wait.
    if (!popup || popup->name() != RemoveAdsPopup) return;
    _canPass = true;
    _popupClosed.disconnect();
}

void TickRemoveAds::CanRemoveAds() {
    // Level 199 still gives 3 and level 200 is the first to give 5. The value is written before
    // RemoveAdsActions runs, so it is in place when that asks whether the popup may be shown.
    _frequency = _coreDataModel->currentLevel() < 200 ? 3 : 5;
    _removeAds->GetRemoveAdsRemoteData().showAfterEveryXInterstitialShown = _frequency;
    RemoveAdsActions();
}

// Decides whether Tick has to wait. The popup needs both the consent of _removeAds and an
// interstitial noted in _canRemoveAds; once opened, it leaves _canPass down until OnPopupClose
// sees it close.
void TickRemoveAds::RemoveAdsActions() {
    if (_removeAds->CanShowRemoveAdsTickPopup() && _canRemoveAds) {
        _popupManager->OpenPopup(RemoveAdsPopup, true);
        _removeAdsDataModel->SetFirstTimePopupShown(true);
        return;
    }
    // No popup was opened, so no close will come to raise the flag; without this line Tick would
    // wait for ever.
    _canPass = true;
    _popupClosed.disconnect();
}

platform::Routine TickRemoveAds::Tick() {
    // Settles the choice within this call: when no popup is opened, _canPass is already up and the
    // loop below spends no frame.
    CanRemoveAds();
    while (!_canPass) co_yield nullptr;
    // The win screen stays under this step: its dimmed background is left to it.
    if (_popupManager->PopupStack().empty()) _popupManager->CloseBackground();
}

// Each string is the name by which its step is asked for and must stay as it is when a type is
// renamed. TE1DLoseActions is registered here too, beside the winning step of the same tournament.
void RegisterWinRewardTicks(TickRegistry& registry) {
    registry.Register<TickSetGameWinRewards>("TickSetGameWinRewards");
    registry.Register<TickGiveMetaCurrency>("TickGiveMetaCurrency");
    registry.Register<TickLevelReachReward>("TickLevelReachReward");
    registry.Register<TickIncreaseReachedLevel>("TickIncreaseReachedLevel");
    registry.Register<TickOnGameWinLevelResultSet>("TickOnGameWinLevelResultSet");
    registry.Register<TickResetFailCount>("TickResetFailCount");
    registry.Register<TickResetLevelFailCount>("TickResetLevelFailCount");
    registry.Register<TickDailyEventSaveData>("TickDailyEventSaveData");
    registry.Register<TickPiggyBankReward>("TickPiggyBankReward");
    registry.Register<TickBattlePassReward>("TickBattlePassReward");
    registry.Register<TickTournamentEndless2DWin>("TickTournamentEndless2DWin");
    registry.Register<TickTournamentLevelUpRequest>("TickTournamentLevelUpRequest");
    registry.Register<TickRemoveAds>("TickRemoveAds");
    registry.Register<TE1DWinActions>("TE1DWinActions");
    registry.Register<TE1DLoseActions>("TE1DLoseActions");
}

}  // namespace ombrix::gameplay::loop
