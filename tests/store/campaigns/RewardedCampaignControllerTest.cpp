// The rewarded campaign of the day on the device's local clock (a fixed zone two hours east of
// UTC, so local and UTC days differ): strict start and end, yesterday's list before today's, the
// stored campaign kept across a restart, the offer's conditions one by one, the grant of a
// watched ad (once, and not at all when refused), the life shop's cooldown, and the countdown
// on the map button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "gameplay/loop/ports/AdsController.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/base/Clock.h"
#include "platform/base/DeviceTimeZone.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "store/campaigns/CampaignTimers.h"
#include "store/campaigns/RewardedCampaignSequenceSteps.h"
#include "store/campaigns/RewardedCampaignSystem.h"
#include "tests/level_entry/LevelEntryFakes.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TimeZoneScope.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
using Campaigns = ombrix::signals::ICampaignSystem;
using Earned = ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;

// Interstitial requests fail at once, so nothing waits on an ad. The rewarded side answers only
// whether one is ready, from the public flag; a finished viewing is played by firing
// OnRewardedCampaignWatched or OnRewardedBannerLifeWatched on the bus.
class CampaignAds final : public ombrix::gameplay::loop::AdsController {
public:
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        if (failed) failed();
    }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    bool ready = true;
};

// Monday 5 January 2026 at the given local time (the zone is UTC+2).
int64_t MondayLocalMicros(int hour, int minute = 0, int second = 0, int dayOffset = 0) {
    const platform::DateTime local(2026, 1, 5 + dayOffset, hour, minute, second, platform::DateTimeKind::Local);
    const int64_t utc = platform::DeviceTimeZone::LocalToUtcTicks(local.ticks());
    // Ticks are 100 ns long, so ten of them make a microsecond. Local 12:00 comes out as 10:00
    // UTC, provided the two-hour zone is already in force when this runs.
    return (utc - platform::DateTime::UnixEpochTicks) / 10;
}

// The entry runs on the weekdays marked with a 1, counted from Monday, from the given local hour
// for the given seconds: "1", 10 and 43200 mean Mondays from 10:00 to 22:00. The texts are pasted
// in unescaped, so a quote or backslash in a description would break the record.
std::string Campaign(const std::string& description, const std::string& days, int hour, int64_t seconds,
                     const std::string& reward = R"({"guaranteed":{"currencies":{"VirtualCurrency":{"min":100}}}})") {
    return R"({"description":")" + description + R"(","wait_time_sec":)" + std::to_string(seconds) + R"(,"reward":)" +
           reward + R"(,"additional_properties":{"ActiveDays":")" + days + R"(","ActivateLocalTime":")" +
           std::to_string(hour) + R"("}})";
}

const std::string kLifeBanner = R"({"category":"RewardedBanner","description":"EnergyRewarded","wait_time_sec":1800})";

// A test records its entries, sets the clock and calls Start, then speaks to the controller
// directly or over the bus. The models, inventory and bus belong to the rig, so a second Start
// acts as a restart of the game with its saved state. Record has to come before Start, because the
// initializer is null until then.
struct CampaignRig : ::testing::Test {
    CampaignRig() {
        for (auto* declare :
             {&DeclareOne<Campaigns::ControlRewardedCampaignState>, &DeclareOne<Campaigns::OnRewardedCampaignWatched>,
              &DeclareOne<Campaigns::OnRewardedWhileActiveDurationTimerFinished>,
              &DeclareOne<Campaigns::OnRewardedBannerLifeWatched>,
              &DeclareOne<Campaigns::OnRewardedCampaignInoutAnimationFinish>,
              &DeclareOne<Campaigns::OnRewardedCampaignWhileActiveDurationChanged>, &DeclareOne<Earned>})
            declare(*bus);
        // Level 5, the fourth session, a ready ad and the connection as built meet the offer's
        // conditions together, so a test only has to spoil the one it is about.
        core->SetCurrentLevel(5);
        states = bus->Subscribe<Campaigns::ControlRewardedCampaignState>([this] {
            journal.push_back(std::string("state watched=") +
                              (campaignModel->isCurrentRewardedCampaignWatched() ? "1" : "0"));
        });
        earnings =
            bus->Subscribe<Earned>([this](const Earned& earned) { journal.push_back("earned " + earned.Source); });
    }
    // The map button's countdown over the controller, enabled once made whole.
    RewardedWhileActiveDurationTimer& Countdown(platform::Scene& scene,
                                                const std::shared_ptr<RewardedCampaignSystemController>& controller) {
        scene.attach(loop);
        auto& object = scene.createGameObject("Countdown");
        // The object stays inactive until both Construct overloads have run. Otherwise the timer
        // could be enabled without its bus or controller and have no duration to count from.
        object.setActive(false);
        auto& timer = object.addComponent<RewardedWhileActiveDurationTimer>();
        timer.Construct(bus);
        timer.Construct(controller);
        object.setActive(true);
        return timer;
    }
    platform::SignalSubscription HearCountdown(std::vector<std::string>& texts) {
        return bus->Subscribe<Campaigns::OnRewardedCampaignWhileActiveDurationChanged>(
            [&texts](const Campaigns::OnRewardedCampaignWhileActiveDurationChanged& changed) {
                texts.push_back(changed.TimerText);
            });
    }
    template <class S>
    static void DeclareOne(platform::SignalBus& on) {
        on.DeclareSignal<S>();
    }

