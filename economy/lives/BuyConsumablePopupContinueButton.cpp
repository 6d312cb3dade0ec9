/*
 * Sells a consumable for coins and then closes its popup. start fixes the price, OnClickListener
 * checks it and takes the coins, and the subclass hooks supply the price and hand over the goods.
 * The stored player data decides whether the sale happens; the on-screen copy only follows a
 * committed transaction.
 */
#include "economy/lives/BuyConsumablePopupContinueButton.h"

#include <fmt/format.h>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::economy::lives {

namespace {

// A player without the currency item counts as having no coins.
int64_t coinsOf(const data::PlayerData& model) {
    const auto item = (*model.consumableData())[data::ConsumableItemNames::VirtualCurrency];
    return item ? item->amount() : 0;
}

}  // namespace

void BuyConsumablePopupContinueButtonAbstract::start() {
    AbstractButtonListener::start();
    _price = GetConsumablePrice();
    if (auto* priceText = gameObject().getComponentInChildren<platform::UIText>(true)) {
        priceText->text = std::to_string(_price);
    }
}

void BuyConsumablePopupContinueButtonAbstract::OnClickListener() {
    const int32_t price = _price;
    // GetConsumablePrice gives -1 when there is no record. Without this test the comparison with
    // the coins would let such a price through, and the cost would carry a negative amount.
    if (price < 0) {
        platform::Log::error(fmt::format(fmt::runtime(NegativePriceLine), _boosterName(), price));
        return;
    }
    const bool onMap = utility::SceneManagerEvents::ActiveSceneName() == MapScene;
    // With a price of 900, 900 coins buy and 899 lead to the store.
    if (coinsOf(*_playerData) < price) {
        if (onMap && _popupManager) _popupManager->CloseAllPopups();
        if (_storeOpener) _storeOpener->OpenStore(GetStoreOpenEventSource(), onMap);
        return;
    }
    data::ConsumableData cost;
    cost.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, price));
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    // Nothing is handed over unless the coins were really taken.
    if (!transaction.RemoveThenCommit(cost)) {
        platform::Log::info(data::transactionFailedLine("BuyConsumablePopupContinueButton", "OnClickListener"));
        return;
    }
    if (_signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency spent;
        spent.Source = _boosterName();
        spent.ConsumableData = cost.Copy();
        _signalBus->TryFire(spent);
    }
    if (_uiPlayerData) _uiPlayerData->consumableData()->Remove(cost);
    AddBoughtConsumables();
    if (popupName == LifeShopPopup && !onMap) return;
    if (_popupManager) _popupManager->ClosePopup(popupName);
}

int32_t BuyPowerUpPopupContinueButtonRefillLife::GetConsumablePrice() const {
    const auto record = _consumablePrice ? _consumablePrice() : nullptr;
    return record ? record->EnergyRefillPrice() : -1;
}

void BuyPowerUpPopupContinueButtonRefillLife::AddBoughtConsumables() {
    // AddLife trims the amount to the lives missing: with a limit of 5 and 2 lives left, 3 are
    // added.
    if (_lifeController) _lifeController->AddLife(_lifeController->LifeLimit(), true, "LifeShop", true);
}

}  // namespace ombrix::economy::lives
