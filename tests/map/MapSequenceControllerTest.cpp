// The map's run after a scene load: the list chosen by the scene before, the lock of the map's
// buttons and swipes while a step has something to show, the cancel when a level starts, the
// release after a failed run, and the freeze around popups, menu pages and inspections.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "map/sequence/MapSequenceController.h"
#include "map/sequence/MapSequenceInstaller.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/ScriptedSliderMenu.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using namespace ombrix::map::sequence;
namespace signals = ombrix::signals;
using ombrix::systems::SceneLoadEventArgs;
using ombrix::ui::popups::PopupCatalog;
using ombrix::ui::popups::PopupManager;
using Lines = std::vector<std::string>;

// The step names in the order the map run must take them. Whole vectors are compared against this
// list, so a moved, added or missing step fails the test. The same names are the keys for Named.
const Lines kMapList = {"LoadScreen",
                        "GameWinRewardsMetaCurrency",
                        "GameWinRewardsVirtualCurrency",
                        "LevelReachRewards",
                        "DailyEvent",
                        "MapFlayer",
                        "RewardedCampaignMapSequence",
                        "EndlessTreasureMapSequence",
                        "CrossPromo",
                        "OffersAvailabilityControl",
                        "OffersMapSequence",
                        "C7L1DMapSequence",
                        "WelcomePack",
                        "MapTutorial"};
// Ten names for the session run. LoadScreen, DailyEvent and MapFlayer also stand in the map list,
// at other positions for the last two, so the two lists hold 21 different steps between them.
const Lines kSessionList = {"LoadScreen",
                            "DecorationTutorial",
                            "UpdateController",
                            "LoginLogoutSequence",
                            "RewardedCampaignSessionSequence",
                            "DailyReward",
                            "DailyEvent",
                            "CampaignTheme",
                            "EndlessTreasureSessionSequence",
                            "MapFlayer"};

// Reduces a step list to its names in order, so that a mismatch prints readable text instead of
// pointers.
Lines NamesOf(const SequenceElements& list) {
    Lines names;
    for (const auto& step : list) names.push_back(step->Name());
    return names;
}

class MapSequenceControllerTest : public ::testing::Test, public SequenceBed {
protected:
    // Builds the whole map side on the bed's bus, clock and scene. The signals are declared first,
    // then the popups, the fake steps, the controller, and last the freeze and the button, which
    // both need the controller to exist.
    MapSequenceControllerTest() {
        bus->DeclareSignal<signals::ILoadingEffectEvent::OnStartGame>();
        bus->DeclareSignal<signals::IConceptEvents::DecorationInspectStarted>();
        bus->DeclareSignal<signals::IConceptEvents::DecorationInspectCompleted>();
        bus->DeclareSignal<signals::IButtonActivateEvents::MapButtonActivate>();
        auto& runner = runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        catalog->Add(EmptyWindowPopup("Popup_Shop"));
        popups = std::make_shared<PopupManager>(layer.transform(), nullptr, runner, container, catalog);
        // Fills steps_ from both lists. A name found in both, such as DailyEvent, gets its step in
        // the first loop and is merely looked up in the second, so one object serves both runs.
        for (const auto& name : kMapList) Named(name);
        for (const auto& name : kSessionList) Named(name);
        // One field for each of the 21 different names. The controller is built from this set, so
        // every fake must be in place before that; the tests change its behaviour later through
        // the same pointer.
        MapSequenceController::Steps steps;
        steps.mapLoadScreenController = Named("LoadScreen");
        steps.gameWinRewarMetaCurrencyController = Named("GameWinRewardsMetaCurrency");
        steps.gameWinRewardVirtualCurrencySequenceController = Named("GameWinRewardsVirtualCurrency");
        steps.levelReachRewardSequenceController = Named("LevelReachRewards");
        steps.dailyEventSequenceStarter = Named("DailyEvent");
        steps.flyerSequenceController = Named("MapFlayer");
        steps.rewardedCampaignMapSequenceControllerNew = Named("RewardedCampaignMapSequence");
        steps.endlessTreasureMapSequenceControllerNew = Named("EndlessTreasureMapSequence");
        steps.crossPromoSequenceControllerNew = Named("CrossPromo");
        steps.offersAvailabilityControlSequenceNew = Named("OffersAvailabilityControl");
        steps.offersSequenceControllerNew = Named("OffersMapSequence");
        steps.c7L1DMapSequence = Named("C7L1DMapSequence");
        steps.welcomePackSequenceController = Named("WelcomePack");
        steps.mapTutorialSequenceController = Named("MapTutorial");
        steps.decorationTutorialSequenceController = Named("DecorationTutorial");
        steps.updateControllerSequenceElement = Named("UpdateController");
        steps.loginLogoutSequenceController = Named("LoginLogoutSequence");
        steps.rewardedCampaignSessionSequenceControllerNew = Named("RewardedCampaignSessionSequence");
        steps.dailyRewardSequenceControllerNew = Named("DailyReward");
        steps.campaignThemeSequenceControllerNew = Named("CampaignTheme");
        steps.endlessTreasureSessionSequenceControllerNew = Named("EndlessTreasureSessionSequence");
        // The controller and the freeze share one SequenceManager. The tests read the frozen state
        // and the run's name from that manager and not from the controller.
        controller = std::make_shared<MapSequenceController>(runnerOfSteps, bus, loader, steps, slider);
        freeze = std::make_shared<MapSequenceFreezeMiddleMan>(runnerOfSteps, bus, controller, references, slider,
                                                              popups, tasks);
        // A real button with the component that follows the controller. Its interactable flag is
        // how the tests see the lock, next to the slider's CanSlide.
        auto& buttonObject = ui.Rect("LevelButton");
        button = &buttonObject.addComponent<platform::Button>();
        buttonObject.addComponent<MapButtonEffectedBySequence>().Construct(*controller);
        // Counts the end of a run however it came about: the tests below expect one count for a
        // finished, a cancelled and a failed run alike, and none for a run dropped with its map.
        completions = controller->OnMapSequenceComplete.connect([this] { ++completed; });
    }

