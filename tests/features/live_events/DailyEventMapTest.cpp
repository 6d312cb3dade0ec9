// The daily event on the map and in its popups: the map step's roads (nothing to show, a fly-in
// it waits for, a step reached with nothing new, a target popup that cannot open, a kill), the
// bar's grant of the passed steps (one transaction and its earn signal, or a refusal that still
// ends the step), the time texts, the stage list, the chest popover's slots and the play-on
// bar's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventPopups.h"
#include "features/live_events/daily_event/DailyEventPorts.h"
#include "features/live_events/daily_event/DailyEventProgressBarUI.h"
#include "features/live_events/daily_event/DailyEventSequenceController.h"
#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"
#include "features/live_events/daily_event/DailyEventStageList.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "offers/playon/PlayOnBarItems.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/support/Inventory.h"
#include "tests/support/NamedObject.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"
#include "ui/timers/TimerFormatter.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
using platform::DateTime;
using platform::Json;

// Builds one event step as the record's JSON holds it. No "_isUnlimited" is written, so a test
// that needs a timed gift has to spell out its own JSON or change the item afterwards.
Json MapStepJson(int target, std::initializer_list<std::pair<const char*, int>> gifts) {
    Json items = Json::array();
    for (const auto& [name, amount] : gifts) items.push_back(Json{{"_name", name}, {"_amount", amount}});
    return Json{{"targetAmount", target}, {"gift", Json{{"ConsumableItems", items}}}};
}

// Red for a week from 1 March 2026, three steps of 10, 20 and 30 unless given others; a gap after
// it until 10 March.
struct DailyMapRig {
    // The default time is one day into the red week. A test moves to another case by passing a
    // time: 8 March at noon falls in the gap, 11 March falls in the blue week.
    explicit DailyMapRig(DateTime now = DateTime(2026, 3, 2, 0, 0, 0, platform::DateTimeKind::Utc),
                         Json steps = Json::array({MapStepJson(10, {{"VirtualCurrency", 20}}),
                                                   MapStepJson(20, {{"VirtualCurrency", 40}, {"GPBooster1", 1}}),
                                                   MapStepJson(30, {{"GPBooster2", 2}})}))
        : clock(std::make_shared<SettableUtcClock>(now)) {
        // Declared before the manager is built on this bus, because the manager's side has to
        // react to a quit: a test fires this signal and then finds the level's count dropped.
        bus->DeclareSignal<ombrix::signals::SignalLevelQuit>();
        // Level 20 is above the record's opening level of 5, so the event is open to the player in
        // the tests that use this rig.
        core->SetCurrentLevel(20);
        auto record = std::make_shared<live::DailyEventEventData>();
        platform::readJsonValue(Json{{"version", 1},
                                     {"openingLevel", 5},
                                     {"events", Json::array({Json{{"eventTypeString", "redColor"},
                                                                  {"eventSteps", steps},
                                                                  {"startDateString", "2026-03-01 00:00"},
                                                                  {"eventDurationDays", 7}},
                                                             Json{{"eventTypeString", "colorBlue"},
                                                                  {"eventSteps", steps},
                                                                  {"startDateString", "2026-03-10 00:00"},
                                                                  {"eventDurationDays", 7}}})}},
                                *record);
        manager = std::make_shared<live::DailyEventManager>(
            std::make_shared<live::DailyEventController>(
                live::DailyEventController::Services{core, model, live::DailyEventTypesPlaceHolder::Default(), clock},
                record),
            nullptr, bus);
        // The step shares the rig's manager, so a change made through Rules() is what the step
        // sees. Its third argument is null, and with it the target popup cannot be opened from
        // here.
        step = std::make_shared<live::DailyEventSequenceStarterNew>(manager, core, nullptr);
    }
    // Three counts meet in this controller. PlayerData is the working state, TempPlayerData is the
    // copy the map's bar has shown so far, and TempProgress() is what the current level has
    // collected but not booked. The difference between the first two is what flies in on the map.
    live::DailyEventController& Rules() { return manager->DailyEventController(); }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<SettableUtcClock> clock;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    // The stored side of the event. Changes to PlayerData reach it when SaveData() is called, so
    // tests can tell a change in memory from a saved one.
    std::shared_ptr<live::DailyEventDataModel> model = std::make_shared<live::DailyEventDataModel>();
    std::shared_ptr<live::DailyEventManager> manager;
    std::shared_ptr<live::DailyEventSequenceStarterNew> step;
    platform::CancellationTokenSource source;
    // As a member it exists before the constructor's body runs, so it also captures lines logged
    // while the rig is being built.
    platform::LogCapture log;
};

TEST(DailyEventMapStep, WithoutAnEventItHasNothingToShowAndEndsAtOnce) {
    // Red starts on 1 March and lasts seven days, so it is over at midnight on 8 March, and blue
    // starts on the 10th. Noon on the 8th lies between them.
    DailyMapRig rig(DateTime(2026, 3, 8, 12, 0, 0, platform::DateTimeKind::Utc));
    EXPECT_FALSE(rig.step->HasAction());
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
}

TEST(DailyEventMapStep, NewItemsFlyInAndTheStepWaitsForTheBar) {
    DailyMapRig rig;
    // With the popup marked as viewed the step skips the target popup and goes straight to the
    // fly-in. Leaving this at its default would send it down the popup road instead.
    rig.Rules().PlayerData.hasPopupViewed = 1;
    // The shown copy is still at 0, so 7 - 0 = 7 items are new, while the first target of 10 is
    // not reached.
    rig.Rules().PlayerData.currentProgress = 7;
    std::vector<int> flights;
    auto heard = rig.step->EngageFlightCollect.connect([&](int count) { flights.push_back(count); });
    // HasAction() and StartTaskAsync() answer different questions. Here the first says no, because
    // no popup and no step-up is due, yet the task still starts a fly-in and stays pending.
    EXPECT_FALSE(rig.step->HasAction()) << "7 of 10 keeps the map's buttons free";
    auto task = rig.step->StartTaskAsync(rig.source.token());
    EXPECT_EQ(flights, std::vector<int>{7});
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(rig.log.countAny(live::DailyEventSequenceStarterNew::WaitingLine), 1u);
    // Does the bar's part by hand: the task stays open until somebody calls this, so a listener
    // that takes the flight also takes on the duty to finish it.
    rig.step->FinishTask();
    EXPECT_TRUE(task.isCompleted());
}

// Seven blue chips matched, then the quit popup's Quit: the items were the quit level's, so the
// next level, won without a blue chip, books nothing and the map flies nothing in. A quit after
// the win (its items booked already) leaves what is counted alone.
TEST(DailyEventMapStep, ALevelQuitUnwonDropsItsItemsAndTheNextWinBooksNone) {
    DailyMapRig rig(DateTime(2026, 3, 11, 12, 0, 0, platform::DateTimeKind::Utc));
    ASSERT_EQ(rig.manager->CurrentEvent().eventTypeString, "colorBlue");
    rig.Rules().PlayerData.hasPopupViewed = 1;
    // Asserted, because if the count had been refused the zeros checked after the quit would prove
    // nothing.
    ASSERT_TRUE(rig.Rules().TryIncreaseTempProgress(7));
    // The two quits in this test differ in the second flag alone. With false the level was not won
    // and its count is dropped; with true, as in the second part, the count stays.
    rig.bus->Fire(ombrix::signals::SignalLevelQuit{true, false});
    EXPECT_EQ(rig.Rules().TempProgress(), 0);
    // The order of a won level: SaveTempProgress() books the level's count into PlayerData, then
    // SaveData() writes PlayerData to the model. With the count at 0, both the working and the
    // stored progress stay at 0.
    rig.Rules().SaveTempProgress();
    rig.Rules().SaveData();
    EXPECT_EQ(rig.Rules().PlayerData.currentProgress, 0);
    EXPECT_EQ(rig.model->EventProgress(), 0);
    std::vector<int> flights;
    auto heard = rig.step->EngageFlightCollect.connect([&](int count) { flights.push_back(count); });
    EXPECT_FALSE(rig.step->HasAction());
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
    EXPECT_TRUE(flights.empty());

    ASSERT_TRUE(rig.Rules().TryIncreaseTempProgress(3));
    rig.bus->Fire(ombrix::signals::SignalLevelQuit{true, true});
    EXPECT_EQ(rig.Rules().TempProgress(), 3);
}

TEST(DailyEventMapStep, AReachedStepWithNothingNewStepsUpAndEnds) {
    DailyMapRig rig;
    rig.Rules().PlayerData.hasPopupViewed = 1;
    // Both copies stand at 10, so 10 - 10 = 0 items are new and nothing flies, but the target of
    // 10 is reached. That alone gives the step something to do.
    rig.Rules().PlayerData.currentProgress = 10;
    rig.Rules().TempPlayerData.currentProgress = 10;
    EXPECT_TRUE(rig.step->HasAction());
    int flights = 0;
    auto heard = rig.step->EngageFlightCollect.connect([&](int) { ++flights; });
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
    EXPECT_EQ(flights, 0);
    // The step-up happened inside StartTaskAsync() without the bar, from step 0 to step 1.
    EXPECT_EQ(rig.Rules().PlayerData.currentStep, 1);
}

