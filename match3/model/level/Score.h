#pragma once
// The level's point counter with its three star thresholds. Exploding pieces add the rewards
// of what they destroy; the star goal asks whether a star is reached.
#include <cstdint>

#include "match3/model/level/LevelStars.h"
#include "match3/runtime/context/GameEntity.h"

namespace ombrix::gameplay::match3 {

class Score : public GameEntity {
public:
    Score() = default;
    explicit Score(LevelStars stars) : stars(stars) {}

    int32_t value() const { return value_; }
    // Points of 0 or less change nothing: a score never goes down.
    void AddScore(int32_t points);
    // Stars 1 to 3; any other number is never reached.
    bool StarIsReached(int32_t star) const;
    int32_t StarCount() const;

    LevelStars stars;
    std::string ClassName() const override { return "Score"; }

private:
    int32_t value_ = 0;
};

}  // namespace ombrix::gameplay::match3
