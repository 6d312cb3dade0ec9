// Data carriers bound by id in the application's container, as the scenes receive them: one
// carrier per id for the whole run, shared across scene containers, and a scene's own binding
// of an id shadowing the application's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "platform/di/DiContainer.h"

namespace velmora_test {
namespace {

using ombrix::data::ConsumableData;
using ombrix::data::DataCarrier;
using ombrix::signals::DataCarrierIds;
using RewardsCarrier = DataCarrier<std::shared_ptr<ConsumableData>>;
using IntCarrier = DataCarrier<int>;

// The application-wide bindings: each carrier made once, on its first request.
void bindCarriers(platform::DiContainer& container) {
    container.bind<RewardsCarrier>({DataCarrierIds::GameWinRewardsId});
    container.bind<RewardsCarrier>({DataCarrierIds::LevelReachRewardsId});
    container.bind<IntCarrier>({DataCarrierIds::GameWinBattlePassRewardId});
    container.bind<IntCarrier>({DataCarrierIds::GameWinPiggyBankRewardId});
}

TEST(DataCarrierBinding, OneIdIsOneCarrierInEverySceneAndItsValueOutlivesTheScene) {
    platform::DiContainer project;
    bindCarriers(project);
    auto rewards = project.resolve<RewardsCarrier>(DataCarrierIds::GameWinRewardsId);
    EXPECT_EQ(project.resolve<RewardsCarrier>(DataCarrierIds::GameWinRewardsId), rewards);
    EXPECT_NE(project.resolve<RewardsCarrier>(DataCarrierIds::LevelReachRewardsId), rewards);
    EXPECT_NE(project.resolve<IntCarrier>(DataCarrierIds::GameWinBattlePassRewardId),
              project.resolve<IntCarrier>(DataCarrierIds::GameWinPiggyBankRewardId));
    EXPECT_EQ(project.tryResolve<RewardsCarrier>(), nullptr);  // carriers exist only under their ids

    auto won = std::make_shared<ConsumableData>();
    {
        auto game = project.createSubContainer();
        auto inGame = game->resolve<RewardsCarrier>(DataCarrierIds::GameWinRewardsId);
        EXPECT_EQ(inGame, rewards);
        inGame->SetData(won);
        game->resolve<IntCarrier>(DataCarrierIds::GameWinBattlePassRewardId)->SetData(3);
        game->dispose();
    }
    auto map = project.createSubContainer();
    EXPECT_EQ(map->resolve<RewardsCarrier>(DataCarrierIds::GameWinRewardsId)->Data, won);
    EXPECT_EQ(map->resolve<IntCarrier>(DataCarrierIds::GameWinBattlePassRewardId)->Data, 3);
}

TEST(DataCarrierBinding, ASceneThatBindsAnIdAgainHasItsOwnCarrier) {
    platform::DiContainer project;
    project.bind<IntCarrier>({DataCarrierIds::ConceptPreviewIndexId});
    project.resolve<IntCarrier>(DataCarrierIds::ConceptPreviewIndexId)->SetData(2);
    auto game = project.createSubContainer();
    game->bind<IntCarrier>({DataCarrierIds::ConceptPreviewIndexId});
    auto own = game->resolve<IntCarrier>(DataCarrierIds::ConceptPreviewIndexId);
    EXPECT_NE(own, project.resolve<IntCarrier>(DataCarrierIds::ConceptPreviewIndexId));
    EXPECT_EQ(own->Data, 0);
    EXPECT_EQ(game->resolve<IntCarrier>(DataCarrierIds::ConceptPreviewIndexId), own);
}

}  // namespace
}  // namespace velmora_test