TEST(DailyEventMapStep, ATargetPopupThatCannotOpenIsLoggedAndTheStepGoesOnToItsFlyIn) {
    DailyMapRig rig;
    // The viewed mark is left unset here, so the step tries the target popup first; the 4 new
    // items wait behind it.
    rig.Rules().PlayerData.currentProgress = 4;
    int starts = 0;
    auto started = rig.Rules().OnDailyEventStart.connect([&](const auto&) { ++starts; });
    std::vector<int> flights;
    auto heard = rig.step->EngageFlightCollect.connect([&](int count) { flights.push_back(count); });
    EXPECT_TRUE(rig.step->HasAction());
    auto task = rig.step->StartTaskAsync(rig.source.token());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, "Popup_DailyEvent_Target cannot open"), 1u);
    // The start of the event is announced once even though its popup failed to open, so listeners
    // of OnDailyEventStart do not depend on the popup.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(flights, std::vector<int>{4});
    rig.step->FinishTask();
    EXPECT_TRUE(task.isCompleted());
}

// The older form on a list of the older runner built here, with its starter bound by its
// installer: the target popup first (completed when it closes, not another one), then a fly-in
// that completes when the bar's routine ends, a reached step that steps up, and no event at all.
TEST(DailyEventMapStep, TheOlderStepReportsThroughItsStarterOnAnOlderList) {
    DailyMapRig rig;
    // The popup stack supplies the scene, the manager and the runner that the older list works on,
    // so it is declared before the list that refers to its scene.
    PopupStack stack;
    stack.Add(live::DailyEventPopupNames::Target);
    stack.Add("Popup_Other");
    OlderStepList list{stack.ui.scene};
    auto& step = list.Make<live::DailyEventSequenceController>("DailyEventSequenceController");
    platform::DiContainer scene;
    scene.bindInstance(stack.manager);
    scene.bindInstance(rig.manager);
    scene.bindInstance(rig.core);
    // An aliasing shared_ptr with an empty owner: it carries the component's address but owns
    // nothing, so letting go of it never deletes the runner. The runner object belongs to the
    // stack, which has to outlive this container's use of it.
    scene.bindInstance(std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(
        std::shared_ptr<void>{}, stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>()));
    // The installer runs after the manager, the popup manager, the data model and the runner are
    // bound, and the starter is resolved from the same container afterwards.
    live::DailyEventSequenceControllerInstaller(step).InstallBindings(scene);
    const auto starter = scene.resolve<live::DailyEventSequenceStarter>();
    // The container must hand out the very component that sits on the list, not a second one, or
    // the list would wait on a step nobody reports to.
    ASSERT_EQ(scene.resolve<live::DailyEventSequenceController>().get(), &step);
    std::vector<int> flights;
    int flightFrames = 0;
    // This lambda is a coroutine that reads its captures by reference on each resume. The captures
    // live in the lambda object, which the starter keeps, and the captured locals live in the test
    // body, so both outlast the routine.
    starter->EngageFlightCollect = [&](int32_t count) -> platform::Routine {
        flights.push_back(count);
        for (flightFrames = 0; flightFrames < 5; ++flightFrames) co_yield nullptr;
    };
    int starts = 0;
    auto started = rig.Rules().OnDailyEventStart.connect([&](const auto&) { ++starts; });

    // First visit: the target popup.
    list.RunStep(step);
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), live::DailyEventPopupNames::Target);
    EXPECT_EQ(starts, 1);
    // A second popup opens and closes over the target popup. The step listens for closes by name,
    // so this one must leave it pending.
    stack.manager->OpenPopup("Popup_Other", true);
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_TRUE(list.Pending()) << "another popup's close";
    stack.manager->ClosePopup(live::DailyEventPopupNames::Target);
    stack.ui.Step(30);
    EXPECT_TRUE(list.Completed());

    // Seven new items: the bar's routine runs to its end, then the step completes.
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentProgress = 7;
    list.RunStep(step);
    // Two frames start the bar's routine but cannot finish its five yields, so the step is still
    // pending. The ten frames that follow let it run out.
    stack.ui.Step(2);
    EXPECT_EQ(flights, std::vector<int>{7});
    EXPECT_TRUE(list.Pending());
    stack.ui.Step(10);
    EXPECT_EQ(flightFrames, 5);
    EXPECT_TRUE(list.Completed());

    // Shown as far as it is and below the target: no action; at the target: a step up.
    rig.Rules().TempPlayerData.currentProgress = 7;
    list.RunStep(step);
    stack.ui.Step(2);
    EXPECT_TRUE(list.NoAction());
    // Working and shown progress are both put at the target of 10, so nothing new is left to fly
    // and the step goes up. The flight list therefore keeps its single entry.
    rig.Rules().PlayerData.currentProgress = 10;
    rig.Rules().TempPlayerData.currentProgress = 10;
    list.RunStep(step);
    stack.ui.Step(2);
    EXPECT_TRUE(list.Completed());
    EXPECT_EQ(rig.Rules().PlayerData.currentStep, 1);
    EXPECT_EQ(flights.size(), 1u);

    // In the gap between two entries there is no event.
    rig.clock->present = DateTime(2026, 3, 8, 12, 0, 0, platform::DateTimeKind::Utc);
    // The clock now stands in the gap after red's last day, and the same step object answers with
    // no action although its player state still holds progress.
    list.RunStep(step);
    stack.ui.Step(2);
    EXPECT_TRUE(list.NoAction());
}

TEST(DailyEventMapStep, WithoutABarTheFlyInIsSkippedAndAKillReachesTheBar) {
    // Nobody connects to EngageFlightCollect in this test. A step that waited anyway would never
    // end, so it logs the missing bar and completes at once, even with 3 new items.
    DailyMapRig rig;
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentProgress = 3;
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, "No progress bar on the map"), 1u);
    int kills = 0;
    auto killed = rig.step->OnKillInOut.connect([&] { ++kills; });
    // The kill is only passed on: the step raises OnKillInOut, and whoever shows the flying item
    // has to take it away.
    rig.step->KillElement();
    EXPECT_EQ(kills, 1);
}

TEST(DailyEventMapStep, AnEntryThatEndedAtNoonGivesItsStateToTheNewTypeBeforeTheStepRuns) {
    // Built by hand instead of with DailyMapRig, because this case needs entries that start at
    // noon and follow each other without a gap: red ends on 2 March at 12:00, the instant blue
    // begins.
    const auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(20);
    const auto clock = std::make_shared<SettableUtcClock>(DateTime(2026, 3, 2, 11, 0, 0, platform::DateTimeKind::Utc));
    auto record = std::make_shared<live::DailyEventEventData>();
    const Json steps = Json::array({MapStepJson(10, {{"VirtualCurrency", 20}})});
    platform::readJsonValue(Json{{"version", 1},
                                 {"openingLevel", 5},
                                 {"events", Json::array({Json{{"eventTypeString", "redColor"},
                                                              {"eventSteps", steps},
                                                              {"startDateString", "2026-03-01 12:00"},
                                                              {"eventDurationDays", 1}},
                                                         Json{{"eventTypeString", "colorBlue"},
                                                              {"eventSteps", steps},
                                                              {"startDateString", "2026-03-02 12:00"},
                                                              {"eventDurationDays", 1}}})}},
                            *record);
    // Kept in a variable so that the test can read what was stored, apart from what the rules hold
    // in memory.
    const auto model = std::make_shared<live::DailyEventDataModel>();
    const auto manager = std::make_shared<live::DailyEventManager>(
        std::make_shared<live::DailyEventController>(
            live::DailyEventController::Services{core, model, live::DailyEventTypesPlaceHolder::Default(), clock},
            record),
        nullptr);
    auto& rules = manager->DailyEventController();
    rules.PlayerData.currentProgress = 6;
    rules.PlayerData.hasPopupViewed = 1;
    // Puts red's 6 items into the model. The zeros read from the model at the end then show a real
    // reset and not a value that was never written.
    rules.SaveData();
    // Noon passes without a day change: the state still names red.
    clock->present = DateTime(2026, 3, 2, 13, 0, 0, platform::DateTimeKind::Utc);
    // Moving the clock changes nothing by itself. The state goes over to the new entry when the
    // step runs, which is why this check stands before StartTaskAsync().
    ASSERT_EQ(rules.PlayerData.currentEvent, "redColor");
    live::DailyEventSequenceStarterNew step(manager, core, nullptr);
    platform::CancellationTokenSource source;
    // The task has to compare the state's event with the running one before it counts new items.
    // Otherwise red's 6 items would be carried into blue and flown in under its picture.
    EXPECT_TRUE(step.StartTaskAsync(source.token()).isCompleted());
    EXPECT_EQ(rules.PlayerData.currentEvent, "colorBlue");
    EXPECT_EQ(rules.PlayerData.currentProgress, 0);
    EXPECT_EQ(model->EventType(), "colorBlue");
    EXPECT_EQ(model->EventProgress(), 0);
}

