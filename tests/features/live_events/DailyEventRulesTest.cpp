// The daily event's rules: which schedule entry is current at the edges of its range, in a gap
// and after the last end; an unreadable first start; steps completed one at a time with their
// surplus; the gifts of passed steps; the type change at a UTC day change; and the player's
// state in its file.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventController.h"
#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/DayChangeListenerUtc.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/json/Json.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
using platform::DateTime;
using platform::DateTimeKind;
using platform::Json;

// Fixes the year at 2026 and the kind at Utc, the year the schedule strings below are written in;
// DailyUtc(3, 4) is midnight at the start of 4 March 2026.
DateTime DailyUtc(int month, int day, int hour = 0, int minute = 0) {
    return DateTime(2026, month, day, hour, minute, 0, DateTimeKind::Utc);
}

Json DailyStepJson(int target, const std::string& gift, int amount) {
    return Json{{"targetAmount", target},
                {"gift", Json{{"ConsumableItems", Json::array({Json{{"_name", gift}, {"_amount", amount}}})}}}};
}

Json DailyEntryJson(const std::string& type, const std::string& start, int days, Json steps = Json::array()) {
    return Json{
        {"eventTypeString", type}, {"eventSteps", steps}, {"startDateString", start}, {"eventDurationDays", days}};
}

// Fills the record through the JSON reader rather than field by field, so the key names used in
// these helpers have to match what DailyEventEventData reads. An entry without steps is allowed:
// DailyEntryJson then passes an empty array.
std::shared_ptr<live::DailyEventEventData> DailyRecord(Json entries, int openingLevel = 5) {
    auto record = std::make_shared<live::DailyEventEventData>();
    platform::readJsonValue(Json{{"version", 1}, {"openingLevel", openingLevel}, {"events", entries}}, *record);
    return record;
}

// The targets 10, 20 and 30 decide the surplus arithmetic of the step tests. The two Coin gifts
// differ in amount, so a test can tell from the sum which of the steps were paid.
Json ThreeSteps() {
    return Json::array(
        {DailyStepJson(10, "Coin", 10), DailyStepJson(20, "Coin", 20), DailyStepJson(30, "GPBooster1", 1)});
}

// Red from 1 March for 3 days, blue from 4 March for 2 days, a day's gap, propellers from 7 March
// for 2 days: the cycle is 8 days. Each start is written in another of the accepted forms.
Json MarchSchedule() {
    // The dates written with slashes or dots put the day first, so 01/03/2026 is 1 March. Blue
    // ends on 6 March (4 + 2) and propellers end on 9 March (7 + 2), which is 8 days after the
    // first start.
    return Json::array({DailyEntryJson("redColor", "01/03/2026 00:00", 3, ThreeSteps()),
                        DailyEntryJson("colorBlue", "2026-03-04 00:00:00", 2, ThreeSteps()),
                        DailyEntryJson("propeller", "07.03.2026 00:00", 2, ThreeSteps())});
}

struct DailyRig {
    // By default the clock stands at 2 March, inside the red entry of MarchSchedule, and level 10
    // is above opening level 5, so the event is open. A test that wants it closed, in the gap or
    // near an edge passes its own values.
    explicit DailyRig(Json entries, DateTime now = DailyUtc(3, 2), int level = 10, int openingLevel = 5)
        : clock(std::make_shared<SettableUtcClock>(now)) {
        // The core, model and clock exist before the constructor body runs, and the level is set
        // before the controller is built, so the controller starts with the complete state.
        core->SetCurrentLevel(level);
        controller = std::make_shared<live::DailyEventController>(
            live::DailyEventController::Services{core, model, live::DailyEventTypesPlaceHolder::Default(), clock},
            DailyRecord(std::move(entries), openingLevel));
    }
    // The listener is passed as a plain pointer and stays the caller's. Tests that use one declare
    // it before the manager, so it is destroyed after it. Without one, no day change reaches the
    // manager.
    std::unique_ptr<live::DailyEventManager> Manager(ombrix::utilities::common::DayChangeListenerUtc* day = nullptr) {
        return std::make_unique<live::DailyEventManager>(controller, day);
    }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<live::DailyEventDataModel> model = std::make_shared<live::DailyEventDataModel>();
    std::shared_ptr<SettableUtcClock> clock;
    std::shared_ptr<live::DailyEventController> controller;
};

