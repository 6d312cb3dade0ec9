// The daily event on the map and in its popups: the map step's roads (nothing to show, a fly-in
// it waits for, a step reached with nothing new, a target popup that cannot open, a kill), the
// bar's grant of the passed steps (one transaction and its earn signal, or a refusal that still
// ends the step), the time texts, the stage list, the chest popover's slots and the play-on
// bar's answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "features/live_events/daily_event/DailyEventPopups.h"
#include "features/live_events/daily_event/DailyEventPorts.h"
#include "features/live_events/daily_event/DailyEventProgressBarUI.h"
#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
using platform::DateTime;
using platform::Json;

Json MapStepJson(int target, std::initializer_list<std::pair<const char*, int>> gifts) {
    Json items = Json::array();
    for (const auto& [name, amount] : gifts) items.push_back(Json{{"_name", name}, {"_amount", amount}});
    return Json{{"targetAmount", target}, {"gift", Json{{"ConsumableItems", items}}}};
}

// Red for a week from 1 March 2026, three steps of 10, 20 and 30; a gap after it until 10 March.
struct DailyMapRig {
    explicit DailyMapRig(DateTime now = DateTime(2026, 3, 2, 0, 0, 0, platform::DateTimeKind::Utc))
        : clock(std::make_shared<SettableUtcClock>(now)) {
        core->SetCurrentLevel(20);
        auto record = std::make_shared<live::DailyEventEventData>();
        const Json steps = Json::array({MapStepJson(10, {{"VirtualCurrency", 20}}),
                                        MapStepJson(20, {{"VirtualCurrency", 40}, {"GPBooster1", 1}}),
                                        MapStepJson(30, {{"GPBooster2", 2}})});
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
                live::DailyEventController::Services{core, std::make_shared<live::DailyEventDataModel>(),
                                                     live::DailyEventTypesPlaceHolder::Default(), clock},
                record),
            nullptr);
        step = std::make_shared<live::DailyEventSequenceStarterNew>(manager, core, nullptr);
    }
    live::DailyEventController& Rules() { return manager->DailyEventController(); }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<SettableUtcClock> clock;
    std::shared_ptr<live::DailyEventManager> manager;
    std::shared_ptr<live::DailyEventSequenceStarterNew> step;
    platform::CancellationTokenSource source;
    platform::LogCapture log;
};

TEST(DailyEventMapStep, WithoutAnEventItHasNothingToShowAndEndsAtOnce) {
    DailyMapRig rig(DateTime(2026, 3, 8, 12, 0, 0, platform::DateTimeKind::Utc));
    EXPECT_FALSE(rig.step->HasAction());
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
}

TEST(DailyEventMapStep, NewItemsFlyInAndTheStepWaitsForTheBar) {
    DailyMapRig rig;
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentProgress = 7;
    std::vector<int> flights;
    auto heard = rig.step->EngageFlightCollect.connect([&](int count) { flights.push_back(count); });
    EXPECT_FALSE(rig.step->HasAction()) << "7 of 10 keeps the map's buttons free";
    auto task = rig.step->StartTaskAsync(rig.source.token());
    EXPECT_EQ(flights, std::vector<int>{7});
    EXPECT_FALSE(task.isCompleted());
    EXPECT_EQ(rig.log.countAny(live::DailyEventSequenceStarterNew::WaitingLine), 1u);
    rig.step->FinishTask();
    EXPECT_TRUE(task.isCompleted());
}

TEST(DailyEventMapStep, AReachedStepWithNothingNewStepsUpAndEnds) {
    DailyMapRig rig;
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentProgress = 10;
    rig.Rules().TempPlayerData.currentProgress = 10;
    EXPECT_TRUE(rig.step->HasAction());
    int flights = 0;
    auto heard = rig.step->EngageFlightCollect.connect([&](int) { ++flights; });
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
    EXPECT_EQ(flights, 0);
    EXPECT_EQ(rig.Rules().PlayerData.currentStep, 1);
}

