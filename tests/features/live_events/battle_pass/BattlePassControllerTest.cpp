// The battle pass's rules over a fixture record of 31 steps: keys into steps, the bank and the
// bar; the end of a pass on the first of the next month at 08:00 UTC; the start that pays what
// the last pass left; the popups the map step and the map button choose; the purchase of the
// paid pass; the grants that are refused; and the analytics sequences of its popups.
#include <gtest/gtest.h>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Log.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;
using Names = live::BattlePassPopupNames;

// The UTC kind keeps the expected seconds independent of the time zone of the machine that runs
// the tests.
int64_t PassTestSeconds(int year, int month, int day, int hour, int minute) {
    return ombrix::utilities::common::DateTimeSerializer::Timestamp::ToUnixTimeSeconds(
        platform::DateTime(year, month, day, hour, minute, 0, platform::DateTimeKind::Utc));
}

// A pass started at the clock's present with the temporary key count given.
live::BattlePassController& PassWithKeys(BattlePassRig& rig, int32_t tempKeys, int32_t shownKeys) {
    // The pass must start first, since starting sets both counts to 1 and would overwrite them.
    // The temporary count may run ahead of the shown one until SynchronizeKeyCount; tests set them
    // apart to stand at the moment between.
    auto& controller = rig.controller();
    controller.StartBattlePass();
    rig.model->SetTempKeyCount(tempKeys);
    rig.model->SetKeyCount(shownKeys);
    return controller;
}

}  // namespace

TEST(BattlePassRules, KeysFillStepsThenTheBank) {
    BattlePassRig rig;
    auto& pass = rig.controller();
    // A fresh pass begins with one key in both counts and with one claim entry for each of the 31
    // steps, so claims can be indexed by step at once.
    pass.StartBattlePass();
    EXPECT_EQ(rig.model->KeyCount(), 1);
    EXPECT_EQ(rig.model->TempKeyCount(), 1);
    EXPECT_EQ(pass.GetCurrentStep(), 0);
    EXPECT_EQ(rig.model->ClaimedList().size(), 31u);
    struct Case {
        int32_t keys;
        int32_t step;
    };
    // With 10 keys a step, 309 keys give 30, the last index, and 310 give 31, one past it. The
    // result stays at 31 while the bank fills, so it counts the steps reached and is not always a
    // valid index.
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{309, 30}, Case{310, 31}, Case{900, 31}})
        EXPECT_EQ(pass.GetCurrentStep(c.keys), c.step) << c.keys << " keys";
    // The 31 steps take 310 keys and the bank 500 more, which makes 810.
    EXPECT_EQ(pass.MaxKeyCount(), 810);
    EXPECT_EQ(pass.GetBankStepRewardCoinCount(), 100);
    EXPECT_EQ(pass.GetStepProgress(30, 335), 10) << "the last step holds no more than its own keys";
    // Step 3 begins at 30 keys, so 35 keys leave 5 in it.
    EXPECT_EQ(pass.GetStepProgress(3, 35), 5);

    rig.model->SetTempKeyCount(335);
    // Of 335 keys, 25 lie beyond the 310 of the steps: two full bank steps of 10 and 5 keys
    // towards the third. The bar then shows that third bank step, 5 of 10.
    EXPECT_EQ(pass.GetCurrentTempBankProgress(), std::make_pair(2, 5));
    EXPECT_EQ(pass.GetProgressBarValues(335), std::make_pair(5, 10));
    // Two different ends: the steps are complete at 310 keys, the pass only when the bank is full
    // as well, at exactly 810.
    EXPECT_TRUE(pass.IsBattlePassStepsCompleted());
    EXPECT_FALSE(pass.IsBattlePassCompleted());
    rig.model->SetTempKeyCount(809);
    EXPECT_FALSE(pass.IsBattlePassCompleted());
    rig.model->SetTempKeyCount(810);
    EXPECT_TRUE(pass.IsBattlePassCompleted());

    // Both 37 and 33 lie in step 3, so only the count passed in can explain the 3: 33 less the 30
    // keys before that step.
    rig.model->SetTempKeyCount(37);
    EXPECT_EQ(pass.GetProgressBarValues(33), std::make_pair(3, 10)) << "the bar of the shown keys' step";
}