    // The text is saved through one initializer and loaded by a second on the same path. A later
    // call replaces the initializer, and only controllers started afterwards are given the new
    // one.
    void Record(const std::vector<std::string>& entries) {
        std::string text = R"({"_version":1,"unlockables":[)";
        for (size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
        text += "]}";
        auto remote = std::make_shared<FakeRemoteConfig>();
        remote->finish(false);
        const auto path = ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::RewardedCampaignUnlockables);
        ASSERT_TRUE(RewardedCampaignUnlockablesInitializer(tasks, path, remote).SaveToPersistent(text));
        initializer = std::make_shared<RewardedCampaignUnlockablesInitializer>(tasks, path, remote);
        initializer->InitializeAsync();
    }

    // Each call builds new tables and a new controller over the rig's lasting models. The campaign
    // is chosen from the clock as it stands at that moment, so set the clock before calling.
    std::shared_ptr<RewardedCampaignSystemController> Start() {
        auto tables = std::make_shared<RewardedCampaignUnlockablesSystem>(initializer, campaignModel,
                                                                          DefaultRewardedCampaignDataHolder(), device);
        RewardedCampaignSystemController::Services services;
        services.rewardedCampaignDataModel = campaignModel;
        services.rewardedBannerDataModel = bannerModel;
        services.unlockables = tables;
        services.signalBus = bus;
        services.playerData = player;
        services.adsController = ads;
        services.coreDataModel = core;
        services.appsFlyerAnalytics = attribution;
        services.connection = connection;
        // The number is read through the rig, so a test can change it after Start. The lambda
        // holds a bare this, so no controller may outlive the rig.
        services.sessionCount = [this] { return sessions; };
        services.deviceClock = device;
        services.gameClock = device;
        return std::make_shared<RewardedCampaignSystemController>(std::move(services));
    }

    // POSIX zone strings count westwards, so the minus sign puts this zone two hours east of UTC.
    // It must stay ahead of clock: members are initialized in declaration order, and the clock's
    // starting value already converts local noon through this zone.
    TimeZoneScope zone{"XST-2"};
    platform::LogCapture quiet;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    platform::FakeClock clock{MondayLocalMicros(12)};
    std::shared_ptr<const ombrix::utilities::common::DefaultDateTimeNowProvider> device =
        std::make_shared<ombrix::utilities::common::DefaultDateTimeNowProvider>(&clock);
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<RewardedCampaignDataModel> campaignModel = std::make_shared<RewardedCampaignDataModel>();
    std::shared_ptr<RewardedBannerDataModel> bannerModel = std::make_shared<RewardedBannerDataModel>();
    // An item missing from this list cannot be granted, which is how the refused transaction is
    // brought about with "GPBooster3".
    std::shared_ptr<ombrix::data::PlayerData> player =
        PlayerWithItems({{"VirtualCurrency", 10}, {"GPBooster1", 0}, {"GPBooster2", 0}});
    std::shared_ptr<CampaignAds> ads = std::make_shared<CampaignAds>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<RecordingAnalyticsEvent> attribution = std::make_shared<RecordingAnalyticsEvent>();
    std::shared_ptr<SetConnection> connection = std::make_shared<SetConnection>();
    std::shared_ptr<RewardedCampaignUnlockablesInitializer> initializer;
    int sessions = 4;
    std::vector<std::string> journal;
    platform::SignalSubscription states;
    platform::SignalSubscription earnings;
};