TEST(DailyEventMapStep, ATargetPopupThatCannotOpenIsLoggedAndTheStepGoesOnToItsFlyIn) {
    DailyMapRig rig;
    rig.Rules().PlayerData.currentProgress = 4;
    int starts = 0;
    auto started = rig.Rules().OnDailyEventStart.connect([&](const auto&) { ++starts; });
    std::vector<int> flights;
    auto heard = rig.step->EngageFlightCollect.connect([&](int count) { flights.push_back(count); });
    EXPECT_TRUE(rig.step->HasAction());
    auto task = rig.step->StartTaskAsync(rig.source.token());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, "Popup_DailyEvent_Target cannot open"), 1u);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(flights, std::vector<int>{4});
    rig.step->FinishTask();
    EXPECT_TRUE(task.isCompleted());
}

TEST(DailyEventMapStep, WithoutABarTheFlyInIsSkippedAndAKillReachesTheBar) {
    DailyMapRig rig;
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentProgress = 3;
    EXPECT_TRUE(rig.step->StartTaskAsync(rig.source.token()).isCompleted());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, "No progress bar on the map"), 1u);
    int kills = 0;
    auto killed = rig.step->OnKillInOut.connect([&] { ++kills; });
    rig.step->KillElement();
    EXPECT_EQ(kills, 1);
}

struct DailyBarRig : DailyMapRig {
    DailyBarRig() {
        bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        earned = bus->Subscribe<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const auto& signal) { signals.push_back(signal); });
    }
    // The bar after a level that passed the last two steps: the shown state is one step behind,
    // the working one complete.
    live::DailyEventProgressBarUI& Bar(std::shared_ptr<ombrix::data::PlayerData> player) {
        auto& bar = scene.createGameObject("Bar").addComponent<live::DailyEventProgressBarUI>();
        bar.Construct({manager, step, std::move(player), nullptr, bus, nullptr, nullptr, nullptr});
        return bar;
    }

    platform::Scene scene;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::SignalSubscription earned;
    std::vector<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency> signals;
};

TEST(DailyEventBar, TheLastStepsGiftsArriveInOneGrantWithTheirEarnSignal) {
    DailyBarRig rig;
    const auto player = PlayerWithItems({{"VirtualCurrency", 100}, {"GPBooster1", 0}, {"GPBooster2", 0}});
    auto& bar = rig.Bar(player);
    rig.Rules().PlayerData.currentStep = 3;
    rig.Rules().TempPlayerData.currentStep = 2;
    bar.UpdateFillBarWithoutGift();
    EXPECT_EQ((*player->consumableData())["GPBooster2"]->amount(), 2);
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 100);
    ASSERT_EQ(rig.signals.size(), 1u);
    EXPECT_EQ(rig.signals[0].Source, "dailyEvent");
    const auto& texts = *rig.signals[0].EventListsData->Parameters();
    EXPECT_EQ(texts, (ombrix::systems::analytics::analyticsevent::EventListsData::TextList{
                         {"DailyEventName", "redColor"}, {"item_name", "daily_event"}}));
    EXPECT_EQ(rig.signals[0].EventListsData->LongParameters()->front().second, 3);
    EXPECT_EQ(bar.passedSteps(), 0);
    EXPECT_EQ(rig.step->SequencePopup(), live::DailyEventPopupNames::Finished);
}

TEST(DailyEventBar, ARefusedGrantGivesNothingAndStillEndsTheMapStep) {
    DailyBarRig rig;
    // An inventory without the gift's item refuses the grant.
    const auto player = PlayerWithItems({{"VirtualCurrency", 100}});
    auto& bar = rig.Bar(player);
    rig.Rules().PlayerData.hasPopupViewed = 1;
    rig.Rules().PlayerData.currentStep = 3;
    rig.Rules().TempPlayerData.currentStep = 2;
    rig.Rules().TempPlayerData.currentProgress = 1;
    // The step waits for the bar; the bar's refusal must still end it.
    rig.Rules().PlayerData.currentStep = 2;
    rig.Rules().PlayerData.currentProgress = 31;
    auto task = rig.step->StartTaskAsync(rig.source.token());
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, live::DailyEventProgressBarUI::GiveRewardsFailedLine), 1u);
    EXPECT_TRUE(rig.signals.empty());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 100);
    EXPECT_EQ(bar.passedSteps(), 1);
    EXPECT_TRUE(task.isCompleted());
}

