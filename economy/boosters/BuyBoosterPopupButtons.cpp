/*
 * Prices a pack of boosters, builds it and grants it to the player. The persistent inventory goes
 * first, through a transaction; the earn event and the on-screen copy follow a commit, so a
 * refused grant shows nothing. A booster popup's purchase then raises the shared bought event as
 * well.
 */
#include "economy/boosters/BuyBoosterPopupButtons.h"

#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/power_up_buttons/BoosterBoughtEvent.h"
#include "platform/base/Log.h"

namespace ombrix::economy::boosters {

int32_t BuyConsumablePackButton::GetConsumablePrice() const {
    // Without a price list there is no price: the sale is refused rather than given away.
    const auto prices = ConsumablePrice ? ConsumablePrice() : nullptr;
    if (!prices) return -1;
    // The sale holds a pointer to a getter, so the hammer's button calls GpBooster1Price here.
    return ((*prices).*sale_.price)();
}

data::ConsumableData BuyConsumablePackButton::GetPackToAdd() const {
    data::ConsumableData pack;
    pack.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(sale_.itemName, PackSize));
    return pack;
}

bool BuyConsumablePackButton::GrantPack(const std::string& earnSource) {
    if (!_playerData || !_playerData->consumableData()) return false;
    const auto pack = GetPackToAdd();
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    if (!transaction.AddThenCommit(pack)) {
        platform::Log::info(data::transactionFailedLine("BuyConsumablePackButton", "AddBoughtConsumables"));
        return false;
    }
    if (_signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = earnSource;
        earned.ConsumableData = pack.Copy();
        _signalBus->TryFire(earned);
    }
    // A missing on-screen copy does not undo the grant: the persistent inventory has it, so the
    // answer stays true.
    if (_uiPlayerData && _uiPlayerData->consumableData()) _uiPlayerData->consumableData()->Add(pack);
    return true;
}

void BuyBoosterPopupContinueButtonAbstract::AddBoughtConsumables() {
    GrantPack(Source);
    auto& bought = powerupuistatemachine::BoosterBoughtEvent::OnBoosterBought;
    if (!bought.empty()) bought.raise();
}

}  // namespace ombrix::economy::boosters