    // Gives the fake for a name and creates it on the first request. The reference into the map is
    // what stores the new step. After the constructor, a name outside both lists creates a step
    // that no run holds, so its starts() stays 0 whatever the controller does; spell the names as
    // in the lists.
    std::shared_ptr<FakeStep> Named(const std::string& name) {
        auto& step = steps_[name];
        if (!step) step = Step(name);
        return step;
    }
    // Reads the started steps back from the log, in the order they were logged, by cutting the
    // fixed prefix off each line. It sees all runs since the log was last cleared, so a test with
    // several runs must clear it in between.
    Lines Started() const {
        Lines names;
        for (const auto& line : LinesWith("Sequence: Current Sequence Element : "))
            names.push_back(line.substr(std::string("Sequence: Current Sequence Element : ").size()));
        return names;
    }
    // Raises the loader's event by hand with the scene that was left; no scene is loaded. The
    // controller reacts within this call, so a test can check the lock right after it.
    void Load(const char* oldScene) { loader->OnSceneLoaded(SceneLoadEventArgs(oldScene, "Map")); }
    // Locked and Free each ask for the button and the slider together, so neither is the opposite
    // of the other. A state with the button locked and the slider open fails both, which is why
    // tests use EXPECT_TRUE on one of them and not EXPECT_FALSE on the other.
    bool Locked() const { return !button->interactable && !slider->CanSlide(); }
    bool Free() const { return button->interactable && slider->CanSlide(); }

    // Members are built in the order of declaration, after the bases. The references here come
    // from the bed's ui, and scenes must stay above loader, whose initializer uses it.
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::DiContainer container;
    std::shared_ptr<PopupCatalog> catalog = std::make_shared<PopupCatalog>();
    std::shared_ptr<PopupManager> popups;
    platform::SceneManager scenes{ui.loop};
    std::shared_ptr<ombrix::systems::SceneLoader> loader =
        std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, tasks);
    std::shared_ptr<SequenceManager> runnerOfSteps = std::make_shared<SequenceManager>(bus, tasks);
    std::shared_ptr<ombrix::economy::store::ScriptedSliderMenu> slider =
        std::make_shared<ombrix::economy::store::ScriptedSliderMenu>();
    std::shared_ptr<ombrix::economy::flights::InOutControllerReferences> references =
        std::make_shared<ombrix::economy::flights::InOutControllerReferences>();
    std::map<std::string, std::shared_ptr<FakeStep>> steps_;
    std::shared_ptr<MapSequenceController> controller;
    std::shared_ptr<MapSequenceFreezeMiddleMan> freeze;
    platform::Button* button = nullptr;
    platform::Connection completions;
    int completed = 0;
};

