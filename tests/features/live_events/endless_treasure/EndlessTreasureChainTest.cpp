// The treasure's content, the player's saved state, the weekly and dated schedule, and the
// endless chain of steps.
#include <gtest/gtest.h>

#include "features/live_events/LiveEventSaveModels.h"
#include "platform/base/Log.h"
#include "tests/features/live_events/endless_treasure/EndlessTreasureFixture.h"

namespace velmora_test::treasure {

namespace {

// The orders of the steps the chain gives, by their product or their type letter.
std::string Letters(const live::EndlessTreasureDataController& chain, int32_t from, int32_t to) {
    std::string seen;
    for (int32_t order = from; order <= to; ++order) {
        const auto& step = chain.GetStepViaStepsOrder(order);
        const std::string id = step.EndlessTreasureProductID.ProductIdAndroid;
        // An id is cut after its last underscore, so "com.velmora.et_2" gives "2" and the string
        // shows which paid step came back. An id without an underscore is kept whole, as npos + 1
        // wraps to 0. A step with no product reads "R" when rewarded and "F" for every other type.
        seen += id.empty() ? (step.StepType == EndlessTreasureStepType::Rewarded ? "R" : "F")
                           : id.substr(id.find_last_of('_') + 1);
    }
    return seen;
}

}  // namespace

TEST(EndlessTreasureRecord, ARecordTheChainCannotRunIsRefusedForTheDefault) {
    auto sixColours = Treasure("Six", "FFP", 6);
    // Treasure() makes one colour for each place of the layout, so taking one off leaves five for
    // six places.
    sixColours.StepBgColorsList.pop_back();
    auto four = Treasure("Three", "FFP");
    four.LayoutType = 4;
    const struct {
        const char* why;
        std::vector<live::EndlessTreasureData> treasures;
    } cases[] = {{"a layout of 4", {four}},
                 {"five colours for six places", {sixColours}},
                 {"no steps", {Treasure("Three", "")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The capture is made before the reader, which logs while it is built, and anew in each
        // round, so a case can't pass on the log line of the one before.
        platform::LogCapture log;
        TreasureRig rig;
        rig.Dated(TreasureText(c.treasures), Utc(2027, 1, 1), Utc(2027, 1, 20));
        const live::EndlessTreasureLiveEvent reader(rig.list);
        ASSERT_TRUE(reader.CurrentData());
        // Each refused record holds at most one treasure and the rig's default holds two, so a
        // size of 2 shows that the default was taken.
        EXPECT_EQ(reader.CurrentData()->EndlessTreasureDatas.size(), 2u) << "the default list in its place";
        EXPECT_TRUE(log.countAny("EndlessTreasureLiveEvent | The current live event's treasure is refused") > 0u);
    }
    // Parser itself reports bad text by throwing, while the reader built in the loop above takes
    // the default instead. The second text is 300 KB of blanks.
    EXPECT_THROW(live::EndlessTreasureLiveEvent::Parser("{\"EndlessTreasureDatas\": 5}"), std::exception);
    EXPECT_THROW(live::EndlessTreasureLiveEvent::Parser(std::string(300 * 1024, ' ')), std::exception);
}

TEST(EndlessTreasureState, ANewPlayerWritesNothingUntilAChangeAndEverySetterSaves) {
    live::EndlessTreasureDataModel model;
    EXPECT_TRUE(model.CurrentRewardedStepWatched());
    EXPECT_EQ(model.CurrentStepProgress(), 0);
    EXPECT_TRUE(model.CurrentDefaultKey().empty());
    EXPECT_FALSE(model.IsEndlessTreasureTutorialPopupShown());
    int saves = 0;
    auto heard = model.OnChanged().connect(
        [&](const live::EndlessTreasureDataModel&, const live::EndlessTreasureDataModel&) { ++saves; });
    // Progress is already 0 here. The setter doesn't compare, so a listener must not take a notice
    // as proof that a value changed.
    model.SetCurrentStepProgress(0);
    EXPECT_EQ(saves, 1) << "the same value saves too";
    model.SetCurrentRewardedStepFinishUtcUnixSeconds(500);
    model.SetCurrentRewardedStepWatched(false);
    // The count starts again so that the next check covers SetNewDefaultData alone.
    saves = 0;
    model.SetNewDefaultData("Six", 900);
    // One switch of treasure raises OnChanged four times. A listener that does costly work on each
    // notice does it four times for a single call.
    EXPECT_EQ(saves, 4);
    // The finish of 500 and the flag set to false both outlive the switch: a new treasure doesn't
    // clear a rewarded wait that is under way.
    EXPECT_EQ(model.CurrentRewardedStepFinishUtcUnixSeconds(), 500) << "the wait is kept";
    EXPECT_FALSE(model.CurrentRewardedStepWatched());
    EXPECT_EQ(model.CurrentCustomFinishUtcUnixSeconds(), 0);
    EXPECT_EQ(model.CurrentDefaultFinishUtcUnixSeconds(), 900);
}

TEST(EndlessTreasureState, AnOlderSaveOfTheWatchedFlagAsANumberReadsAsTheFlag) {
    const auto read = [](const std::string& text, live::EndlessTreasureDataModel& into) {
        // Reading gathers its problems in the list and leaves the target usable, so success here
        // means an empty list.
        platform::JsonReadIssues issues;
        live::EndlessTreasureDataModel::jsonFields().read(platform::Json::parse(text), into, &issues);
        return issues.empty();
    };
    // Only the first pair names its type; the element type is deduced from it and the other braces
    // follow.
    for (const auto& [text, watched] : {std::pair{"0", false}, {"1", true}, {"true", true}, {"false", false}}) {
        live::EndlessTreasureDataModel saved;
        ASSERT_TRUE(read(std::string("{\"_currentRewardedStepWatched\": ") + text + ", \"_version\": 3}", saved))
            << text;
        EXPECT_EQ(saved.CurrentRewardedStepWatched(), watched) << text;
        live::EndlessTreasureDataModel device;
        // Set must carry the version and the converted flag into a fresh model, whose own flag
        // starts as true. The cases that read false are therefore the ones that show the copy.
        device.Set(saved);
        EXPECT_EQ(device.Version(), 3);
        EXPECT_EQ(device.CurrentRewardedStepWatched(), watched);
    }
    live::EndlessTreasureDataModel refused;
    // Only 0 and 1 pass as numbers. A 2 is noted as an issue and the flag keeps the true it was
    // built with.
    EXPECT_FALSE(read("{\"_currentRewardedStepWatched\": 2}", refused));
    EXPECT_TRUE(refused.CurrentRewardedStepWatched()) << "a value of no form leaves the flag as it was";
}

TEST(EndlessTreasureSchedule, TheWeeklyDefaultBeginsAndAlternates) {
    // An empty storedKey stands for a new player, and the finishes are in Unix seconds. For a case
    // that is not active, key and finish are not looked at.
    struct Case {
        const char* why;
        platform::DateTime now;
        std::string storedKey;
        int64_t storedFinish;
        bool active;
        std::string key;
        int64_t finish;
    };
    // 11 January 2027 is a Monday and the week turns at 08:00 UTC. At 05:00 that day a new player
    // gets nothing, since the old week is nearly over, but a player with an ended "Three" gets
    // "Six" at once, until the 18th.
    const Case cases[] = {
        {"first start on a Monday 05:00", Utc(2027, 1, 11, 5), "", 0, false, "", 0},
        {"first start on a Sunday", Utc(2027, 1, 10, 12), "", 0, true, "Three", Unix(Utc(2027, 1, 11, 8))},
        {"ended weeks ago, met Monday 05:00", Utc(2027, 1, 11, 5), "Three", Unix(Utc(2026, 12, 7, 8)), true, "Six",
         Unix(Utc(2027, 1, 18, 8))},
        {"Six over", Utc(2027, 1, 13, 9), "Six", Unix(Utc(2027, 1, 11, 8)), true, "Three", Unix(Utc(2027, 1, 18, 8))},
        {"a running one goes on", Utc(2027, 1, 13, 9), "Six", Unix(Utc(2027, 1, 18, 8)), true, "Six",
         Unix(Utc(2027, 1, 18, 8))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TreasureRig rig(c.now);
        // The saved treasure must be in the model before rig.chain() is called, because the
        // controller settles the schedule when it is made.
        if (!c.storedKey.empty()) rig.model->SetNewDefaultData(c.storedKey, c.storedFinish);
        // Progress starts at 4 so that both outcomes can be told apart: kept as 4, or put back to
        // 0.
        rig.model->SetCurrentStepProgress(4);
        auto& chain = rig.chain();
        EXPECT_EQ(chain.CanTreasureSystemActivate, c.active);
        if (!c.active) continue;
        EXPECT_EQ(chain.GetActiveTreasureKey(), c.key);
        EXPECT_EQ(chain.ActiveTreasure().FinishUnixSeconds, c.finish);
        // Only the running "Six" keeps its 4. "Six" giving way to "Three", "Three" to "Six" and a
        // first start all begin at step 0.
        EXPECT_EQ(rig.model->CurrentStepProgress(), c.key == c.storedKey ? 4 : 0);
    }
    TreasureRig monday(Utc(2027, 1, 11, 5));
    monday.model->SetNewDefaultData("Three", Unix(Utc(2026, 12, 7, 8)));
    // From Monday the 11th at 05:00 to Monday the 18th at 08:00 is 171 hours. A start before the
    // turn of the week passes over the 08:00 three hours away and runs to the next one.
    EXPECT_EQ(monday.chain().ActiveTreasure().FinishUnixSeconds - Unix(Utc(2027, 1, 11, 5)), 7 * Day + 3 * Hour);
}

TEST(EndlessTreasureSchedule, AClockOutsideItsRangeKeepsTheTreasureShut) {
    platform::LogCapture log;
    // The clock is in 2009, below the lower bound of 2010 that the log line names, so the treasure
    // stays shut although the default list is good.
    TreasureRig rig(Utc(2009, 6, 1, 12));
    EXPECT_FALSE(rig.chain().CanTreasureSystemActivate);
    EXPECT_TRUE(log.countAny("_dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception") > 0u);
}

TEST(EndlessTreasureSchedule, ADatedTreasureKeepsItsProgressOnlyForTheSameKeyAndFinish) {
    const auto from = Utc(2027, 1, 5);
    const auto to = Utc(2027, 1, 20);
    const struct {
        // The stored finish is compared with the entry's own finish, the 20th. Moving the end by
        // one day under the same key counts as a new treasure and loses the progress.
        const char* why;
        std::string storedKey;
        int64_t storedFinish;
        int32_t progress;
    } cases[] = {{"same key and finish", "Winter", Unix(to), 3},
                 {"a later finish", "Winter", Unix(to) - Day, 0},
                 {"after a default treasure", "", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TreasureRig rig;
        rig.Dated(TreasureText({Treasure("Winter", "FRP")}), from, to);
        // An empty key skips this call, so the model holds no dated treasure and the progress of 3
        // belongs to something else.
        if (!c.storedKey.empty()) rig.model->SetNewCustomData(c.storedKey, c.storedFinish);
        rig.model->SetCurrentStepProgress(3);
        auto& chain = rig.chain();
        EXPECT_TRUE(chain.IsThisCustom());
        EXPECT_EQ(chain.GetActiveTreasureKey(), "Winter");
        EXPECT_EQ(rig.model->CurrentStepProgress(), c.progress);
        EXPECT_EQ(rig.model->CurrentDefaultFinishUtcUnixSeconds(), 0);
    }
}

TEST(EndlessTreasureSchedule, ADatedEntryOfTwoTreasuresRunsAsTheDefaultAndLostDatesRest) {
    TreasureRig pair;
    // A dated entry counts as custom when it holds a single treasure. With two, the chain treats
    // the entry as a default list and begins with its first, "Three".
    pair.Dated(TreasureText({Treasure("Three", "FFP"), Treasure("Six", "FFP", 6)}), Utc(2027, 1, 5), Utc(2027, 1, 20));
    EXPECT_FALSE(pair.chain().IsThisCustom());
    EXPECT_EQ(pair.chain().GetActiveTreasureKey(), "Three");

    platform::LogCapture log;
    TreasureRig gone;
    gone.Dated(TreasureText({Treasure("Winter", "FRP")}), Utc(2027, 1, 5), Utc(2027, 1, 20));
    // The chain is made while the dates still stand, so the treasure starts. The dates are taken
    // away only afterwards, while the entry itself stays current.
    gone.chain();
    gone.list->start.reset();
    gone.list->finish.reset();
    // The schedule is worked out again only on this call; taking the dates out of the list does
    // not reach a chain that is already made.
    gone.chain().InitEndlessTreasureEndlessPart();
    EXPECT_FALSE(gone.chain().CanTreasureSystemActivate);
    EXPECT_FALSE(gone.rules().IsAnyEndlessTreasureAvailable());
    EXPECT_TRUE(log.countAny("has no dates now: it rests until the next start") > 0u);
}

TEST(EndlessTreasureChain, PastTheStepsTheTailFromTheThirdPaidStepFromTheEndRepeats) {
    const struct {
        const char* steps;
        int32_t tailStart;
        size_t tailSize;
        const char* orders8To15;
    } cases[] = {
        // Paid at 2, 4 and 7: orders 8 to 13 are orders 2 to 7, then 2 again.
        {"FFPFPFFP", 2, 6, "2F4FF72F"},
        {"FFRFFRFF", 0, 8, "FFRFFRFF"},
        {"PFFFFFFF", 0, 8, "0FFFFFFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        TreasureRig rig;
        rig.Dated(TreasureText({Treasure("Tail", c.steps, 6)}), Utc(2027, 1, 5), Utc(2027, 1, 20));
        auto& chain = rig.chain();
        EXPECT_EQ(chain.TailStart().StepOrder, c.tailStart);
        EXPECT_EQ(chain.TailSize(), c.tailSize);
        EXPECT_EQ(Letters(chain, 8, 15), c.orders8To15);
    }
    TreasureRig row;
    row.Dated(TreasureText({Treasure("Tail", "FFPFPFFP", 6)}), Utc(2027, 1, 5), Utc(2027, 1, 20));
    // The row has one step for each place of the six-place layout. From order 5 these are steps 5,
    // 6 and 7, then 2, 3 and 4 of the tail.
    const auto steps = row.chain().GetStepsViaStepsOrder(5);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[2].EndlessTreasureProductID.ProductIdAndroid, "com.velmora.et_7");
    EXPECT_EQ(steps[3].EndlessTreasureProductID.ProductIdAndroid, "com.velmora.et_2") << "the tail follows the end";
}

TEST(EndlessTreasureChain, ARestoreOfTheCurrentPaidStepAdvancesEvenWhenNotOpen) {
    TreasureRig rig;
    rig.core->SetCurrentLevel(OpeningLevel - 1);
    // This treasure runs until the 11th at 08:00 and the rig's clock is at noon on the 10th, so
    // the chain goes on with "Three" and doesn't switch it.
    rig.model->SetNewDefaultData("Three", Unix(Utc(2027, 1, 11, 8)));
    rig.chain();
    rig.model->SetCurrentStepProgress(2);  // "Three": F R P ...
    // Step 5 is paid too, but it is not the current step. A restore moves the chain on only when
    // its product is that of the step the player stands at.
    rig.store->OnRestoreSucceeded.raise(nullptr, "com.velmora.et_5", false);
    EXPECT_EQ(rig.model->CurrentStepProgress(), 2) << "another product";
    rig.store->OnRestoreSucceeded.raise(nullptr, "com.velmora.et_2", false);
    EXPECT_EQ(rig.model->CurrentStepProgress(), 3);
}

}  // namespace velmora_test::treasure
