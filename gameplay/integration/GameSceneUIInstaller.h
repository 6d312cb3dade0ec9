#pragma once
// The game scene's user-interface transforms that the win's steps ask for by id, found by a search
// of the scene while the installer runs: "GameplayMoveTextTransform", the transform of the first
// active `GameplayMoveText` (where the remaining moves' particles start), and
// "RewardObjectCoinTransform", the `CoinTransform` of the first `RewardObjectUI`, inactive ones
// included (where the win's coins land). The scene must hold both: without an active move text, a
// reward object or its coin transform, the install throws and the scene's build stops.
#include "platform/di/DiContainer.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::integration {

class GameplayMoveText;
class RewardObjectUI;

struct GameSceneUIInstaller {
    static constexpr const char* GameplayMoveTextTransformId = "GameplayMoveTextTransform";
    static constexpr const char* RewardObjectCoinTransformId = "RewardObjectCoinTransform";

    // What the search found, kept as the installer's fields.
    GameplayMoveText* _gameplayMoveText = nullptr;
    RewardObjectUI* _rewardObjectUI = nullptr;

    void InstallBindings(platform::DiContainer& container, const platform::Scene& scene);
};

}  // namespace ombrix::gameplay::integration