// Runs three loads on one fixture, so it also shows that a controller can start a new run after
// the last one ended.
TEST_F(MapSequenceControllerTest, TheSceneBeforeTheMapChoosesTheList) {
    EXPECT_EQ(NamesOf(*controller->SequenceElementsList()), kMapList);
    EXPECT_EQ(NamesOf(*controller->SessionSequenceElementsList()), kSessionList);
    // An empty old scene and Main both lead to the session list, and Game leads to the map list.
    // The expected list is kept as a pointer, so the name check below can tell the cases apart by
    // address.
    const struct {
        const char* oldScene;
        const char* line;
        const Lines* list;
    } cases[] = {{"", "Sequence: Map loaded start session sequence", &kSessionList},
                 {"Main", "Sequence: Map loaded start session sequence", &kSessionList},
                 {"Game", "Sequence: Map loaded start map sequence", &kMapList}};
    for (const auto& c : cases) {
        // Without this the second case would find the ten steps of the first run in front of its
        // own.
        log.clear();
        Load(c.oldScene);
        Millis(50);
        EXPECT_EQ(LinesWith("Sequence: Map loaded"), Lines{c.line}) << c.oldScene;
        EXPECT_EQ(Started(), *c.list) << c.oldScene;
        // The manager still carries the name of the run after it has ended, so this can be read
        // once the 50 ms have passed.
        EXPECT_EQ(runnerOfSteps->name(), c.list == &kMapList ? "Map" : "Session");
        EXPECT_FALSE(controller->IsRunning());
    }
    // The counter is not reset between the cases: three loads give three completions.
    EXPECT_EQ(completed, 3);
}

// DailyEvent is fifth in the map list. It both reports something to show, which locks the map, and
// waits, which holds the run at that point until the test ends it.
TEST_F(MapSequenceControllerTest, AStepWithNewsLocksTheButtonsAndSwipesUntilTheRunEnds) {
    Named("DailyEvent")->hasAction = true;
    Named("DailyEvent")->waits = true;
    Load("Game");
    // The steps are asked for HasAction in list order while the scene event is still being
    // handled. Four answer False, DailyEvent answers True, and the question stops there, so
    // MapFlayer is never asked.
    EXPECT_EQ(LinesWith("LoadScreen Has"), Lines{"LoadScreen Has Action False"});
    EXPECT_EQ(LinesWith("GameWinRewards").size(), 2u);
    EXPECT_EQ(LinesWith("LevelReachRewards Has"), Lines{"LevelReachRewards Has Action False"});
    EXPECT_EQ(LinesWith("DailyEvent Has"), Lines{"DailyEvent Has Action True"});
    EXPECT_EQ(Named("MapFlayer")->asked, 0);
    EXPECT_EQ(LinesWith("Sequence : Map Button"), Lines{"Sequence : Map Button interactable : False"});
    EXPECT_TRUE(Locked());
    // A refused swipe returns false and leaves the page at 1. Once the run has completed, the same
    // swipe is accepted.
    EXPECT_FALSE(slider->Swipe(2));
    EXPECT_EQ(slider->CurrentPage(), 1);

    // Something mandatory: popups do not freeze the run.
    Millis(20);
    popups->OpenPopup("Popup_Shop");
    // The popup test further down uses the same 200 ms and does find the run frozen, so the wait
    // is long enough for a freeze to show if there were one.
    Millis(200);
    EXPECT_FALSE(runnerOfSteps->IsSequenceFrozen());
    // A level start does not cancel it either.
    bus->Fire(signals::ILoadingEffectEvent::OnStartGame{});
    EXPECT_TRUE(LinesWith("Sequence: Canceled").empty());

    // The steps after DailyEvent do not wait, so ending it lets the run reach its end within 50
    // ms, and the completion unlocks the map.
    Named("DailyEvent")->Finish();
    Millis(50);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Free());
    EXPECT_TRUE(slider->Swipe(2));
}

