// The piggy bank's rules over a fixture record of sixteen steps: the end of a cycle at the first
// Monday 08:00 UTC after its start, coins into a step up to its last checkpoint, the break that
// pays (or is refused), purchases and restores of the paid step, the map step's choices with their
// analytics, and step lookups outside the ladder.
#include <gtest/gtest.h>

#include "foundation/analytics/EventListsData.h"
#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"
#include "tests/features/live_events/piggy_bank/PiggyBankFixture.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
using Lists = ombrix::systems::analytics::analyticsevent::EventListsData;

// The date is built as UTC, so the expected lengths do not depend on the time zone of the machine
// that runs the test.
int64_t PiggySeconds(int year, int month, int day, int hour, int minute, int second) {
    return ombrix::utilities::common::DateTimeSerializer::Timestamp::ToUnixTimeSeconds(
        platform::DateTime(year, month, day, hour, minute, second, platform::DateTimeKind::Utc));
}

platform::DateTime PiggyDate(int64_t seconds) {
    return ombrix::utilities::common::DateTimeSerializer::Timestamp::FromUnixTimeSecondsUtc(seconds);
}

// Every status the bank raised, in order.
struct PiggyStatuses {
    // The slots capture this, so the object has to stay where it was built: a copy would leave the
    // signals writing into the first one. A status raised before construction is not heard, so a
    // test sets the bank up first and connects just before the call it checks.
    explicit PiggyStatuses(live::PiggyBankController& bank) {
        const auto hear = [this](const char* event) {
            return [this, event](const std::string& status) { heard.push_back(std::string(event) + ":" + status); };
        };
        connections += bank.OnPiggyBankStart.connect(hear("start"));
        connections += bank.OnPiggyBankStepStart.connect(hear("stepStart"));
        connections += bank.OnPiggyBankStepCheckPointComplete.connect(hear("checkPoint"));
        connections += bank.OnPiggyBankStepComplete.connect(hear("stepComplete"));
        connections += bank.OnPiggyBankGiveReward.connect(
            [this](const std::string& source, const ombrix::data::ConsumableData& reward, const auto& lists) {
                const auto coins = reward["VirtualCurrency"];
                // A reward without coins is written as -1, which keeps it apart from a real
                // payment of 0 in the compared strings.
                heard.push_back("reward:" + source + ":" + std::to_string(coins ? coins->amount() : -1));
                rewardLists = lists;
            });
        connections +=
            bank.PopupEventProvider.OnPopupOpen.connect([this](const auto& lists) { opened.push_back(lists); });
    }
    std::vector<std::string> heard;
    ombrix::signals::EventListsDataPtr rewardLists;
    // Kept apart from heard, so the comparisons of statuses stay exact when a popup's analytics
    // are raised as well.
    std::vector<ombrix::signals::EventListsDataPtr> opened;
    platform::ConnectionList connections;
};

}  // namespace

TEST(PiggyBankRules, ACycleEndsAtTheFirstMondayEightUtcAfterItsStart) {
    struct Case {
        const char* name;
        int64_t start;
        int64_t length;
    };
    // 2026-03-09 is a Monday.
    for (const Case& c : {Case{"Monday 07:59:59", PiggySeconds(2026, 3, 9, 7, 59, 59), 1},
                          Case{"Monday 08:00:00", PiggySeconds(2026, 3, 9, 8, 0, 0), 7 * 86400},
                          Case{"Sunday 23:00", PiggySeconds(2026, 3, 15, 23, 0, 0), 9 * 3600},
                          Case{"Wednesday noon", PiggySeconds(2026, 3, 11, 12, 0, 0), 4 * 86400 + 20 * 3600}}) {
        SCOPED_TRACE(c.name);
        PiggyBankRig rig;
        rig.clock->present = PiggyDate(c.start);
        auto& bank = rig.controller();
        bank.StartPiggyBank();
        EXPECT_EQ(bank.RemainingTime(), c.length);
        EXPECT_TRUE(bank.IsPiggyBankActive());
        // The clock is put exactly on the end, so the boundary second is fixed as finished and no
        // longer active.
        rig.clock->present = PiggyDate(c.start + c.length);
        EXPECT_EQ(bank.RemainingTime(), 0);
        EXPECT_FALSE(bank.IsPiggyBankActive());
        EXPECT_TRUE(bank.IsPiggyBankFinished());
    }
    // A start date of 0 means no cycle yet. Such a bank has no time left, just like an ended one,
    // so IsPiggyBankFinished has to tell the two apart; otherwise a new player would count as
    // having finished a week.
    PiggyBankRig never;
    EXPECT_EQ(never.model->PlayerStartingDate(), 0);
    EXPECT_EQ(never.controller().RemainingTime(), 0) << "a bank never started is passive";
    EXPECT_FALSE(never.controller().IsPiggyBankActive());
    EXPECT_FALSE(never.controller().IsPiggyBankFinished());
}