struct DailyBarRig : DailyMapRig {
    // The earn signal is declared and heard on the rig's own bus, the one that Bar() gives to the
    // progress bar. The list of heard signals grows by one for each grant that went through.
    DailyBarRig() {
        bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        earned = bus->Subscribe<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const auto& signal) { signals.push_back(signal); });
    }
    // The bar after a level that passed the last two steps: the shown state is one step behind,
    // the working one complete.
    live::DailyEventProgressBarUI& Bar(std::shared_ptr<ombrix::data::PlayerData> player) {
        // The scene owns the bar, so the reference returned from here is good for as long as the
        // rig lives.
        auto& bar = scene.createGameObject("Bar").addComponent<live::DailyEventProgressBarUI>();
        // A fly-in without a frame loop lands at once.
        auto& flyIn = scene.createGameObject("FlyIn").addComponent<live::DailyEventMapInOutController>();
        flyIn.Construct(manager, nullptr);
        bar.dailyEventMapInOutController = &flyIn;
        // The services go in by position: manager, step, player, then the bus in fifth place. The
        // bar gets the same step object that the tests start, because it has to hear that step's
        // flight and finish it.
        bar.Construct({manager, step, std::move(player), nullptr, bus, nullptr, nullptr, nullptr, nullptr});
        return bar;
    }

    platform::Scene scene;
    // Hides the base's member of the same name. The manager was built on the base's bus, while the
    // bar and the earn subscription use this one, so a signal fired on one is not heard on the
    // other.
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::SignalSubscription earned;
    std::vector<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency> signals;
};

TEST(DailyEventBar, TheLastStepsGiftsArriveInOneGrantWithTheirEarnSignal) {
    DailyBarRig rig;
    // The boosters are listed with an amount of 0 because the grant needs an entry for each gift
    // it pays: an inventory that lacks the item refuses the whole grant.
    const auto player = PlayerWithItems({{"VirtualCurrency", 100}, {"GPBooster1", 0}, {"GPBooster2", 0}});
    auto& bar = rig.Bar(player);
    // Working step 3 of three means the event is complete, and the shown step 2 leaves exactly one
    // step, the third, still to be paid.
    rig.Rules().PlayerData.currentStep = 3;
    rig.Rules().TempPlayerData.currentStep = 2;
    // Pays the steps between the shown and the working one. That is the third step alone, so two
    // GPBooster2 arrive and the 100 coins stay as they were.
    bar.UpdateFillBarWithoutGift();
    EXPECT_EQ((*player->consumableData())["GPBooster2"]->amount(), 2);
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 100);
    ASSERT_EQ(rig.signals.size(), 1u);
    EXPECT_EQ(rig.signals[0].Source, "dailyEvent");
    const auto& texts = *rig.signals[0].EventListsData->Parameters();
    EXPECT_EQ(texts, (ombrix::systems::analytics::analyticsevent::EventListsData::TextList{
                         {"DailyEventName", "redColor"}, {"item_name", "daily_event"}}));
    // The number sent is 3, the working step, although just one step was paid by this grant.
    EXPECT_EQ(rig.signals[0].EventListsData->LongParameters()->front().second, 3);
    // A successful grant clears the count of passed steps, so a second update would have nothing
    // left to pay.
    EXPECT_EQ(bar.passedSteps(), 0);
    // With the last step paid, the popup that the map step asks for is the one for a finished
    // event.
    EXPECT_EQ(rig.step->SequencePopup(), live::DailyEventPopupNames::Finished);
}

TEST(DailyEventBar, ARefusedGrantGivesNothingAndStillEndsTheMapStep) {
    DailyBarRig rig;
    // An inventory without the gift's item refuses the grant.
    const auto player = PlayerWithItems({{"VirtualCurrency", 100}});
    // The bar must be built before the task is started, since it is the listener that takes the
    // flight and reports back.
    auto& bar = rig.Bar(player);
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentStep = 3;
    rig.Rules().TempPlayerData.currentStep = 2;
    rig.Rules().TempPlayerData.currentProgress = 1;
    // The step waits for the bar; the bar's refusal must still end it.
    rig.Rules().PlayerData.currentStep = 2;
    // 31 items against the third step's target of 30 pass that step, and 31 - 1 = 30 of them have
    // not been shown yet. The fly-in has no frame loop and lands at once, so the grant is tried
    // before StartTaskAsync() returns.
    rig.Rules().PlayerData.currentProgress = 31;
    auto task = rig.step->StartTaskAsync(rig.source.token());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, live::DailyEventProgressBarUI::GiveRewardsFailedLine), 1u);
    EXPECT_TRUE(rig.signals.empty());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 100);
    // The refused step stays counted as passed; only a grant that went through takes it off.
    EXPECT_EQ(bar.passedSteps(), 1);
    // Without this end the map's sequence would hang on a bar that could not pay.
    EXPECT_TRUE(task.isCompleted());
}

// Looks a unit up in the same way as the code under test, so the expected texts hold for whatever
// language table is loaded.
std::string Word(const char* key) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

TEST(DailyEventTimeTexts, EachBarWritesItsCasesInOrder) {
    using platform::TimeSpan;
    // Adds up the parts in seconds, with 24.0 keeping the sum in floating point. For example
    // span(0, 3, 7, 0) gives (3 * 60 + 7) * 60 = 11220 s.
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
    };
    // A day and half an hour is still written in hours and minutes on the map, as 24 h 30 m. Two
    // days and five hours, the next case, go over to days and hours.
    EXPECT_EQ(live::DailyEventMapTimeText(span(1, 0, 30, 0)), "24" + Word("h") + " 30" + Word("m"));
    EXPECT_EQ(live::DailyEventMapTimeText(span(2, 5, 0, 0)), "2" + Word("d") + " 05" + Word("h"));
    EXPECT_EQ(live::DailyEventMapTimeText(span(0, 3, 7, 0)), "03" + Word("h") + " 07" + Word("m"));
    // Under an hour the map's text shows minutes and two-digit seconds, and the seconds carry no
    // unit.
    EXPECT_EQ(live::DailyEventMapTimeText(span(0, 0, 45, 7)), "45" + Word("m") + " 07");
    // The popup's text changes to days earlier than the map's: 1 day and 20 minutes reads as 1 d
    // 00 h here, where the map would still count hours.
    EXPECT_EQ(live::DailyEventPopupTimeText(span(1, 0, 20, 0)), "1" + Word("d") + " 00" + Word("h"));
}

TEST(DailyEventStageList, RowsRunFromTheBigPrizeDownAndScrollToTheStepBeforeTheStoredOne) {
    live::Event event;
    // Five steps with the targets 10, 20, 30, 40 and 50.
    for (int i = 0; i < 5; ++i) event.eventSteps.push_back(live::EventStep{10 * (i + 1)});
    const auto rows = live::DailyEventStageRows(event);
    ASSERT_EQ(rows.size(), 5u);
    using State = live::DailyEventStageState;
    // Listed from the top row down for a stored step of 2. Rows 0 and 1 are steps 5 and 4, still
    // locked; row 2 is step 3, in progress; rows 3 and 4 are steps 2 and 1, already done.
    const State states[] = {State::Locked, State::Locked, State::InProgress, State::Completed, State::Completed};
    for (int row = 0; row < 5; ++row) {
        const auto look = live::DailyEventStageLookOf(rows[row].stepIndex, 2, 5);
        EXPECT_EQ(look.number, 5 - row);
        EXPECT_EQ(look.state, states[row]) << "row " << row;
        EXPECT_EQ(look.bigPrize, row == 0);
    }
    // Five steps less the stored 2 gives row 3, which is step 2, the last completed one. With
    // nothing completed the result is 5, one past the last row index, so a caller must cope with
    // that value.
    EXPECT_EQ(live::DailyEventStageScrollRow(5, 2), 3);
    EXPECT_EQ(live::DailyEventStageScrollRow(5, 0), 5);
}