// A map that goes while its run waits on the player (a dialogue, a tutorial) drops the run: the
// run and the list it holds are let go, and the step's late end resumes nothing.
TEST_F(MapSequenceControllerTest, AMapThatGoesWhileAStepWaitsDropsTheRunAndItsList) {
    Named("DecorationTutorial")->hasAction = true;
    Named("DecorationTutorial")->waits = true;
    Load("Main");
    Millis(50);
    ASSERT_TRUE(controller->IsRunning());
    ASSERT_TRUE(Named("DecorationTutorial")->pending());
    // A weak pointer, because a shared one held here would itself keep the list alive and make the
    // check below meaningless.
    const std::weak_ptr<SequenceElements> list = controller->SessionSequenceElementsList();
    // The freeze was built with a shared pointer to the controller, so both are let go. The fake
    // steps live on in steps_; what must expire is the list that held them.
    freeze.reset();
    controller.reset();
    EXPECT_TRUE(list.expired()) << "the waiting run still holds the session list";
    // The end of the step arrives after its run is gone. It must neither count as a completion nor
    // log the step as completed.
    Named("DecorationTutorial")->Finish();
    Millis(50);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(LinesWith("DecorationTutorial Completed").empty());
}

TEST_F(MapSequenceControllerTest, MapButtonActivateFreesTheButtonsDuringAMandatoryRun) {
    Named("DecorationTutorial")->hasAction = true;
    Named("DecorationTutorial")->waits = true;
    Load("Main");
    EXPECT_TRUE(Locked());
    // The signal unlocks the button and the slider while the step is still pending. The run itself
    // goes on: completed reaches 1 only after Finish.
    bus->Fire(signals::IButtonActivateEvents::MapButtonActivate{});
    EXPECT_TRUE(Free());
    Named("DecorationTutorial")->Finish();
    Millis(50);
    EXPECT_EQ(completed, 1);
}

TEST_F(MapSequenceControllerTest, PressingPlayCancelsARunWithNothingMandatoryBeforeItsNextStep) {
    // The third step of the map list waits but has nothing to show. The run is therefore under way
    // with the map unlocked, the state in which a level start may cancel it.
    Named("GameWinRewardsVirtualCurrency")->waits = true;
    Load("Game");
    Millis(20);
    EXPECT_TRUE(Free());
    // An assertion and not an expectation: if the run had not reached this step, the checks after
    // the cancel would prove nothing.
    ASSERT_EQ(Named("GameWinRewardsVirtualCurrency")->starts(), 1);
    bus->Fire(signals::ILoadingEffectEvent::OnStartGame{});
    EXPECT_EQ(LinesWith("Sequence: Canceled"), Lines{"Sequence: Canceled"});
    // The cancel is logged at once, but its effect shows when the pending step ends:
    // LevelReachRewards, the next in the list, never starts, and the run still reports its
    // completion.
    Named("GameWinRewardsVirtualCurrency")->Finish();
    Millis(50);
    EXPECT_EQ(Named("LevelReachRewards")->starts(), 0);
    EXPECT_EQ(LinesWith("Sequence: Sequence canceled!").size(), 1u);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Free());
    // The run's subscriptions went with it.
    bus->Fire(signals::ILoadingEffectEvent::OnStartGame{});
    // A second level start adds no second line, so the count stays at 1.
    EXPECT_EQ(LinesWith("Sequence: Canceled").size(), 1u);
}

TEST_F(MapSequenceControllerTest, AFailedRunStillFreesTheButtonsAndDropsItsSubscriptions) {
    // DecorationTutorial locks the map without waiting, and UpdateController, the step right after
    // it, throws. The run thus fails while the lock is on, and the release has to come from the
    // failure path.
    Named("DecorationTutorial")->hasAction = true;
    Named("UpdateController")->throws = true;
    Load("Main");
    Millis(50);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Free());
    EXPECT_EQ(LinesWith("Sequence: the Session run failed").size(), 1u);
    // Locks the button by hand to make a leftover subscription visible. If the ended run still
    // listened, MapButtonActivate would set the flag to true again, as it does in the test of that
    // signal.
    button->interactable = false;
    bus->Fire(signals::IButtonActivateEvents::MapButtonActivate{});
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(controller->IsRunning());
}