std::string Word(const char* key) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

TEST(DailyEventTimeTexts, EachBarWritesItsCasesInOrder) {
    using platform::TimeSpan;
    const auto span = [](int days, int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds);
    };
    EXPECT_EQ(live::DailyEventMapTimeText(span(1, 0, 30, 0)), "24" + Word("h") + " 30" + Word("m"));
    EXPECT_EQ(live::DailyEventMapTimeText(span(2, 5, 0, 0)), "2" + Word("d") + " 05" + Word("h"));
    EXPECT_EQ(live::DailyEventMapTimeText(span(0, 3, 7, 0)), "03" + Word("h") + " 07" + Word("m"));
    EXPECT_EQ(live::DailyEventMapTimeText(span(0, 0, 45, 7)), "45" + Word("m") + " 07");
    EXPECT_EQ(live::DailyEventPopupTimeText(span(1, 0, 20, 0)), "1" + Word("d") + " 00" + Word("h"));
}

TEST(DailyEventStageList, RowsRunFromTheBigPrizeDownAndScrollToTheStepBeforeTheStoredOne) {
    live::Event event;
    for (int i = 0; i < 5; ++i) event.eventSteps.push_back(live::EventStep{10 * (i + 1)});
    const auto rows = live::DailyEventStageRows(event);
    ASSERT_EQ(rows.size(), 5u);
    using State = live::DailyEventStageState;
    const State states[] = {State::Locked, State::Locked, State::InProgress, State::Completed, State::Completed};
    for (int row = 0; row < 5; ++row) {
        const auto look = live::DailyEventStageLookOf(rows[row].stepIndex, 2, 5);
        EXPECT_EQ(look.number, 5 - row);
        EXPECT_EQ(look.state, states[row]) << "row " << row;
        EXPECT_EQ(look.bigPrize, row == 0);
    }
    EXPECT_EQ(live::DailyEventStageScrollRow(5, 2), 3);
    EXPECT_EQ(live::DailyEventStageScrollRow(5, 0), 5);
}

TEST(DailyEventChestPopover, MoreGiftsThanSlotsShowTheFirstSlotsAndSayIt) {
    platform::Scene scene;
    auto& object = scene.createGameObject("ChestPopover");
    auto& popover = object.addComponent<live::DailyEventChestPopover>();
    for (int slot = 0; slot < 2; ++slot) {
        auto& group = object.createChild("Gift" + std::to_string(slot));
        popover.rewardGroups.emplace_back(&group);
        popover.rewardTexts.emplace_back(&group.addComponent<platform::UIText>());
        group.setActive(false);
    }
    platform::LogCapture log;
    popover.ShowPopover(Inventory({{"VirtualCurrency", 20}, {"GPBooster1", 1}, {"GPBooster2", 3}}));
    EXPECT_TRUE(popover.rewardGroups[0]->activeSelf());
    EXPECT_TRUE(popover.rewardGroups[1]->activeSelf());
    EXPECT_EQ(popover.rewardTexts[1]->text, "1");
    EXPECT_EQ(log.count(platform::LogLevel::Error, "3 gifts for 2 slots"), 1u);
    popover.ClosePopover();
    EXPECT_FALSE(popover.rewardGroups[0]->activeSelf());
    EXPECT_FALSE(object.activeSelf());
}

TEST(DailyEventPlayOn, TheLoseListCountsTheLevelsItemsAndTheChestAnswersForTheStep) {
    DailyMapRig rig;
    const live::DailyEventPlayOn playOn(rig.manager);
    EXPECT_EQ(playOn.TempProgress(), 0);
    ASSERT_TRUE(rig.Rules().TryIncreaseTempProgress(7));
    EXPECT_TRUE(playOn.IsEventAvailable());
    EXPECT_EQ(playOn.TempProgress(), 7);
    EXPECT_FALSE(playOn.WouldCompleteCurrentStep());
    rig.Rules().PlayerData.currentProgress = 3;
    EXPECT_TRUE(playOn.WouldCompleteCurrentStep());
}

}  // namespace
}  // namespace velmora_test