TEST(BattlePassRules, TheBankNeedsKeysByItsCoins) {
    struct Case {
        int32_t bank;
        int32_t coinsPerStep;
        int32_t bankKeys;
    };
    // The figures fit a whole-number division by 50: 1030 coins give 20 a bank step, and 1030 / 20
    // gives 51 steps of 10 keys, hence 510. With 49 coins the share is 0 and the bank needs no
    // keys, so nothing may divide by that share.
    for (const Case& c : {Case{49, 0, 0}, Case{50, 1, 500}, Case{5000, 100, 500}, Case{1030, 20, 510}}) {
        BattlePassRig rig(BattlePassTestRecord(10, c.bank));
        EXPECT_EQ(rig.controller().GetBankStepRewardCoinCount(), c.coinsPerStep) << c.bank;
        EXPECT_EQ(rig.controller().GetBonusBankKeyCount(), c.bankKeys) << c.bank;
        EXPECT_EQ(rig.controller().MaxKeyCount(), 310 + c.bankKeys) << c.bank;
    }
    // A bank below 50 coins is due as soon as every step is reached.
    BattlePassRig small(BattlePassTestRecord(10, 40));
    // A bank of 40 coins adds no keys, so 310 is already the full count. Ownership is set as well,
    // because the bank is refused without it; all 40 coins are then paid although the coins per
    // step are 0.
    auto& pass = PassWithKeys(small, 310, 310);
    small.model->SetIsOwned(true);
    EXPECT_TRUE(pass.GiveBonusBankReward());
    EXPECT_EQ(small.Amount(*small.player, "VirtualCurrency"), 40);
}

TEST(BattlePassRules, APassEndsOnTheFirstOfTheNextMonthAtEightUtc) {
    struct Case {
        int64_t start;
        int64_t end;
    };
    // The month counts, not the length: a start on 31 January at 18:00 leaves 14 hours, and one on
    // 1 March at 07:59 runs to April instead of ending a minute later. December rolls into the
    // next year.
    for (const Case& c : {Case{PassTestSeconds(2026, 1, 31, 18, 0), PassTestSeconds(2026, 2, 1, 8, 0)},
                          Case{PassTestSeconds(2026, 3, 1, 7, 59), PassTestSeconds(2026, 4, 1, 8, 0)},
                          Case{PassTestSeconds(2026, 12, 15, 0, 0), PassTestSeconds(2027, 1, 1, 8, 0)}}) {
        BattlePassRig rig;
        // The clock is set before the start, because the pass takes its starting date from it.
        rig.clock->present = ombrix::utilities::common::DateTimeSerializer::Timestamp::FromUnixTimeSecondsUtc(c.start);
        auto& pass = rig.controller();
        pass.StartBattlePass();
        EXPECT_EQ(pass.RemainingTime(), c.end - c.start);
        // The first move stops one second short of the end, where the pass is still active. The
        // next second is the end itself, which no longer belongs to the pass.
        rig.clock->present = rig.clock->present.AddSeconds(static_cast<double>(c.end - c.start - 1));
        EXPECT_TRUE(pass.IsBattlePassActive());
        rig.clock->present = rig.clock->present.AddSeconds(1);
        EXPECT_EQ(pass.RemainingTime(), 0);
        EXPECT_FALSE(pass.IsBattlePassActive());
        EXPECT_TRUE(pass.IsBattlePassFinished());
    }
    BattlePassRig never;
    // A pass that was never started is neither active nor finished, so one answer can't be had by
    // negating the other.
    EXPECT_FALSE(never.controller().IsBattlePassActive());
    EXPECT_FALSE(never.controller().IsBattlePassFinished());
    // A start the calendar cannot hold reads as a pass long over, not a crash.
    BattlePassRig damaged;
    // The largest value stands for a damaged save; the date sum has to survive it.
    damaged.model->SetPlayerStartingDate(INT64_MAX);
    EXPECT_EQ(damaged.controller().RemainingTime(), 0);
}

