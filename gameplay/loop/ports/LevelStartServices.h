#pragma once
// What the level-start steps ask of features that live above the game loop: the rewarded
// pre-play ad (its own port) and the seven-level challenge's parameter for the level-start
// event. Until those features exist the game answers as for a player to whom they are not open.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "gameplay/loop/ports/RewardedAdPrePlay.h"

namespace ombrix::gameplay::loop {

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