TEST(DailyEventSchedule, EachInstantBelongsToOneEntryTheGapOrTheRepetition) {
    DailyRig rig(MarchSchedule());
    // Ranges include their start and exclude their end, so an instant on a boundary belongs to
    // what begins there. Instants past the last end are reduced by whole cycles of 8 days: 9 March
    // becomes 1 March, and 26 March 12:00 loses 24 days.
    const struct {
        DateTime at;
        const char* type;
    } cases[] = {
        {DailyUtc(2, 27), "redColor"},         // before the first start: the first entry
        {DailyUtc(3, 1), "redColor"},          // exactly at a start
        {DailyUtc(3, 3, 23, 59), "redColor"},  // just before its end
        {DailyUtc(3, 4), "colorBlue"},         // its end is the next entry's start
        {DailyUtc(3, 6), "blank"},             // the blue end opens the gap
        {DailyUtc(3, 7), "propeller"},         // the gap ends at the next start
        {DailyUtc(3, 9), "redColor"},          // the last end repeats the first start
        {DailyUtc(3, 12, 12), "colorBlue"},    // one cycle after 4 March 12:00
        {DailyUtc(3, 26, 12), "redColor"},     // three cycles on: 2 March 12:00
    };
    for (const auto& c : cases) {
        // One controller serves all the cases and just the clock moves, so the current entry has
        // to be worked out from the clock again and not kept from an earlier call.
        rig.clock->present = c.at;
        EXPECT_EQ(rig.controller->CurrentEvent().eventTypeString, c.type)
            << ombrix::utilities::common::DateTimeSerializer::DateAndTime::ToString(c.at);
    }
}

TEST(DailyEventSchedule, TheGapIsNoEventAndCountsNothing) {
    DailyRig rig(MarchSchedule(), DailyUtc(3, 6, 8));
    // Compares addresses, not contents: the gap has to give the one shared empty event, and a copy
    // with the same type string would fail here.
    EXPECT_EQ(&rig.controller->CurrentEvent(), &live::Event::Empty());
    EXPECT_FALSE(rig.controller->IsEventAvailable());
    // In the gap the event counts as completed although it is not available, so a completed event
    // alone does not prove that the player finished any steps.
    EXPECT_TRUE(rig.controller->IsCurrentEventCompleted());
    EXPECT_FALSE(rig.controller->TryIncreaseTempProgress(4));
    EXPECT_EQ(rig.controller->TempProgress(), 0);
}

TEST(DailyEventSchedule, OneEntryIsCurrentBeforeDuringAndAfterIt) {
    DailyRig rig(Json::array({DailyEntryJson("colorPink", "2026/03/10 00:00", 2, ThreeSteps())}));
    // The capture begins after the rig is built. Its default clock, 2 March, also lies before this
    // entry's start, so a warning logged during construction would otherwise be able to disturb
    // the count below.
    platform::LogCapture log;
    // The entry runs from 10 to 12 March, so these instants lie before, inside and long after it.
    // With a single entry there is no gap, and its repetition follows directly on its end.
    for (const DateTime at : {DailyUtc(3, 1), DailyUtc(3, 11), DailyUtc(5, 1)}) {
        rig.clock->present = at;
        EXPECT_EQ(rig.controller->CurrentEvent().eventTypeString, "colorPink");
    }
    // Of the three instants just 1 March precedes the first start, which accounts for the single
    // warning; the later repetition on 1 May gives none.
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "first event start dat"), 1u);
}

TEST(DailyEventSchedule, TheLastEntryIsFollowedByTheFirstAndItsTimeCountsToTheRepeatedEnd) {
    DailyRig rig(MarchSchedule(), DailyUtc(3, 8, 6));
    EXPECT_EQ(rig.controller->NextEvent().eventTypeString, "redColor");
    // Propellers end at 9 March 00:00, which is 18 hours after 8 March 06:00. The remaining time
    // runs to the end of the current entry, not to the end of a day.
    EXPECT_EQ(rig.controller->RemainingTime(), platform::TimeSpan::FromHours(18));
    // 9 March 01:00 repeats 1 March 01:00; the red entry repeated ends on 12 March.
    rig.clock->present = DailyUtc(3, 9, 1);
    EXPECT_EQ(rig.controller->RemainingTime(), DailyUtc(3, 12) - DailyUtc(3, 9, 1));
    // Three cycles back, 26 March 01:00 is 2 March 01:00. Red ends there on 4 March, and 24 days
    // later that is 28 March, which leaves 47 hours.
    rig.clock->present = DailyUtc(3, 26, 1);
    EXPECT_EQ(rig.controller->RemainingTime(), DailyUtc(3, 28) - DailyUtc(3, 26, 1));
}