// Twelve steps at stored step 2 on the steps popup's recycling list: it scrolls to row 10 (the
// list's end, so only rows 2-11 exist), no row reaches Info or Close, the rows show their looks,
// the first step's hour of unlimited lives reads as time, a completed chest opens nothing while
// a locked one does, and a locked row's lock plays "Click" and floats the hint.
TEST(DailyEventStageList, TwelveStepsScrollToRowTenAboveTheButtonsAndTheirRowsAnswerTaps) {
    Json steps = Json::array();
    steps.push_back(
        Json{{"targetAmount", 5},
             {"gift",
              Json{{"ConsumableItems",
                    Json::array({Json{{"_name", "UnlimitedEnergy"}, {"_amount", 3600}, {"_isUnlimited", true}}})}}}});
    // A step with two gifts shows a chest instead of a single picture and amount. This is step 2,
    // and the loop below makes step 4 the other one of that kind, so the list has one completed
    // and one locked chest.
    steps.push_back(MapStepJson(10, {{"VirtualCurrency", 20}, {"GPBooster1", 1}}));
    for (int i = 2; i < 12; ++i)
        steps.push_back(i == 3 ? MapStepJson(10 * i, {{"VirtualCurrency", 40}, {"GPBooster2", 1}})
                               : MapStepJson(10 * i, {{"VirtualCurrency", 10 * i}}));
    DailyMapRig rig(DateTime(2026, 3, 2, 0, 0, 0, platform::DateTimeKind::Utc), steps);
    // The list takes its position from the stored model, so the step is set there and the working
    // state in Rules() is left alone: steps 1 and 2 are done and step 3 is running.
    rig.model->SetEventStep(2);
    int opened = 0;
    // Both popover signals are declared before the popup is made, because its parts are handed
    // this bus and use it as soon as they are built and tapped.
    rig.bus->DeclareSignal<ombrix::signals::IDailyEventOpenChestPopoverEvent::DailyEventOpenChestPopoverEvent>();
    rig.bus->DeclareSignal<ombrix::signals::IDailyEventOpenChestPopoverEvent::DailyEventPopupoverClose>();
    auto chestHeard =
        rig.bus->Subscribe<ombrix::signals::IDailyEventOpenChestPopoverEvent::DailyEventOpenChestPopoverEvent>(
            [&](const auto&) { ++opened; });
    PopupStack stack;
    // The types table must be in the container before the popup is made, as the popup receives the
    // container's address and resolves from it.
    stack.container.bindInstance(live::DailyEventTypesPlaceHolder::Default());
    stack.catalog->Add(
        live::MakeDailyEventStepsPopup({rig.manager, rig.model, stack.manager, nullptr, rig.bus, &stack.container}));
    stack.manager->OpenPopup(live::DailyEventPopupNames::Steps, true);
    stack.ui.Step(30);
    const auto popup = stack.catalog->LoadPopup(live::DailyEventPopupNames::Steps);
    ASSERT_TRUE(popup && popup->ObjectInScene);
    auto* panel = popup->ObjectInScene->getComponentInChildren<live::DailyEventPanel>();
    ASSERT_TRUE(panel && panel->Filled());
    // Twelve steps less the stored 2.
    EXPECT_EQ(panel->ScrolledRow(), 10);
    // A reference to the list's live cells, not a snapshot. After the scroll to the top later in
    // this test the same name shows the new rows.
    const auto& shown = panel->theList->ActiveCellViews();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()->dataIndex, 2);
    EXPECT_EQ(shown.back()->dataIndex, 11);

    // In the popup's space (the list and the buttons stand in it, from its centre).
    const auto span = [](const platform::GameObject& object) {
        // Bottom edge and top edge from the anchored position: the pivot's share of the height
        // lies below the anchor point. With y = 100, a pivot of 0.5 and a height of 40 the result
        // is 80 and 120.
        const auto& rect = *object.getComponent<platform::RectTransform>();
        const float bottom = rect.anchoredPosition.y - rect.pivot.y * rect.sizeDelta.y;
        return std::pair{bottom, bottom + rect.sizeDelta.y};
    };
    const auto* list = FindNamedObject(*popup->ObjectInScene, live::DailyEventPanel::ObjectName);
    ASSERT_TRUE(list && list->getComponentInChildren<platform::RectMask>(true)) << "the list clips its rows";
    for (const char* name : {"Info", "Close"}) {
        auto* button = FindNamedObject(*popup->ObjectInScene, name);
        // The spans can be compared only between siblings, whose positions are measured from the
        // same parent, so the common parent is asserted before the edges are.
        ASSERT_TRUE(button && button->transform().parent() == list->transform().parent()) << name;
        EXPECT_GT(span(*list).first, span(*button).second) << name;
    }

    // Finds a row by its step number, which counts from 1 at the bottom: step 2 is at data index
    // 12 - 2 = 10. Only rows that exist at the current scroll position can be found.
    const auto row = [&](int step) -> live::DailyEventStageView& {
        for (const auto& view : shown)
            if (view->dataIndex == 12 - step) return static_cast<live::DailyEventStageView&>(*view);
        // Records the failure but still has to return a reference, so the first row stands in for
        // the missing one and the test runs on without touching a null.
        ADD_FAILURE() << "no row for step " << step;
        return static_cast<live::DailyEventStageView&>(*shown.front());
    };
    EXPECT_EQ(row(2).State(), live::DailyEventStageState::Completed);
    EXPECT_TRUE(row(2).texTick->activeSelf());
    EXPECT_FALSE(row(2).lockStep->activeSelf());
    EXPECT_EQ(row(3).State(), live::DailyEventStageState::InProgress);
    EXPECT_TRUE(row(3).currentStepParticle->activeSelf());
    EXPECT_EQ(row(10).State(), live::DailyEventStageState::Locked);
    // The big-prize badge belongs to step 12 alone, so a locked row below it must not show one.
    EXPECT_FALSE(row(10).bigPrizeBadge->activeSelf());
    // Step 1 pays 3600 seconds of unlimited lives, and an unlimited item's amount goes through the
    // time formatter. The second check keeps the raw number out, whatever the formatter writes.
    EXPECT_EQ(row(1).rewardAmount->text, ombrix::ui::timers::TimerFormatter::GetFormattedTimeForReward(3600));
    EXPECT_NE(row(1).rewardAmount->text, "3600");
    // Step 5 comes from i = 4 in the loop above, which pays 10 * 4 = 40 coins.
    EXPECT_EQ(row(5).rewardAmount->text, "40");

    ASSERT_TRUE(row(2).chest->activeSelf());
    // Step 2's chest is visible and its button can be pressed, yet the press must not fire the
    // signal. Step 4's chest shows that the same press does fire on a step not yet paid.
    row(2).popoverButton->onClick.Invoke();
    EXPECT_EQ(opened, 0) << "a completed step's gifts are the player's already";
    ASSERT_TRUE(row(4).chest->activeSelf());
    row(4).popoverButton->onClick.Invoke();
    EXPECT_EQ(opened, 1);

    auto& locked = row(6);
    ASSERT_TRUE(locked.lockStep->activeSelf());
    locked.lockButton->onClick.Invoke();
    // Exact equality also shows that a single tap plays the trigger once.
    EXPECT_EQ(locked.lockAnimator->triggerRecord(), std::vector<std::string>{live::DailyEventStageView::ClickTrigger});
    const std::string hint =
        ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(live::DailyEventStageView::HintKey);
    bool floated = false;
    // Searches the whole popup, inactive texts included, because the hint need not be a child of
    // the row that was tapped.
    for (auto* text : popup->ObjectInScene->getComponentsInChildren<platform::UIText>(true))
        floated |= text->text == hint;
    EXPECT_TRUE(floated) << "the hint floats from the row";

    // Back at the top, the recycled rows show the big prize.
    panel->ScrollIndexTest(0);
    // The row lookup works on the cells that exist, so the scroll has to have brought row 0 in
    // before steps 12 and 11 are asked for.
    ASSERT_EQ(shown.front()->dataIndex, 0);
    EXPECT_TRUE(row(12).bigPrizeBadge->activeSelf());
    EXPECT_TRUE(row(12).bigPrizeBackground->activeSelf());
    EXPECT_FALSE(row(12).normalBackground->activeSelf());
    // Recycled cells carry their former look until they are filled again. This row must have its
    // badge switched off, not just left as it was.
    EXPECT_FALSE(row(11).bigPrizeBadge->activeSelf());
    EXPECT_EQ(row(12).gameObject().name(), "Step12");
}

TEST(DailyEventChestPopover, MoreGiftsThanSlotsShowTheFirstSlotsAndSayIt) {
    platform::Scene scene;
    auto& object = scene.createGameObject("ChestPopover");
    auto& popover = object.addComponent<live::DailyEventChestPopover>();
    // Two slots without pictures, and no bus: the popover is driven directly here, and missing
    // image references must not stop it from filling the texts.
    for (int slot = 0; slot < 2; ++slot) {
        auto& group = object.createChild("Gift" + std::to_string(slot));
        popover.rewardGroups.emplace_back(&group);
        popover.rewardTexts.emplace_back(&group.addComponent<platform::UIText>());
        group.setActive(false);
    }
    platform::LogCapture log;
    // Three gifts for two slots. The first two are shown in order, the third is left out, and the
    // log line names both numbers.
    popover.ShowPopover(Inventory({{"VirtualCurrency", 20}, {"GPBooster1", 1}, {"GPBooster2", 3}}));
    EXPECT_TRUE(popover.rewardGroups[0]->activeSelf());
    EXPECT_TRUE(popover.rewardGroups[1]->activeSelf());
    EXPECT_EQ(popover.rewardTexts[1]->text, "1");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "3 gifts for 2 slots"), 1u);
    // Closing switches off the slots as well as the popover's own object, so the next opening does
    // not begin with old gifts showing.
    popover.ClosePopover();
    EXPECT_FALSE(popover.rewardGroups[0]->activeSelf());
    EXPECT_FALSE(object.activeSelf());
}

class CountingLevelOpener final : public ombrix::systems::levels::ILevelPlayOpener {
public:
    // Counts the requests in place of opening anything, so a test can tell that no call was made.
    void TryOpenLevelPlay() override { ++opened; }
    int opened = 0;
};

