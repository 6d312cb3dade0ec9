/*
 * Charges the player's inventory for the pre-level power-ups that were really placed on the board.
 * The constructor picks one of two paths: on the gifted tutorial level it takes back the gifts at
 * once, otherwise it waits for the first input. That input leads to RemoveAndResetData, either
 * directly or through the spawn signal, and the charge ends by clearing the shared carrier.
 * Quitting the level clears the same carrier without charging. The signal handlers hold a bare
 * `this`, so Dispose has to cut them before the object goes.
 */
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"

#include <algorithm>
#include <array>

#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {

constexpr const char* className = "MPPowerUpsToSpawnProviderBase";
constexpr const char* normalVariant = "Normal";
// Shared by the charge and by the taking back of gifts: a kind added here becomes both chargeable
// and a gift that the tutorial level removes.
constexpr std::array<std::pair<const char*, const char*>, 3> chargedItems{{
    {"LinedBomb", "MPPowerUp1"},
    {"Bomb", "MPPowerUp2"},
    {"NodeBomb", "MPPowerUp3"},
}};

// Narrows each amount to 32 bits for the event; the changes passed in from RemoveAndResetData hold
// an amount of 1.
match3::ChargedConsumables Charged(const data::ConsumableData& data) {
    match3::ChargedConsumables charged;
    for (const auto& item : data.ConsumableItems)
        charged.push_back({item->name(), static_cast<int32_t>(item->amount())});
    return charged;
}

}  // namespace

MPPowerUpsToSpawnProviderBase::MPPowerUpsToSpawnProviderBase(
    std::shared_ptr<MenuPlayPowerUpsCarrier> menuPlayPowerUps, std::shared_ptr<data::PlayerData> playerData,
    std::shared_ptr<data::PlayerData> uiPlayerData, std::shared_ptr<TutorialDataModel> tutorialDataModel,
    std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<platform::SignalBus> signalBus,
    int32_t levelPlayTutorialLevel, std::shared_ptr<GameInputManager> gameInputManager,
    std::shared_ptr<IsMPPowerUpsSpawnedCarrier> isMPPowerUpsSpawned)
    : _menuPlayPowerUps(std::move(menuPlayPowerUps)),
      _playerData(std::move(playerData)),
      _uiPlayerData(std::move(uiPlayerData)),
      _tutorialDataModel(std::move(tutorialDataModel)),
      _coreDataModel(std::move(coreDataModel)),
      _signalBus(std::move(signalBus)),
      _levelPlayTutorialLevel(levelPlayTutorialLevel),
      _gameInputManager(std::move(gameInputManager)),
      _isMPPowerUpsSpawned(std::move(isMPPowerUpsSpawned)) {
    // Reads the members, since the constructor's parameters have already been moved from.
    const bool giftedLevel = !_tutorialDataModel->HasShownGivenTutorial(RemovedGiftedPowerUpsKey) &&
                             _coreDataModel->currentLevel() == _levelPlayTutorialLevel;
    if (giftedLevel) {
        RemoveGiftedPowerUps();
        _tutorialDataModel->ShownTutorialsAdd(RemovedGiftedPowerUpsKey);
    } else {
        firstInput_ = _gameInputManager->OnFirstInput.connect([this] { OnFirstInputReceived(); });
    }
    // Subscribed on both paths, so a quit also clears the list on the gifted level, where no
    // first-input handler exists.
    levelQuit_ = _signalBus->Subscribe<signals::SignalLevelQuit>([this] { OnGameExit(); });
}

MPPowerUpsToSpawnProviderBase::~MPPowerUpsToSpawnProviderBase() { MPPowerUpsToSpawnProviderBase::Dispose(); }

// Runs again from the destructor after an explicit call, so each step here must stand being
// repeated.
void MPPowerUpsToSpawnProviderBase::Dispose() {
    firstInput_.disconnect();
    levelQuit_.unsubscribe();
    spawned_.unsubscribe();
}