TEST(BattlePassRules, ANewPassPaysWhatTheLastOneLeft) {
    BattlePassRig rig;
    rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
    auto& pass = PassWithKeys(rig, 30, 30);
    rig.model->SetIsOwned(true);
    // Steps 0 to 2 reached; taken: both rewards of step 0 and the paid one of step 1.
    ASSERT_TRUE(pass.GiveReward(0, false, true));
    ASSERT_TRUE(pass.GiveReward(0, true, true));
    ASSERT_TRUE(pass.GiveReward(1, true, true));
    EXPECT_EQ(pass.UnclaimedRewardCount(), 3) << "one paid, two free";
    // The February pass ended on 1 March at 08:00, so this instant lies past it and the next start
    // opens a new pass.
    rig.clock->present = platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc);
    rig.Restart();
    auto& next = rig.controller();
    next.StartBattlePass();
    // The totals hold both the rewards taken by hand and those paid by the start: three free
    // rewards of 10 coins, and three boosters from the paid ones.
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 30);
    EXPECT_EQ(rig.Amount(*rig.player, "GPBooster1"), 3);
    // The rewards left over must reach the interface copy too, or it would show less than the
    // player owns.
    EXPECT_EQ(platform::toJsonText(*rig.uiPlayer->consumableData()),
              platform::toJsonText(*rig.player->consumableData()));
    EXPECT_EQ(rig.model->TempKeyCount(), 1);
    // Ownership ends with the pass; the new one has to be bought again, and its claims all start
    // blank.
    EXPECT_FALSE(rig.model->IsOwned());
    ASSERT_EQ(rig.model->ClaimedList().size(), 31u);
    for (const auto& step : rig.model->ClaimedList()) EXPECT_EQ(step, live::BattlePassDataModel::ClaimedStep{});
}

TEST(BattlePassRules, ANewPassPaysAFullBankOnce) {
    BattlePassRig rig;
    rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
    auto& pass = PassWithKeys(rig, 810, 810);
    rig.model->SetIsOwned(true);
    // Taking all 62 step rewards leaves the bank as the only thing unclaimed, so the count and the
    // list below speak of the bank alone.
    for (int step = 0; step < 31; ++step) {
        ASSERT_TRUE(pass.GiveReward(step, false, false));
        ASSERT_TRUE(pass.GiveReward(step, true, false));
    }
    EXPECT_EQ(pass.UnclaimedRewardCount(), 1) << "only the bank";
    EXPECT_EQ(rig.Amount(*pass.GetUnclaimedRewards(), "VirtualCurrency"), 5000);
    ASSERT_TRUE(pass.GiveBonusBankReward());
    EXPECT_EQ(pass.UnclaimedRewardCount(), 0) << "a paid bank is neither counted ...";
    EXPECT_TRUE(pass.GetUnclaimedRewards()->ConsumableItems.empty()) << "... nor listed";
    // The total is noted rather than spelled out, because the check is only that the new start
    // adds nothing to it.
    const int64_t coins = rig.Amount(*rig.player, "VirtualCurrency");
    rig.clock->present = platform::DateTime(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc);
    rig.Restart();
    rig.controller().StartBattlePass();
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), coins) << "... nor paid again";
}

TEST(BattlePassRules, TheEndOfAPassChoosesItsPopupOnce) {
    struct Case {
        const char* name;
        bool owned;
        int32_t tempKeys;
        bool claimAll;
        const char* popup;
    };
    // Five keys reach no step, so that owner has nothing to claim. Without ownership, claiming the
    // free rewards is enough, as the paid ones do not count as left over. The reminder needs an
    // unowned pass further on: 25 keys (step 2) bring it, 15 keys (step 1) do not. Unclaimed
    // rewards come before either ending.
    for (const Case& c : {Case{"owned, all claimed", true, 5, true, Names::Finished},
                          Case{"unowned at step 2, all claimed", false, 25, true, Names::FinishedReminder},
                          Case{"unowned at step 1, all claimed", false, 15, true, Names::Finished},
                          Case{"anything unclaimed", true, 25, false, Names::UnclaimedRewards}}) {
        BattlePassRig rig;
        rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
        auto& pass = PassWithKeys(rig, c.tempKeys, c.tempKeys);
        rig.model->SetIsOwned(c.owned);
        if (c.claimAll)
            for (int step = 0; step < pass.GetCurrentStepTemp(); ++step) {
                pass.GiveReward(step, false, false);
                if (c.owned) pass.GiveReward(step, true, false);
            }
        rig.clock->present = platform::DateTime(2026, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc);
        rig.Restart();
        int finishes = 0;
        // The listener has to be connected before the popup is asked for, since that very call
        // raises the finish.
        auto heard = rig.controller().OnBattlePassFinish.connect([&] { ++finishes; });
        // The question changes state: it marks the finished popup as seen, raises the finish once
        // and, when asked again, starts the new pass. It can't be called just to look.
        EXPECT_EQ(rig.controller().GetSequencePopup().value_or("none"), c.popup) << c.name;
        EXPECT_TRUE(rig.model->SeeFinishedPopup()) << c.name;
        EXPECT_EQ(finishes, 1) << c.name;
        // The next map step offers the new month's pass, and starts it.
        EXPECT_EQ(rig.controller().GetSequencePopup().value_or("none"), Names::Start) << c.name;
        EXPECT_TRUE(rig.controller().IsBattlePassActive()) << c.name;
        EXPECT_EQ(finishes, 1) << c.name;
    }
}

