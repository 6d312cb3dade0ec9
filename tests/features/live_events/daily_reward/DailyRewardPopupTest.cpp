// The daily reward on the map: its step opens "Popup_DailyReward" by the opening rule and ends
// when that popup closes; the popup's cells, claim button and track after a claim, with the
// flights recorded; the reminder scheduled on a pause and cancelled on the return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/daily_reward/DailyRewardBigRewardViews.h"
#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardPopup.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "features/live_events/daily_reward/DailyRewardSteps.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/notifications/INotificationCenter.h"
#include "foundation/notifications/NotificationPorts.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Screen.h"
#include "tests/features/live_events/daily_reward/DailyRewardFixture.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/NamedObject.h"
#include "tests/ui/UiScene.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace dr = ombrix::features::liveevents::dailyreward;
namespace flights = ombrix::economy::flights;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;

// A flight that notes what it was asked to carry; the test lands it.
class DailyRewardNotedFlight final : public flights::InOutController {
public:
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3 startPosition,
                            EndAction& onEnded, std::shared_ptr<flights::InOutControllerReferences>, const std::string&,
                            int layerOrder) override {
        // The data is noted as text, which lets a test compare the whole load, and so also notice
        // an item too many.
        carried.push_back(data.ToString());
        starts.push_back(startPosition);
        layers.push_back(layerOrder);
        // The action is stored and not run, so whatever follows a flight waits until the test
        // calls Land().
        ended = onEnded;
    }
    void Land() {
        // The slot is emptied before the action runs. A second Land() then does nothing, and an
        // action that starts a new flight here keeps the end it has just stored.
        if (auto end = std::exchange(ended, nullptr)) end();
    }
    std::vector<std::string> carried;
    std::vector<platform::Vector3> starts;
    std::vector<int> layers;
    EndAction ended;
};

// Notes just the two calls the reminder is expected to make, a UTC schedule and a cancel by id. A
// reminder that took another route would leave the lists empty and fail the test.
class NotedCentre final : public ombrix::notifications::INotificationCenter {
public:
    void CancelAllNotifications() override {}
    void CancelNotification(int32_t id) override { cancelled.push_back(id); }
    void CancelMultipleNotificationWithID(int32_t, int32_t) override {}
    void CancelNotificationWithList(const std::vector<int32_t>&) override {}
    void ScheduleNotificationLocalTime(int32_t, const std::string&, const std::string&,
                                       const platform::DateTime&) override {}
    void ScheduleNotificationUtc(int32_t id, const std::string&, const std::string&,
                                 const platform::DateTime& fireTime) override {
        scheduled.emplace_back(id, fireTime);
    }
    std::vector<std::pair<int32_t, platform::DateTime>> scheduled;
    std::vector<int32_t> cancelled;
};

class Switch final : public ombrix::notifications::INotificationSwitch {
public:
    bool Notification() const override { return on; }
    bool on = true;
};

// The day's earn signals, counted.
struct EarnCount {
    // Counts from its construction on, for as long as it holds the subscription. The callback
    // keeps this object's address, so it must stay where it was made.
    explicit EarnCount(platform::SignalBus& bus)
        : subscription(
              bus.Subscribe<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>([this] { ++count; })) {
    }
    int count = 0;
    platform::SignalSubscription subscription;
};

