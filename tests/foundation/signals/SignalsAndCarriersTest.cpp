#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/composition/ProjectInstallers.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/DeclaredGameSignals.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "tests/support/Inventory.h"

using namespace ombrix;

namespace {

// The application's bus as the composition root builds it.
std::shared_ptr<platform::SignalBus> ApplicationBus() {
    platform::DiContainer container;
    installers::SignalBusMonoInstaller().InstallBindings(container);
    return container.resolve<platform::SignalBus>();
}

// Fires every declared signal that can be made without arguments; answers how many were.
template <class... Signals>
int FireEach(const platform::SignalBus& bus, signals::SignalList<Signals...>) {
    int fired = 0;
    auto fire = [&]<class S>(const S*) {
        if constexpr (std::is_default_constructible_v<S>) {
            bus.Fire(S{});
            ++fired;
        }
    };
    (fire(static_cast<const Signals*>(nullptr)), ...);
    return fired;
}

}  // namespace

// What a subscriber reads is what the sender put in, member by member: a payload member renamed
// or retyped on one side would not compile or would arrive empty here.
TEST(GameSignals, SubscribersReadEveryMemberTheSenderPutIn) {
    const auto bus = ApplicationBus();
    signals::IGameWinEvent::GameWinEvent heardWin;
    auto onWin = bus->Subscribe<signals::IGameWinEvent::GameWinEvent>(
        [&](const signals::IGameWinEvent::GameWinEvent& win) { heardWin = win; });
    signals::IGameWinEvent::GameWinEvent win;
    win.LevelCode = signals::IGameWinEvent::GameWinEvent::LevelCodeOf(12, 3);
    win.remainigMove = 4;
    win.currentLevel = 12;
    bus->Fire(win);
    EXPECT_EQ(heardWin.LevelCode, "12.3");
    EXPECT_EQ(heardWin.remainigMove, 4);
    EXPECT_EQ(heardWin.currentLevel, 12);

    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency heardEarn;
    auto onEarn = bus->Subscribe<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
        [&](const signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& earn) { heardEarn = earn; });
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earn;
    earn.Source = "LevelWin";
    earn.ConsumableData = std::make_shared<data::ConsumableData>();
    earn.CurrentLevel = 12;
    earn.SubLevel = 1;
    earn.RevisionNumber = 3;
    bus->Fire(earn);
    EXPECT_EQ(heardEarn.Source, "LevelWin");
    EXPECT_EQ(heardEarn.ConsumableData, earn.ConsumableData) << "the same consumables, not a copy";
    EXPECT_EQ(heardEarn.CurrentLevel, 12);
    EXPECT_EQ(heardEarn.SubLevel, 1);
    EXPECT_EQ(heardEarn.RevisionNumber, 3);
}

// A sender that fires a signal under another type than the declared one is refused by the bus;
// every declared signal fires, and the four nobody fires are not declared.
TEST(GameSignals, EveryDeclaredSignalFiresAndAnUndeclaredOneIsRefused) {
    const auto bus = ApplicationBus();
    platform::LogCapture log;
    const int fired = FireEach(*bus, signals::DeclaredGameSignals{});
    EXPECT_GT(fired, 100);
    EXPECT_THROW(bus->Fire(signals::IPlayOnEvents::OnPlayOnSuccess{}), std::logic_error);
    EXPECT_THROW(bus->Fire(signals::IPlayOnEvents::OnPlayOnSuccessWithRewarded{}), std::logic_error);
    EXPECT_THROW(bus->Fire(signals::IPlayOnEvents::OnPlayOnFail{}), std::logic_error);
    EXPECT_THROW(bus->Fire(signals::IQuestRowInteract::Enable{}), std::logic_error);
    // Those with an optional subscriber are fired in silence; the others say nobody heard them.
    EXPECT_EQ(log.countAny("signals::IAllPopupsClosedEvent::AllPopupsClosed"), 0u);
    EXPECT_EQ(log.countAny("signals::OmbSignalOnFieldChanged with"), 0u);
    EXPECT_EQ(log.countAny("ICampaignSystem::ControlRewardedCampaignState with"), 0u);
    EXPECT_EQ(log.countAny("ICampaignSystem::OnRewardedCampaignInoutAnimationFinish with"), 0u);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Fired signal "),
              static_cast<size_t>(fired) - signals::OptionalListenerGameSignals::size);
}

// The warning of a signal nobody hears names it as the code does, never by its mangled name.
TEST(GameSignals, ASignalNobodyHearsIsNamedReadably) {
    const auto bus = ApplicationBus();
    platform::LogCapture log;
    bus->Fire(signals::OmbSignalOnFieldGameplayStart{});
    EXPECT_EQ(log.count(platform::LogLevel::Warning,
                        "Fired signal ombrix::signals::OmbSignalOnFieldGameplayStart with no subscriber"),
              1u);
    EXPECT_EQ(log.entries().size(), 1u);
}

TEST(DataCarrier, StartsEmptySharesWhatItCarriesAndResetsToEmpty) {
    data::DataCarrier<std::shared_ptr<data::ConsumableData>> rewards;
    EXPECT_EQ(rewards.Data, nullptr);
    auto won = std::make_shared<data::ConsumableData>();
    rewards.SetData(won);
    velmora_test::AddItems(*won, {{"VirtualCurrency", 40}});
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