TEST(DailyEventTargetPopup, OpeningItMarksTheEventViewedWithoutSavingAndPlayWithoutItsPopupDoesNothing) {
    DailyMapRig rig;
    platform::Scene scene;
    auto& object = scene.createGameObject("Popup_DailyEvent_Target");
    // The object is inactive while the component is added and given its manager. Activation is
    // what marks the event as viewed, so the manager must be in place before it happens.
    object.setActive(false);
    object.addComponent<live::DailyEventTargetPopupUI>().manager = rig.manager;
    object.setActive(true);
    EXPECT_EQ(rig.Rules().PlayerData.hasPopupViewed, 1);
    // The mark sits in the working state until something saves it. The model still reads 0 here
    // and turns to 1 after SaveData() below.
    EXPECT_EQ(rig.model->EventHasPlayerViewed(), 0) << "the next save stores it";
    rig.Rules().SaveData();
    EXPECT_EQ(rig.model->EventHasPlayerViewed(), 1);

    const auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::signals::ISequenceKillTrigger::OnSequenceKillTriggered>();
    int kills = 0;
    auto killed = bus->Subscribe<ombrix::signals::ISequenceKillTrigger::OnSequenceKillTriggered>([&] { ++kills; });
    const auto opener = std::make_shared<CountingLevelOpener>();
    // The listener gets a bus and an opener but no popup to close. Opening the level-play popup
    // waits for that close, so without it the click must neither fire the kill nor call the
    // opener.
    auto& play = scene.createGameObject("Play").addComponent<live::DailyEventTargetPlayButtonListener>();
    play.signalBus = bus;
    play.levelPlayOpener = opener;
    play.OnClickListener();
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(opener->opened, 0);
}

// The steps popup's bar as the popup builds it: the shown copy's 8 of 10 with step 0's picture,
// and the time left written each second.
TEST(DailyEventStepsPopup, ItsBarShowsTheShownStepAndTicksTheTimeLeft) {
    DailyMapRig rig(DateTime(2026, 3, 7, 23, 14, 53, platform::DateTimeKind::Utc));  // 45 m 7 s left
    // Only the shown copy is changed, while the working state keeps its defaults. The bar's 8 / 10
    // = 0.8 can therefore come from the shown copy alone.
    rig.Rules().TempPlayerData.currentStep = 0;
    rig.Rules().TempPlayerData.currentProgress = 8;
    PopupStack stack;
    stack.container.bindInstance(live::DailyEventTypesPlaceHolder::Default());
    // This popup is built with no opener and no bus. The bar and the time text have to work
    // without them.
    stack.catalog->Add(
        live::MakeDailyEventStepsPopup({rig.manager, rig.model, stack.manager, nullptr, nullptr, &stack.container}));
    stack.manager->OpenPopup(live::DailyEventPopupNames::Steps, true);
    stack.ui.Step(30);
    const auto popup = stack.catalog->LoadPopup(live::DailyEventPopupNames::Steps);
    ASSERT_TRUE(popup && popup->ObjectInScene);
    auto* bar = popup->ObjectInScene->getComponentInChildren<live::DailyEventPopupBarUI>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 0.8f);
    EXPECT_EQ(bar->progressText->text, "8/10");
    // Step 0 pays a single gift of coins, so the bar shows that gift's picture rather than a
    // chest.
    EXPECT_EQ(bar->rewardImage->sprite.name, "FlightCoin");
    EXPECT_TRUE(bar->rewardImage->gameObject().activeSelf());
    EXPECT_EQ(bar->targetImage->sprite.name, rig.Rules().CurrentEventType()->EventIcon);
    const std::string first = bar->remainingTimeText->text;
    EXPECT_EQ(first.substr(0, 2), "45");
    EXPECT_EQ(first, "45" + Word("m") + " 07");
    // Two times are in play. The UTC clock says how much is left, and the second of frames below
    // makes the bar write it again. Moving just one of them would not take the text from 07 to 06.
    rig.clock->present = DateTime(2026, 3, 7, 23, 14, 54, platform::DateTimeKind::Utc);
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(bar->remainingTimeText->text, "45" + Word("m") + " 06");
}

// The target popup shows the type's picture; its play button opens the level-play popup only once
// its own close has finished.
TEST(DailyEventTargetPopup, ItShowsTheTypesPictureAndPlayWaitsForTheClose) {
    DailyMapRig rig;
    PopupStack stack;
    const auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::signals::ISequenceKillTrigger::OnSequenceKillTriggered>();
    struct ClosedFirstOpener final : ombrix::systems::levels::ILevelPlayOpener {
        // Notes, at the moment of the call, whether the target popup is still in the stack. A
        // later look could not tell which of the two came first.
        void TryOpenLevelPlay() override { stillOpen.push_back(stack->InStack(live::DailyEventPopupNames::Target)); }
        PopupStack* stack = nullptr;
        std::vector<bool> stillOpen;
    };
    const auto opener = std::make_shared<ClosedFirstOpener>();
    opener->stack = &stack;
    stack.catalog->Add(live::MakeDailyEventTargetPopup({rig.manager, rig.model, stack.manager, opener, bus, nullptr}));
    stack.manager->OpenPopup(live::DailyEventPopupNames::Target, true);
    stack.ui.Step(30);
    const auto popup = stack.catalog->LoadPopup(live::DailyEventPopupNames::Target);
    ASSERT_TRUE(popup && popup->ObjectInScene);
    const auto* view = popup->ObjectInScene->getComponentInChildren<live::DailyEventTargetPopupUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->eventConceptBackgroundImage->sprite.name, rig.Rules().CurrentEventType()->TargetPopupBackground);
    auto* play = popup->ObjectInScene->getComponentInChildren<live::DailyEventTargetPlayButtonListener>();
    ASSERT_NE(play, nullptr);
    play->OnClickListener();
    // The click has only asked for the close at this point, so the opener has not been called yet.
    EXPECT_TRUE(opener->stillOpen.empty());
    stack.ui.Step(60);
    // One entry shows a single call, and its value of false shows that the target popup had left
    // the stack by then.
    EXPECT_EQ(opener->stillOpen, std::vector<bool>{false});
}

// A popover with three slots on a bus, as the steps popup holds it.
struct ChestPopoverRig {
    // Both signals are declared before Construct() joins the popover to the bus. The picture, the
    // background and the slots are then wired by hand, with each slot starting switched off.
    ChestPopoverRig() {
        bus->DeclareSignal<Open>();
        bus->DeclareSignal<ombrix::signals::IDailyEventOpenChestPopoverEvent::DailyEventPopupoverClose>();
        auto& object = scene.createGameObject("ChestPopover");
        popover = &object.addComponent<live::DailyEventChestPopover>();
        popover->Construct(bus);
        popover->backGround = &object.createChild("Background").addComponent<platform::Image>();
        popover->rewardGroup = &object.createChild("Rewards");
        for (int slot = 0; slot < 3; ++slot) {
            auto& group = popover->rewardGroup->createChild("Gift" + std::to_string(slot));
            popover->rewardGroups.emplace_back(&group);
            popover->rewardImages.emplace_back(&group.createChild("Picture").addComponent<platform::Image>());
            popover->rewardTexts.emplace_back(&group.createChild("Amount").addComponent<platform::UIText>());
            group.setActive(false);
        }
        // The popover starts inactive and is brought up by the open signal, so its subscription
        // has to work while its object is off.
        object.setActive(false);
    }
    // Goes through the bus instead of calling the popover, so the subscription is tested along
    // with the display.
    void Open_(std::shared_ptr<ombrix::data::ConsumableData> gifts) {
        Open open;
        open.Gifts = std::move(gifts);
        bus->Fire(open);
    }
    // One character for each slot from left to right, so "100" would mean that only the first slot
    // shows.
    std::string Shown() const {
        std::string slots;
        for (size_t i = 0; i < 3; ++i) slots += popover->rewardGroups[i]->activeSelf() ? '1' : '0';
        return slots;
    }

    using Open = ombrix::signals::IDailyEventOpenChestPopoverEvent::DailyEventOpenChestPopoverEvent;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::Scene scene;
    live::DailyEventChestPopover* popover = nullptr;
};

