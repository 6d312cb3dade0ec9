/*
 * Turns a successful play-on signal into a resumed level. The base class subscribes to the three
 * signals and forwards them to virtual handlers; the derived handlers set the remaining moves at
 * once, then put a one-shot waiter on the popup manager's all-closed event and ask it to close
 * everything. The waiter either resumes directly or first drops the boosters of the matching table
 * entry. Two connection slots hold the waiters, one for each path, and Dispose cuts them together
 * with the subscriptions.
 */
#include "gameplay/integration/playon/Match3PlayOnController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gameplay/integration/playon/Match3PlayOnRewardsDataHolderSO.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {

constexpr const char* logPrefix = "Match3PlayOnController | ";

}  // namespace

// The handlers are pure virtual here and the derived members do not exist yet, so no play-on
// signal may be fired until the derived constructor has finished. Without a bus nothing is
// subscribed and the handlers run only when called directly.
PlayOnControllerBase::PlayOnControllerBase(std::shared_ptr<platform::SignalBus> bus) : signalBus(std::move(bus)) {
    if (!signalBus) return;
    success_ = signalBus->Subscribe<SignalPlayOnSuccess>(
        [this](const SignalPlayOnSuccess& signal) { OnPlayOnSuccess(signal); });
    rewarded_ = signalBus->Subscribe<SignalPlayOnSuccessWithRewarded>(
        [this](const SignalPlayOnSuccessWithRewarded& signal) { OnPlayOnSuccessWithRewarded(signal); });
    banner_ = signalBus->Subscribe<SignalPlayOnBannerPurchaseSuccess>(
        [this](const SignalPlayOnBannerPurchaseSuccess& signal) { OnPlayOnBannerPurchaseSuccess(signal); });
}

// A virtual call in a destructor does not reach a derived override, so the qualified name states
// which Dispose runs. The derived destructor makes its own call for its own connections.
PlayOnControllerBase::~PlayOnControllerBase() { PlayOnControllerBase::Dispose(); }

// Runs more than once in a normal lifetime: the derived Dispose calls it and the base destructor
// calls it again, so each step has to tolerate repetition.
void PlayOnControllerBase::Dispose() {
    success_.unsubscribe();
    rewarded_.unsubscribe();
    banner_.unsubscribe();
}

Match3PlayOnController::Match3PlayOnController(
    std::shared_ptr<Match3GameplayDataController> match3GameplayDataController,
    std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController,
    std::shared_ptr<GameStateManager> gameStateManager, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
    std::shared_ptr<PlayOnConfigInitializer> playOnConfigInitializer,
    std::shared_ptr<audio::AudioController> audioController, std::shared_ptr<ui::popups::PopupManager> popupManager)
    : PlayOnControllerBase(std::move(signalBus)),
      _match3GameplayDataController(std::move(match3GameplayDataController)),
      _match3PlayOnExtraMoveController(std::move(match3PlayOnExtraMoveController)),
      _gameStateManager(std::move(gameStateManager)),
      _powerUpSpawner(std::move(powerUpSpawner)),
      _audioController(std::move(audioController)),
      _popupManager(std::move(popupManager)) {
    // The record is copied, so later changes to it don't show here. Without a record the
    // default-constructed config stays.
    if (playOnConfigInitializer && playOnConfigInitializer->CurrentData())
        _playOnConfig = *playOnConfigInitializer->CurrentData();
}

Match3PlayOnController::~Match3PlayOnController() { Match3PlayOnController::Dispose(); }

// Cutting the waiters matters as much as ending the subscriptions: a popup stack that empties
// after Dispose would otherwise still resume the level through this object.
void Match3PlayOnController::Dispose() {
    PlayOnControllerBase::Dispose();
    allClosed_.disconnect();
    resume_.disconnect();
}

// The coin and the rewarded senders of this signal are treated alike: `withCoin` is not read.
void Match3PlayOnController::OnPlayOnSuccess(const SignalPlayOnSuccess&) {
    // The moves are set before the popups close, so the count is already in place when the level
    // resumes.
    SetMovesByFailCount();
    if (_audioController) _audioController->StartGameSceneSounds();
    CloseAllThen(allClosed_, &Match3PlayOnController::OnAllPopupsClosed);
}