TEST(BattlePassRules, AReminderComesOnceAtItsCheckPoint) {
    // The second argument lists the steps that remind; here only step 5 does.
    BattlePassRig rig(BattlePassTestRecord(), {5});
    // The reminder is due while the two counts stand on either side of the check point: 55
    // temporary keys are at step 5, while 45 shown keys are still at step 4.
    auto& pass = PassWithKeys(rig, 55, 45);
    ASSERT_EQ(pass.GetCurrentStepTemp(), 5);
    ASSERT_EQ(pass.GetCurrentStep(), 4);
    EXPECT_EQ(pass.GetSequencePopup().value_or("none"), Names::Reminder);
    // Bringing the shown count up to the temporary one closes that gap, which is why the reminder
    // does not come a second time.
    pass.SynchronizeKeyCount();
    EXPECT_FALSE(pass.GetSequencePopup().has_value());
    // An owner is never reminded to buy.
    rig.model->SetKeyCount(45);
    rig.model->SetIsOwned(true);
    EXPECT_FALSE(pass.GetSequencePopup().has_value());
}

TEST(BattlePassRules, AFullBankOfTheOwnerOpensItsScreen) {
    BattlePassRig rig;
    // The temporary count has just filled the bank while the shown one is a bank step behind. For
    // a pass not owned, even a full bank opens nothing.
    auto& pass = PassWithKeys(rig, 810, 800);
    EXPECT_FALSE(pass.GetSequencePopup().has_value()) << "not owned";
    rig.model->SetIsOwned(true);
    EXPECT_EQ(pass.GetSequencePopup().value_or("none"), Names::BonusBank);
}

TEST(BattlePassRules, WithoutTheTutorialTheMapStepHasNothing) {
    BattlePassRig rig;
    // The list of tutorials shown is emptied before the first controller is made.
    rig.tutorials->shown.clear();
    int changes = 0;
    auto watched = rig.model->OnChanged().connect([&](auto&, const auto&) { ++changes; });
    EXPECT_FALSE(rig.controller().GetSequencePopup().has_value());
    // Without the tutorial the question must leave the save alone: there is no change event, and
    // the starting date stays 0, so no pass has begun.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(rig.model->PlayerStartingDate(), 0);
    // The map button still answers.
    EXPECT_EQ(rig.controller().GetMapButtonPopup(), Names::Screen);
    // The map button also opens an analytics sequence, whose source is "bp_map".
    EXPECT_EQ(rig.controller().PopupSource(), "bp_map");
}

TEST(BattlePassRules, TheMapButtonOpensTheEndScreensAfterTheEnd) {
    BattlePassRig rig;
    rig.clock->present = platform::DateTime(2026, 2, 10, 12, 0, 0, platform::DateTimeKind::Utc);
    // Fifteen keys reach one step, whose free reward stays unclaimed when the month ends.
    PassWithKeys(rig, 15, 15);
    rig.clock->present = platform::DateTime(2026, 3, 1, 9, 0, 0, platform::DateTimeKind::Utc);
    int finishes = 0;
    auto heard = rig.controller().OnBattlePassFinish.connect([&] { ++finishes; });
    // The map button takes the same path at the end as the map step: it raises the finish and
    // marks the popup as seen.
    EXPECT_EQ(rig.controller().GetMapButtonPopup(), Names::UnclaimedRewards);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(rig.model->SeeFinishedPopup());
    // Once the rest is paid, the same button leads to the plain ending; step 1 is too early for
    // the reminder to buy.
    rig.controller().GiveUnclaimedRewards();
    EXPECT_EQ(rig.controller().GetMapButtonPopup(), Names::Finished);
}

