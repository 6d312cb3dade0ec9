/*
 * Ties board events to the scene's other services through small adapter objects. Three of them
 * subscribe to events of the board or the haptic controller and pass each one on to the
 * interaction manager, the signal bus or the device haptics until Dispose cuts the connection. The
 * booster stock is called directly instead: it runs a transaction on the persistent inventory
 * first and mirrors the change to the UI inventory only after a commit. The pool debugger adapter
 * copies one flag and keeps nothing.
 */
#include "gameplay/integration/middlemen/GameSceneMiddleMen.h"

#include <algorithm>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {

// The change set of one unit of the booster: no cap.
data::ConsumableData OneBoosterUnit(const std::string& name) {
    data::ConsumableData change;
    change.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, 1, -1));
    return change;
}

}  // namespace

// Both events are static members of CollectionGoal, so one pair of connections covers every goal
// and no goal instance has to be known here. The handlers capture this object, which must
// therefore stay alive until Dispose has cut them.
InteractionManagerAndCollectGoalMiddleMan::InteractionManagerAndCollectGoalMiddleMan(
    std::shared_ptr<InteractionManager> interactionManager)
    : _interactionManager(std::move(interactionManager)) {
    // The manager waits its own longest time for a flight (-1), and a flight may be skipped.
    startFly_ = match3::CollectionGoal::OnStartFly.connect([this](const std::string& group, match3::SpaceObject* body) {
        if (_interactionManager) _interactionManager->IncreaseInteractionCheck(group, body, true, -1.0f);
    });
    // The landing passes the same group and body as the start, so the manager can match the
    // decrease to its earlier increase. Dropping either handler would leave the two counts
    // unbalanced.
    endFly_ = match3::CollectionGoal::OnEndFly.connect([this](const std::string& group, match3::SpaceObject* body) {
        if (_interactionManager) _interactionManager->DecreaseInteractionCheck(group, body);
    });
}

// The events are static and outlast the scene, so without these calls a flight in a later scene
// would still reach this object's manager.
void InteractionManagerAndCollectGoalMiddleMan::Dispose() {
    startFly_.disconnect();
    endFly_.disconnect();
}

void GPBoosterDecrementMiddleMan::Constructor(std::shared_ptr<data::PlayerData> playerData,
                                              std::shared_ptr<data::PlayerData> uiPlayerData) {
    _playerData = std::move(playerData);
    _uiPlayerData = std::move(uiPlayerData);
}

// There is no subscription to cut here, because boosters call this object directly. The flag makes
// later TryTake calls answer false and later GiveBack calls do nothing.
void GPBoosterDecrementMiddleMan::Dispose() { disposed_ = true; }

// The name comes back unchanged whether or not it is known. An unknown name is only logged, and
// the inventory transaction that follows decides whether the change goes through.
std::string GPBoosterDecrementMiddleMan::ConvertBoosterTypeStr(const std::string& boosterStr) {
    const auto known = std::find(ConsumableNames.begin(), ConsumableNames.end(), boosterStr);
    if (known == ConsumableNames.end())
        platform::Log::error("GPBoosterDecrementMiddleMan ConvertBoosterTypeStr boosterStr: " + boosterStr +
                             " not found in ConsumableNames");
    return boosterStr;
}

// The persistent inventory decides: only a committed removal reaches the UI copy, so the
// counter never shows a unit the player still has or lost.
bool GPBoosterDecrementMiddleMan::TryTake(const std::string& boosterType) {
    // Without persistent consumables no unit can be taken, so the answer is false. The UI copy is
    // not needed for a success.
    if (disposed_ || !_playerData || !_playerData->consumableData()) return false;
    const auto change = OneBoosterUnit(ConvertBoosterTypeStr(boosterType));
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    // A removal that does not commit returns before the UI copy is touched. With 1 unit held, the
    // first use commits and both inventories drop by 1; if the next removal is refused, neither
    // changes and the caller gets false.
    if (!transaction.RemoveThenCommit(change)) return false;
    if (_uiPlayerData && _uiPlayerData->consumableData()) _uiPlayerData->consumableData()->Remove(change);
    return true;
}

// A use whose hit did not land gives back the unit it took, to both copies.
void GPBoosterDecrementMiddleMan::GiveBack(const std::string& boosterType) {
    if (disposed_ || !_playerData || !_playerData->consumableData()) return;
    const auto change = OneBoosterUnit(ConvertBoosterTypeStr(boosterType));
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    // Same order as in TryTake: the persistent add has to commit before the UI copy gains the
    // unit, so the counter can't show a unit that was not stored.
    if (!transaction.AddThenCommit(change)) return;
    if (_uiPlayerData && _uiPlayerData->consumableData()) _uiPlayerData->consumableData()->Add(change);
}

ShuffleBoosterAndClearFocusMiddleMan::ShuffleBoosterAndClearFocusMiddleMan(
    std::shared_ptr<platform::SignalBus> signalBus)
    : _signalBus(std::move(signalBus)) {
    // The event carries no data and is static, so a request from any shuffle booster ends in one
    // ClearFocus signal on this scene's bus. Without a bus the request is dropped.
    clearFocus_ = match3::ShuffleBooster::OnClearFocus.connect([this] {
        if (_signalBus) _signalBus->Fire(signals::IFocusOnTutorialBalls::ClearFocus{});
    });
}

void ShuffleBoosterAndClearFocusMiddleMan::Dispose() { clearFocus_.disconnect(); }

// Keeps the controller alive through the shared pointer for as long as this object holds it, so
// the event it subscribes to stays valid.
void GameplayHapticMediator::Construct(std::shared_ptr<match3::GameplayHapticController> gameplayHapticController) {
    _controller = std::move(gameplayHapticController);
    if (!_controller) return;
    played_ = _controller->OnHapticPlayed.connect([this](const platform::HapticConstant& haptic) {
        // The device service is tested on each event, so a scene without haptics still runs its
        // patterns and simply plays nothing. Amplitude, frequency and duration are passed on
        // unaltered.
        if (haptics_) haptics_->PlayConstant(haptic.amplitude, haptic.frequency, haptic.duration);
    });
}

void GameplayHapticMediator::Dispose() { played_.disconnect(); }

void ObjectPoolingDebuggerCoreDataModelMiddleMan::Construct(
    std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<ObjectPoolingDebugger> objectPoolingDebugger) {
    // The flag is copied once, so a later change in the data model does not reach the debugger. If
    // either argument is null the debugger keeps the value it had.
    if (coreDataModel && objectPoolingDebugger) objectPoolingDebugger->IsTestUser = coreDataModel->isTestUser();
}

}  // namespace ombrix::gameplay::integration
