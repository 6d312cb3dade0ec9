/*
 * Runs the scene installer three times against one small scene and checks what it binds and when
 * it throws. The scene is shared and changed between the runs, so their order matters: first
 * without a reward object, then with everything in place, last with both counters hidden. Each run
 * has its own container, so nothing bound by one run can answer for another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "gameplay/integration/GameSceneUIInstaller.h"
#include "gameplay/integration/topbar/GameTopBarLevelWin.h"
#include "gameplay/integration/topbar/GameplayMoveText.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace velmora_test {

namespace integration = ombrix::gameplay::integration;

// The reward object is found while it is hidden; the moves counter only while it is shown, the
// first shown one; without either the install stops.
TEST(GameSceneUIInstaller, BindsTheFirstShownMoveTextAndTheRewardObjectsCoinEvenWhileHidden) {
    platform::Scene scene{"Game"};
    auto& hiddenMoves = scene.createGameObject("HiddenMoves");
    hiddenMoves.addComponent<integration::GameplayMoveText>();
    // Made first and hidden, so an install that took the first counter whatever its state would
    // bind this one and fail the check on the shown counter below.
    hiddenMoves.setActive(false);
    auto& moves = scene.createGameObject("Moves");
    moves.addComponent<integration::GameplayMoveText>();

    {
        platform::DiContainer container;
        EXPECT_THROW(integration::GameSceneUIInstaller{}.InstallBindings(container, scene), std::runtime_error)
            << "no reward object yet";
    }
    auto& rewards = scene.createGameObject("Rewards");
    auto& coin = scene.createGameObject("Coin", &rewards);
    auto& reward = rewards.addComponent<integration::RewardObjectUI>();
    reward.CoinTransform = platform::Ref<platform::Transform>(&coin.transform());
    rewards.setActive(false);

    platform::DiContainer container;
    integration::GameSceneUIInstaller installer;
    installer.InstallBindings(container, scene);
    EXPECT_EQ(
        container.resolve<platform::Transform>(integration::GameSceneUIInstaller::RewardObjectCoinTransformId).get(),
        &coin.transform());
    EXPECT_EQ(
        container.resolve<platform::Transform>(integration::GameSceneUIInstaller::GameplayMoveTextTransformId).get(),
        &moves.transform());
    EXPECT_EQ(installer._rewardObjectUI, &reward);

    // The reward object is still in the scene, so this throw can come from the counters alone.
    moves.setActive(false);
    platform::DiContainer without;
    EXPECT_THROW(integration::GameSceneUIInstaller{}.InstallBindings(without, scene), std::runtime_error)
        << "no shown moves counter";
}

}  // namespace velmora_test