TEST(BattlePassPurchase, OnlyThePassProductOwnsThePass) {
    BattlePassRig rig;
    // One key reaches no step, so the paid reward seen below can only come from the purchase.
    auto& pass = PassWithKeys(rig, 1, 1);
    int purchased = 0;
    auto heard = pass.OnBattlePassPurchased.connect([&] { ++purchased; });
    platform::LogCapture log;
    // The store reports every product to its listeners, so the controller must let others pass
    // without owning, paying or logging a reward.
    rig.store->Succeed("com.velmora.pack_small");
    EXPECT_FALSE(rig.model->IsOwned());
    EXPECT_EQ(purchased, 0);
    EXPECT_EQ(log.countAny("Purchase success give rewards."), 0u);

    rig.store->Succeed(BattlePassTestProduct);
    EXPECT_EQ(log.countAny("BattlePassController (PurchaseSuccessActions) | Check for productID "
                           "com.velmora.battle_pass."),
              1u);
    EXPECT_TRUE(rig.model->IsOwned());
    EXPECT_TRUE(rig.model->IsBpBuyer());
    EXPECT_TRUE(pass.BattlePassPurchasedSession());
    // The purchase pays the first paid reward at once, although step 0 is not yet filled, and sets
    // its paid flag, Item2.
    EXPECT_EQ(rig.Amount(*rig.player, "GPBooster1"), 1);
    EXPECT_TRUE(rig.model->ClaimedList()[0].Item2);
    EXPECT_EQ(purchased, 1);

    // A restore of the same pass owns it again but pays the first paid reward only once.
    rig.store->OnRestoreSucceeded.raise(nullptr, BattlePassTestProduct, true);
    // The flag set by the purchase is still there, so the booster count stays at 1, while the
    // purchased signal is raised again. Listeners must be ready for more than one.
    EXPECT_EQ(rig.Amount(*rig.player, "GPBooster1"), 1);
    EXPECT_EQ(log.countAny("restore success give rewards."), 1u);
    EXPECT_EQ(purchased, 2);
}

TEST(BattlePassPurchase, ARefusedGrantMarksNothing) {
    BattlePassRig rig;
    // The player is exchanged before the first controller is made. This inventory has no entry for
    // the booster, which makes the grant of the paid reward fail.
    rig.player = PlayerWithItems({{"VirtualCurrency", 0}});
    auto& pass = PassWithKeys(rig, 10, 10);
    platform::LogCapture log;
    rig.store->Succeed(BattlePassTestProduct);
    EXPECT_EQ(log.countAny("BattlePassController (GiveReward) | Transaction failed."), 1u);
    // The claim may be marked only after the transaction succeeds; otherwise the reward would be
    // lost. The count of 2 shows that the buyer is still owed it.
    EXPECT_FALSE(rig.model->ClaimedList()[0].Item2);
    EXPECT_EQ(pass.UnclaimedRewardCount(), 2) << "free and paid of step 0";
}

TEST(BattlePassGrants, RewardsAreReportedAndNeverPaidTwice) {
    BattlePassRig rig;
    auto& pass = PassWithKeys(rig, 810, 810);
    std::vector<std::pair<std::string, int64_t>> reports;
    auto heard = pass.OnBattlePassGiveReward.connect([&](const std::string& source, const ombrix::data::ConsumableData&,
                                                         const ombrix::signals::EventListsDataPtr& lists) {
        reports.emplace_back(source + " " + lists->Parameters()->at(0).second, lists->LongParameters()->at(0).second);
    });
    EXPECT_TRUE(pass.GiveReward(3, false, true));
    EXPECT_EQ(rig.Amount(*rig.uiPlayer, "VirtualCurrency"), 10) << "the interface copy at once";
    platform::LogCapture log;
    // A second claim is refused with a warning and leaves the coins as they were.
    EXPECT_FALSE(pass.GiveReward(3, false, true));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "already claimed"), 1u);
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 10);
    EXPECT_FALSE(pass.GiveReward(31, false, false)) << "no such step";

    // The keys are already full here, so ownership is the only thing missing. Each following call
    // likewise differs from a valid one in a single condition.
    EXPECT_FALSE(pass.GiveBonusBankReward()) << "not owned";
    rig.model->SetIsOwned(true);
    rig.model->SetTempKeyCount(809);
    EXPECT_FALSE(pass.GiveBonusBankReward()) << "not full";
    rig.model->SetTempKeyCount(810);
    EXPECT_TRUE(pass.GiveBonusBankReward());
    EXPECT_FALSE(pass.GiveBonusBankReward()) << "already paid";
    // Ten coins from step 3 and 5000 from the bank, each paid once in spite of the refused calls.
    EXPECT_EQ(rig.Amount(*rig.player, "VirtualCurrency"), 5010);
    // Refused grants report nothing. The bank is reported as "Paid" with the number 32, beyond the
    // last step index of 30, so it can't be taken for a step.
    EXPECT_EQ(reports,
              (std::vector<std::pair<std::string, int64_t>>{{"battle_pass Free", 3}, {"battle_pass Paid", 32}}));
}

