#pragma once
// The session counter the game binds: the utility scripts' variant, whose level scene is always
// "Game". It counts exactly as the common variant.
#include <string>

#include "foundation/common/GamePlaySessionTimeSpentCounter.h"

namespace ombrix::utilities::scripts {

class GamePlaySessionTimeSpentCounter final : public ombrix::utilities::common::GamePlaySessionTimeSpentCounter {
public:
    static inline const std::string LevelSceneName = "Game";

    GamePlaySessionTimeSpentCounter(platform::GameObject* parent, SceneEvent& sceneLoaded, SceneEvent& sceneUnloaded,
                                    const platform::Clock* realTime = nullptr)
        : ombrix::utilities::common::GamePlaySessionTimeSpentCounter(parent, sceneLoaded, sceneUnloaded, realTime) {}

protected:
    const std::string& levelSceneName() const override { return LevelSceneName; }
};

}  // namespace ombrix::utilities::scripts
