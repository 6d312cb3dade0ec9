#pragma once
// What the level start asks of the pre-level rewarded ad: the power-up keys its reward left to
// place (one key, picked when the ad paid). The spawn step reads the list and never empties it;
// the ads feature owns it. Until rewarded ads exist the game answers no list.
#include <optional>
#include <string>
#include <vector>

namespace ombrix::gameplay::loop {

class RewardedAdPrePlay {
public:
    virtual ~RewardedAdPrePlay() = default;
    // None when the ad has not paid.
    virtual std::optional<std::vector<std::string>> ToBeSpawnedChips() const = 0;
};

// A game without rewarded ads: no ad ever paid.
class NoRewardedAdPrePlay final : public RewardedAdPrePlay {
public:
    std::optional<std::vector<std::string>> ToBeSpawnedChips() const override { return std::nullopt; }
};

}  // namespace ombrix::gameplay::loop
