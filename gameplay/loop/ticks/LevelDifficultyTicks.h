#pragma once
// The steps of the level-end lists that move the player's difficulty level by one: up after a
// win, down after a loss. Both only log while the preference says the system was switched off,
// whatever the remote record says at that moment.
#include <memory>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"

namespace ombrix::gameplay::integration {
class LevelDifficultyDataModel;
}

namespace ombrix::gameplay::loop {

class TickIncreaseLevelDifficulty final : public TickBase {
public:
    void Construct(std::shared_ptr<integration::LevelDifficultyDataModel> levelDifficultyDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<integration::LevelDifficultyDataModel> _levelDifficultyDataModel;
};

class TickDecreaseLevelDifficulty final : public TickBase {
public:
    void Construct(std::shared_ptr<integration::LevelDifficultyDataModel> levelDifficultyDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<integration::LevelDifficultyDataModel> _levelDifficultyDataModel;
};

}  // namespace ombrix::gameplay::loop