std::optional<std::vector<std::pair<std::string, std::string>>> MPPowerUpsToSpawnProviderBase::GetBallsToBeSpawned()
    const {
    // No list and an empty list stay distinct: the first gives nullopt, the second an empty
    // vector.
    if (!_menuPlayPowerUps->Data) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> kinds;
    for (const auto& entry : *_menuPlayPowerUps->Data) kinds.push_back(entry.ballType);
    return kinds;
}

void MPPowerUpsToSpawnProviderBase::ResetData() { _menuPlayPowerUps->ResetData(); }

data::ConsumableData MPPowerUpsToSpawnProviderBase::GetDataToRemove(
    const std::pair<std::string, std::string>& ballType) {
    data::ConsumableData change;
    // For ("Bomb", "Normal") the result is one "MPPowerUp2"; an unknown kind or another variant
    // gives an empty change, which the caller takes as nothing to charge.
    if (ballType.second != normalVariant) return change;
    for (const auto& [kind, item] : chargedItems)
        if (ballType.first == kind) change.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(item, 1));
    return change;
}

void MPPowerUpsToSpawnProviderBase::OnFirstInputReceived() {
    if (!_menuPlayPowerUps->Data) return;
    // Entries are judged by their isSpawned flag at the time of the charge, so charging before the
    // spawn has finished would skip them. Without a flag carrier the signal is awaited.
    if (_isMPPowerUpsSpawned && _isMPPowerUpsSpawned->Data) {
        RemoveAndResetData();
        return;
    }
    spawned_ = _signalBus->Subscribe<signals::OmbSignalMPPowerUpsSpawned>([this] { RemoveAndResetData(); });
}

void MPPowerUpsToSpawnProviderBase::RemoveAndResetData() {
    // A copy, because the event raised in the loop runs foreign handlers, and one that resets the
    // carrier would otherwise pull the list away mid-iteration.
    const std::vector<MPPowerUpData> listed =
        _menuPlayPowerUps->Data ? *_menuPlayPowerUps->Data : std::vector<MPPowerUpData>{};
    for (const auto& entry : listed) {
        if (entry.isUnlimited || !entry.isSpawned) continue;
        const data::ConsumableData change = GetDataToRemove(entry.ballType);
        if (change.ConsumableItems.empty()) continue;
        // One transaction per entry, so a refused power-up does not hold back the charge of the
        // next one.
        if (!data::Transaction<data::ConsumableData>(*_playerData->consumableData()).RemoveThenCommit(change)) {
            platform::Log::error(data::transactionFailedLine(className, "RemoveAndResetData"));
            continue;
        }
        // The on-screen data is optional, unlike _playerData. It is reduced before the event, so
        // listeners find both inventories already updated.
        if (_uiPlayerData) _uiPlayerData->consumableData()->Remove(change);
        OnRemovePowerUpFromPlayerData.raise(Charged(change));
    }
    ResetData();
    // Ends the wait begun in OnFirstInputReceived, so a later spawn signal does not start this
    // again.
    spawned_.unsubscribe();
}

// The tutorial's gifts are taken back by transaction, never below what the player holds.
void MPPowerUpsToSpawnProviderBase::RemoveGiftedPowerUps() {
    data::ConsumableData change;
    for (const auto& [kind, item] : chargedItems) {
        const auto held = (*_playerData->consumableData())[item];
        // Takes one at most: holding 5 gives 1, while holding 0, a negative amount or no such item
        // gives 0 and leaves the item out.
        const int64_t amount = held ? std::min<int64_t>(1, std::max<int64_t>(held->amount(), 0)) : 0;
        if (amount > 0) change.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(item, amount));
    }
    if (change.ConsumableItems.empty()) return;
    // All gifts go in a single transaction, unlike the charges above.
    if (!data::Transaction<data::ConsumableData>(*_playerData->consumableData()).RemoveThenCommit(change))
        platform::Log::error(data::transactionFailedLine(className, "RemoveGiftedPowerUps"));
}

}  // namespace ombrix::gameplay::integration