TEST(DailyEventChestPopover, AChestFillsItsSlotsFadesThemAndASecondOpenRestartsWithItsGifts) {
    ChestPopoverRig rig;
    rig.Open_(std::make_shared<ombrix::data::ConsumableData>(
        Inventory({{"VirtualCurrency", 20}, {"GPBooster1", 1}, {"GPBooster2", 3}})));
    EXPECT_TRUE(rig.popover->gameObject().activeSelf());
    EXPECT_EQ(rig.Shown(), "111");
    EXPECT_EQ(rig.popover->rewardTexts[2]->text, "3");
    EXPECT_EQ(rig.popover->rewardImages[0]->sprite.name, "FlightCoin");
    // The slots are switched on at once but start fully transparent, and the fade is driven by
    // Tick() alone.
    EXPECT_FLOAT_EQ(rig.popover->backGround->color().a, 0.0f);
    // 0.25 s of a fade that takes 0.5 s gives an alpha of 0.25 / 0.5 = 0.5.
    rig.popover->Tick(0.25f);
    EXPECT_NEAR(rig.popover->rewardImages[1]->color().a, 0.5f, 1e-4f) << "half way in";
    // Now 2.25 s after the first open: the fade has long ended and the 3 s of showing have not run
    // out.
    rig.popover->Tick(2.0f);
    EXPECT_FLOAT_EQ(rig.popover->backGround->color().a, 1.0f);
    // A second chest while the first shows: its one gift restarts the fade; the slots it does not
    // need stay as they were.
    auto lives = std::make_shared<ombrix::data::ConsumableItem>("UnlimitedEnergy", 1800);
    // Makes the amount count as seconds, so 1800 is written as a time and not as a number.
    lives->SetIsUnlimited(true);
    auto second = std::make_shared<ombrix::data::ConsumableData>();
    second->ConsumableItems.push_back(lives);
    rig.Open_(second);
    EXPECT_EQ(rig.popover->rewardTexts[0]->text, ombrix::ui::timers::TimerFormatter::GetFormattedTimeForReward(1800));
    EXPECT_EQ(rig.Shown(), "111");
    EXPECT_FLOAT_EQ(rig.popover->rewardImages[0]->color().a, 0.0f);
    // Had the time run on from the first open, 2.25 + 2.9 = 5.15 s would have passed and the gifts
    // would be gone. They still show, so the second open started the 3 s again.
    rig.popover->Tick(2.9f);
    EXPECT_TRUE(rig.popover->rewardGroup->activeSelf()) << "3 s from the second open";
    // 3.0 s after the second open are now past, at 3.1 s, and the gifts go while the popover's own
    // object stays active.
    rig.popover->Tick(0.2f);
    EXPECT_FALSE(rig.popover->rewardGroup->activeSelf());
    EXPECT_EQ(rig.Shown(), "000");
    EXPECT_TRUE(rig.popover->gameObject().activeSelf()) << "the popover stays until it is closed";
    // The steps popup's close closes it.
    rig.Open_(second);
    // The close signal comes right after an open, with the fade still at its start, so closing
    // must work in the middle of a showing.
    rig.bus->Fire(ombrix::signals::IDailyEventOpenChestPopoverEvent::DailyEventPopupoverClose{});
    EXPECT_FALSE(rig.popover->gameObject().activeSelf());
    EXPECT_EQ(rig.Shown(), "000");
}

TEST(DailyEventLockPopover, ItFadesInHoldsASecondFadesOutAndIgnoresAskingWhileShown) {
    platform::Scene scene;
    auto& object = scene.createGameObject("LockPopover");
    auto& popover = object.addComponent<live::DailyEventLockPopover>();
    popover.background = &object.createChild("Background").addComponent<platform::Image>();
    popover.description = &object.createChild("Description").addComponent<platform::UIText>();
    // The object was created active, so it is hidden first to give ShowPopover() its normal
    // starting state.
    popover.HidePopover();
    popover.ShowPopover({10, 20, 0});
    EXPECT_TRUE(popover.IsShown());
    EXPECT_FLOAT_EQ(popover.description->color().a, 0.0f);
    // The fade in takes 0.5 s, so this is 0.1 s into the second of holding.
    popover.Tick(0.6f);
    EXPECT_FLOAT_EQ(popover.background->color().a, 1.0f);
    // Asked again while shown: it stays where it is and its fade goes on.
    popover.ShowPopover({300, 300, 0});
    // The second call asked for x = 300. A popover that is already shown keeps its place and its
    // timing, so repeated taps on locks neither move it nor prolong it.
    EXPECT_FLOAT_EQ(object.transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(popover.background->color().a, 1.0f);
    // 0.6 + 1.0 = 1.6 s in total. The fade in ends at 0.5 s and the hold at 1.5 s, which leaves
    // 0.1 s of a 0.5 s fade out: 1 - 0.1 / 0.5 = 0.8.
    popover.Tick(1.0f);
    EXPECT_NEAR(popover.description->color().a, 0.8f, 1e-4f) << "0.1 s into the fade out";
    // 2.05 s in total, past the 0.5 + 1.0 + 0.5 = 2.0 s that one showing lasts.
    popover.Tick(0.45f);
    EXPECT_FALSE(popover.IsShown());
}

TEST(DailyEventPlayOn, TheLoseListCountsTheLevelsItemsAndTheChestAnswersForTheStep) {
    DailyMapRig rig;
    const live::DailyEventPlayOn playOn(rig.manager);
    EXPECT_EQ(playOn.TempProgress(), 0);
    ASSERT_TRUE(rig.Rules().TryIncreaseTempProgress(7));
    EXPECT_TRUE(playOn.IsEventAvailable());
    EXPECT_EQ(playOn.TempProgress(), 7);
    // Stored 0 plus the level's 7 stays below the target of 10. With 3 stored, as set next, 3 + 7
    // = 10 reaches it exactly, and that counts as completing the step.
    EXPECT_FALSE(playOn.WouldCompleteCurrentStep());
    rig.Rules().PlayerData.currentProgress = 3;
    EXPECT_TRUE(playOn.WouldCompleteCurrentStep());
}

// The map's bar on a fake-timed loop, its icon at the right and the flight starting mid-screen.
struct DailyFlightRig : DailyMapRig {
    // The bus parameter hides the base's member and goes to the bar alone; the manager keeps the
    // base's bus. Without a player and a bus the rig still flies items, which is enough for tests
    // that pay nothing.
    explicit DailyFlightRig(std::shared_ptr<ombrix::data::PlayerData> player = nullptr,
                            std::shared_ptr<platform::SignalBus> bus = nullptr) {
        Rules().PlayerData.hasPopupViewed = 1;
        Rules().PlayerData.currentProgress = 5;
        auto& holder = ui.Rect("Bar", nullptr, {300, 100}, false);
        bar = &holder.addComponent<live::DailyEventProgressBarUI>();
        auto& target = ui.Rect("TargetImage", &holder, {60, 60}, false);
        // Places the icon up and to the right of its parent's anchor, so the jump has both a way
        // to go and a height to gain.
        target.getComponent<platform::RectTransform>()->anchoredPosition = {200, 150};
        bar->targetImage = &target.addComponent<platform::Image>();
        bar->progressText = &ui.Rect("ProgressText", &holder, {100, 30}, false).addComponent<platform::UIText>();
        bar->rewardImage = &ui.Rect("RewardImage", &holder, {40, 40}, false).addComponent<platform::Image>();
        auto& layer = ui.Rect("FlyIn", nullptr, {10, 10}, false);
        flyIn = &layer.addComponent<live::DailyEventMapInOutController>();
        flyIn->inOutParent = &ui.Rect("InOutParent", &layer, {10, 10}, false).transform();
        flyIn->dailyEventTargetParticle = &ui.Rect("TargetParticle", &layer, {10, 10}, false);
        flyIn->dailyEventGlowParticle = &ui.Rect("Glow", &layer, {10, 10}, false);
        flyIn->dailyEventSparkleParticle = &ui.Rect("Sparkle", &layer, {10, 10}, false);
        flyIn->background = &ui.Rect("Background", &layer, {10, 10}, false).addComponent<platform::Image>();
        auto& templates = layer.addComponent<live::DailyEventInOutHolder>();
        // A table with the running type only, since the fly-in needs a template for the event it
        // shows and no other. The templates are filled into the holder before the holder is given
        // to the controller.
        live::DailyEventTypesPlaceHolder table;
        table.EventTypes.emplace_back("redColor", Rules().CurrentEventType());
        live::AddDailyEventInOuts(templates, table);
        flyIn->holder = &templates;
        // The frame tasks are what make the flight take time. DailyBarRig passes null in this
        // place and its flight lands at once.
        flyIn->Construct(manager, &tasks);
        bar->dailyEventMapInOutController = flyIn;
        bar->Construct({manager, step, std::move(player), nullptr, std::move(bus), &tasks, nullptr, nullptr, nullptr});
        // ProgressChange is raised on a step-up, and the count lets a test see both that it came
        // after the landing and that it came just once.
        stepUps = Rules().ProgressChange.connect([this] { ++progressChanges; });
    }
    // Gives -1 once the object is gone, a value no live scale in these tests takes, so a
    // comparison fails cleanly instead of reading a dead object.
    float Scale() const { return flying ? flying->transform().localScale().x : -1.0f; }
    bool Bursting() const { return flyIn->dailyEventTargetParticle->activeSelf(); }
    // The glow and the sparkle are switched together, so the flight counts as glowing only when
    // both are on.
    bool Glowing() const {
        return flyIn->dailyEventGlowParticle->activeSelf() && flyIn->dailyEventSparkleParticle->activeSelf();
    }

    UiScene ui;
    // Built from ui.loop, so it has to stay declared after ui.
    platform::FrameTasks tasks{ui.loop};
    live::DailyEventProgressBarUI* bar = nullptr;
    live::DailyEventMapInOutController* flyIn = nullptr;
    // A reference that turns false when its object is destroyed. Tests copy it from the bar early,
    // because the bar lets go of the object at the landing, before the object itself is gone.
    platform::Ref<platform::GameObject> flying;
    platform::Connection stepUps;
    int progressChanges = 0;
};

TEST(DailyEventFlyIn, TwelveItemsGrowPauseShrinkJumpBurstAndStepUpOnceAfterLanding) {
    DailyFlightRig rig;
    // Starts the flight directly with a count of 12. The number on the flying item comes from this
    // argument, not from the 5 in the player's progress.
    rig.bar->FlightCollectImages(12);
    rig.flying = rig.bar->FlyingObject();
    ASSERT_TRUE(rig.flying);
    auto* count = rig.flying->getComponentInChildren<platform::UIText>(true);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, "+12");
    EXPECT_TRUE(count->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.Scale(), 0.0f);
    EXPECT_TRUE(rig.Glowing()) << "the glow and sparkle show while it flies";
    rig.ui.Seconds(0.55f);
    EXPECT_NEAR(rig.Scale(), 1.5f, 0.01f) << "grown in 0.5 s";
    // 0.2 s and the configured wait (0.3 s) later it has not begun to shrink.
    rig.ui.Seconds(0.4f);
    // 0.95 s in total, and the shrink starts at 0.5 + 0.2 + 0.3 = 1.0 s, so the item still has its
    // full size of 1.5.
    EXPECT_NEAR(rig.Scale(), 1.5f, 0.01f);
    // 1.3 s in total, which gives the shrink from 1.5 to 0.7 about 0.3 s.
    rig.ui.Seconds(0.35f);
    EXPECT_NEAR(rig.Scale(), 0.7f, 0.01f);
    EXPECT_FALSE(rig.Bursting()) << "the target's burst waits for the landing";
    // The jump rises above the straight way to the icon.
    const auto from = rig.flying->transform().position();
    // Both ends are taken before the jump gets going, so the height in its middle can be measured
    // against the straight line between them.
    const auto to = rig.bar->targetImage->transform().position();
    rig.ui.Seconds(0.3f);
    const auto mid = rig.flying->transform().position();
    // Half the way on the in-out ease: the hop's top, its power above the straight way.
    EXPECT_GT(mid.y, from.y + (to.y - from.y) * 0.5f + 60.0f);
    EXPECT_EQ(rig.progressChanges, 0) << "nothing steps up before the landing";
    // About 1.8 s after the start the item is still on its way. The 0.15 s added below take it
    // over the landing, so the step-up is pinned between 1.8 and 1.95 s.
    rig.ui.Seconds(0.2f);
    EXPECT_EQ(rig.progressChanges, 0);
    rig.ui.Seconds(0.15f);
    EXPECT_EQ(rig.progressChanges, 1);
    EXPECT_FALSE(rig.bar->FlyingObject());
    EXPECT_TRUE(rig.Bursting()) << "the burst shows at the bar's icon";
    EXPECT_NEAR(rig.flyIn->dailyEventTargetParticle->transform().position().x,
                rig.bar->targetImage->transform().position().x, 0.01f);
    EXPECT_FALSE(rig.Glowing()) << "the glow and sparkle go with the landing";
    // Waits well past the landing, so that a second step-up or an object that was never destroyed
    // would show.
    rig.ui.Seconds(3.0f);
    EXPECT_EQ(rig.progressChanges, 1);
    EXPECT_FALSE(rig.flying) << "the landed object goes";
}