TEST(DailyEventSchedule, AnUnreadableFirstStartMeansNoEventAtAnyTime) {
    // The capture has to exist before the rig, because the parse error is logged while the
    // controller is being built; the count is checked before anything else is asked of it.
    platform::LogCapture log;
    // The first start lacks a time of day and is refused, while the second is readable. Later
    // positions are reckoned from the first start, so the good second entry does not rescue the
    // schedule.
    DailyRig rig(Json::array({DailyEntryJson("redColor", "2026-03-01", 3, ThreeSteps()),
                              DailyEntryJson("colorBlue", "2026-03-04 00:00", 2, ThreeSteps())}));
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "DailyEvent || Date time start date parse error "), 1u);
    // 5 March would fall inside the blue entry, and still no event is current.
    for (const DateTime at : {DailyUtc(1, 1), DailyUtc(3, 2), DailyUtc(3, 5)}) {
        rig.clock->present = at;
        EXPECT_EQ(rig.controller->CurrentEvent().eventTypeString, "blank");
        EXPECT_FALSE(rig.controller->IsEventAvailable());
    }
}

TEST(DailyEventRules, OneStepUpCompletesOneStepAndCarriesTheSurplus) {
    DailyRig rig(MarchSchedule());
    // All four signals write into one list, so the test checks their order and also that no
    // unexpected one is raised in between.
    std::vector<std::string> heard;
    auto completed = rig.controller->OnDailyEventStepComplete.connect([&](const auto& step) {
        heard.push_back("complete " + std::to_string(step.StepIndex) + " of " + std::to_string(step.TargetAmount));
    });
    auto values = rig.controller->OnValuesChange.connect([&] { heard.push_back("values"); });
    auto started = rig.controller->OnDailyEventStart.connect([&](const auto& step) {
        heard.push_back("start " + step.EventType + " " + std::to_string(step.StepIndex) + " level " +
                        std::to_string(step.CurrentLevel));
    });
    auto progress = rig.controller->ProgressChange.connect([&] { heard.push_back("progress"); });
    // The first step needs 10, so 25 completes it and carries 15 over. The second needs 20, so the
    // next StepUp completes nothing and just reports progress. Even a large surplus moves one step
    // per call.
    rig.controller->PlayerData.currentProgress = 25;
    rig.controller->StepUp();
    // Completion still names the old step, the start names the new one, and the values signal
    // comes between them. The progress signal is absent when a step completes.
    EXPECT_EQ(heard, (std::vector<std::string>{"complete 0 of 10", "values", "start redColor 1 level 10"}));
    EXPECT_EQ(rig.controller->PlayerData.currentStep, 1);
    EXPECT_EQ(rig.controller->PlayerData.currentProgress, 15);
    heard.clear();
    rig.controller->StepUp();
    EXPECT_EQ(heard, (std::vector<std::string>{"progress"}));
    EXPECT_FALSE(rig.controller->CheckEventFinished());
}

