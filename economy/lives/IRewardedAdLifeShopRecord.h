#pragma once
// What the life shop's rewarded placement reads from the ads: the rewards a UTC day allows by its
// record ("RewardedAdLifeShop") and the lives watched so far by its saved count ("ral"). The shop
// offers these to its callers and enforces neither.
#include <cstdint>

namespace ombrix::economy::lives {

class IRewardedAdLifeShopRecord {
public:
    virtual ~IRewardedAdLifeShopRecord() = default;
    virtual int32_t TotalRewardedCount() const = 0;
    virtual int32_t WatchedRewardedAdsCount() const = 0;
};

}  // namespace ombrix::economy::lives
