/*
 * Gathers costs in one refund record from two sources, the life controller's event and the callers
 * of AddToRefundData, and pays them back in Refund. Refund splits the record: the life goes to the
 * life controller, everything else into the player's consumables through a transaction, and the
 * crown stage is set last. Each service may be null, and its part is then left out.
 */
#include "gameplay/integration/NoPossibleMovesController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

namespace {

using data::ConsumableItemNames;

// The life of the first move, as the refund records it.
constexpr int64_t spentLife = 1;

}  // namespace

// The first and fourth parameters share a type, so swapping them still compiles: the first is paid
// through the transaction, the fourth is the on-screen copy that follows it.
NoPossibleMovesController::NoPossibleMovesController(std::shared_ptr<data::PlayerData> playerData,
                                                     std::shared_ptr<match3::ICrown> crownManager,
                                                     std::shared_ptr<GameInputManager> gameInputManager,
                                                     std::shared_ptr<data::PlayerData> uiPlayerData,
                                                     std::shared_ptr<LifeController> lifeController)
    : _playerData(std::move(playerData)),
      _uiPlayerData(std::move(uiPlayerData)),
      _crownManager(std::move(crownManager)),
      _gameInputManager(std::move(gameInputManager)),
      _lifeController(std::move(lifeController)) {
    // Tests the member, since the parameter has already been moved from. The handler captures
    // this, so Dispose has to cut the connection before the object goes.
    if (_lifeController) lifeSpent_ = _lifeController->OnLifeSpent.connect([this](bool) { OnLifeSpent(); });
}

NoPossibleMovesController::~NoPossibleMovesController() { Dispose(); }

void NoPossibleMovesController::Dispose() { lifeSpent_.disconnect(); }

// The life that the first move costs is the one to give back; a life taken before it (none is)
// or after it (a lost level's) is no cost of this refund.
void NoPossibleMovesController::OnLifeSpent() {
    // The flag limits the record to one life however often the event comes; without an input
    // manager no life is recorded.
    if (lifeRecorded_ || !_gameInputManager || !_gameInputManager->IsFirstInputReceived()) return;
    lifeRecorded_ = true;
    data::ConsumableData life;
    life.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(ConsumableItemNames::Energy, spentLife));
    AddToRefundData(life);
}

void NoPossibleMovesController::AddToRefundData(const data::ConsumableData& data) { _refundData->Add(data); }

void NoPossibleMovesController::AddToRefundData(const match3::ChargedConsumables& consumables) {
    data::ConsumableData data;
    for (const auto& charged : consumables)
        data.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(charged.name, charged.amount));
    AddToRefundData(data);
}

void NoPossibleMovesController::Refund() {
    // The life goes back through the lives' own rule; the rest by one transaction.
    auto items = _refundData->Copy();
    auto& list = items->ConsumableItems;
    const auto life = std::find_if(
        list.begin(), list.end(), [](const auto& item) { return item && item->name() == ConsumableItemNames::Energy; });
    int64_t lives = 0;
    // With one life and two of a power-up recorded, lives becomes 1 and only the two power-ups
    // stay for the transaction.
    if (life != list.end()) {
        lives = (*life)->amount();
        list.erase(life);
    }
    if (_playerData && _playerData->consumableData()) {
        data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
        // The on-screen copy is raised only after the commit succeeds, so it never shows items the
        // player did not get. A failed commit is logged, and the life and crown stage are still
        // given back.
        if (transaction.AddThenCommit(*items)) {
            if (_uiPlayerData && _uiPlayerData->consumableData()) _uiPlayerData->consumableData()->Add(*items);
        } else {
            platform::Log::error(data::transactionFailedLine("NoPossibleMovesController", "Refund"));
        }
    }
    if (lives > 0 && _lifeController) _lifeController->AddLife(static_cast<int32_t>(lives), false, {}, false);
    // The stage is 0 unless CacheCrownStage was called earlier.
    if (_crownManager) _crownManager->TrySetCrownStage(_cachedCrownStage);
    platform::Log::info(std::string("NoPossibleMovesController") + ": Refunded to user: '" + _refundData->ToString() +
                        "' " + "and set crown stage back to '" + std::to_string(_cachedCrownStage) + "'");
}

}  // namespace ombrix::gameplay::integration