TEST(PiggyBankRules, CoinsFillAStepUpToItsLastCheckpoint) {
    PiggyBankRig rig;
    // The arguments are the step, the progress already shown to the player and the temporary
    // progress, which holds the coins booked so far. Most tests here turn on the gap between the
    // last two.
    auto& bank = rig.At(1, 450, 450);
    PiggyStatuses statuses(bank);
    // 450 + 120 would be 570, but the free step's one checkpoint is 500, so 50 coins go in. The
    // return value is the amount accepted, not the amount offered.
    EXPECT_EQ(bank.GetProgressAsPossible(120), 50);
    EXPECT_EQ(rig.model->CurrentStepTempProgress(), 500);
    EXPECT_EQ(rig.model->CurrentStepProgress(), 450) << "the popup brings the shown coins up";
    EXPECT_TRUE(bank.IsCurrentStepCompleted()) << "the win step books nothing more";
    EXPECT_TRUE(statuses.heard.empty()) << "a free step has no minimum";

    PiggyBankRig paid;
    auto& paidBank = paid.At(2, 250, 250);
    PiggyStatuses paidStatuses(paidBank);
    // Step 2 has checkpoints at 300 and 1000. Going from 250 to 350 crosses the 300 and raises the
    // status; the next 100 ends at 450 and crosses nothing, so the list still holds one entry.
    EXPECT_EQ(paidBank.GetProgressAsPossible(100), 100);
    EXPECT_EQ(paid.model->CurrentStepTempProgress(), 350);
    EXPECT_EQ(paidBank.GetProgressAsPossible(100), 100);
    EXPECT_EQ(paidStatuses.heard, std::vector<std::string>{"checkPoint:minimum"}) << "raised once";
    EXPECT_EQ(paidBank.GetProgressAsPossible(-30), 0) << "nothing taken out";
}

TEST(PiggyBankRules, ABreakPaysTheCollectedCoinsAndStartsTheNextStep) {
    PiggyBankRig rig;
    // Set before the break, because the break stamps the next step with the player's level; the
    // test reads 14 back as StepStartLevel.
    rig.core->SetCurrentLevel(14);
    auto& bank = rig.At(1, 500, 500);
    PiggyStatuses statuses(bank);
    platform::LogCapture log;
    ASSERT_TRUE(bank.GiveReward());
    // The fixture's player begins with 1000 coins, so the 500 collected make 1500.
    EXPECT_EQ(rig.Coins(), 1500);
    // The order is part of the rule: listeners hear the reward first, then the end of the old
    // step, then the start of the new one.
    EXPECT_EQ(statuses.heard,
              (std::vector<std::string>{"reward:piggy_bank:500", "stepComplete:full", "stepStart:start"}));
    ASSERT_TRUE(statuses.rewardLists);
    EXPECT_EQ(*statuses.rewardLists->Parameters(), (Lists::TextList{{"RewardType", "Free"}}));
    EXPECT_EQ(*statuses.rewardLists->LongParameters(), (Lists::LongList{{"RewardStep", 1}}));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "PiggyBankController (GiveReward) | Transaction successful."), 1u);
    EXPECT_EQ(rig.model->CurrentStep(), 2);
    // The two counters part here on purpose: the booked coins drop to 0 with the payment, while
    // the shown ones stay at 500.
    EXPECT_EQ(rig.model->CurrentStepTempProgress(), 0);
    EXPECT_EQ(rig.model->CurrentStepProgress(), 500) << "the popup drains what it showed";
    EXPECT_EQ(rig.model->StepStartLevel(), 14);

    // A transaction that cannot commit (it would take more coins than the player has).
    PiggyBankRig refused;
    // A temporary progress of -2000 makes the payment a withdrawal of 2000 from a balance of 1000.
    // The refusal must leave step, progress and coins as they were and raise no status, or the
    // player would lose the step without being paid.
    auto& refusedBank = refused.At(1, 0, -2000);
    PiggyStatuses none(refusedBank);
    platform::LogCapture refusal;
    EXPECT_FALSE(refusedBank.GiveReward());
    EXPECT_EQ(refusal.count(platform::LogLevel::Error, "PiggyBankController (GiveReward) | Transaction failed."), 1u);
    EXPECT_TRUE(none.heard.empty());
    EXPECT_EQ(refused.model->CurrentStep(), 1);
    EXPECT_EQ(refused.model->CurrentStepTempProgress(), -2000);
    EXPECT_EQ(refused.Coins(), 1000);
}