void Match3PlayOnController::OnPlayOnSuccessWithRewarded(const SignalPlayOnSuccessWithRewarded& signal) {
    // The amount comes straight from the signal, so neither the fail count nor the move record
    // plays a part on this path.
    _match3GameplayDataController->SetRemainingMoveCount(signal.moveAmount);
    CloseAllThen(resume_, &Match3PlayOnController::ResumeGame);
}

void Match3PlayOnController::OnPlayOnBannerPurchaseSuccess(const SignalPlayOnBannerPurchaseSuccess&) {
    SetMovesByFailCount();
    if (_audioController) _audioController->StartGameSceneSounds();
    CloseAllThen(resume_, &Match3PlayOnController::ResumeGame);
}

// Uses the persisted fail count, while the booster drop uses the scene's own count, so the two can
// differ within one play-on. Both controllers are dereferenced unchecked and must be supplied.
void Match3PlayOnController::SetMovesByFailCount() {
    const int32_t moves = _match3PlayOnExtraMoveController->GetMoveAmountToAdd(
        false, _match3PlayOnExtraMoveController->GetFailCountForExtraMove());
    _match3GameplayDataController->SetRemainingMoveCount(moves);
}

// Each path has its own slot, so a repeated signal replaces only the waiter of its own path. Two
// SignalPlayOnSuccess signals before the close leave one OnAllPopupsClosed waiter, and the
// boosters drop once.
void Match3PlayOnController::CloseAllThen(platform::Connection& slot, void (Match3PlayOnController::*handler)()) {
    slot.disconnect();
    // Without a popup manager there is nothing to wait for, so the handler runs at once, inside
    // the signal's own call.
    if (!_popupManager) {
        (this->*handler)();
        return;
    }
    // Connect before closing: if the stack empties during CloseAllPopups, a waiter added
    // afterwards would miss the event and the level would stay stopped.
    slot = _popupManager->AllPopupClosed.connect([this, handler] { (this->*handler)(); });
    _popupManager->CloseAllPopups();
}

void Match3PlayOnController::OnAllPopupsClosed() {
    // Makes the waiter one-shot. If it stayed connected, each later emptying of the popup stack
    // would drop the boosters again.
    allClosed_.disconnect();
    TrySpawnBoosters();
    ResumeGame();
}

void Match3PlayOnController::TrySpawnBoosters() {
    const int32_t key = _match3PlayOnExtraMoveController->GetRewardsFailCount();
    const auto table = Match3PlayOnRewardsDataHolderSO::Load();
    const auto* entry = table ? table->GetPlayOnRewardsDataBasedFailCount(key) : nullptr;
    // A missing table and a missing entry end the same way, with a log line and no boosters. The
    // caller still goes on to ResumeGame, so the level is not held up.
    if (!entry) {
        platform::Log::error(std::string(logPrefix) + "The booster table has no entry for the fail count " +
                             std::to_string(key) + ": no booster is dropped.");
        return;
    }
    if (!_powerUpSpawner) return;
    // Spawns in list order, one call for each name, so a name listed twice is spawned twice.
    for (const auto& name : entry->BoosterNameList) _powerUpSpawner->SpawnPowerUp(name, true);
}

void Match3PlayOnController::ResumeGame() {
    if (_gameStateManager) _gameStateManager->SetGameState(GameState::Resume);
    // The local keeps the field for the length of the statement, and the flag is cleared only when
    // there is a current field with a gameplay object. The game state has already been set to
    // Resume by then.
    if (const auto field = match3::PowerUpSpawner::CurrentField(); field && field->gameplay)
        field->gameplay->SetState(match3::LevelGameplay::State::LevelFailed, false);
    // Also matters when called from OnAllPopupsClosed: a resume waiter still pending from another
    // signal is dropped, so it can't resume the level a second time at a later close.
    resume_.disconnect();
}

// Only relays the spend to the event's subscribers; no currency is changed here.
void Match3PlayOnController::OnSendMatch3PlayOnSpendVirtualCurrencyEvent(const data::ConsumableData& obj) {
    SendMatch3PlayOnSpendVirtualCurrencyEvent.raise(obj);
}

void Match3PlayOnController::OnSendMatch3PlayOnStoreOpenEvent() { SendMatch3PlayOnStoreOpenEvent.raise(); }

}  // namespace ombrix::gameplay::integration