TEST(BattlePassGrants, AStepTheRecordLacksHasAnEmptyReward) {
    BattlePassRig rig;
    platform::LogCapture log;
    // An index outside the record, on either side, gives an empty reward and not null, so the item
    // list can be read without a check. The miss is logged with the step and the paid flag.
    EXPECT_TRUE(rig.controller().GetStepReward(31, true)->ConsumableItems.empty());
    EXPECT_TRUE(rig.controller().GetStepReward(-1, false)->ConsumableItems.empty());
    EXPECT_EQ(log.countAny("BattlePassController | 31. step PaidReward : True not found in battlePassData."), 1u);
    EXPECT_EQ(rig.controller().GetStepReward(30, true)->ConsumableItems.size(), 1u);
}

TEST(BattlePassGrants, ChestRowsTakeTheirSpritesInOrder) {
    auto record = BattlePassTestRecord();
    // These three paid rewards get two items each and become the chest rows; the steps left as
    // they were do not appear in the result.
    for (int step : {4, 9, 14})
        record->Steps[static_cast<size_t>(step)].PaidReward =
            SharedInventory({{"GPBooster1", 1}, {"VirtualCurrency", 50}});
    BattlePassRig rig(record);
    EXPECT_EQ(rig.controller().ChestSpritesDict(),
              (std::vector<std::pair<int32_t, std::string>>{{4, "Chest_Big"}, {9, "Chest_Big"}, {14, "Chest_Big"}}));
    // The restart follows the change of the configuration so that the new controller works from
    // the new list.
    rig.config->ChestSprites = {"Chest_Only"};
    rig.Restart();
    EXPECT_EQ(rig.controller().ChestSpritesDict().front().second, "Chest_Only");
}

TEST(BattlePassAnalytics, OneSequenceCarriesThePopupsParameters) {
    BattlePassRig rig;
    // Twenty-five keys stand at step 2, which is the value the events must carry as "step".
    auto& pass = PassWithKeys(rig, 25, 25);
    std::vector<ombrix::signals::EventListsDataPtr> opened, clicked, bought;
    auto o = pass.PopupEventProvider.OnPopupOpen.connect([&](const auto& lists) { opened.push_back(lists); });
    auto c = pass.PopupEventProvider.OnPopupClick.connect([&](const auto& lists) { clicked.push_back(lists); });
    auto b = pass.PopupEventProvider.OnPurchase.connect([&](const auto& lists) { bought.push_back(lists); });
    // Without a sequence there is nothing to describe, so the call is passed over and no listener
    // hears it.
    pass.SendOpenEvent();
    EXPECT_TRUE(opened.empty()) << "no sequence yet";
    // A second start replaces the first sequence instead of joining it, so events are never sent
    // twice and the source is the latest one.
    pass.StartEventSequence("bp_start");
    pass.StartEventSequence("bp_tutorial");
    EXPECT_EQ(pass.PopupEventProviderOfPass().SequenceCount(), 1u);
    EXPECT_EQ(pass.PopupSource(), "bp_tutorial");
    pass.SendOpenEvent();
    pass.SendClickEvent();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(clicked.size(), 1u);
    using Texts = ombrix::systems::analytics::analyticsevent::EventListsData::TextList;
    using Longs = ombrix::systems::analytics::analyticsevent::EventListsData::LongList;
    // The open and the click must carry equal lists in equal order, since they describe the same
    // popup.
    for (const auto& lists : {opened[0], clicked[0]}) {
        EXPECT_EQ(*lists->Parameters(), (Texts{{"type", "inapp"},
                                               {"item_id", BattlePassTestProduct},
                                               {"popup_source", "bp_tutorial"},
                                               {"FeatureType", "default"}}));
        EXPECT_EQ(*lists->LongParameters(), (Longs{{"step", 2}}));
    }
    // The purchase is still reported with the sequence, which ends afterwards; the empty source
    // shows that it is gone.
    pass.SendPurchaseEvent();
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(pass.PopupSource(), "") << "a purchase ends the sequence";
}

}  // namespace velmora_test
