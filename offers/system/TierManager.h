#pragma once
// The rules of the player's offer tier (1 to 4). A purchase raises it by one and records the
// kind as last bought; an offer that ends unbought, or a new offer, counts one expiry, and the
// tier goes down by one when the counted kind is the one bought last or when more than nine
// expiries have passed since the tier last moved. Any move clears the count and the flag.
#include <memory>
#include <string>

#include "offers/system/TierDataModel.h"

namespace ombrix::offers {

class TierManager {
public:
    static constexpr int MinTierLevel = 1;
    static constexpr int MaxTierLevel = 4;
    // More expiries than this without a purchase cost a tier.
    static constexpr int MaxExpiredOffersBeforeDecrease = 9;

    explicit TierManager(std::shared_ptr<TierDataModel> tierDataModel);

    int TierLevel() const { return _tierDataModel->tierLevel(); }
    const std::shared_ptr<TierDataModel>& tierDataModel() const { return _tierDataModel; }

    // `boughtOfferType`: the key of the kind that was bought.
    void IncreaseTierLevel(const std::string& boughtOfferType);
    void TryDecreaseTierLevel(const std::string& offerType);
    void DecreaseTierLevel();

private:
    static int Clamped(int tier);

    std::shared_ptr<TierDataModel> _tierDataModel;
};

}  // namespace ombrix::offers
