// The level-start ticks against stand-in tutorials, spawner and crowns: when they hold their list,
// what they fire and what they log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/loop/ticks/LevelStartTicks.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/spawning/Match3CanSpawnPowerUps.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/task/Task.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/ui/PopupStack.h"
#include "ui/screens/GameWinScreenUI.h"

namespace velmora_test {

namespace {

namespace m3 = ombrix::gameplay::match3;
namespace gl = ombrix::gameplay::loop;
namespace sig = ombrix::signals;

// Tutorials whose answers the test sets by hand and whose calls it counts. Any kind other than the
// soft one is answered from hardDue, so each test turns on just the tutorial it needs.
struct StandInTutorials final : gl::LevelTutorials {
    bool WillShowTutorial(gl::LevelTutorialKind kind) const override {
        // Counted inside a const query, hence the mutable field. The count lets a test tell a tick
        // that asks once from one that asks again every frame.
        ++asked;
        return kind == gl::LevelTutorialKind::TutorialMultiStepsSoft ? softDue : hardDue;
    }
    void TryShowCurrentLevelTutorial() override {
        ++shown;
        // The call is counted before the throw and running is set only after it. A failing start
        // therefore still shows up in shown but leaves running as it was.
        if (throws) throw std::runtime_error("no tutorial asset");
        running = true;
    }
    bool IsTutorialRunning() const override { return running; }
    void Finish() {
        // Cleared before listeners are told, so one that asks IsTutorialRunning from within the
        // notification already gets false.
        running = false;
        OnTutorialFinished();
    }
    bool softDue = false;
    bool hardDue = false;
    bool throws = false;
    bool running = false;
    int shown = 0;
    mutable int asked = 0;
};

// Spawning is a plain flag that the test raises and lowers itself, so it decides in which frame a
// waiting tick is let go.
struct StandInSpawner final : m3::ICanSpawnPowerUps {
    bool CanSpawnPowerUps(int32_t) override { return true; }
    bool IsSpawningPowerUps() const override { return spawning; }
    void SetIsSpawningPowerUps(bool value) override { spawning = value; }
    bool WillSpawn(m3::MPPowerUpSource) override { return false; }
    bool spawning = false;
};

struct StandInCrowns final : m3::NoCrown {
    std::optional<int32_t> CachedCrownStage() const override { return cached; }
    void ResetCrownStage() override {
        ++resets;
        // The reset destroys the cached stage, as a tick that reads it too late would find out: it
        // would get 0 instead of the stage set by the test.
        cached = 0;
    }
    int32_t cached = 3;
    int resets = 0;
};

// Steps the routine as the loop does, a frame a step, until it ends; the frames it took.
int LevelStartStepsToEnd(platform::Routine routine, const std::function<void(int)>& eachFrame = {}) {
    int frames = 0;
    // A routine that ends in its first step counts 0 frames, which is how the tests say that a
    // tick does not hold its list. The limit of 1000 makes a routine that never ends fail the
    // frame check instead of hanging the run.
    while (routine.MoveNext() && frames < 1000) {
        ++frames;
        // Runs after the step, so a change made in frame n is first seen by the following step. A
        // wait released in frame 5 ends in the sixth step and 5 is returned.
        if (eachFrame) eachFrame(frames);
    }
    return frames;
}

// Both questions are answered from the one state field, so the level, hard by default, cannot
// contradict itself.
struct LevelPlayHardState final : gl::HardLevelsBaseSO {
    int32_t GetLevelState() const override { return state; }
    bool IsLevelHard(int32_t) const override { return state == HardState; }
    bool IsLevelSuperHard(int32_t) const override { return state == SuperHardState; }
    int32_t state = HardState;
};

struct LevelStartCrownModel final : m3::NoCrown {
    int32_t Stage() const override { return stage; }
    int32_t stage = 2;
};

struct LevelStartChallenge final : gl::C7L1DSystemController {
    std::optional<LongParameter> GetC7L1DEventsLongParameters(bool isStart, bool isWin, bool isLose) const override {
        // Only a pure start event gets the pair. A caller that also passes the win or lose flag
        // gets nothing, so the seventh pair appears only if the tick asks with the start flag
        // alone.
        if (!running || !isStart || isWin || isLose) return std::nullopt;
        return LongParameter{"Challenge7Level1D_Stage", 5};
    }
    bool running = false;
};

struct LevelStartCurtain final : ombrix::ui::screens::LoadingScreenController {
    platform::Task<> CloseAnimationAsync() override { return platform::completedTask(); }
    // The task stays pending until the test completes the source, with a result or an error, so
    // the test picks the frame in which the animation ends.
    platform::Task<> OpenAnimationAsync() override {
        ++opened;
        return opening.task();
    }
    platform::TaskCompletionSource<> opening;
    int opened = 0;
};

}  // namespace

TEST(LevelStartEvents, TheBalanceAndTheStartEventCarryTheirPairsInOrder) {
    constexpr int64_t Now = 1'800'000'000;
    // The clock counts a million to the second, while the item expiry below is given in seconds.
    // Fixing the time keeps the unlimited item's remaining time the same on every run.
    platform::FakeClock clock{Now * 1'000'000};
    platform::ScopedClock scoped{clock};
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    auto player = std::make_shared<ombrix::data::PlayerData>();
    auto items = SharedInventory({{"VirtualCurrency", 250}, {"Energy", 4, 5}});
    // A null entry in the inventory must be passed over: the expected list has no pair for it, and
    // the items after it are still reported.
    items->ConsumableItems.push_back(nullptr);
    AddItems(*items, {{"NoAnalyticsName", 7}});
    // Ran out a minute before the fixed time, so it is still reported, but with 0 and not with a
    // negative remainder of -60.
    auto runOut = std::make_shared<ombrix::data::ConsumableItem>("UnlimitedEnergy", Now - 60);
    runOut->SetIsUnlimited(true);
    items->ConsumableItems.push_back(runOut);
    player->SetConsumableData(items);
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(12);
    core->SetCurrentLevelRevision(3);
    core->SetCurrentLevelSubLevels(2);
    auto challenge = std::make_shared<LevelStartChallenge>();
    gl::TickSendLevelStartEvent tick;
    tick.Construct(analytics, player, std::make_shared<LevelStartCrownModel>(), core, challenge);

    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    ASSERT_EQ(analytics->sent().size(), 2u);
    EXPECT_EQ(analytics->sent()[0].eventName, "EventAssetBalance");
    // Order matters as much as content, since whole lists are compared. The items come first in
    // inventory order, then the level's pairs, and the energy item's second number, 5, closes the
    // list as FullLives. An item without an analytics name keeps its place under an empty key.
    EXPECT_EQ(*analytics->sent()[0].longParameters,
              (RecordingAnalyticsEvent::EventListsData::LongList{{"Coin", 250},
                                                                 {"Life", 4},
                                                                 {"", 7},
                                                                 {"UnlimitedLife", 0},
                                                                 {"level", 12},
                                                                 {"RevisionNumber", 3},
                                                                 {"level_name", 0},
                                                                 {"SubLevel", 2},
                                                                 {"FullLives", 5}}));
    EXPECT_FALSE(analytics->sent()[0].parameters.has_value());
    EXPECT_EQ(analytics->sent()[1].eventName, "Level_Start");
    EXPECT_EQ(*analytics->sent()[1].longParameters,
              (RecordingAnalyticsEvent::EventListsData::LongList{{"level", 12},
                                                                 {"RevisionNumber", 3},
                                                                 {"StartCount", 1},
                                                                 {"SubLevel", 2},
                                                                 {"level_name", 0},
                                                                 {"Crown", 2}}));

    // After two fails, with the challenge running: the seventh pair is the challenge's.
    core->SetLevelFailCount(2);
    challenge->running = true;
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    // The recorder keeps the first run's two events, so the second run's start event is at index
    // 3. The size is asserted first because indexing past the end would be undefined.
    ASSERT_EQ(analytics->sent().size(), 4u);
    const auto& start = *analytics->sent()[3].longParameters;
    ASSERT_EQ(start.size(), 7u);
    EXPECT_EQ(start[2], (std::pair<std::string, int64_t>{"StartCount", 3}));
    EXPECT_EQ(start[6], (std::pair<std::string, int64_t>{"Challenge7Level1D_Stage", 5}));
}

TEST(LevelStartPrePlayBar, TheRewardedBarOpensAboveTheOpeningLevelAndHoldsTheListUntilABarCloses) {
    PopupStack popups;
    for (const char* name : {"Popup_PrePlayBar", "Popup_PrePlayAdsBar", "Popup_Settings"}) popups.Add(name);
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    // With the opening level at 10, the two cases sit on either side of the limit: level 10 shows
    // nothing and level 11 shows the bar.
    auto adSettings = std::make_shared<gl::NoRewardedAdPrePlay>(10);
    gl::TickShowPrePlayBar atOpening;
    atOpening.Construct(popups.manager, adSettings, core);
    core->SetCurrentLevel(10);
    EXPECT_EQ(LevelStartStepsToEnd(atOpening.Tick()), 0);
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), "") << "no bar on the opening level itself";

    core->SetCurrentLevel(11);
    gl::TickShowPrePlayBar above;
    above.Construct(popups.manager, adSettings, core);
    auto showing = above.Tick();
    // Started on the main scheduler and not stepped by hand, because the popups need frames of
    // their own: ui.Step moves both along. The handle is shared so the test can keep watching the
    // routine for its end.
    const auto running = platform::RoutineScheduler::Main()->Start(showing.share());
    popups.ui.Step(5);
    EXPECT_EQ(popups.Names(), "Popup_PrePlayAdsBar");
    popups.manager->OpenPopup("Popup_Settings");
    popups.ui.Step(5);
    popups.manager->ClosePopup("Popup_Settings");
    // The same 30 frames are enough for the tick to end once the bar itself closes, so still
    // running after them means it ignored the close, not that it was slow.
    popups.ui.Step(30);
    EXPECT_FALSE(running->done()) << "another popup's close does not end the tick";
    popups.manager->ClosePopup("Popup_PrePlayAdsBar");
    popups.ui.Step(30);
    EXPECT_TRUE(running->done());
}