TEST(DailyEventRules, TheLastStepLeavesNoProgressAndFinishesTheEvent) {
    DailyRig rig(MarchSchedule());
    rig.controller->PlayerData.currentStep = 2;
    // The last step needs 30. Its surplus of 4 has no following step to go to and is dropped, so
    // the progress ends at 0.
    rig.controller->PlayerData.currentProgress = 34;
    int starts = 0;
    int finishes = 0;
    auto started = rig.controller->OnDailyEventStart.connect([&](const auto&) { ++starts; });
    auto finished = rig.controller->OnDailyEventFinish.connect([&] { ++finishes; });
    rig.controller->StepUp();
    // A step index equal to the number of steps marks the finished event; no step 3 exists, which
    // is why no start is raised.
    EXPECT_EQ(rig.controller->PlayerData.currentStep, 3);
    EXPECT_EQ(rig.controller->PlayerData.currentProgress, 0);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(rig.controller->CheckEventFinished());
    // Read after both StepUp and CheckEventFinished, so the two calls together raise the finish
    // exactly once.
    EXPECT_EQ(finishes, 1);
    // A complete event neither counts nor steps.
    EXPECT_FALSE(rig.controller->TryIncreaseTempProgress(3));
    // These listeners are connected after the last step was completed, so they count just what the
    // extra StepUp raises.
    int anything = 0;
    auto progress = rig.controller->ProgressChange.connect([&] { ++anything; });
    auto values = rig.controller->OnValuesChange.connect([&] { ++anything; });
    rig.controller->StepUp();
    EXPECT_EQ(anything, 0);
}

TEST(DailyEventRules, PassedStepsPayTheirGiftsMergedNewestFirst) {
    DailyRig rig(MarchSchedule());
    rig.controller->PlayerData.currentStep = 3;
    // From step 3 the last two passed steps are 2 and 1, paid in that order: GPBooster1, then 20
    // Coin. Step 0 with its 10 Coin is outside the count, so the amount is 20 and not 30.
    const auto gifts = rig.controller->PassedStepsGifts(2);
    ASSERT_EQ(gifts->ConsumableItems.size(), 2u);
    EXPECT_EQ(gifts->ConsumableItems[0]->name(), "GPBooster1");
    EXPECT_EQ(gifts->ConsumableItems[1]->name(), "Coin");
    EXPECT_EQ((*gifts)["Coin"]->amount(), 20);
    // Zero steps give an empty gift object, not a null one, so the result can be read without a
    // check.
    EXPECT_TRUE(rig.controller->PassedStepsGifts(0)->ConsumableItems.empty());
    // Caught by hand because the message is checked too: it has to carry the refused count.
    try {
        rig.controller->PassedStepsGifts(-1);
        ADD_FAILURE() << "a negative count is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("passedSteps can not be negative -1"), std::string::npos);
    }
}

TEST(DailyEventRules, BelowTheOpeningLevelNothingCountsOrPersists) {
    DailyRig rig(MarchSchedule(), DailyUtc(3, 2), 4, 5);
    int writes = 0;
    // Counts changes of the stored model, which is how a write would show; PlayerData itself may
    // be changed in memory without one.
    auto written = rig.model->OnChanged().connect([&](auto&, const auto&) { ++writes; });
    EXPECT_FALSE(rig.controller->LevelControl());
    EXPECT_FALSE(rig.controller->IsEventAvailable());
    EXPECT_FALSE(rig.controller->TryIncreaseTempProgress(5));
    // Puts a value in memory that the two saves could store, so zero writes really shows that the
    // level check stopped them.
    rig.controller->PlayerData.currentProgress = 3;
    rig.controller->SaveTempProgress();
    rig.controller->SaveData();
    EXPECT_EQ(writes, 0);
    // The current type is still set in memory below the opening level; the level blocks counting
    // and saving, not the choice of entry.
    EXPECT_EQ(rig.controller->PlayerData.currentEvent, "redColor");
}

TEST(DailyEventRules, AWonLevelKeepsItsItemsALostOneDropsThem) {
    DailyRig rig(MarchSchedule());
    ASSERT_TRUE(rig.controller->TryIncreaseTempProgress(5));
    ASSERT_TRUE(rig.controller->TryIncreaseTempProgress(2));
    // Items collected during a level wait in the temporary count. Saving adds 5 + 2 = 7 to the
    // progress and empties the count, so a second save can not add them twice.
    rig.controller->SaveTempProgress();
    EXPECT_EQ(rig.controller->PlayerData.currentProgress, 7);
    EXPECT_EQ(rig.controller->TempProgress(), 0);
    ASSERT_TRUE(rig.controller->TryIncreaseTempProgress(4));
    // The reset drops the 4 before the save, which then adds nothing and leaves 7.
    rig.controller->ResetTempProgress();
    rig.controller->SaveTempProgress();
    EXPECT_EQ(rig.controller->PlayerData.currentProgress, 7);
}

