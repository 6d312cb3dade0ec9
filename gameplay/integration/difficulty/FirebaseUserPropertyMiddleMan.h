#pragma once
// Keeps the analytics user property "DifficultyLevel" on the player's difficulty level: each
// change of the persisted level to another value is written as decimal text. A change that
// leaves the level where it was (a raise at the top) writes nothing.
#include <memory>

#include "platform/base/Event.h"

namespace ombrix::gameplay::integration {

class AnalyticsUserProperty;
class LevelDifficultyDataModel;

class FirebaseUserPropertyMiddleMan {
public:
    static constexpr const char* DifficultyLevelProperty = "DifficultyLevel";

    FirebaseUserPropertyMiddleMan(std::shared_ptr<LevelDifficultyDataModel> levelDifficultyDataModel,
                                  std::shared_ptr<AnalyticsUserProperty> analytics);

private:
    std::shared_ptr<LevelDifficultyDataModel> _levelDifficultyDataModel;
    std::shared_ptr<AnalyticsUserProperty> _analytics;
    platform::Connection changed_;
};

}  // namespace ombrix::gameplay::integration