TEST(LevelStartLeaves, TheFadeOutIsFiredOnceTheOpeningAnimationHasEndedHoweverItEnded) {
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<sig::ILoadingEffectEvent::OnFadeOut>();
    int fadeOuts = 0;
    auto heard = bus->Subscribe<sig::ILoadingEffectEvent::OnFadeOut>(
        [&](const sig::ILoadingEffectEvent::OnFadeOut&) { ++fadeOuts; });
    for (const bool fails : {false, true}) {
        // A completion source can be completed only once, so each of the two endings gets a
        // curtain of its own.
        auto curtain = std::make_shared<LevelStartCurtain>();
        gl::TickOpenLeaves tick;
        tick.Construct(curtain, bus);
        // The subscription outlives both passes and the counter keeps growing, so each pass
        // measures from its own start: 0 to 1, then 1 to 2.
        const int before = fadeOuts;
        const int frames = LevelStartStepsToEnd(tick.Tick(), [&](int frame) {
            // Checked in the fourth frame too, before the animation is completed there. The signal
            // can thus only come in the step after it, the one that ends the routine, which leaves
            // the count at 4.
            EXPECT_EQ(fadeOuts, before) << "not before the animation has ended";
            if (frame != 4) return;
            if (fails)
                curtain->opening.trySetError(std::make_exception_ptr(std::runtime_error("no animator")));
            else
                curtain->opening.trySetResult();
        });
        EXPECT_EQ(frames, 4);
        EXPECT_EQ(curtain->opened, 1);
        EXPECT_EQ(fadeOuts, before + 1);
    }
}