// Checks the conditions for going on one after another: popup closed, flights landed, then 350 ms.
// Each stage first shows that LevelReachRewards has not started yet.
TEST_F(MapSequenceControllerTest, APopupFreezesTheRunUntilClosedThenRealTimeThenFlightsThen350ms) {
    auto& coins = *Named("GameWinRewardsVirtualCurrency");
    coins.waits = true;
    Load("Game");
    Millis(20);
    // The hold makes the references report an active flight from before the popup opens until
    // Release, so closing the popup alone cannot let the run continue.
    auto flight = std::make_shared<ombrix::economy::flights::InOutFlightHold>(references);
    popups->OpenPopup("Popup_Shop");
    Millis(200);
    EXPECT_TRUE(runnerOfSteps->IsSequenceFrozen());
    // The step may end while the run is frozen; the freeze holds back the next step and not the
    // current one.
    coins.Finish();
    Millis(100);
    EXPECT_EQ(Named("LevelReachRewards")->starts(), 0);

    popups->ClosePopup("Popup_Shop");
    // Polls for at most 100 rounds of 10 ms, as the popup takes some time to close. The line must
    // say True because the flight is still held.
    for (int i = 0; i < 100 && LinesWith("Sequence freeze : OnAllPopupsClosed").empty(); ++i) Millis(10);
    EXPECT_EQ(LinesWith("Sequence freeze : OnAllPopupsClosed"),
              Lines{"Sequence freeze : OnAllPopupsClosed HasAnyInOutActive : True"});
    // Longer than the 350 ms pause. If that pause counted from the closing of the popup and not
    // from the landing, the next step would have started by now.
    Millis(500);
    EXPECT_EQ(Named("LevelReachRewards")->starts(), 0);
    flight->Release();
    const double landed = ui.Now();
    for (int i = 0; i < 100 && Named("LevelReachRewards")->starts() == 0; ++i) Millis(10);
    ASSERT_EQ(Named("LevelReachRewards")->starts(), 1);
    // The loop looks every 10 ms, so the start is accepted from 0.32 to 0.38 s after the landing.
    EXPECT_NEAR(Named("LevelReachRewards")->startedAt[0] - landed, 0.35, 0.03);
}

TEST_F(MapSequenceControllerTest, ClosingAllPopupsWaitsOneHundredMillisecondsOfRealTime) {
    Named("GameWinRewardsVirtualCurrency")->waits = true;
    Load("Game");
    Millis(20);
    popups->OpenPopup("Popup_Shop");
    Millis(200);
    Named("GameWinRewardsVirtualCurrency")->Finish();
    popups->ClosePopup("Popup_Shop");
    // Game time stands still: only real time passes, so the continue never comes.
    ui.loop.time().setTimeScale(0.0f);
    // Twenty updates of 0.01 s make 0.2 s of real time, more than the 100 ms wait. The closed line
    // is logged, but the 350 ms pause runs on game time, which is stopped, so the run stays
    // frozen.
    for (int i = 0; i < 20; ++i) ui.loop.step(0.01f);
    EXPECT_EQ(LinesWith("Sequence freeze : OnAllPopupsClosed").size(), 1u);
    EXPECT_TRUE(runnerOfSteps->IsSequenceFrozen());
    ui.loop.time().setTimeScale(1.0f);
    // With game time running again, 400 ms cover the 350 ms pause, and the next step starts once.
    Millis(400);
    EXPECT_FALSE(runnerOfSteps->IsSequenceFrozen());
    EXPECT_EQ(Named("LevelReachRewards")->starts(), 1);
}

TEST_F(MapSequenceControllerTest, LeavingTheMainPageFreezesAndComingBackContinues350msLater) {
    // The first step holds the run, so the swipe falls in the middle of it. The step has nothing
    // to show, so the slider is unlocked and the swipe to page 2 is accepted.
    Named("LoadScreen")->waits = true;
    Load("Game");
    Millis(20);
    ASSERT_TRUE(slider->Swipe(2));
    EXPECT_TRUE(runnerOfSteps->IsSequenceFrozen());
    Named("LoadScreen")->Finish();
    // The step has ended and more than 350 ms pass on page 2, yet nothing starts: the pause counts
    // from the return to page 1.
    Millis(500);
    EXPECT_EQ(Named("GameWinRewardsMetaCurrency")->starts(), 0);
    // A slide that stays on the page changes nothing.
    slider->SlideScreen(2);
    EXPECT_TRUE(runnerOfSteps->IsSequenceFrozen());
    slider->SlideScreen(1);
    const double back = ui.Now();
    for (int i = 0; i < 100 && Named("GameWinRewardsMetaCurrency")->starts() == 0; ++i) Millis(10);
    ASSERT_EQ(Named("GameWinRewardsMetaCurrency")->starts(), 1);
    EXPECT_NEAR(Named("GameWinRewardsMetaCurrency")->startedAt[0] - back, 0.35, 0.03);
}