TEST(PiggyBankRules, APurchaseOrRestoreOfThePaidStepBreaksIt) {
    PiggyBankRig rig;
    auto& bank = rig.At(2, 300, 1000);
    rig.store->Succeed("com.velmora.other");
    EXPECT_EQ(rig.model->CurrentStep(), 2) << "another product is not the bank's";
    // The purchase pays all 1000 booked coins on top of the starting 1000. The shown progress
    // stays at 300, the value the player last saw, and not at the 1000 that was paid.
    rig.store->Succeed(PiggyBankTestProduct);
    EXPECT_EQ(rig.model->CurrentStep(), 3);
    EXPECT_EQ(rig.model->CurrentStepTempProgress(), 0);
    EXPECT_EQ(rig.model->CurrentStepProgress(), 300);
    EXPECT_TRUE(bank.PiggyBankPurchased());
    EXPECT_EQ(rig.Coins(), 2000);
    // The same product id arrives again after the break. Unless the bank checks that the current
    // step is a paid one, a repeated message would break step 3 too.
    rig.store->Succeed(PiggyBankTestProduct);
    EXPECT_EQ(rig.model->CurrentStep(), 3) << "step 3 is free: its purchase breaks nothing";

    PiggyBankRig restored;
    auto& restoredBank = restored.At(2, 400, 800);
    // The first argument is null, so the bank has to recognise the restore by the product id
    // alone.
    restored.store->OnRestoreSucceeded.raise(nullptr, PiggyBankTestProduct, true);
    EXPECT_EQ(restored.model->CurrentStep(), 3);
    // Unlike a purchase, a restore clears the shown progress as well and leaves PiggyBankPurchased
    // false. The coins are still paid: 1000 + 800.
    EXPECT_EQ(restored.model->CurrentStepProgress(), 0) << "no popup animates a restore";
    EXPECT_FALSE(restoredBank.PiggyBankPurchased());
    EXPECT_EQ(restored.Coins(), 1800);
}

TEST(PiggyBankRules, TheMapStepWaitsForTheTutorialAndStartsANewWeek) {
    PiggyBankRig unseen;
    unseen.tutorials->shown.clear();
    // SequenceActions returns nullopt for several different reasons, so the starting date is read
    // after it to tell which path was taken.
    EXPECT_EQ(unseen.controller().SequenceActions(), std::nullopt);
    EXPECT_EQ(unseen.model->PlayerStartingDate(), 0) << "no cycle before the tutorial";

    PiggyBankRig first;
    // The call has a side effect even when it opens nothing: with the tutorial seen and no cycle
    // yet, it starts one at the present time.
    EXPECT_EQ(first.controller().SequenceActions(), std::nullopt);
    EXPECT_EQ(first.model->PlayerStartingDate(), first.clock->utcNowTimestamp()) << "the first cycle starts";
    EXPECT_TRUE(first.controller().IsPiggyBankActive());

    // A week over with a full free piggy: its coins are paid, the new week starts at step 1.
    PiggyBankRig over;
    over.At(1, 0, 500);
    // A cycle lasts seven days at the longest, so eight days are past its end whatever weekday the
    // fixture's clock stands on.
    over.clock->present = over.clock->present.AddDays(8);
    over.Restart();
    PiggyStatuses statuses(over.controller());
    EXPECT_EQ(over.controller().SequenceActions(), std::nullopt) << "a restart opens nothing";
    EXPECT_EQ(over.Coins(), 1500);
    EXPECT_EQ(over.model->CurrentStep(), 1);
    EXPECT_EQ(over.model->CurrentStepTempProgress(), 0);
    EXPECT_EQ(over.model->PlayerStartingDate(), over.clock->utcNowTimestamp());
    // Just the last status is compared: the new cycle's start must close the sequence, and what
    // comes before it is left open.
    EXPECT_EQ(statuses.heard.back(), "start:start");

    // An unbought paid step of an ended week pays nothing.
    PiggyBankRig unbought;
    // The same 1000 booked coins that a purchase would pay are dropped here, and the balance stays
    // at the starting 1000.
    unbought.At(2, 0, 1000);
    unbought.clock->present = unbought.clock->present.AddDays(8);
    unbought.Restart();
    EXPECT_EQ(unbought.controller().SequenceActions(), std::nullopt);
    EXPECT_EQ(unbought.Coins(), 1000);
    EXPECT_EQ(unbought.model->CurrentStep(), 1);
}