TEST(LevelStartPopup, AHardLevelOpensItsPlayPopupAndHoldsTheListUntilThatPopupCloses) {
    PopupStack popups;
    for (const char* name : {"Popup_LevelPlay", "Popup_LevelPlay_Hard", "Popup_Settings"}) popups.Add(name);
    gl::TickShowLevelPlayPopup tick;
    tick.Construct(popups.manager, std::make_shared<gl::HardLevelPlayVariant>(std::make_shared<LevelPlayHardState>()));
    // Another popup is already open when the tick starts, so the tick has to tell its own popup's
    // close from one that was there before it.
    popups.manager->OpenPopup("Popup_Settings");
    popups.ui.Step(5);
    auto showing = tick.Tick();
    const auto running = platform::RoutineScheduler::Main()->Start(showing.share());
    popups.ui.Step(5);
    EXPECT_EQ(tick.PopupName(), "Popup_LevelPlay_Hard");
    // The names come in opening order, which shows that the play popup was added above the
    // settings without closing them.
    EXPECT_EQ(popups.Names(), "Popup_Settings Popup_LevelPlay_Hard");
    popups.manager->ClosePopup("Popup_Settings");
    popups.ui.Step(30);
    EXPECT_FALSE(running->done()) << "another popup's close does not end the tick";
    popups.manager->ClosePopup("Popup_LevelPlay_Hard");
    popups.ui.Step(30);
    EXPECT_TRUE(running->done());
}

