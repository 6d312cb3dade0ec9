#pragma once
// What the level-start steps ask of features that live above the game loop: the rewarded
// pre-play bar's opening level and the seven-level challenge's parameter for the level-start
// event. Until those features exist the game answers as for a player to whom they are not open.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace ombrix::gameplay::loop {

// The rewarded pre-play bar shows on levels above its opening level.
class RewardedAdPrePlay {
public:
    // The level the bar opens after until the ad settings have been read.
    static constexpr int32_t DefaultOpeningLevel = 3;
    virtual ~RewardedAdPrePlay() = default;
    virtual int32_t OpeningLevel() const = 0;
};

class FixedRewardedAdPrePlay final : public RewardedAdPrePlay {
public:
    explicit FixedRewardedAdPrePlay(int32_t openingLevel = DefaultOpeningLevel) : openingLevel_(openingLevel) {}
    int32_t OpeningLevel() const override { return openingLevel_; }

private:
    int32_t openingLevel_;
};

// The seven-level challenge: the pair it adds to a level's start, win or lose event while it runs.
class C7L1DSystemController {
public:
    using LongParameter = std::pair<std::string, int64_t>;
    virtual ~C7L1DSystemController() = default;
    // None when the challenge does not run or adds nothing to this event.
    virtual std::optional<LongParameter> GetC7L1DEventsLongParameters(bool isStart, bool isWin, bool isLose) const = 0;
};

// The challenge for a player to whom it is not open: it adds nothing.
class ClosedC7L1DSystemController final : public C7L1DSystemController {
public:
    std::optional<LongParameter> GetC7L1DEventsLongParameters(bool, bool, bool) const override { return std::nullopt; }
};

}  // namespace ombrix::gameplay::loop
