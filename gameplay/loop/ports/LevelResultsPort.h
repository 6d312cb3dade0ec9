#pragma once
// The recent level results as the level's end records them. The live-events feature that keeps the
// list implements it.
#include <cstdint>

namespace ombrix::gameplay::loop {

enum class LevelResult { Lose = 0, Win = 1 };

class LevelResultDataModel {
public:
    virtual ~LevelResultDataModel() = default;
    // Appends the result of that level.
    virtual void AddLevelResult(LevelResult result, int32_t level) = 0;
};

}  // namespace ombrix::gameplay::loop