TEST(LevelStartTutorials, TheSoftTutorialHoldsTheListOnlyWhileOneRuns) {
    platform::LogCapture log;
    auto tutorials = std::make_shared<StandInTutorials>();
    gl::TickShowTutorial tick;
    tick.SetName("Show Tutorial");
    tick.Construct(tutorials);
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0) << "no tutorial due";
    EXPECT_EQ(tutorials->shown, 0);
    // The start line is logged even when no tutorial is due, and it ends with the name given by
    // SetName.
    EXPECT_EQ(log.countAny("FTA   |   Started tick ("), 1u);
    EXPECT_EQ(log.countAny("): Show Tutorial"), 1u);

    tutorials->softDue = true;
    gl::TickShowTutorial due;
    due.Construct(tutorials);
    const int frames = LevelStartStepsToEnd(due.Tick(), [&](int frame) {
        if (frame == 5) tutorials->Finish();
    });
    EXPECT_EQ(tutorials->shown, 1);
    EXPECT_EQ(frames, 5) << "ends at the first end of frame after the tutorial finished";

    // A start that fails is logged, and with no tutorial running the level goes on.
    tutorials->throws = true;
    tutorials->running = false;
    gl::TickShowTutorial failing;
    failing.Construct(tutorials);
    EXPECT_EQ(LevelStartStepsToEnd(failing.Tick()), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "PelltideBlastGameplayTicks | no tutorial asset"), 1u);
}

TEST(LevelStartTutorials, TheHardTutorialStartsInOneStepAndNeverHoldsItsList) {
    platform::LogCapture log;
    auto tutorials = std::make_shared<StandInTutorials>();
    tutorials->hardDue = true;
    gl::TickShowHardTutorial tick;
    tick.Construct(tutorials);
    EXPECT_FALSE(tick.willWait());
    // The tutorial is left running here, so 0 frames means that the tick did not wait for it.
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    EXPECT_EQ(tutorials->shown, 1);
    EXPECT_TRUE(tutorials->running) << "the tutorial runs on after the tick";

    tutorials->throws = true;
    // The first run's tutorial still counts as running and this start throws, yet the tick ends at
    // once again: neither holds the list nor lets the exception out.
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "PelltideBlastGameplayTicks | no tutorial asset"), 1u);
    // One line for each run of the same tick, the failing one included, so the line does not
    // depend on the tutorial starting well.
    EXPECT_EQ(log.countAny("FTA   |   Started tick ("), 2u);
}