TEST(PiggyBankRules, TheMapStepOpensThePopupForWhatThePlayerHasNotSeen) {
    struct Case {
        const char* name;
        int32_t step;
        int32_t progress;
        int32_t temp;
        bool opens;
        const char* source;
    };
    // A popup is due when a checkpoint lies above the shown progress and at or below the booked
    // one. On step 2, 0 to 1000 passes 300 and 1000 and the unseen minimum decides the source, 400
    // to 1000 passes just the 1000, and 400 to 600 passes neither.
    for (const Case& c :
         {Case{"paid, both checkpoints passed unseen", 2, 0, 1000, true, "piggy_sequence_mid"},
          Case{"paid, minimum reached unseen", 2, 100, 350, true, "piggy_sequence_mid"},
          Case{"paid, full since the minimum was shown", 2, 400, 1000, true, "piggy_sequence_full"},
          Case{"paid, nothing new", 2, 400, 600, false, ""}, Case{"free, full unseen", 1, 100, 500, true, ""},
          Case{"free, full already shown", 1, 500, 500, false, ""}, Case{"free, filling", 1, 100, 300, false, ""}}) {
        SCOPED_TRACE(c.name);
        PiggyBankRig rig;
        auto& bank = rig.At(c.step, c.progress, c.temp);
        PiggyStatuses statuses(bank);
        // One call both answers which popup to open and sets PopupSource and the open analytics,
        // so those are read after it.
        const auto popup = bank.SequenceActions();
        EXPECT_EQ(popup.has_value(), c.opens);
        if (c.opens) {
            EXPECT_EQ(*popup, "Popup_PiggyBank");
        }
        EXPECT_EQ(bank.PopupSource(), c.source);
        // An empty source stands for two cases, no popup and a free step's popup. Neither may send
        // the open analytics, since a free step has no product to name.
        if (std::string(c.source).empty()) {
            EXPECT_TRUE(statuses.opened.empty());
            continue;
        }
        ASSERT_EQ(statuses.opened.size(), 1u);
        EXPECT_EQ(*statuses.opened[0]->Parameters(),
                  (Lists::TextList{{"type", "inapp"}, {"item_id", PiggyBankTestProduct}, {"popup_source", c.source}}));
        EXPECT_EQ(*statuses.opened[0]->LongParameters(), (Lists::LongList{{"step", 2}}));
    }
    // The map button's popup starts "piggy_map" for a paid step only.
    PiggyBankRig paid;
    EXPECT_EQ(paid.At(2, 0, 0).GetMapButtonPopup(), "Popup_PiggyBank");
    EXPECT_EQ(paid.controller().PopupSource(), "piggy_map");
    PiggyBankRig free;
    EXPECT_EQ(free.At(1, 0, 0).GetMapButtonPopup(), "Popup_PiggyBank");
    EXPECT_EQ(free.controller().PopupSource(), "");
}

TEST(PiggyBankRules, StepLookupsOutsideTheLadderReadTheNearestStep) {
    PiggyBankRig rig;
    auto& bank = rig.At(16, 0, 0);
    EXPECT_FALSE(bank.IsPiggyBankCompleted());
    // The ladder has sixteen steps, so a current step of 17 is how the model records that the last
    // one was broken.
    rig.model->SetCurrentStep(17);
    EXPECT_TRUE(bank.IsPiggyBankCompleted());
    platform::LogCapture log;
    EXPECT_EQ(bank.GetCurrentStepData().CheckPoints, std::vector<int32_t>{1600}) << "the completed bank reads step 16";
    // A step the test panel set to 0 reads step 1 rather than the element before the list.
    rig.model->SetCurrentStep(0);
    EXPECT_EQ(bank.GetCurrentStepData().CheckPoints, std::vector<int32_t>{500});
    // Two lookups were out of range, 17 and 0, and both are logged. The extra message about step 0
    // comes once, for the second lookup.
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "PiggyBankController -> GetCurrentStepData, PiggyBankSteps array invalid index."),
              2u);
    EXPECT_EQ(log.countAny("PiggyBank Data model current step is 0"), 1u);
    // The index picks one of three piggy objects: 0 for step 3, 1 for step 2, and 2 for the late
    // steps 14 and 16.
    EXPECT_EQ(bank.GetCurrentPiggyObjectListIndex(16), 2);
    EXPECT_EQ(bank.GetCurrentPiggyObjectListIndex(14), 2);
    EXPECT_EQ(bank.GetCurrentPiggyObjectListIndex(2), 1);
    EXPECT_EQ(bank.GetCurrentPiggyObjectListIndex(3), 0);
    EXPECT_EQ(bank.GetBreakParticle(2), "PiggyBank_Break_Paid");
}

}  // namespace velmora_test