TEST_F(MapSequenceControllerTest, AnInspectionFreezesKillsTheStepAtTheNextUpdateAndContinuesAfterIt) {
    auto& coins = *Named("GameWinRewardsVirtualCurrency");
    coins.waits = true;
    Load("Game");
    Millis(20);
    // The freeze takes hold within the signal, while the kill is left to the next update. Hence 0
    // kills right after Fire and 1 after a single step of the loop.
    bus->Fire(signals::IConceptEvents::DecorationInspectStarted{});
    EXPECT_TRUE(runnerOfSteps->IsSequenceFrozen());
    EXPECT_EQ(coins.kills, 0);
    ui.loop.step(0.01f);
    EXPECT_EQ(LinesWith("Sequence: DecorationInspectStarted"),
              Lines{"Sequence: DecorationInspectStarted Fire SequenceElementKill"});
    EXPECT_EQ(coins.kills, 1);
    // The fake merely counts its kills here, so the test ends the step itself. The run must still
    // not move on, because the inspection has not been completed.
    coins.Finish();
    Millis(300);
    EXPECT_EQ(Named("LevelReachRewards")->starts(), 0);
    bus->Fire(signals::IConceptEvents::DecorationInspectCompleted{});
    const double ended = ui.Now();
    for (int i = 0; i < 100 && Named("LevelReachRewards")->starts() == 0; ++i) Millis(10);
    ASSERT_EQ(Named("LevelReachRewards")->starts(), 1);
    EXPECT_NEAR(Named("LevelReachRewards")->startedAt[0] - ended, 0.35, 0.03);
}

TEST_F(MapSequenceControllerTest, TheFreezeHearsOneRunOnly) {
    Load("Game");
    Millis(50);
    ASSERT_EQ(completed, 1);
    // The map scene has one run; a second one is not watched by the freeze of the first.
    Named("LoadScreen")->waits = true;
    Load("Game");
    Millis(20);
    popups->OpenPopup("Popup_Shop");
    Millis(200);
    EXPECT_FALSE(runnerOfSteps->IsSequenceFrozen());
    // Ends the waiting step so that the second run is not left pending when the fixture goes.
    Named("LoadScreen")->Finish();
}

// The installer's lists hold the game's own steps, the features' empty ones in their places, and
// the load screen, daily event and flyer group once for both lists.
TEST(MapSequenceInstallerTest, BindsBothListsWithSharedStepsAndTheFreezeAfterIt) {
    // The bed is a local here and not a base, because this test needs the real steps from the
    // installers and none of the fakes above.
    SequenceBed bed;
    platform::DiContainer scene;
    platform::SceneManager scenes{bed.ui.loop};
    auto loader = std::make_shared<ombrix::systems::SceneLoader>(5.0, scenes, bed.tasks);
    // The bus and the loader are bound before the installers run, then come the manager, the map
    // sequence and the freeze, each of which builds on what was bound before it.
    scene.bindInstance(bed.bus);
    scene.bindInstance(loader);
    SequenceManagerInstaller(bed.tasks).InstallBindings(scene);
    MapSequenceInstaller(bed.tasks, nullptr, nullptr).InstallBindings(scene);
    MapSequenceFreezeMiddleManInstaller(bed.tasks).InstallBindings(scene);
    const auto controller = scene.resolve<MapSequenceController>();
    EXPECT_EQ(NamesOf(*controller->SequenceElementsList()), kMapList);
    EXPECT_EQ(NamesOf(*controller->SessionSequenceElementsList()), kSessionList);
    const auto& map = *controller->SequenceElementsList();
    const auto& session = *controller->SessionSequenceElementsList();
    // Compares pointers and not names, since two separate steps with one name would pass the list
    // checks above. The pairs are LoadScreen at 0 and 0, DailyEvent at 4 and 6, and MapFlayer at 5
    // and 9.
    EXPECT_EQ(map[0], session[0]);
    EXPECT_EQ(map[4], session[6]);
    EXPECT_EQ(map[5], session[9]);
    EXPECT_NE(scene.tryResolve<MapSequenceFreezeMiddleMan>(), nullptr);
}

}  // namespace
}  // namespace velmora_test