TEST(LevelStartButtons, TheButtonsComeOnInTheFirstFrameWithoutSpawningAndNeverWithAHardTutorialDue) {
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<sig::SignalEnableBoosterButton<m3::GPBooster>>();
    bus->DeclareSignal<sig::SignalEnableSettingsButton>();
    std::vector<bool> boosters;
    std::vector<bool> settings;
    auto heardBoosters = bus->Subscribe<sig::SignalEnableBoosterButton<m3::GPBooster>>(
        [&](const sig::SignalEnableBoosterButton<m3::GPBooster>& signal) { boosters.push_back(signal.enable); });
    auto heardSettings = bus->Subscribe<sig::SignalEnableSettingsButton>(
        [&](const sig::SignalEnableSettingsButton& signal) { settings.push_back(signal.enable); });
    auto tutorials = std::make_shared<StandInTutorials>();
    auto spawner = std::make_shared<StandInSpawner>();

    gl::TickEnableBoosterButtons on;
    on.Construct(bus, tutorials, spawner);
    on.ReadSettings(platform::Json::parse(R"({"tick":"TickEnableBoosterButtons","enable":true})"));
    spawner->spawning = true;
    int firedAt = -1;
    const int frames = LevelStartStepsToEnd(on.Tick(), [&](int frame) {
        // Spawning stops after the third step, so the fourth sees it, fires the signal and ends
        // the routine, which makes the count 3.
        if (frame == 3) spawner->spawning = false;
        if (firedAt < 0 && !boosters.empty()) firedAt = frame;
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(boosters, std::vector<bool>{true});
    EXPECT_EQ(tutorials->asked, 1) << "the tutorial is asked once, not every frame";

    // A hard tutorial due switches the buttons itself: nothing is fired.
    tutorials->hardDue = true;
    gl::TickEnableSettingsButton settingsOn;
    settingsOn.Construct(bus, tutorials, spawner);
    EXPECT_EQ(LevelStartStepsToEnd(settingsOn.Tick()), 0);
    EXPECT_TRUE(settings.empty());

    // Off is fired at once, whatever spawns or is due.
    spawner->spawning = true;
    gl::TickEnableBoosterButtons off;
    off.Construct(bus, tutorials, spawner);
    off.ReadSettings(platform::Json::parse(R"({"enable":false})"));
    // Both conditions that hold back switching on are set here, and the tick still fires in its
    // first step. The list below gains exactly one false after the earlier true.
    EXPECT_EQ(LevelStartStepsToEnd(off.Tick()), 0);
    EXPECT_EQ(boosters, (std::vector<bool>{true, false}));
}

TEST(LevelStartState, TheTemplatesStateIsSetAndAStateOutsideTheListIsRefused) {
    platform::LogCapture log;
    auto states = std::make_shared<ombrix::gameplay::integration::GameStateManager>();
    gl::TickSetGameState tick;
    tick.Construct(states);
    tick.ReadSettings(platform::Json::parse(R"({"StateToSet":42})"));
    // A refused number leaves the tick's state as it was, here its default, instead of casting 42
    // into the enum.
    EXPECT_EQ(tick.StateToSet, m3::GameState::Play);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "TickSetGameState: no game state 42"), 1u);
    tick.ReadSettings(platform::Json::parse(R"({"StateToSet":4})"));
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    EXPECT_EQ(states->GetGameState(), m3::GameState::Pause);
}

TEST(LevelStartCrowns, TheCachedStageIsKeptForTheLevelEndThenReset) {
    platform::LogCapture log;
    auto crowns = std::make_shared<StandInCrowns>();
    // The carrier exists from the start but its Data is still null, so the tick must check the
    // record inside it and not just the carrier.
    auto record = std::make_shared<m3::DataCarrier<gl::LevelEndData>>();
    gl::TickResetCrownStage tick;
    tick.Construct(crowns, record);
    // No level has ended yet in this run: nothing to write into, the reset still happens.
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    EXPECT_EQ(crowns->resets, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "TickResetCrownStage: no level end record yet"), 1u);

    crowns->cached = 4;
    record->Data = std::make_shared<gl::LevelEndData>();
    EXPECT_EQ(LevelStartStepsToEnd(tick.Tick()), 0);
    EXPECT_EQ(record->Data->previousCrownStage, 4);
    EXPECT_EQ(crowns->resets, 2);
    EXPECT_EQ(crowns->cached, 0);
}

}  // namespace velmora_test