// The dimming fades in to 0.6 and lights the glow; closing fades it out and hides it.
TEST(DailyEventFlyIn, TheBackgroundDimsTheMapAroundTheFlight) {
    DailyFlightRig rig;
    // The particles are switched off first, so that finding them on afterwards proves that
    // OpenBackground() lit them.
    rig.flyIn->DailyEventParticleToggle(false);
    auto open = rig.flyIn->OpenBackground();
    // A little longer than the fade, and the returned task must be done by then; the same wait is
    // given to the closing.
    rig.ui.Seconds(0.35f);
    ASSERT_TRUE(open.isCompleted());
    EXPECT_TRUE(rig.flyIn->background->gameObject().activeSelf());
    EXPECT_NEAR(rig.flyIn->background->color().a, 0.6f, 1e-3f);
    EXPECT_TRUE(rig.Glowing());
    auto close = rig.flyIn->CloseBackground();
    rig.ui.Seconds(0.35f);
    ASSERT_TRUE(close.isCompleted());
    EXPECT_FALSE(rig.flyIn->background->gameObject().activeSelf());
}

// A bar under a DailyEventProgressBarController shows while the event runs and goes, with the
// component's own object, when the event finishes.
TEST(DailyEventFlyIn, TheBarControllerHidesTheBarWhenTheEventFinishes) {
    DailyFlightRig rig;
    auto& holder = rig.ui.Rect("BarHolder", nullptr, {10, 10}, false);
    auto& shownBar = rig.ui.Rect("ShownBar", &holder, {10, 10}, false);
    auto& shown = holder.addComponent<live::DailyEventProgressBarController>();
    shown.dailyEventBar = &shownBar;
    shown.Construct(rig.manager);
    EXPECT_TRUE(shownBar.activeSelf());
    EXPECT_TRUE(holder.activeSelf());
    // All three steps are passed before the finish is raised, so the state agrees with the signal
    // that the controller reacts to.
    rig.Rules().PlayerData.currentStep = 3;
    rig.Rules().OnDailyEventFinish.raise();
    EXPECT_FALSE(shownBar.activeSelf());
    EXPECT_FALSE(holder.activeSelf());
}

TEST(DailyEventFlyIn, NoItemsHideTheNumber) {
    DailyFlightRig rig;
    rig.bar->FlightCollectImages(0);
    // With a count of 0 the item is still made and flies; only its number is hidden, so "+0" never
    // shows.
    ASSERT_TRUE(rig.bar->FlyingObject());
    EXPECT_FALSE(rig.bar->FlyingObject()->getComponentInChildren<platform::UIText>(true)->gameObject().activeSelf());
}

TEST(DailyEventFlyIn, AKilledStepPopsTheItemWhereItIsAndItGoesAfter999Ms) {
    DailyFlightRig rig;
    rig.bar->FlightCollectImages(12);
    rig.flying = rig.bar->FlyingObject();
    // 0.3 s is in the middle of the growing, so the kill hits an item that is moving through its
    // sequence and not one at rest.
    rig.ui.Seconds(0.3f);
    ASSERT_TRUE(rig.flying);
    const platform::Vector3 at = rig.flying->transform().position();
    rig.step->KillElement();
    // The item is hidden and dropped by the bar in the same call, but its object lives on until
    // its delayed destruction.
    EXPECT_FALSE(rig.flying->activeSelf());
    EXPECT_FALSE(rig.bar->FlyingObject());
    ASSERT_TRUE(rig.Bursting()) << "the burst shows where the item was";
    const auto burst = rig.flyIn->dailyEventTargetParticle->transform().position();
    EXPECT_NEAR(burst.x, at.x, 0.01f);
    EXPECT_NEAR(burst.y, at.y, 0.01f);
    // After 58 frames 999 ms have not passed yet; the four more below go beyond them.
    rig.ui.Step(58);
    EXPECT_TRUE(rig.flying) << "still there before 999 ms";
    rig.ui.Step(4);
    EXPECT_FALSE(rig.flying);
    // The popped item never lands, so its flight does not step up.
    rig.ui.Seconds(3.0f);
    EXPECT_EQ(rig.progressChanges, 0);
}

