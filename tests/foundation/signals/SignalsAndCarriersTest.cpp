#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/DeclaredGameSignals.h"
#include "foundation/signals/GameSignals.h"

using namespace ombrix;

TEST(GameSignals, TheWinSignalCarriesLevelPointRevision) {
    signals::IGameWinEvent::GameWinEvent win;
    win.LevelCode = signals::IGameWinEvent::GameWinEvent::LevelCodeOf(12, 3);
    EXPECT_EQ(win.LevelCode, "12.3");
    EXPECT_EQ(win.remainigMove, 0);
    const signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earn;
    EXPECT_EQ(earn.ConsumableData, nullptr);
    EXPECT_EQ(earn.Source, "");
}

TEST(GameSignals, EveryFiredSignalIsDeclaredAndTheUnfiredFourAreNot) {
    using Declared = signals::DeclaredGameSignals;
    // The hundred and twenty-one declarations and the store's purchase event.
    EXPECT_EQ(Declared::size, 121u + 1u);
    EXPECT_TRUE(Declared::contains<signals::IConceptEvents::ConceptFinished>);
    EXPECT_TRUE(Declared::contains<signals::IAnalyticPurchaseEvent::Purchase>);
    EXPECT_FALSE(Declared::contains<signals::IPlayOnEvents::OnPlayOnSuccess>);
    EXPECT_FALSE(Declared::contains<signals::IPlayOnEvents::OnPlayOnSuccessWithRewarded>);
    EXPECT_FALSE(Declared::contains<signals::IPlayOnEvents::OnPlayOnFail>);
    EXPECT_FALSE(Declared::contains<signals::IQuestRowInteract::Enable>);
    EXPECT_TRUE(signals::OptionalListenerGameSignals::contains<signals::IAllPopupsClosedEvent::AllPopupsClosed>);
}

TEST(DataCarrier, StartsEmptySharesWhatItCarriesAndResetsToEmpty) {
    data::DataCarrier<std::shared_ptr<data::ConsumableData>> rewards;
    EXPECT_EQ(rewards.Data, nullptr);
    auto won = std::make_shared<data::ConsumableData>();
    rewards.SetData(won);
    won->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>("VirtualCurrency", 40));
    EXPECT_EQ((*rewards.Data)["VirtualCurrency"]->amount(), 40);  // the same object, not a copy
    rewards.ResetData();
    EXPECT_EQ(rewards.Data, nullptr);

    data::DataCarrier<int> index;
    index.SetData(3);
    index.ResetData();
    EXPECT_EQ(index.Data, 0);
    data::DataCarrier<std::vector<std::string>> list;
    list.SetData({"MPPowerUp1"});
    list.ResetData();
    EXPECT_TRUE(list.Data.empty());
    EXPECT_STREQ(signals::DataCarrierIds::GameWinRewardsId, "GameWinRewards");
}