TEST(DailyEventTypeChange, ANewTypeAtTheDayChangeStartsTheProgressAgain) {
    DailyRig rig(MarchSchedule(), DailyUtc(3, 3, 23, 59));
    ombrix::utilities::common::DayChangeListenerUtc day;
    const auto manager = rig.Manager(&day);
    auto& controller = manager->DailyEventController();
    controller.PlayerData.currentProgress = 6;
    controller.PlayerData.currentStep = 1;
    controller.PlayerData.hasPopupViewed = 1;
    // Stores the red state first, so the checks on the model at the end prove that it was
    // overwritten and not merely still empty.
    controller.SaveData();
    int resets = 0;
    auto reset = manager->OnPlayerDataReset.connect([&] { ++resets; });
    // The clock has to move before the signal is raised: the handler compares the type current at
    // that moment, and at 23:59 it would still find red.
    rig.clock->present = DailyUtc(3, 4);
    day.DayChanged.raise();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(controller.PlayerData.currentEvent, "colorBlue");
    EXPECT_EQ(controller.PlayerData.currentProgress, 0);
    EXPECT_EQ(controller.PlayerData.currentStep, 0);
    EXPECT_EQ(controller.PlayerData.hasPopupViewed, 0);
    EXPECT_EQ(controller.TempPlayerData.currentStep, 0);
    EXPECT_EQ(rig.model->EventType(), "colorBlue");
    EXPECT_EQ(rig.model->EventStep(), 0);
}

TEST(DailyEventTypeChange, TwoEntriesOfOneTypeShareTheProgress) {
    // Two neighbouring entries of one day each with the same type. The reset depends on a changed
    // type and not on a changed entry, so the 8 survives the day change.
    DailyRig rig(Json::array({DailyEntryJson("redColor", "2026-03-01 00:00", 1, ThreeSteps()),
                              DailyEntryJson("redColor", "2026-03-02 00:00", 1, ThreeSteps())}),
                 DailyUtc(3, 1, 12));
    ombrix::utilities::common::DayChangeListenerUtc day;
    const auto manager = rig.Manager(&day);
    manager->DailyEventController().PlayerData.currentProgress = 8;
    int resets = 0;
    auto reset = manager->OnPlayerDataReset.connect([&] { ++resets; });
    rig.clock->present = DailyUtc(3, 2);
    day.DayChanged.raise();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(manager->DailyEventController().PlayerData.currentProgress, 8);
}

TEST(DailyEventTypeChange, TheStateTravelsThroughItsFileUnderItsKeys) {
    TempDataFolder folder;
    {
        DailyRig rig(MarchSchedule());
        const live::DailyEventDataProvider provider;
        // The rig built its controller around its own model, so swapping the model alone would not
        // reach it. The controller is built again to work on the provider's model, the one tied to
        // the file.
        rig.model = provider.Model;
        rig.controller = std::make_shared<live::DailyEventController>(
            live::DailyEventController::Services{rig.core, rig.model, live::DailyEventTypesPlaceHolder::Default(),
                                                 rig.clock},
            DailyRecord(MarchSchedule()));
        const auto manager = rig.Manager();
        auto& controller = manager->DailyEventController();
        controller.PlayerData.currentProgress = 9;
        controller.PlayerData.currentStep = 2;
        controller.PlayerData.hasPopupViewed = 1;
        controller.SaveData();
        // The start level is set on the model directly, after SaveData has stored the other
        // values.
        rig.model->SetEventStartLevel(10);
    }
    const Json json = ReadModelFileJson(platform::files::persistentDataPath() / "PD" / "det.json");
    // The defaults, an empty string and -1, differ from the expected values, so a missing key
    // fails the test.
    EXPECT_EQ(json.value("_eventType", ""), "redColor");
    EXPECT_EQ(json.value("_eventProgress", -1), 9);
    EXPECT_EQ(json.value("_eventStep", -1), 2);
    EXPECT_EQ(json.value("_eventHasPlayerViewed", -1), 1);
    EXPECT_EQ(json.value("_eventStartLevel", -1), 10);
    // A second provider starts from the file, so the 9 it reports was read back and not shared in
    // memory.
    const live::DailyEventDataProvider reloaded;
    EXPECT_EQ(reloaded.Model->EventProgress(), 9);
}

}  // namespace
}  // namespace velmora_test