// One unlimited gift of an hour reads as the time it gives; a passed step's reward grows to 1.3,
// then shrinks away with its sparkle on, comes back as the next step's chest and the sparkle goes.
TEST(DailyEventBar, AnUnlimitedGiftReadsAsTimeAndAPassedStepsRewardShrinksAwayWithItsSparkle) {
    DailyFlightRig rig;
    // Changes the gift inside this rig's own record, which each rig builds anew, so other tests
    // keep the 20 coins.
    auto& hour = *rig.Rules().CurrentEvent().eventSteps[0].gift->ConsumableItems.front();
    hour.SetName("UnlimitedEnergy");
    hour.SetIsUnlimited(true);
    hour.SetAmount(3600);
    auto& amount = rig.ui.Rect("RewardAmount", &rig.bar->rewardImage->gameObject(), {40, 20}, false);
    rig.bar->rewardAmount = &amount.addComponent<platform::UIText>();
    rig.bar->chest = &rig.ui.Rect("Chest", &rig.bar->gameObject(), {40, 40}, false);
    auto& sparkle = rig.ui.Rect("Sparkle", &rig.bar->gameObject(), {40, 40}, false);
    // Starts off, so that seeing it on later can only come from the reward's change.
    sparkle.setActive(false);
    rig.bar->_rewardChangeParticle = &sparkle;
    // Draws the bar from the shown copy, which is at step 0, the step whose gift was just changed.
    rig.bar->SetUIWithTempData();
    EXPECT_EQ(rig.bar->rewardAmount->text, ombrix::ui::timers::TimerFormatter::GetFormattedTimeForReward(3600));
    EXPECT_NE(rig.bar->rewardAmount->text, "3600");

    // 12 items pass the first target of 10 and leave 2 for the next step, so one reward change
    // runs within this task.
    rig.Rules().PlayerData.currentProgress = 12;
    auto task = rig.step->StartTaskAsync(rig.source.token());
    float grown = 0.0f;
    bool shrunkWithSparkle = false;
    bool sparkleAfterShrink = false;
    // The frame limit keeps a task that never ends from hanging the test; the checks after the
    // loop then fail instead.
    for (int frame = 0; frame < 600 && !task.isCompleted(); ++frame) {
        rig.ui.Step();
        const float scale = rig.bar->rewardImage->gameObject().transform().localScale().x;
        grown = std::max(grown, scale);
        // A scale near 0 counts only after the reward has grown past 1.25, and only while the
        // chest is still off. That singles out the end of the shrink from other moments at which
        // the picture is small.
        if (grown > 1.25f && scale < 0.05f && rig.bar->chest->activeSelf() == false)
            shrunkWithSparkle |= sparkle.activeSelf();
        if (rig.bar->chest->activeSelf() && sparkle.activeSelf()) sparkleAfterShrink = true;
    }
    EXPECT_NEAR(grown, 1.3f, 0.02f);
    EXPECT_TRUE(shrunkWithSparkle) << "the sparkle stays on until the shrink ends";
    EXPECT_FALSE(sparkleAfterShrink) << "and goes as the next reward shows";
    // Gives the next reward time to grow to its full scale. Step 1 pays two gifts, so what comes
    // back is the chest and not the single picture.
    rig.ui.Seconds(1.0f);
    EXPECT_TRUE(rig.bar->chest->activeSelf());
    EXPECT_NEAR(rig.bar->chest->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(sparkle.activeSelf());
}

TEST(DailyEventBar, TwoStepsPassedByOneLevelEachFillAndPulseOnceAndArriveInOneGrant) {
    // The bar gets this bus through the rig's constructor, so the earn signal is declared and
    // heard here and not on the rig's own bus.
    const auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
    std::vector<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency> earned;
    auto heard = bus->Subscribe<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
        [&](const auto& signal) { earned.push_back(signal); });
    // Holds an entry for each item that the passed steps pay; one that is missing would refuse the
    // grant for both steps together.
    const auto player = PlayerWithItems({{"VirtualCurrency", 100}, {"GPBooster1", 0}, {"GPBooster2", 0}});
    DailyFlightRig rig(player, bus);
    // Step 1 pays two gifts: its reward is the chest.
    rig.bar->chest = &rig.ui.Rect("Chest", &rig.bar->gameObject(), {40, 40}, false);
    // 35 items on targets 10, 20 and 30: steps 0 and 1 pass and 5 carry into step 2.
    rig.Rules().PlayerData.currentProgress = 35;
    int fills = 0;
    auto filled = rig.Rules().OnValuesChange.connect([&] { ++fills; });
    auto task = rig.step->StartTaskAsync(rig.source.token());
    int pulses = 0;
    bool big = false;
    for (int frame = 0; frame < 1200 && !task.isCompleted(); ++frame) {
        rig.ui.Step();
        // The single gift's picture pulses, or the chest of a step of several gifts.
        const bool now = std::max(rig.bar->rewardImage->gameObject().transform().localScale().x,
                                  rig.bar->chest->transform().localScale().x) > 1.25f;
        // Counts the crossing and not the frames: a pulse stays above 1.25 for several frames, and
        // only the first of them finds big still false.
        if (now && !big) ++pulses;
        big = now;
    }
    ASSERT_TRUE(task.isCompleted()) << "the bar ends the map step";
    // Two steps are filled, as 35 - 10 - 20 = 5 items are left and do not reach the third target
    // of 30.
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(pulses, 2) << "each passed step pulses its reward once";
    EXPECT_EQ(rig.Rules().PlayerData.currentStep, 2);
    EXPECT_EQ(rig.Rules().PlayerData.currentProgress, 5);
    EXPECT_EQ(rig.bar->progressText->text, "5/30");
    const auto& inventory = *player->consumableData();
    // 100 at the start, with 20 from step 0 and 40 from step 1.
    EXPECT_EQ(inventory["VirtualCurrency"]->amount(), 160) << "20 and 40 coins together";
    EXPECT_EQ(inventory["GPBooster1"]->amount(), 1);
    ASSERT_EQ(earned.size(), 1u) << "one grant for both steps";
    EXPECT_EQ(earned[0].EventListsData->LongParameters()->front().second, 2);
}

// The lose list with the daily event's entry template, as the bar builds it.
struct LoseList {
    explicit LoseList(std::shared_ptr<ombrix::playon::IPlayOnDailyEvent> daily) {
        root = &scene.createGameObject("Lose");
        // The root is inactive while the content is added and wired, because the list is built
        // once the test activates it.
        root->setActive(false);
        parent = &root->createChild("Objects");
        auto& content = root->addComponent<ombrix::playon::PlayOnLoseItemsContent>();
        content.loseObjectsInstantiateParent = platform::Ref<platform::GameObject>(parent);
        // The entry is a template outside the scene. The content makes its entries from it, so its
        // picture, text and service are set here, before it is handed over.
        auto entry = platform::GameObject::createDetached("DailyEventLoseItem");
        auto& item = entry->addComponent<ombrix::playon::DailyEventPlayOnLoseItem>();
        item.itemImage = platform::Ref<platform::Image>(&entry->createChild("Icon").addComponent<platform::Image>());
        item.itemText = platform::Ref<platform::UIText>(&entry->createChild("Count").addComponent<platform::UIText>());
        item.Construct(daily);
        content.dailyEventObject = std::shared_ptr<const platform::GameObject>(std::move(entry));
        // Services by position, with the daily event second; the others are null and their kinds
        // of entry are left out.
        content.Construct({nullptr, daily, nullptr, nullptr, nullptr});
    }
    platform::Scene scene;
    platform::GameObject* root = nullptr;
    platform::GameObject* parent = nullptr;
};

TEST(DailyEventPlayOn, ALostLevelsItemsAreListedWithTheEventsIconAndNoneMeansNoEntry) {
    // Both cases get a rig of their own, so the 7 items of the first cannot reach the second.
    for (const int collected : {7, 0}) {
        DailyMapRig rig;
        if (collected > 0) {
            ASSERT_TRUE(rig.Rules().TryIncreaseTempProgress(collected));
        }
        LoseList lose(std::make_shared<live::DailyEventPlayOn>(rig.manager));
        lose.root->setActive(true);
        // One update is run after the activation and before the entries are counted.
        lose.scene.update();
        if (collected == 0) {
            EXPECT_EQ(lose.parent->childCount(), 0u);
            continue;
        }
        ASSERT_EQ(lose.parent->childCount(), 1u);
        auto* made = lose.parent->child(0).getComponent<ombrix::playon::DailyEventPlayOnLoseItem>();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->itemText->text, "7");
        EXPECT_EQ(made->itemImage->sprite.name, "ChipRed");
    }
}

TEST(DailyEventPlayOn, TheBarsItemShowsTheStepsProgressWithTheLevelsItemsAndItsReward) {
    struct Case {
        // The step index, the stored progress and the level's own items go in; the rest is what
        // the bar's item must show for them.
        int step;
        int stored;
        int collected;
        std::string progress;
        std::string giftSprite;
        bool countShown;
        std::string count;
    };
    // Step 1 pays 40 coins and a booster (a chest), step 0 20 coins; the level's items are added
    // to the stored progress up to the target.
    const std::vector<Case> cases{{0, 3, 4, "7/10", "FlightCoin", true, "20"},
                                  {0, 6, 9, "10/10", "FlightCoin", true, "20"},
                                  {1, 2, 0, "2/20", "DailyEventChest", false, ""}};
    for (const auto& c : cases) {
        DailyMapRig rig;
        rig.Rules().PlayerData.currentStep = c.step;
        rig.Rules().PlayerData.currentProgress = c.stored;
        if (c.collected > 0) {
            ASSERT_TRUE(rig.Rules().TryIncreaseTempProgress(c.collected));
        }
        platform::Scene scene;
        auto& object = scene.createGameObject("ItemDailyEvent");
        // Kept inactive until the pictures, texts and service are set, since the activation below
        // is what fills the item in.
        object.setActive(false);
        auto& ui = object.addComponent<ombrix::playon::DailyEventPlayOnBarUI>();
        ui.targetImage = platform::Ref<platform::Image>(&object.createChild("Target").addComponent<platform::Image>());
        ui.giftImage = platform::Ref<platform::Image>(&object.createChild("Gift").addComponent<platform::Image>());
        ui.targetText = platform::Ref<platform::UIText>(&object.createChild("Text").addComponent<platform::UIText>());
        ui.giftCountText =
            platform::Ref<platform::UIText>(&object.createChild("Count").addComponent<platform::UIText>());
        ui.chestSprite = "DailyEventChest";
        ui.Construct(std::make_shared<live::DailyEventPlayOn>(rig.manager));
        object.setActive(true);
        EXPECT_EQ(ui.targetImage->sprite.name, "ChipRed");
        // The first case adds up to 3 + 4 = 7 of 10. The second has 6 + 9 = 15 and is held at the
        // target, 10 of 10. The third has no items from the level and shows the stored 2 of 20.
        EXPECT_EQ(ui.targetText->text, c.progress) << "step " << c.step;
        EXPECT_EQ(ui.giftImage->sprite.name, c.giftSprite) << "step " << c.step;
        EXPECT_EQ(ui.giftCountText->gameObject().activeSelf(), c.countShown) << "step " << c.step;
        // A chest hides the count, so its text is compared only where it is shown.
        if (c.countShown) {
            EXPECT_EQ(ui.giftCountText->text, c.count);
        }
    }
}

}  // namespace
}  // namespace velmora_test