// The rig is a base, so it is built before the members below and destroyed after them; the scene's
// container can rely on the rig's services throughout.
struct DailyRewardMap : ::testing::Test, DailyRewardRig {
    DailyRewardMap() {
        catalog->Add(EmptyWindowPopup("Popup_Other"));
        popups = std::make_shared<PopupManager>(layer.transform(), nullptr, runner, popupContainer, catalog);
    }
    // As the map scene does when it ends: the popups' templates hold the stack their buttons act
    // on, and the stack holds the catalogue.
    ~DailyRewardMap() override {
        popups->ForgetStack();
        catalog->Clear();
    }
    // A start of the game and a visit of the map: the map's part bound over the services.
    void Visit() {
        // Taken down from the inside out: the step, then the scene's container, and then, within
        // Start(), the parent container they were made from.
        step.reset();
        sceneContainer.reset();
        Start();
        sceneContainer = container->createSubContainer();
        sceneContainer->bindInstance(catalog);
        sceneContainer->bindInstance(popups);
        sceneContainer->bindInstance(references);
        ombrix::ui::popovers::PopoverProviderInstaller(*sceneContainer);
        dr::DailyRewardMapInstaller(floatFlight, chestFlight, visuals).InstallBindings(*sceneContainer);
        // Gives null when no such step is bound, so a test can check for it before using it.
        step = sceneContainer->tryResolve<ombrix::map::sequence::NewSequenceElement>("DailyReward");
    }
    // Past the gate with the tutorial shown: the popup's every day.
    void PastTheGate() {
        // Level 12 lies above the schedule's level 10. Both settings live in the rig, so they are
        // made before Visit() and last through later visits.
        core->SetCurrentLevel(12);
        tutorials->ShownTutorialsAdd("DailyReward");
    }
    // Null while no popup is open; Part() and the helpers built on it therefore need an open
    // window.
    platform::GameObject* Window() { return popups->ActivePopupObjectInScene(); }
    platform::GameObject& Part(const char* name) {
        auto* found = FindNamedObject(*Window(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void Tap() { Part("Continue").getComponent<platform::Button>()->OnPointerClick({}); }
    // Takes the day counted from 0, while the objects are named from 1: day 6 looks into "Day7".
    bool Marked(int day) {
        return FindNamedObject(Part(("Day" + std::to_string(day + 1)).c_str()), "Tick")->activeSelf();
    }
    platform::Color Background(int day) {
        return Part(("Day" + std::to_string(day + 1)).c_str()).getComponent<platform::Image>()->color();
    }

    void Millis(int ms) {
        // Moves the scene's loop in steps of 10 ms, so 300 makes 30 steps and a remainder below 10
        // is dropped. The rig has a loop of its own, which this leaves alone.
        for (int i = 0; i < ms / 10; ++i) ui.loop.step(0.01f);
    }

    UiScene ui;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    ombrix::utilities::common::CoroutineRunner& runner =
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
    platform::GameObject& layer = ui.Rect("Popups");
    platform::DiContainer popupContainer;
    std::shared_ptr<PopupCatalog> catalog = std::make_shared<PopupCatalog>();
    std::shared_ptr<PopupManager> popups;
    std::shared_ptr<flights::InOutControllerReferences> references =
        std::make_shared<flights::InOutControllerReferences>();
    std::shared_ptr<DailyRewardNotedFlight> floatFlight = std::make_shared<DailyRewardNotedFlight>();
    std::shared_ptr<DailyRewardNotedFlight> chestFlight = std::make_shared<DailyRewardNotedFlight>();
    // Names and looks are matched by position, so both lists must grow together.
    std::shared_ptr<flights::ConsumableItemUIHelper> visuals = [] {
        auto helper = std::make_shared<flights::ConsumableItemUIHelper>();
        std::vector<flights::VisualRef> looks;
        // The time-limited kinds are asked about for every item.
        const std::vector<std::string> names{"VirtualCurrency",     "PowerUp",
                                             "UnlimitedEnergy",     "MPPowerUpUnlimited1",
                                             "MPPowerUpUnlimited2", "MPPowerUpUnlimited3"};
        for (const auto& name : names) {
            auto look = std::make_shared<flights::ConsumableItemObjectReference>();
            // The sprite carries the item's name, which is how a test can tell from a cell's image
            // what the cell shows.
            look->sprite.name = name;
            looks.push_back(look);
        }
        helper->Load(names, looks);
        return helper;
    }();
    // Declared after what it is given, and the step after it, so at the end the step goes first
    // and this container next.
    std::unique_ptr<platform::DiContainer> sceneContainer;
    std::shared_ptr<ombrix::map::sequence::NewSequenceElement> step;
    // No test here cancels it; it only supplies the token the step asks for.
    platform::CancellationTokenSource source;
};

TEST_F(DailyRewardMap, TheStepOpensThePopupAndEndsOnlyWhenThatPopupCloses) {
    PastTheGate();
    Visit();
    ASSERT_TRUE(step);
    auto task = step->StartTaskAsync(source.token());
    ui.Step(2);
    ASSERT_TRUE(Window());
    EXPECT_EQ(popups->ActivePopup()->name(), "Popup_DailyReward");
    // Opened on top of the step's popup, so the first close the step sees is not its own.
    popups->OpenPopup("Popup_Other");
    ui.Step(2);
    popups->ClosePopup("Popup_Other");
    Millis(300);
    EXPECT_FALSE(task.isCompleted()) << "another popup closing";
    popups->ClosePopup("Popup_DailyReward");
    Millis(300);
    EXPECT_TRUE(task.isCompleted());
}

TEST_F(DailyRewardMap, TheStepEndsAtOnceWhenTheRuleSaysNo) {
    struct Case {
        const char* what;
        int level;
        bool tutorialShown, claimed;
    };
    // The schedule puts the tutorial at level 10: two rows are above that gate and one is below
    // it, and the claimed row is the only one with the tutorial shown.
    for (const Case c : {Case{"claimed today", 12, true, true}, Case{"tutorial not shown", 12, false, false},
                         Case{"below the gate on the first day", 1, false, false}}) {
        SCOPED_TRACE(c.what);
        core->SetCurrentLevel(c.level);
        if (c.tutorialShown) tutorials->ShownTutorialsAdd("DailyReward");
        Visit();
        // Set after the visit because the model belongs to that start; the step reads it only when
        // asked below.
        if (c.claimed) Model().SetIsDailyRewardClaimed(true);
        EXPECT_FALSE(step->HasAction());
        // Completed within the call itself, as no frame is stepped in between.
        EXPECT_TRUE(step->StartTaskAsync(source.token()).isCompleted());
        EXPECT_FALSE(Window());
        // The shown tutorials and the saved model outlive a visit. Without this clearing, the
        // first row's claim and tutorial would still hold in the second, which would then be
        // refused for the wrong reason.
        tutorials->ShownTutorialsClear();
        std::filesystem::remove_all(ombrix::data::ModelFile::pathFor("dre"));
    }
}

TEST_F(DailyRewardMap, TheSeventhDayPaysTheBigRewardAndShowsTheNewDayStepByStep) {
    PastTheGate();
    Visit();
    // The first visit only supplies a model to write to; the second one is the start of the game
    // that finds this state. Index 6 is the seventh day.
    Model().SetDailyRewardIndex(6);
    Model().SetDailyRewardStreak(6);
    // An hour behind the clock, so the next start finds no gap that would end the streak, and the
    // claim can take it from 6 to 7.
    Model().SetDailyRewardLastDateTime(clock->utcNowTimestamp() - 3600);
    Visit();
    auto task = step->StartTaskAsync(source.token());
    ui.Step(2);
    EXPECT_EQ(Background(6), dr::DailyRewardPopupManager::CurrentRewardBackground);
    EXPECT_EQ(Background(0), dr::DailyRewardPopupManager::DefaultRewardBackground);
    for (int day = 0; day < 6; ++day) EXPECT_TRUE(Marked(day)) << day;
    EXPECT_FALSE(Marked(6));
    auto& firstItem = *FindNamedObject(Part("Day7"), "Item1");
    EXPECT_TRUE(firstItem.activeSelf());
    EXPECT_EQ(firstItem.getComponent<platform::Image>()->sprite.name, "VirtualCurrency");
    // (6 + 1) * 10 = 70, by the record's rule. The day has a single item, so the second slot is
    // hidden.
    EXPECT_EQ(FindNamedObject(Part("Day7"), "Amount1")->getComponent<platform::UIText>()->text, "70");
    EXPECT_FALSE(FindNamedObject(Part("Day7"), "Item2")->activeSelf());

    Tap();
    Tap();
    // Granted on the tap and not on the landing: the flight is still in the air here.
    EXPECT_EQ(Coins(), 70) << "a double tap grants once";
    ASSERT_EQ(floatFlight->carried.size(), 1u);
    EXPECT_EQ(floatFlight->carried[0], "ConsumableDataVirtualCurrency: 70\n") << "the day's items only";
    EXPECT_EQ(floatFlight->layers[0], 20);
    // The index wraps from 6 to 0 while the streak goes on to 7, which is the first big reward's
    // level.
    EXPECT_EQ(Model().DailyRewardIndex(), 0);
    EXPECT_EQ(Model().DailyRewardStreak(), 7);
    EXPECT_EQ(Part("Continue").getComponent<platform::Button>()->onClick.ListenerCount(), 0u) << "spent";

    // Landing is what updates the popup: the button's label, the ticks and the highlighted day all
    // change in this call.
    floatFlight->Land();
    EXPECT_EQ(FindNamedObject(Part("Continue"), "Label")->getComponent<platform::UIText>()->text, "Continue");
    // The index is back at 0, yet the whole finished week stays ticked; ticking only the days
    // below the index would show none.
    for (int day = 0; day < 7; ++day) EXPECT_TRUE(Marked(day)) << day;
    EXPECT_EQ(Background(0), dr::DailyRewardPopupManager::CurrentRewardBackground);
    auto* firstTick = FindNamedObject(Part("Mark1"), "Tick");
    // Two waits of 0.35 s follow each other. At 0.3 s nothing has happened, at 0.4 s the tick is
    // there, and at 0.8 s the chest has left, which was due at 0.7 s.
    ui.Seconds(0.3f);
    EXPECT_FALSE(firstTick->activeSelf());
    ui.Seconds(0.1f);
    EXPECT_TRUE(firstTick->activeSelf()) << "0.35 s after the flight";
    EXPECT_TRUE(chestFlight->carried.empty());
    ui.Seconds(0.4f);
    ASSERT_EQ(chestFlight->carried.size(), 1u) << "0.35 s after the ticks";
    EXPECT_EQ(chestFlight->carried[0], "ConsumableDataPowerUp: 1\n");
    EXPECT_EQ(chestFlight->starts[0], FindNamedObject(*Window(), "BigReward1")->transform().position());
    // One layer above the day's flight, which used 20.
    EXPECT_EQ(chestFlight->layers[0], 21);

    auto& closing = *Part("Continue").getComponent<platform::Button>();
    // The claim took its listener away, and after the flight a new one was added, so the same
    // button now closes the popup and thereby ends the step.
    EXPECT_EQ(closing.onClick.ListenerCount(), 1u) << "the close alone, without the click sound";
    Tap();
    Millis(300);
    EXPECT_TRUE(task.isCompleted());
}

// A tap on the second chest of the track shows the second big reward's items in the popover; the
// popover opens toward the middle: under the left anchor from half the screen's width on (an
// anchor at exactly half included), under the right one left of it. The streak's own slider shows
// the streak.
TEST_F(DailyRewardMap, AChestsTapShowsItsBigRewardTowardTheMiddle) {
    PastTheGate();
    Visit();
    // Set after the visit, so it is not judged by a start of the game, and before the popup opens,
    // which reads it then.
    Model().SetDailyRewardStreak(9);
    auto task = step->StartTaskAsync(source.token());
    ui.Step(2);
    ASSERT_TRUE(Window());
    EXPECT_FLOAT_EQ(Part("StreakDays").getComponent<platform::Slider>()->value(), 9.0f);
    // The second big reward holds three power-ups, the others one.
    const auto& bigs = sceneContainer->resolve<dr::DailyRewardConsumableDataHandler>()->GetBigRewardConsumableDatas();
    ASSERT_GE(bigs.size(), 2u);
    // Changes the handler's own item in place, before the tap. With 3 here and 1 elsewhere, the
    // text shown proves which reward was picked.
    bigs[1].ConsumableDataReward.front()->ConsumableItems.front()->SetAmount(3);

    auto& second = Part("BigReward2");
    auto* popover = second.getComponent<dr::DailyRewardPopover>();
    ASSERT_TRUE(popover && popover->chestButtons);
    const int half = platform::Screen::width() / 2;
    // The anchor is tried at the limit itself and then one unit to its left, the two nearest
    // places that must give different sides.
    popover->popoverArrowPosition->setPosition({static_cast<float>(half), 0.0f, 0.0f});
    EXPECT_EQ(popover->PopoverParent(), popover->popoverLeftTransform.get()) << "exactly half the width";
    popover->popoverArrowPosition->setPosition({static_cast<float>(half) - 1.0f, 0.0f, 0.0f});
    EXPECT_EQ(popover->PopoverParent(), popover->popoverRightTransform.get());

    // The anchor still stands just left of the middle from the check above, so the popover has to
    // open under the right parent.
    popover->chestButtons->onClick.Invoke();
    ui.Step(2);
    const auto provider = sceneContainer->resolve<ombrix::ui::popovers::PopoverProvider>();
    auto* shown = provider->current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(&shown->transform().parent()->gameObject(), &popover->popoverRightTransform->gameObject());
    // Checked first because the next lines take the element at 0.
    ASSERT_FALSE(shown->_rewardTexts.empty());
    EXPECT_EQ(shown->_rewardTexts[0]->text, "3") << "the second big reward's items";
    EXPECT_TRUE(shown->_rewardTexts[0]->gameObject().activeInHierarchy());
}

TEST_F(DailyRewardMap, ADayWithoutABigRewardMarksTheDaysBeforeTheNextAndOpensNoChest) {
    PastTheGate();
    Visit();
    // The claim takes the streak from 2 to 3, below 7, the lowest big level, so no chest is due.
    Model().SetDailyRewardIndex(2);
    Model().SetDailyRewardStreak(2);
    Model().SetDailyRewardLastDateTime(clock->utcNowTimestamp() - 3600);
    Visit();
    auto task = step->StartTaskAsync(source.token());
    ui.Step(2);
    // Made just before the tap, so nothing from the visits is counted.
    EarnCount log(*bus);
    Tap();
    floatFlight->Land();
    // Longer than the 0.7 s after which a chest would have left on a day with a big reward, so its
    // absence means something.
    ui.Seconds(1.0f);
    // Days 0 to 2 are ticked, the claimed one included, and the highlight has moved on to day 3.
    for (int day = 0; day < 7; ++day) EXPECT_EQ(Marked(day), day <= 2) << day;
    EXPECT_EQ(Background(3), dr::DailyRewardPopupManager::CurrentRewardBackground);
    EXPECT_TRUE(chestFlight->carried.empty());
    EXPECT_EQ(log.count, 1);
}

TEST_F(DailyRewardMap, TheTrackFillsToTheStreakOrDrainsOnceAfterALoss) {
    PastTheGate();
    struct Case {
        int streak;
        bool lost;
        float from, to;
        bool firstTicked;
    };
    // The track's full length is 30 days. A lost streak of 12 starts at 12 / 30 = 0.4 and drains
    // to 0; a streak of 7 fills from 0 to 7 / 30 and so reaches the first mark.
    for (const Case c : {Case{12, true, 0.4f, 0.0f, false}, Case{7, false, 0.0f, 7.0f / 30.0f, true}}) {
        SCOPED_TRACE(c.streak);
        Visit();
        // After a loss the streak itself is already 0, and the old length survives only as the
        // slider's last value, from which the drain starts.
        Model().SetDailyRewardStreak(c.lost ? 0 : c.streak);
        Model().SetDailyRewardLoseStreak(c.lost);
        Model().SetDailyRewardSliderLastValue(c.lost ? c.streak : 0);
        auto task = step->StartTaskAsync(source.token());
        ui.Step(1);
        auto* slider = Part("StreakTrack").getComponent<platform::Slider>();
        // One frame has already moved the slider a little, hence the tolerance.
        EXPECT_NEAR(slider->value(), c.from, 0.02f);
        ui.Seconds(1.4f);
        EXPECT_NE(slider->value(), c.to) << "still moving before 1.5 s";
        // 1.6 s in all, just past the end of the 1.5 s movement, where the value must be exact.
        ui.Seconds(0.2f);
        EXPECT_FLOAT_EQ(slider->value(), c.to);
        EXPECT_EQ(FindNamedObject(Part("Mark1"), "Tick")->activeSelf(), c.firstTicked);
        // Showing the loss uses it up: the flag and the last value are both cleared, so the drain
        // cannot play twice.
        EXPECT_FALSE(Model().DailyRewardLoseStreak());
        EXPECT_EQ(Model().DailyRewardSliderLastValue(), 0);
        popups->ClosePopup("Popup_DailyReward");
        Millis(300);
        // The next opening after the drain stays at 0.
        if (c.lost) {
            // The same step is started again without a new visit, so the model is as the drain
            // left it.
            auto again = step->StartTaskAsync(source.token());
            ui.Step(1);
            ui.Seconds(1.6f);
            EXPECT_EQ(Part("StreakTrack").getComponent<platform::Slider>()->value(), 0.0f);
            popups->ClosePopup("Popup_DailyReward");
            Millis(300);
        }
    }
}

struct Reminder : ::testing::Test, DailyRewardRig {
    // The rig's bus declares only the earn signal, so this one is declared before the reminder is
    // given the bus.
    Reminder() { bus->DeclareSignal<ombrix::utility::SignalApplicationPause>(); }
    // Starts the game first and then builds the reminder over that start's model and manager; a
    // later call replaces the reminder. The level and the switch are set before it in the tests.
    void Make() {
        Start();
        reminder = std::make_shared<dr::LocalNotificationDailyReward>(content, Get<dr::DailyRewardDataModel>(),
                                                                      Get<dr::DailyRewardManager>(), switched);
        reminder->Construct(centre, *bus);
        // A plain pointer, valid because the rig owns the clock and outlives the reminder.
        reminder->SetClock(clock.get());
    }
    void Pause(bool paused) { bus->Fire(ombrix::utility::SignalApplicationPause{paused}); }

    std::shared_ptr<ombrix::notifications::LocalNotificationContentBaseSo> content = [] {
        auto made = std::make_shared<ombrix::notifications::LocalNotificationContentBaseSo>();
        // The test expects this id both in the schedule and in the cancel, which is how the return
        // finds the right notification.
        made->NotificationID = 1401;
        made->NotificationBases.push_back({"Notification_DailyReward_Title", "Notification_DailyReward_Message"});
        return made;
    }();
    // Handed to the reminder by reference, so it stays declared above it and is destroyed later.
    NotedCentre centre;
    std::shared_ptr<Switch> switched = std::make_shared<Switch>();
    std::shared_ptr<dr::LocalNotificationDailyReward> reminder;
};

TEST_F(Reminder, APauseWithTheRewardUnclaimedPastTheGateSchedulesItADayAheadAndTheReturnCancelsIt) {
    // Exactly the schedule's level: the gate counts as passed at 10, while the next test shows
    // that 9 is still below it.
    core->SetCurrentLevel(10);
    Make();
    Pause(true);
    ASSERT_EQ(centre.scheduled.size(), 1u);
    EXPECT_EQ(centre.scheduled[0].first, 1401);
    // 86400 is 24 * 3600, one day in seconds, counted from the moment of the pause.
    EXPECT_EQ(dr::UnixSecondsOf(centre.scheduled[0].second), clock->utcNowTimestamp() + 86400);
    Pause(false);
    EXPECT_EQ(centre.cancelled, (std::vector<int32_t>{1401}));
}

TEST_F(Reminder, NothingIsScheduledWhenSwitchedOffBelowTheGateOrClaimed) {
    struct Case {
        const char* what;
        bool on;
        int level;
        bool claimed;
    };
    // Each row breaks one condition and keeps the other two, so every condition is shown to be
    // enough by itself.
    for (const Case c : {Case{"switched off", false, 10, false}, Case{"below the gate", true, 9, false},
                         Case{"claimed", true, 10, true}}) {
        SCOPED_TRACE(c.what);
        switched->on = c.on;
        core->SetCurrentLevel(c.level);
        Make();
        // The early opening does not count for the reminder.
        Model().SetDailyRewardEarlyClaimed(true);
        Model().SetIsDailyRewardClaimed(c.claimed);
        Pause(true);
        // The centre is shared by the rows and not emptied, so something scheduled in one row
        // would fail the later ones too.
        EXPECT_TRUE(centre.scheduled.empty());
        // The bus outlives the row, so this reminder is ended before the next row puts another on
        // the same bus.
        reminder->Dispose();
    }
}

}  // namespace
}  // namespace velmora_test
