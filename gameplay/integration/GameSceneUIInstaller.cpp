/*
 * Searches the scene for two interface components and binds a transform of each under its own id.
 * Both finds are checked before the first bind, so a failed search leaves neither transform in the
 * container.
 */
#include "gameplay/integration/GameSceneUIInstaller.h"

#include <memory>
#include <stdexcept>

#include "gameplay/integration/topbar/GameTopBarLevelWin.h"
#include "gameplay/integration/topbar/GameplayMoveText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::integration {

namespace {

template <class T>
T* FirstInScene(const platform::Scene& scene, bool includeInactive) {
    // Roots are tried in index order and the first component found ends the search; null means
    // that no root holds one.
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (T* found : scene.root(i).getComponentsInChildren<T>(includeInactive)) return found;
    return nullptr;
}

// The scene's own transform, which the container only points at.
std::shared_ptr<platform::Transform> SceneTransform(platform::Transform& transform) {
    // Aliasing an empty owner gives a non-null pointer that owns nothing: dropping its last copy
    // deletes nothing, and the transform must outlive every use through the container.
    return std::shared_ptr<platform::Transform>(std::shared_ptr<void>{}, &transform);
}

}  // namespace

void GameSceneUIInstaller::InstallBindings(platform::DiContainer& container, const platform::Scene& scene) {
    _gameplayMoveText = FirstInScene<GameplayMoveText>(scene, false);
    _rewardObjectUI = FirstInScene<RewardObjectUI>(scene, true);
    if (!_gameplayMoveText)
        throw std::runtime_error("GameSceneUIInstaller: the scene holds no active GameplayMoveText");
    if (!_rewardObjectUI || !_rewardObjectUI->CoinTransform)
        throw std::runtime_error("GameSceneUIInstaller: the scene holds no RewardObjectUI with a CoinTransform");
    container.bindInstance(SceneTransform(_gameplayMoveText->transform()), GameplayMoveTextTransformId);
    container.bindInstance(SceneTransform(*_rewardObjectUI->CoinTransform.get()), RewardObjectCoinTransformId);
}

}  // namespace ombrix::gameplay::integration