TEST_F(CampaignRig, StartAndEndAreStrictOnTheLocalClock) {
    Record({Campaign("CampaignMorning", "1", 10, 43200)});
    struct Case {
        int hour, minute, second;
        bool running;
    };
    // Twelve hours from 10:00 end at 22:00. Neither exact bound counts as running: 10:00:00 and
    // 22:00:00 give no campaign, one second inside them does.
    const Case cases[] = {
        {9, 59, 59, false}, {10, 0, 0, false}, {10, 0, 1, true}, {21, 59, 59, true}, {22, 0, 0, false}};
    // The model is shared by the controllers of all cases, so the cases go forward in time, like
    // restarts on one device.
    for (const auto& c : cases) {
        clock.setWallMicros(MondayLocalMicros(c.hour, c.minute, c.second));
        auto controller = Start();
        EXPECT_EQ(controller->GetCurrentRewardedCampaignDescription().empty(), !c.running)
            << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(CampaignRig, YesterdaysRunningCampaignWinsAndEndsOnItsOwnDay) {
    // Sunday (6) from 20:00 for ten hours, still running on Monday at 05:00; Monday's own from 04:00.
    Record({Campaign("CampaignToday1", "1", 4, 10800), Campaign("CampaignToday2", "1", 4, 10800),
            Campaign("CampaignNewWeek", "0,0,0,0,0,0,1", 20, 36000)});
    // At 05:00 three campaigns run at once: both of Monday's, from 04:00 to 07:00, and Sunday's,
    // from 20:00 to 06:00. Sunday's stands last in the record and still wins, so the choice goes
    // by day before it goes by position.
    clock.setWallMicros(MondayLocalMicros(5));
    auto tables = std::make_shared<RewardedCampaignUnlockablesSystem>(initializer, campaignModel,
                                                                      DefaultRewardedCampaignDataHolder(), device);
    EXPECT_EQ(tables->TodayIndex(), 0);
    EXPECT_EQ(tables->YesterdayIndex(), 6);
    auto controller = Start();
    EXPECT_EQ(controller->GetCurrentRewardedCampaignDescription(), "CampaignNewWeek");
    // Sunday 20:00 plus ten hours: Monday 06:00, one hour from now, not a day later.
    EXPECT_EQ(controller->GetActiveRewardedCampaignDuration(), 3600);

    clock.setWallMicros(MondayLocalMicros(6, 30));
    // Sunday's campaign ended at 06:00. Monday's two both run until 07:00, and the one listed
    // first is taken.
    EXPECT_EQ(Start()->GetCurrentRewardedCampaignDescription(), "CampaignToday1");
}

TEST_F(CampaignRig, RestartKeepsTheStoredCampaignUntilItsEnd) {
    Record({Campaign("CampaignMorning", "1", 10, 43200), Campaign("CampaignLate", "1", 11, 3600)});
    // The clock stands at the rig's noon. CampaignLate ended at 12:00 sharp, so only
    // CampaignMorning runs. The controller is gone at the end of this statement, and what survives
    // is what it wrote to campaignModel.
    Start()->SetIsCurrentCampaignPopupShown(true);
    EXPECT_EQ(campaignModel->currentCampaignDescription(), "CampaignMorning");

    // A restart within the period picks it again with its flags.
    clock.setWallMicros(MondayLocalMicros(11, 30));
    auto again = Start();
    EXPECT_EQ(again->GetCurrentRewardedCampaignDescription(), "CampaignMorning");
    EXPECT_TRUE(campaignModel->isCurrentCampaignPopupShown());

    // The record lost it: nothing is offered, though another runs, until the stored end.
    Record({Campaign("CampaignLate", "1", 11, 3600)});
    // At 11:30 CampaignLate is inside its hour, but the model still holds CampaignMorning, whose
    // end is 22:00. A stored campaign that cannot be found in the record blocks the others until
    // then rather than giving way.
    EXPECT_TRUE(Start()->GetCurrentRewardedCampaignDescription().empty());
}

TEST_F(CampaignRig, StartUpAfterTheStoredEndClearsBothFlags) {
    Record({Campaign("CampaignMorning", "1", 10, 3600), Campaign("CampaignNoon", "1", 12, 3600)});
    clock.setWallMicros(MondayLocalMicros(10, 30));
    auto first = Start();
    first->SetIsCurrentCampaignPopupShown(true);
    bus->Fire(Campaigns::OnRewardedCampaignWatched{});
    ASSERT_TRUE(campaignModel->isCurrentRewardedCampaignWatched());
    // With the first controller gone before the clock moves, only the start-up of the second can
    // be what clears the flags. CampaignMorning ended at 11:00, and CampaignNoon runs from 12:00
    // to 13:00.
    first.reset();

    clock.setWallMicros(MondayLocalMicros(12, 30));
    auto next = Start();
    EXPECT_EQ(next->GetCurrentRewardedCampaignDescription(), "CampaignNoon");
    EXPECT_FALSE(campaignModel->isCurrentRewardedCampaignWatched());
    EXPECT_FALSE(campaignModel->isCurrentCampaignPopupShown());
    EXPECT_TRUE(next->CanOpenPopupOnSessionSequence());
}

TEST_F(CampaignRig, MalformedEntriesAreSkippedNotFatal) {
    // The first three fail in turn on a piece that is no integer, an hour past 23 and a negative
    // amount that would take boosters away. They stand ahead of CampaignGood, so its being chosen
    // shows that they neither won nor spoiled the rest of the record.
    Record({Campaign("CampaignBadDays", "1,x", 10, 43200), Campaign("CampaignBadHour", "1", 25, 43200),
            Campaign("CampaignTaking", "1", 10, 43200, R"({"guaranteed":{"items":{"GPBooster1":{"min":-3}}}})"),
            Campaign("CampaignGood", "1", 10, 43200)});
    EXPECT_EQ(Start()->GetCurrentRewardedCampaignDescription(), "CampaignGood");
}

TEST_F(CampaignRig, OfferNeedsEveryCondition) {
    Record({Campaign("CampaignNoon", "1", 11, 7200)});
    auto controller = Start();
    ASSERT_TRUE(controller->IsAnyRewardedCampaignAvailable());
    const std::vector<std::pair<const char*, std::function<void(bool)>>> conditions = {
        {"connectivity",
         [this](bool on) {
             connection->status = on ? ombrix::utilities::connectivity::ConnectionStatus::Connected
                                     : ombrix::utilities::connectivity::ConnectionStatus::Disconnected;
         }},
        {"fourth start", [this](bool on) { sessions = on ? 4 : 3; }},
        {"past level 1", [this](bool on) { core->SetCurrentLevel(on ? 2 : 1); }},
        {"an ad ready", [this](bool on) { ads->ready = on; }},
    };
    // A condition is restored and checked before the next is spoiled, so each refusal has exactly
    // one cause.
    for (const auto& [name, set] : conditions) {
        set(false);
        EXPECT_FALSE(controller->IsAnyRewardedCampaignAvailable()) << name;
        set(true);
        EXPECT_TRUE(controller->IsAnyRewardedCampaignAvailable()) << name;
    }
    campaignModel->SetIsCurrentCampaignPopupShown(true);
    EXPECT_TRUE(controller->IsAnyRewardedCampaignAvailable());
    EXPECT_FALSE(controller->CanOpenPopupOnSessionSequence());
    campaignModel->SetIsCurrentCampaignPopupShown(false);
    // Ten closes still allow the popup after a level, and the eleventh ends it there. The session
    // sequence is not held back by this counter, as the check with 11 shows.
    campaignModel->SetGenericRewardedCampaignPopupCloseCounter(10);
    EXPECT_TRUE(controller->CanOpenPopupOnMapSequence());
    campaignModel->SetGenericRewardedCampaignPopupCloseCounter(11);
    EXPECT_FALSE(controller->CanOpenPopupOnMapSequence());
    EXPECT_TRUE(controller->CanOpenPopupOnSessionSequence());

    // Outside its hours there is no current campaign at all.
    clock.setWallMicros(MondayLocalMicros(20));
    EXPECT_FALSE(Start()->IsAnyRewardedCampaignAvailable());
}

TEST_F(CampaignRig, WatchedAdGrantsOnceWithItsEvents) {
    Record({Campaign(
        "CampaignMorning", "1", 10, 43200,
        R"({"guaranteed":{"currencies":{"VirtualCurrency":{"min":100}},"items":{"GPBooster2":{"min":1}}}})")});
    auto controller = Start();
    journal.clear();
    bus->Fire(Campaigns::OnRewardedCampaignWatched{});
    // A second report of the same campaign must change nothing; a repeated grant would show as
    // amounts of 210 and 2 and a second attribution event.
    bus->Fire(Campaigns::OnRewardedCampaignWatched{});

    // The state signal is heard with the flag still at 0, and the flag is set after it. A listener
    // that needs the new value cannot read it from the model inside that signal.
    EXPECT_EQ(journal, (std::vector<std::string>{"earned RewardedCampaignMorning", "state watched=0"}));
    EXPECT_TRUE(controller->IsCurrentRewardedCampaignWatched());
    EXPECT_FALSE(controller->IsAnyRewardedCampaignAvailable());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 110);
    EXPECT_EQ((*player->consumableData())["GPBooster2"]->amount(), 1);
    ASSERT_EQ(attribution->sent().size(), 1u);
    EXPECT_EQ(attribution->sent()[0].eventName, "RewardedShow_CampaignMorning");
    EXPECT_EQ(*attribution->sent()[0].parameters,
              (RecordingAnalyticsEvent::EventListsData::TextList{{"DefaultValue", "1"}}));
}

TEST_F(CampaignRig, RefusedGrantLeavesTheCampaignWatchable) {
    // The inventory has no "GPBooster3": the transaction is refused.
    Record({Campaign("CampaignMorning", "1", 10, 43200, R"({"guaranteed":{"items":{"GPBooster3":{"min":1}}}})")});
    auto controller = Start();
    journal.clear();
    bus->Fire(Campaigns::OnRewardedCampaignWatched{});
    // The rest depends on the grant: refused, it produces no currency event, no state signal and
    // no watched flag, so the player can watch again.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(controller->IsCurrentRewardedCampaignWatched());
    EXPECT_TRUE(controller->IsAnyRewardedCampaignAvailable());
}

TEST_F(CampaignRig, LifeShopAdStartsTheCooldown) {
    Record({kLifeBanner});
    auto controller = Start();
    // This getter is true while the cooldown is running: false before the first ad, true once it
    // has been watched.
    EXPECT_FALSE(controller->GetIsLifeBannerCampaignAvailable());
    bus->Fire(Campaigns::OnRewardedBannerLifeWatched{});
    ASSERT_EQ(attribution->sent().size(), 1u);
    EXPECT_EQ(attribution->sent()[0].eventName, "RewardedShow_CampaignOutLives");
    EXPECT_TRUE(controller->GetIsLifeBannerCampaignAvailable());
    EXPECT_EQ(controller->GetLifeBannerCampaignDuration(), 1800);
    // The cooldown still holds after 1799 seconds and is over at exactly 1800, when the time left
    // reaches zero.
    clock.advanceSeconds(1799);
    EXPECT_TRUE(controller->GetIsLifeBannerCampaignAvailable());
    clock.advanceSeconds(1);
    EXPECT_FALSE(controller->GetIsLifeBannerCampaignAvailable());
}

TEST_F(CampaignRig, CountdownTicksToZeroAndEndsTheCampaign) {
    Record({Campaign("CampaignMorning", "1", 10, 7200)});
    clock.setWallMicros(MondayLocalMicros(11, 59, 57));
    auto controller = Start();
    std::vector<std::string> texts;
    auto shown = HearCountdown(texts);

    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
    auto& timer = Countdown(scene, controller);
    EXPECT_EQ(timer.RemainingTime, 3);
    // Only the frame loop moves here; the fake clock stays at 11:59:57. Each one-second step
    // reports the remaining time and counts it down, so four steps show 3, 2, 1 and 0. The
    // campaign therefore ends because the timer finished, not because the clock passed 12:00.
    for (int tick = 0; tick < 4; ++tick) {
        EXPECT_TRUE(controller->IsAnyRewardedCampaignAvailable()) << tick;
        loop.step(1.0f);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_FALSE(controller->IsAnyRewardedCampaignAvailable());
    loop.step(1.0f);
    EXPECT_EQ(texts.size(), 4u);
}

TEST_F(CampaignRig, ReturnFromBackgroundReadsTheClockAgain) {
    Record({Campaign("CampaignMorning", "1", 10, 7200)});
    clock.setWallMicros(MondayLocalMicros(11));
    auto controller = Start();
    std::vector<std::string> texts;
    auto shown = HearCountdown(texts);
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
    Countdown(scene, controller);
    loop.step(1.0f);
    scene.applicationPause(true);
    // The loop does not step during the pause, so frames alone would go on from 59:59. Reading the
    // clock again gives 3600 less 600, which is 3000 seconds, or 50:00.
    clock.advanceSeconds(600);
    scene.applicationPause(false);
    loop.step(1.0f);
    EXPECT_EQ(texts, (std::vector<std::string>{"01:00:00", "50:00"}));
}

// The campaign's older list steps over a popup stack: each reports once, as its runner hears it.
struct CampaignStepRig : CampaignRig {
    CampaignStepRig() {
        popups.Add(RewardedCampaignSequenceController::SequencePopup);
        popups.Add("Popup_Other");
    }
    // The step and its connector sit on one object, and the callbacks are attached before the step
    // starts, so a report made within StartElementSequence is caught too. Assign controller before
    // calling this, since Construct receives it as it is then.
    template <class Step>
    Step& Make(const std::string& name) {
        auto& object = popups.ui.scene.createGameObject(name);
        auto& step = object.addComponent<Step>();
        auto& connector = object.addComponent<ombrix::map::sequence::SequenceElementBase>();
        connector.OnElementComplete.push_back([this, name] { reports.push_back(name + " completed"); });
        connector.OnElementNoAction.push_back([this, name] { reports.push_back(name + " no action"); });
        step.Construct(popups.manager, controller, campaignModel, bus);
        return step;
    }
    void Close(const std::string& popup) {
        popups.manager->ClosePopup(popup);
        popups.ui.Step(30);
    }

    PopupStack popups;
    std::shared_ptr<RewardedCampaignSystemController> controller;
    std::vector<std::string> reports;
};

TEST_F(CampaignStepRig, AWatchedCampaignsStepCompletesWhenTheFlightLandsAndOtherPopupsDoNotEndIt) {
    Record({Campaign("CampaignNoon", "1", 11, 7200)});
    controller = Start();
    auto& step = Make<RewardedCampaignMapSequenceController>("Map");
    step.StartElementSequence();
    popups.ui.Step(30);
    ASSERT_TRUE(popups.InStack(RewardedCampaignSequenceController::SequencePopup));
    EXPECT_TRUE(campaignModel->isCurrentCampaignPopupShown());
    popups.manager->OpenPopup("Popup_Other");
    popups.ui.Step(30);
    Close("Popup_Other");
    EXPECT_TRUE(reports.empty()) << "another popup's close is not the campaign's";

    // Watching comes before the close here, so at the close the step has a reward on its way and
    // waits for the landing instead of completing.
    bus->Fire(Campaigns::OnRewardedCampaignWatched{});
    Close(RewardedCampaignSequenceController::SequencePopup);
    EXPECT_TRUE(reports.empty()) << "the reward is still flying";
    bus->Fire(Campaigns::OnRewardedCampaignInoutAnimationFinish{});
    bus->Fire(Campaigns::OnRewardedCampaignInoutAnimationFinish{});
    EXPECT_EQ(reports, std::vector<std::string>{"Map completed"});
}

TEST_F(CampaignStepRig, AnUnwatchedCloseCompletesAndAStepWithNothingToShowIsNotEndedByALaterOpening) {
    Record({Campaign("CampaignNoon", "1", 11, 7200)});
    controller = Start();
    auto& session = Make<RewardedCampaignSessionSequenceController>("Session");
    session.StartElementSequence();
    popups.ui.Step(30);
    Close(RewardedCampaignSequenceController::SequencePopup);
    EXPECT_EQ(reports, std::vector<std::string>{"Session completed"});

    // Shown once this session: the next session step has nothing to do.
    auto& again = Make<RewardedCampaignSessionSequenceController>("Again");
    again.StartElementSequence();
    // The popup is opened here by the test, not by a step. Both steps have already reported, and
    // neither may take this popup's close as its own.
    popups.manager->OpenPopup(RewardedCampaignSequenceController::SequencePopup);
    popups.ui.Step(30);
    Close(RewardedCampaignSequenceController::SequencePopup);
    EXPECT_EQ(reports, (std::vector<std::string>{"Session completed", "Again no action"}));

    // The after-level step stops after the popup's eleventh close.
    campaignModel->SetIsCurrentCampaignPopupShown(false);
    // The shown flag was just cleared, so the counter alone can refuse; 10 would still let the
    // popup open.
    campaignModel->SetGenericRewardedCampaignPopupCloseCounter(11);
    Make<RewardedCampaignMapSequenceController>("Capped").StartElementSequence();
    EXPECT_EQ(reports.back(), "Capped no action");
}

}  // namespace
}  // namespace velmora_test
