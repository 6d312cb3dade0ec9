/*
 * Drives LifeController against two inventories, the persistent model and the copy shown on
 * screen, with a fake clock in place of waiting. LivesRig::make builds a controller from a
 * LivesState, whose values run: lives, limit, seconds since the refill clock was stamped, seconds
 * until unlimited lives end, bank and coins. The expected numbers rest on a refill period of 900
 * seconds. A test changes the state or moves the clock, calls the controller or fires a signal,
 * then reads the two inventories back through the rig. A LifeEventsLog is attached after make, so
 * it holds just what the calls under test caused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/lives/LifeController.h"
#include "foundation/data/Transaction.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/economy/LivesRig.h"
#include "tests/support/Inventory.h"

namespace {

using ombrix::data::ConsumableItemNames;
using ombrix::economy::lives::ArgumentOutOfRangeError;
using ombrix::economy::lives::LifeController;
using velmora_test::LivesRig;
using velmora_test::LivesState;

struct LifeAddedRecord {
    std::string source;
    int64_t amount;
};

// Records every OnLifeAdded and OnLifeSpent of a controller.
struct LifeEventsLog {
    // The handlers capture this, so a log has to stay where it was built: a copy would leave them
    // writing to the old object. The vectors are declared before the connections, which means they
    // exist before a handler can run and are destroyed after both connections.
    explicit LifeEventsLog(LifeController& controller)
        : added(controller.OnLifeAdded.connect(
              [this](const std::string& source, const ombrix::data::ConsumableData& set) {
                  // Keeps just the amount of the first item in the reported set, which is enough
                  // because these tests look at lives alone.
                  additions.push_back({source, set.ConsumableItems.front()->amount()});
              })),
          spent(controller.OnLifeSpent.connect([this](bool updateUI) { spends.push_back(updateUI); })) {}
    std::vector<LifeAddedRecord> additions;
    std::vector<bool> spends;
    platform::Connection added;
    platform::Connection spent;
};

TEST(LifeController, RefillsOneLifePerWholePeriodOnBothCopiesAndCarriesTheRest) {
    LivesRig rig;
    auto& lives = rig.make({});
    rig.setLives(2, 2000);
    // Taken before the refill, because ProcessSpendTime moves the clock that this value describes.
    const int64_t start = rig.now() - 2000;
    LifeEventsLog events(lives);
    lives.ProcessSpendTime();
    EXPECT_EQ(rig.lives(), 4);
    EXPECT_EQ(rig.uiLives(), 4);
    // Two lives come back as two events of one life, not as one event of two.
    ASSERT_EQ(events.additions.size(), 2u);
    EXPECT_EQ(events.additions[0].source, "");
    EXPECT_EQ(events.additions[1].amount, 1);
    // The clock moves on by the two whole periods used, 2 * 900 = 1800, and not to the present.
    // The 200 seconds left of the 2000 count towards the next life, hence a cooldown of 900 - 200
    // = 700.
    EXPECT_EQ(rig.refillClock(), start + 1800);
    EXPECT_EQ(rig.uiRefillClock(), start + 1800);
    EXPECT_EQ(lives.GetLifeCooldownDuration(), 700);

    // From 3 of 5 the second refill reaches the limit.
    rig.setLives(3, 2000);
    lives.ProcessSpendTime();
    EXPECT_EQ(rig.lives(), 5);
    // At the limit the remaining 200 seconds are dropped: the marker replaces the time stamp, so a
    // later spend starts a whole new period.
    EXPECT_EQ(rig.refillClock(), LifeController::FullMarker);
}

TEST(LifeController, ExactlyOnePeriodRefillsAndFullLivesCountNothingDown) {
    struct Case {
        int64_t lives;
        int64_t ago;
        int64_t expectLives;
        int64_t expectClockAgo;  // -1: the full marker
    };
    // 900 seconds give the life and reach the limit; 899 are one second short and leave the clock
    // as it was; 901 give a life and carry 1 second over.
    const Case cases[] = {{4, 900, 5, -1}, {4, 899, 4, 899}, {3, 901, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        LivesRig rig;
        // No ProcessSpendTime call follows: time that passed before the controller existed has
        // been turned into lives by the time make returns.
        rig.make({c.lives, 5, c.ago});
        EXPECT_EQ(rig.lives(), c.expectLives);
        EXPECT_EQ(rig.uiLives(), c.expectLives);
        // The negative table value selects the marker; other values are turned into a time stamp
        // against this rig's own clock.
        const int64_t expected = c.expectClockAgo < 0 ? LifeController::FullMarker : rig.now() - c.expectClockAgo;
        EXPECT_EQ(rig.refillClock(), expected);
        EXPECT_EQ(rig.uiRefillClock(), expected);
    }
    LivesRig rig;
    auto& lives = rig.make({});
    EXPECT_EQ(lives.GetLifeCooldownDuration(), LifeController::NoCooldown);
    EXPECT_EQ(lives.LifeCooldownDuration(), LifeController::NoCooldown);
}

TEST(LifeController, ARefillClockInTheFutureWaits) {
    LivesRig rig;
    rig.make({2, 5, -1});
    // A negative age puts the refill clock 5000 seconds ahead of the present. The refill then has
    // to treat the negative elapsed time as no period at all, neither taking lives nor moving the
    // clock to now.
    rig.setLives(2, -5000);
    rig.controller->ProcessSpendTime();
    EXPECT_EQ(rig.lives(), 2);
    // 5000 seconds to catch up with the stamp plus one whole period, so exactly one life is due.
    rig.clock.advanceSeconds(5000 + 900);
    rig.controller->ProcessSpendTime();
    EXPECT_EQ(rig.lives(), 3);
}

TEST(LifeController, SpendingFromFullStartsTheRefillAtTheSpendingTime) {
    LivesRig rig;
    auto& lives = rig.make({});
    LifeEventsLog events(lives);
    // Separates the spending time from the time the rig was set up, so that a stamp left over from
    // the setup would show.
    rig.clock.advanceSeconds(42);
    EXPECT_TRUE(lives.TrySpendLife(true));
    EXPECT_EQ(rig.lives(), 4);
    EXPECT_EQ(rig.uiLives(), 4);
    // Leaving the full state replaces the marker with the present time, and with true passed the
    // on-screen copy gets the same stamp.
    EXPECT_EQ(rig.refillClock(), rig.now());
    EXPECT_EQ(rig.uiRefillClock(), rig.now());
    EXPECT_EQ(events.spends, std::vector<bool>{true});
    EXPECT_EQ(lives.GetLifeCooldownDuration(), 900);

    // Below the limit the running period goes on.
    rig.clock.advanceSeconds(100);
    EXPECT_TRUE(lives.TrySpendLife());
    EXPECT_EQ(rig.lives(), 3);
    EXPECT_EQ(rig.uiLives(), 4) << "the copy is left alone";
    // 100 seconds of the period have run, so 800 remain. Had the second spend stamped the clock
    // again, this would be 900 and frequent play would hold refills back.
    EXPECT_EQ(lives.GetLifeCooldownDuration(), 800);
    EXPECT_EQ(events.spends, (std::vector<bool>{true, false}));
}

TEST(LifeController, UnlimitedLivesSpendNothingAndEndInTheirOwnSecond) {
    LivesRig rig;
    auto& lives = rig.make({3, 5, 100, 120});
    LifeEventsLog events(lives);
    // The call succeeds because play is allowed, yet takes no life and raises no event; the return
    // value alone therefore doesn't tell whether a life was spent.
    EXPECT_TRUE(lives.TrySpendLife(true));
    EXPECT_EQ(rig.lives(), 3);
    EXPECT_TRUE(events.spends.empty());

    // The end is inclusive: at exactly 120 seconds the duration is 0 and unlimited lives still
    // hold, and one second later they are over. A duration of 0 must not be read as ended;
    // NoCooldown is the value for that.
    rig.clock.advanceSeconds(120);
    EXPECT_TRUE(lives.HasUnlimitedLife());
    EXPECT_EQ(lives.UnlimitedLifeDuration(), 0);
    rig.clock.advanceSeconds(1);
    EXPECT_FALSE(lives.HasUnlimitedLife());
    EXPECT_EQ(lives.UnlimitedLifeDuration(), LifeController::NoCooldown);
}

TEST(LifeController, NoLifeLeftWhileUnlimitedRunsCountsAsALifeButSpendsNone) {
    LivesRig rig;
    auto& lives = rig.make({0, 5, 10, 600});
    LifeEventsLog events(lives);
    EXPECT_TRUE(lives.HasLife());
    // HasLife and TrySpendLife differ here: unlimited time satisfies the first, but with a count
    // of 0 the second still refuses. A caller can't infer one from the other.
    EXPECT_FALSE(lives.TrySpendLife(true));
    EXPECT_EQ(rig.lives(), 0);
    EXPECT_TRUE(events.spends.empty());
}

TEST(LifeController, TheCooldownIgnoresTheModelItIsHanded) {
    LivesRig rig;
    auto& lives = rig.make({3, 5, 100});
    // Read by itself this inventory would give 900 - 800 = 100. The expected 800 comes from the
    // controller's own model, which is 100 seconds into its period.
    const auto other = rig.inventory({0, 5, 800});
    EXPECT_EQ(lives.GetLifeCooldownDuration(*other), 800);
    EXPECT_EQ(lives.GetLifeCooldownDuration(*rig.ui), 800);
}

TEST(LifeController, ThePauseAndTheResumeSignalEachRefill) {
    LivesRig rig;
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::utility::SignalApplicationPause>();
    rig.make({3, 5, 0}, bus);
    // One period passes before each signal. A controller that heard only the pause would stop at
    // 4, and one that heard only the resume would still have 3 at the first check.
    rig.clock.advanceSeconds(900);
    bus->Fire(ombrix::utility::SignalApplicationPause{true});
    EXPECT_EQ(rig.lives(), 4);
    rig.clock.advanceSeconds(900);
    bus->Fire(ombrix::utility::SignalApplicationPause{false});
    EXPECT_EQ(rig.lives(), 5);
}

TEST(LifeController, AddLifeFillsUpToTheLimitOnly) {
    LivesRig rig;
    auto& lives = rig.make({2, 5, 10});
    LifeEventsLog events(lives);
    // Asks for 7 with room for 3. The event reports the 3 that were added, so a listener can show
    // the true gain, and the source is handed through unchanged.
    lives.AddLife(int64_t{7}, true, "LifeShop");
    EXPECT_EQ(rig.lives(), 5);
    EXPECT_EQ(rig.uiLives(), 5);
    ASSERT_EQ(events.additions.size(), 1u);
    EXPECT_EQ(events.additions[0].source, "LifeShop");
    EXPECT_EQ(events.additions[0].amount, 3);
    EXPECT_EQ(rig.refillClock(), LifeController::FullMarker);

    // Above a lowered limit nothing happens at all.
    LivesRig above;
    auto& more = above.make({6, 5});
    LifeEventsLog none(more);
    more.AddLife(int64_t{1}, true);
    EXPECT_EQ(above.lives(), 6);
    EXPECT_TRUE(none.additions.empty());
}

TEST(LifeController, RefusedArgumentsNameTheParameterAndChangeNothing) {
    LivesRig rig;
    auto& lives = rig.make({2, 5, 10});
    struct Case {
        std::function<void()> call;
        std::string param;
        std::string message;
    };
    // The calls share one controller and run in turn, so the state checks after the loop cover all
    // of them together: a refused call that had changed something would show there.
    const std::vector<Case> cases = {
        {[&] { lives.AddLife(int64_t{0}); }, "amount", "Adding life amount can't be zero!"},
        {[&] { lives.AddLife(int64_t{-1}); }, "amount", "Adding life amount can't be negative!"},
        {[&] { lives.SetMaxLife(0); }, "maxLife", "Max life amount can't be zero!"},
        {[&] { lives.SetMaxLife(-1); }, "maxLife", "Max life amount can't be negative!"},
        {[&] { lives.AddUnlimitedLife(0); }, "seconds", "Unlimited life minutes can't be zero!"},
        {[&] { lives.AddUnlimitedLife(-1); }, "seconds", "Unlimited life minutes can't be negative!"},
        {[&] { lives.AddLifeToBank(-1); }, "amount", "Life amount can't be negative!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.call();
            // Reached only when the call returns without throwing, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.paramName(), c.param);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(rig.lives(), 2);
    EXPECT_EQ(lives.LifeLimit(), 5);
    // Zero is accepted for the bank, unlike for the other three setters, and leaves it as it was.
    lives.AddLifeToBank(0);
    EXPECT_EQ(lives.LifeBank(), 0);
}

TEST(LifeController, RaisingTheLimitFillsAndLoweringItTakesNothing) {
    LivesRig rig;
    auto& lives = rig.make({});
    // Raising the limit from 5 to 8 also hands out the 3 new lives on both copies, so the refill
    // clock stays at the marker instead of starting a countdown.
    lives.SetMaxLife(8, true);
    EXPECT_EQ(rig.lives(), 8);
    EXPECT_EQ(rig.uiLives(), 8);
    EXPECT_EQ(lives.LifeLimit(), 8);
    EXPECT_EQ((*rig.ui->consumableData())[ConsumableItemNames::Energy]->maxCount(), 8);
    EXPECT_EQ(rig.refillClock(), LifeController::FullMarker);

    lives.SetMaxLife(5, true);
    // 8 lives over a limit of 5 is a valid state. It counts as full, so no cooldown runs.
    EXPECT_EQ(rig.lives(), 8);
    EXPECT_EQ(rig.uiLives(), 8);
    EXPECT_EQ(lives.GetLifeCooldownDuration(), LifeController::NoCooldown);
}

TEST(LifeController, UnlimitedTimeExtendsFromTheLaterOfItsEndAndNow) {
    struct Case {
        int64_t endsIn;
        int64_t expectEndFromNow;
    };
    // An end 50 seconds ago counts from now, giving 3600; counting from the old end would lose 50
    // seconds. An end 600 seconds ahead is extended, giving 600 + 3600 = 4200.
    for (const Case c : {Case{-50, 3600}, Case{600, 4200}}) {
        SCOPED_TRACE(c.endsIn);
        LivesRig rig;
        auto& lives = rig.make({1, 5, 10, c.endsIn});
        lives.AddUnlimitedLife(3600, true);
        EXPECT_EQ(LivesRig::amount(*rig.model, ConsumableItemNames::UnlimitedEnergy), rig.now() + c.expectEndFromNow);
        EXPECT_EQ(LivesRig::amount(*rig.ui, ConsumableItemNames::UnlimitedEnergy), rig.now() + c.expectEndFromNow);
        // Adding unlimited time fills the normal lives too, here from 1 to the limit, so the
        // player is full when the time runs out.
        EXPECT_EQ(rig.lives(), 5);
        EXPECT_EQ(rig.uiLives(), 5);
        EXPECT_EQ(lives.UnlimitedLifeDuration(), c.expectEndFromNow);
    }
}

TEST(LifeController, AnyCommittedUnlimitedTimeFillsThePersistentLivesOnly) {
    LivesRig rig;
    auto& lives = rig.make({2, 5, 10});
    LifeEventsLog events(lives);
    auto reward = velmora_test::Inventory({{ConsumableItemNames::UnlimitedEnergy, 1800}});
    // Commits straight to the persistent inventory without calling the controller. The fill comes
    // from the controller noticing the change, and as no caller asked for an update of the
    // on-screen copy, that one keeps its 2 lives.
    ombrix::data::Transaction<ombrix::data::ConsumableData> grant(*rig.model->consumableData());
    ASSERT_TRUE(grant.AddThenCommit(reward));
    EXPECT_EQ(rig.lives(), 5);
    EXPECT_EQ(rig.uiLives(), 2);
    ASSERT_EQ(events.additions.size(), 1u);
    EXPECT_EQ(events.additions[0].source, "");
}

TEST(LifeController, ResettingUnlimitedSetsTheWholeInventoryOntoTheCopy) {
    LivesRig rig;
    auto& lives = rig.make({3, 5, 10, 3600, 0, 70});
    // Makes the two copies differ in an item unrelated to lives, 20 coins against 70, to reveal
    // how much the reset copies over.
    rig.ui->consumableData()->operator[](ConsumableItemNames::VirtualCurrency)->SetAmount(20);
    lives.ResetUnlimitedLife(true);
    // One second back, since the end second itself still counts as unlimited; an end at now would
    // leave it running.
    EXPECT_EQ(LivesRig::amount(*rig.model, ConsumableItemNames::UnlimitedEnergy), rig.now() - 1);
    EXPECT_EQ(LivesRig::amount(*rig.ui, ConsumableItemNames::UnlimitedEnergy), rig.now() - 1);
    EXPECT_EQ(LivesRig::amount(*rig.ui, ConsumableItemNames::VirtualCurrency), 70) << "every item, not only the end";
    EXPECT_FALSE(lives.HasUnlimitedLife());
}

TEST(LifeController, TheBankMovesOnlyTheMissingLives) {
    struct Case {
        int64_t bank;
        int64_t lives;
        int64_t expectBank;
        int64_t expectLives;
    };
    // With 10 banked and 3 of 5 lives, 2 move and 8 stay. An empty bank or full lives move
    // nothing, and a bank of 1 is used up even though it can't reach the limit.
    for (const Case c : {Case{10, 3, 8, 5}, Case{0, 3, 0, 3}, Case{10, 5, 10, 5}, Case{1, 2, 0, 3}}) {
        // Folds bank and lives into one label that differs per case, such as 1003 for 10 and 3.
        SCOPED_TRACE(c.bank * 100 + c.lives);
        LivesRig rig;
        auto& lives = rig.make({c.lives, 5, c.lives < 5 ? 10 : -1, -3600, c.bank});
        lives.TransferLivesFromBank();
        EXPECT_EQ(lives.LifeBank(), c.expectBank);
        EXPECT_EQ(rig.lives(), c.expectLives);
        EXPECT_EQ(rig.uiLives(), c.expectLives);
    }
    LivesRig rig;
    auto& lives = rig.make({});
    lives.AddLifeToBank(4);
    EXPECT_EQ(lives.LifeBank(), 4);
    EXPECT_EQ(LivesRig::amount(*rig.ui, ConsumableItemNames::EnergyBank), 0) << "the bank is not shown";
}

TEST(LifeController, ARefusedCommitIsLoggedAndChangesNeitherCopy) {
    // An inventory without a bank item: the transaction refuses every change set naming it.
    LivesRig rig;
    auto& lives = rig.make({2, 5, 10, -3600, 3});
    auto& items = rig.model->consumableData()->ConsumableItems;
    // The item is removed after make, because the controller is to start on a complete inventory
    // and meet the gap later.
    std::erase_if(items, [](const auto& item) { return item->name() == ConsumableItemNames::EnergyBank; });
    platform::LogCapture log;
    // Gives no result back, so the log line is what shows that the commit was refused.
    lives.AddLifeToBank(2);
    EXPECT_EQ(log.countAny("LifeSystem - AddLifeToBank | Transaction failed."), 1u);

    // Lives that went below zero make a spend's staged copy invalid.
    (*rig.model->consumableData())[ConsumableItemNames::Energy]->SetAmount(-1);
    EXPECT_FALSE(lives.TrySpendLife(true));
    EXPECT_EQ(log.countAny("LifeSystem - TrySpendlife | Transaction failed."), 1u);
    EXPECT_EQ(rig.lives(), -1);
    // The on-screen copy keeps its 2: a refused spend must not take a life from the display while
    // the persistent count stays put.
    EXPECT_EQ(rig.uiLives(), 2);
}

TEST(LifeController, AVeryLongAbsenceWithAHugeLimitRefillsInOneFlatLoop) {
    // A damaged save: a limit of 50000 and a refill clock 50000 periods back. Each refill is
    // one life and one event, without nesting one call per life.
    constexpr int64_t limit = 50'000;
    LivesRig rig;
    auto& lives = rig.make({});
    // 50000 whole periods plus 10 seconds, which are dropped once the limit is reached. The limits
    // are then written to the items directly, since SetMaxLife would fill the lives and leave
    // nothing to refill.
    rig.setLives(0, limit * 900 + 10);
    (*rig.model->consumableData())[ConsumableItemNames::Energy]->SetMaxCount(limit);
    (*rig.ui->consumableData())[ConsumableItemNames::Energy]->SetMaxCount(limit);
    LifeEventsLog events(lives);
    lives.ProcessSpendTime();
    EXPECT_EQ(rig.lives(), limit);
    EXPECT_EQ(rig.uiLives(), limit);
    EXPECT_EQ(events.additions.size(), static_cast<size_t>(limit));
    EXPECT_EQ(rig.refillClock(), LifeController::FullMarker);
}

TEST(LifeController, TheInventoryStampsOnTheGameClockNotOnAWrongDeviceClock) {
    LivesRig rig;
    // Starts from the same moment as the rig's clock but is separate from it, so the advance below
    // moves the device clock alone.
    platform::FakeClock network(rig.clock.wallMicros());
    rig.clock.advanceSeconds(86'400);  // the device's own clock runs a day ahead
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler routines{loop};
    ombrix::utilities::common::NtpClient client{loop, routines, [] { return 7ull; }};
    ombrix::utilities::common::NetworkTimeManager gameClock{client, &network};
    // The empty deleter makes this a non-owning pointer to a local. It is valid because gameClock
    // is declared before the controller and so is destroyed after it.
    const std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock(&gameClock, [](const auto*) {});
    const int64_t now = gameClock.utcNowTimestamp();
    // Guards the test itself: if both clocks agreed, the checks below would pass whichever one the
    // controller used.
    ASSERT_EQ(rig.now() - now, 86'400);

    // Ages are counted from the rig's clock, a day ahead. Two days back is therefore still one day
    // in the past on the game clock; one day back would end at the game clock's present second,
    // which still counts as unlimited.
    rig.model = rig.inventory({5, 5, -1, -86'400 * 2});
    rig.ui = rig.inventory({5, 5, -1, -86'400 * 2});
    // Built by hand rather than through make, to give the controller the network-based clock. The
    // inventories are stored in the rig so that its readers look at the ones this controller
    // changes.
    LifeController lives(std::make_shared<ombrix::economy::lives::FakeLifeDataProvider>(rig.model, rig.ui), clock);
    ASSERT_TRUE(lives.TrySpendLife(true));
    EXPECT_EQ(rig.refillClock(), now) << "a day ahead would stop refills for a day";
    EXPECT_EQ(rig.uiRefillClock(), now);
    EXPECT_EQ(lives.GetLifeCooldownDuration(), 900);
    lives.AddUnlimitedLife(3600);
    EXPECT_EQ(LivesRig::amount(*rig.model, ConsumableItemNames::UnlimitedEnergy), now + 3600);
    EXPECT_EQ(lives.UnlimitedLifeDuration(), 3600);
}

}  // namespace
