#pragma once
// What the level start asks of the pre-level rewarded ad: the level its pre-play bar opens after,
// and the power-up keys its reward left to place (one key, picked when the ad paid). The spawn
// step reads the list and never empties it; the ads feature owns it. Until rewarded ads exist the
// game answers the default opening level and no list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ombrix::gameplay::loop {

class RewardedAdPrePlay {
public:
    // The level the bar opens after until the ad settings have been read.
    static constexpr int32_t DefaultOpeningLevel = 3;
    virtual ~RewardedAdPrePlay() = default;
    // The rewarded pre-play bar shows on levels above this one.
    virtual int32_t OpeningLevel() const = 0;
    // None when the ad has not paid.
    virtual std::optional<std::vector<std::string>> ToBeSpawnedChips() const = 0;
    // Whether the bar has an ad to offer now; a bar without one is not opened.
    virtual bool HasAdToOffer() const { return true; }
};

// A game without rewarded ads: no ad ever paid, and the bar's opening level is fixed.
class NoRewardedAdPrePlay final : public RewardedAdPrePlay {
public:
    explicit NoRewardedAdPrePlay(int32_t openingLevel = DefaultOpeningLevel) : openingLevel_(openingLevel) {}
    int32_t OpeningLevel() const override { return openingLevel_; }
    std::optional<std::vector<std::string>> ToBeSpawnedChips() const override { return std::nullopt; }

private:
    int32_t openingLevel_;
};

}  // namespace ombrix::gameplay::loop
