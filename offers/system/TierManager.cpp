/*
 * Applies the tier rules to the shared TierDataModel.
 */
#include "offers/system/TierManager.h"

#include <algorithm>
#include <stdexcept>

namespace ombrix::offers {

TierManager::TierManager(std::shared_ptr<TierDataModel> tierDataModel) : _tierDataModel(std::move(tierDataModel)) {
    if (!_tierDataModel) throw std::invalid_argument("tierDataModel");
}

int TierManager::Clamped(int tier) { return std::clamp(tier, MinTierLevel, MaxTierLevel); }

// At tier 4 the tier stays, but the kind is recorded and the count cleared.
void TierManager::IncreaseTierLevel(const std::string& boughtOfferType) {
    _tierDataModel->UpdateModel(Clamped(TierLevel() + 1), boughtOfferType, 0, false);
}

void TierManager::TryDecreaseTierLevel(const std::string& offerType) {
    // Counted before the test: a ninth expiry gives 9 > 9, false; the tenth lowers the tier.
    _tierDataModel->SetExpiredOfferCount(_tierDataModel->expiredOfferCount() + 1);
    if (_tierDataModel->lastBoughtOfferType() == offerType ||
        _tierDataModel->expiredOfferCount() > MaxExpiredOffersBeforeDecrease)
        DecreaseTierLevel();
}

// Also forgets the last bought kind, so its next expiry only counts.
void TierManager::DecreaseTierLevel() { _tierDataModel->UpdateModel(Clamped(TierLevel() - 1), {}, 0, false); }

}  // namespace ombrix::offers
