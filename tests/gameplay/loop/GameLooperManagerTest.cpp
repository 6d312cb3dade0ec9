/*
 * Runs the game loop manager's tick lists on a frame loop stepped by hand and compares what ran,
 * and in which frame, with written-out lines. Templates are made as JSON, parsed, put in the
 * manager's map, selected and built into lists; a start call then runs a list through the
 * scheduler, while recording ticks write into one shared recorder. The container bindings must
 * stand before a template is built, and the template must be built before its lists are started.
 * The last tests leave the manager out and check templates directly, the shipped ones against the
 * tick registry and against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/UtilityTicks.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace m3 = ombrix::gameplay::match3;

namespace {

// What the recording ticks did, in order, with the frame each line happened in.
struct Recorder {
    std::vector<std::string> lines;
    // Must be set before the first note, as Note reads the frame count through it without a check.
    platform::FrameLoop* loop = nullptr;
    // A tick "main" starting before any frame was stepped gives the line "start main@0".
    void Note(const std::string& what) { lines.push_back(what + "@" + std::to_string(loop->time().frameCount())); }
};

// Notes its start, lasts `frames` frames, notes its end; waited for unless "wait" is false.
class RecordingTick final : public TickBase, public ITickSettings {
public:
    void Construct(std::shared_ptr<Recorder> recorder) { recorder_ = std::move(recorder); }
    // False lets the list go straight on to its next tick while this one is still running.
    bool willWait() const override { return wait_; }
    void ReadSettings(const platform::Json& entry) override {
        // An entry without settings gives a tick that ends in the step it starts in and is waited
        // for.
        frames_ = entry.value("frames", 0);
        wait_ = entry.value("wait", true);
        if (entry.value("throwOnInit", false)) throwOnInit_ = true;
    }
    void InitTick() override {
        // Throws before noting anything, so a tick that fails to initialise leaves no line.
        if (throwOnInit_) throw std::runtime_error("broken");
        recorder_->Note("init " + ToString());
    }
    platform::Routine Tick() override {
        // Once started, the routine holds the recorder and the name itself, but the loop below
        // still reads frames_ from the tick, so the tick has to outlive its routine.
        const auto recorder = recorder_;
        const std::string name = ToString();
        recorder->Note("start " + name);
        // Each yield gives up one frame: a tick of 2 frames started in frame 0 ends in frame 2,
        // and one of 0 frames never yields.
        for (int i = 0; i < frames_; ++i) co_yield nullptr;
        recorder->Note("end " + name);
    }

private:
    std::shared_ptr<Recorder> recorder_;
    int frames_ = 0;
    bool wait_ = true;
    bool throwOnInit_ = false;
};

// Asks the manager for a list in its first step.
class StartingTick final : public TickBase, public ITickSettings {
public:
    // The manager is held weakly, so a tick in one of its lists does not keep it alive.
    void Construct(std::shared_ptr<GameLooperManager> manager) { manager_ = manager; }
    void ReadSettings(const platform::Json& entry) override { what_ = entry.value("starts", std::string()); }
    // The start call happens inside the running list's own step, which is the case these tests
    // need: the manager may have to stop the very list that is calling it. Other values of
    // "starts", the empty default included, start nothing.
    platform::Routine Tick() override {
        const auto manager = manager_.lock();
        if (what_ == "win") manager->StartWinActions();
        if (what_ == "lose") manager->StartLoseActions();
        co_return;
    }

private:
    std::weak_ptr<GameLooperManager> manager_;
    std::string what_;
};

// The manager is given the address of this registry, so it is a function static that outlives each
// fixture. It mixes the two test ticks with three real ones, which are tested here as well.
const TickRegistry& TestTicks() {
    static const TickRegistry registry = [] {
        TickRegistry made;
        made.Register<RecordingTick>("Rec");
        made.Register<StartingTick>("Start");
        made.Register<TickStartMainLoop>("TickStartMainLoop");
        made.Register<TickDelay>("TickDelay");
        made.Register<TickLog>("TickLog");
        return made;
    }();
    return registry;
}

// Makes one list entry in the form RecordingTick::ReadSettings reads. The name becomes the tick's
// text in the recorded lines.
platform::Json Rec(const std::string& name, int frames = 0, bool wait = true) {
    return {{"tick", "Rec"}, {"name", name}, {"frames", frames}, {"wait", wait}};
}

// A template with every parent set; `lists` names the parents that hold ticks.
platform::Json Template(const std::string& name, platform::Json lists) {
    // A single missing parent would leave all seven lists empty, so parents a test does not use
    // are set to empty arrays.
    platform::Json builder = platform::Json::object();
    for (const char* parent :
         {"internalLoopsParent", "internalFTAsParent", "internalFieldCreationActionsParent", "internalWinActionsParent",
          "internalLoseActionsParent", "internalPlayOnToGameActionsParent", "internalNoPossibleMovesActionsParent"})
        builder[parent] = platform::Json::array();
    // A given list replaces the empty one of the same name.
    for (auto& [key, value] : lists.items()) builder[key] = value;
    return {{"name", name}, {"GameLoopBuilder", builder}};
}

class LoopFixture : public ::testing::Test {
protected:
    // The ticks get the recorder and the manager through their Construct methods, so both are
    // bound before a template is built.
    void SetUp() override {
        recorder->loop = &loop;
        sceneContainer.rebindInstance<Recorder>(recorder);
        sceneContainer.rebindInstance<GameLooperManager>(manager);
        manager->Construct(instantiator, gameState);
    }

    // The order is fixed: SetGameLoop looks the type up in the map, and BuildGameLoop turns the
    // template it selected into lists. The parse result is used unchecked, so the JSON must be one
    // that Parse accepts.
    void Use(const platform::Json& json, GameLoopType type = GameLoopType::Default) {
        manager->gameLoopPrefabs[type] = *GameLoopTemplate::Parse(json);
        manager->SetGameLoop(type);
        manager->BuildGameLoop();
    }
    // Time moves only here, by 0.02 s a frame; whatever a start call does before the first Frames
    // call is recorded as frame 0.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.step(0.02f);
    }
    const std::vector<std::string>& lines() const { return recorder->lines; }

    // The loop comes first because the scheduler and the manager are built on it; members are
    // destroyed in reverse order, so it also goes last.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler scheduler{loop};
    platform::LogCapture log;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // This pointer shares ownership of the container while pointing at the instantiator, so
    // whoever holds it keeps the container alive.
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<m3::PlainGameState> gameState = std::make_shared<m3::PlainGameState>();
    // With the test registry in place, the templates of this fixture can use only the five ticks
    // registered there.
    std::shared_ptr<GameLooperManager> manager = std::make_shared<GameLooperManager>(loop, scheduler, &TestTicks());
};

using Lines = std::vector<std::string>;

TEST_F(LoopFixture, EmptyFirstListsLeadIntoTheMainLoopInTheSameFrame) {
    // The first-time and the field-creation lists are empty, so each ends as it starts and hands
    // on at once. No frame is stepped, so the main tick has started but not ended.
    Use(Template("T", {{"internalLoopsParent", {Rec("main", 3)}}}));
    manager->StartFirstTimeActions();
    EXPECT_EQ(lines(), (Lines{"start main@0"}));
}

TEST_F(LoopFixture, ListsRunInOrderAndOnlyWaitedTicksHoldTheirList) {
    Use(Template("T", {{"internalFTAsParent", {Rec("fta", 1)}},
                       {"internalFieldCreationActionsParent", {Rec("overlap", 3, false), Rec("field", 1)}},
                       {"internalLoopsParent", {Rec("main", 5)}}}));
    manager->StartFirstTimeActions();
    // The first-time tick holds frames 0 to 1. The field list then starts both of its ticks in
    // frame 1, but only the waited one, ending in 2, delays the main loop. The overlapping tick
    // ends in 1 + 3 = 4 and the main tick in 2 + 5 = 7.
    Frames(7);
    // The tick that is not waited for is still running while the next ticks start.
    EXPECT_EQ(lines(), (Lines{"start fta@0", "end fta@1", "start overlap@1", "start field@1", "end field@2",
                              "start main@2", "end overlap@4", "end main@7"}));
}

TEST_F(LoopFixture, AMainLoopRestartsFromItsFirstTickAndDropsTheRunnerItReplaces) {
    // The list's last tick starts the same list again, so the runner asking for the restart is the
    // one being replaced. Each round takes the two frames of its first tick, which puts the starts
    // in frames 0, 2 and 4.
    Use(Template("T", {{"internalLoopsParent", {Rec("wait", 2), {{"tick", "TickStartMainLoop"}}}}}));
    manager->StartMainGameLoop();
    Frames(4);
    EXPECT_EQ(lines(), (Lines{"start wait@0", "end wait@2", "start wait@2", "end wait@4", "start wait@4"}));
    // Each round crosses a frame, so these restarts are not deferred.
    EXPECT_EQ(log.countAny("restarted within one frame"), 0u);
}

TEST_F(LoopFixture, AMainLoopThatNeverWaitsIsDeferredToTheNextFrameAndLogged) {
    Use(Template("T", {{"internalLoopsParent", {Rec("quick"), {{"tick", "TickStartMainLoop"}}}}}));
    manager->StartMainGameLoop();
    // Neither tick uses up a frame, so restarting at once would go round endlessly within one
    // frame. The second round therefore has to wait for frame 1.
    EXPECT_EQ(lines(), (Lines{"start quick@0", "end quick@0"}));
    Frames(3);
    EXPECT_EQ(lines(), (Lines{"start quick@0", "end quick@0", "start quick@1", "end quick@1", "start quick@2",
                              "end quick@2", "start quick@3", "end quick@3"}));
    // The restart is put off again in each later frame, yet the message is written only once.
    EXPECT_EQ(log.countAny("The main game loop restarted within one frame"), 1u);
}

TEST_F(LoopFixture, StartingTheMainLoopAgainLeavesTheWaitedTickRunning) {
    Use(Template("T", {{"internalLoopsParent", {Rec("long", 3), Rec("after")}}}));
    manager->StartMainGameLoop();
    Frames(1);
    // Two routines of the same tick now run side by side: the first ends in 0 + 3 = 3, the second
    // in 1 + 3 = 4. Only the second has a runner left to go on to "after".
    manager->StartMainGameLoop();
    Frames(3);
    // The first runner never reaches "after"; its waited tick ends by itself.
    EXPECT_EQ(lines(),
              (Lines{"start long@0", "start long@1", "end long@3", "end long@4", "start after@4", "end after@4"}));
}

TEST_F(LoopFixture, TheWinListRunsOnceAndWarnsOnASecondRequest) {
    Use(Template("T", {{"internalWinActionsParent", {Rec("win")}}}));
    manager->StartWinActions();
    // The first list has already ended here, so the guard is not released by the list finishing.
    manager->StartWinActions();
    EXPECT_EQ(lines(), (Lines{"start win@0", "end win@0"}));
    EXPECT_EQ(gameState->CurrentGameState(), m3::GameState::Win);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Warning! Game win actions already started, returning..."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Starting Win Actions..."), 1u);
}

TEST_F(LoopFixture, AWinStateSetElsewhereKeepsTheWinListFromStarting) {
    Use(Template("T", {{"internalWinActionsParent", {Rec("win")}}}));
    // Here the state alone blocks the list: the manager has not started it before, and a different
    // warning is logged.
    gameState->SetGameState(m3::GameState::Win);
    manager->StartWinActions();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(log.countAny("Warning! Current game state is already Win, returning..."), 1u);
}

TEST_F(LoopFixture, AWinStopsARunningLoseList) {
    Use(Template("T", {{"internalLoseActionsParent", {Rec("early", 5, false), Rec("lose", 5), Rec("never")}},
                       {"internalWinActionsParent", {Rec("win")}}}));
    manager->StartLoseActions();
    Frames(1);
    manager->StartWinActions();
    // This runs on to frame 7, past frame 5 where the lose tick would have ended, so its missing
    // end line proves that it was stopped.
    Frames(6);
    // The lose tick started last is stopped; one started earlier without waiting goes on.
    EXPECT_EQ(lines(), (Lines{"start early@0", "start lose@0", "start win@1", "end win@1", "end early@5"}));
}

TEST_F(LoopFixture, AWinAskedForByALoseTickStopsTheRestOfTheLoseList) {
    Use(Template("T", {{"internalLoseActionsParent", {{{"tick", "Start"}, {"starts", "win"}}, Rec("never")}},
                       {"internalWinActionsParent", {Rec("win")}}}));
    // The win request comes from within the lose list's first tick. The win list runs to its end
    // in that same step, and the lose runner must not go on to its next tick afterwards.
    manager->StartLoseActions();
    Frames(2);
    EXPECT_EQ(lines(), (Lines{"start win@0", "end win@0"}));
}

TEST_F(LoopFixture, TheLoseGuardHoldsUntilPlayGoesOnOrAPlayOnStarts) {
    Use(Template("T",
                 {{"internalLoseActionsParent", {Rec("lose")}}, {"internalPlayOnToGameActionsParent", {Rec("back")}}}));
    manager->StartLoseActions();
    manager->StartLoseActions();
    // Each run of the lose list writes two lines, so two lines after two requests mean that the
    // second was ignored.
    EXPECT_EQ(lines().size(), 2u);
    gameState->SetGameState(m3::GameState::Pause);
    manager->StartLoseActions();
    EXPECT_EQ(lines().size(), 2u) << "a pause does not release the guard";
    // Returning to play opens the guard, so the next request runs the list a second time and the
    // count rises to four.
    gameState->SetGameState(m3::GameState::Play);
    manager->StartLoseActions();
    EXPECT_EQ(lines().size(), 4u);
    // Starting the play-on list opens the guard by itself, with no change of the game state made
    // by the test.
    manager->StartPlayOnToGameActions();
    EXPECT_FALSE(manager->loseGuard());
    manager->StartLoseActions();
    EXPECT_EQ(lines(), (Lines{"start lose@0", "end lose@0", "start lose@0", "end lose@0", "start back@0", "end back@0",
                              "start lose@0", "end lose@0"}));
}

// A level lost, paused by a popup and resumed when the popup closed can be lost again: the
// resume opens the guard as `Play` does.
TEST_F(LoopFixture, ALossAfterAPauseAndAResumeRunsTheLoseListAgain) {
    Use(Template("T", {{"internalLoseActionsParent", {Rec("lose")}}}));
    manager->StartLoseActions();
    gameState->SetGameState(m3::GameState::Pause);
    // No Play state is set in between, so the resume alone has to open the guard.
    gameState->SetGameState(m3::GameState::Resume);
    EXPECT_FALSE(manager->loseGuard());
    manager->StartLoseActions();
    EXPECT_EQ(lines().size(), 4u) << "the second loss after the resume";
    gameState->SetGameState(m3::GameState::Play);
    manager->StartLoseActions();
    EXPECT_EQ(lines(),
              (Lines{"start lose@0", "end lose@0", "start lose@0", "end lose@0", "start lose@0", "end lose@0"}));
}

TEST_F(LoopFixture, TheNoPossibleMovesListRunsOncePerScene) {
    Use(Template("T", {{"internalNoPossibleMovesActionsParent", {Rec("none")}}}));
    manager->StartNoPossibleMovesActions();
    Frames(2);
    // The first run ended long before this request, so the list stays blocked after finishing. The
    // fixture makes a new manager for each test, and nothing here resets it.
    manager->StartNoPossibleMovesActions();
    EXPECT_EQ(lines(), (Lines{"start none@0", "end none@0"}));
}

TEST_F(LoopFixture, AnInactiveManagerIgnoresStartsButStillStopsTheLoseList) {
    Use(Template("T", {{"internalLoseActionsParent", {Rec("lose", 3), Rec("never")}},
                       {"internalWinActionsParent", {Rec("win")}},
                       {"internalFTAsParent", {Rec("fta")}}}));
    // The lose list is started while the manager is still active, so there is something left to
    // stop.
    manager->StartLoseActions();
    manager->SetIsManagerActive(false);
    manager->StartFirstTimeActions();
    manager->StartWinActions();
    manager->StartNoPossibleMovesActions();
    manager->StartMainGameLoop();
    // Stopping has to work on an inactive manager too; otherwise a lose list already under way
    // could not be ended.
    manager->StopLoseActions();
    // The lose tick lasts three frames, so its end line would appear within these four had the
    // stop been ignored.
    Frames(4);
    EXPECT_EQ(lines(), (Lines{"start lose@0"}));
    // The ignored win request must not change the game state either.
    EXPECT_NE(gameState->CurrentGameState(), m3::GameState::Win);
}

TEST_F(LoopFixture, AMissingTemplateIsLoggedAndThePreviousOneKept) {
    Use(Template("First", {{"internalLoopsParent", {Rec("main")}}}));
    // Nothing is stored under this type, so the selection fails and the builder chosen before
    // stays current.
    manager->SetGameLoop(GameLoopType::GameLite);
    EXPECT_EQ(log.countAny("Given level mode's : GameLite Game Looper Prefab is not added to GameLooperManager -> "
                           "GameLooperPrefabs! Please add required Prefab!"),
              1u);
    manager->BuildGameLoop();
    ASSERT_NE(manager->currentBuilder(), nullptr);
    EXPECT_EQ(manager->currentBuilder()->name, "First");
    // The lists were already built once by Use; one entry after a second build shows that building
    // replaces the lists and does not add to them.
    EXPECT_EQ(manager->loopList().size(), 1u);
}

TEST_F(LoopFixture, WithoutAnyTemplateBuildingLogsAndKeepsTheLists) {
    // No template is stored, so no builder gets selected and the build below has nothing to read.
    manager->SetGameLoop(GameLoopType::Default);
    manager->BuildGameLoop();
    EXPECT_EQ(log.countAny("CurrentGameLoopBuilder is null! Cannot build GameLoop!"), 1u);
    EXPECT_TRUE(manager->loopList().empty());
}

TEST_F(LoopFixture, OneUnsetParentFillsNoListAndYieldsSevenEmptyLists) {
    auto json = Template("Broken", {{"internalLoopsParent", {Rec("main")}}, {"internalWinActionsParent", {Rec("w")}}});
    // The parent is removed from the finished JSON, because Template always sets all seven.
    json["GameLoopBuilder"].erase("internalLoseActionsParent");
    Use(json);
    // One bad parent rejects the whole template: the main loop and win lists were given properly
    // but stay empty as well.
    EXPECT_EQ(log.countAny("On GameLoop : Broken, InternalParents are not set correctly! Please check..."), 1u);
    for (const auto* list :
         {&manager->loopList(), &manager->firstOneTimeActionsList(), &manager->fieldCreationActionsList(),
          &manager->winActionsList(), &manager->loseActionsList(), &manager->playOnToGameActionsList(),
          &manager->noPossibleMovesActionsList()})
        EXPECT_TRUE(list->empty());
}

TEST_F(LoopFixture, AChildWithoutATickEndsItsListThereAndTheOthersAreStillFilled) {
    // The registry does not know the second tick. "a" is kept, while "b" is dropped with it
    // although it is valid, so the list holds one tick and not two.
    Use(Template("T", {{"internalLoopsParent", {Rec("a"), {{"tick", "NoSuchTick"}}, Rec("b")}},
                       {"internalWinActionsParent", {Rec("w")}}}));
    EXPECT_EQ(manager->loopList().size(), 1u);
    EXPECT_EQ(manager->winActionsList().size(), 1u);
    // Children are counted from 0, so the second entry is child 1.
    EXPECT_EQ(log.countAny("child 1 of internalLoopsParent carries no tick"), 1u);
}

TEST_F(LoopFixture, ATemplateWithoutABuilderIsLoggedAndLeavesNoBuilder) {
    // The map is filled by hand because Use would also build. Parse accepts a template without a
    // builder; the gap is found only when the loop is selected.
    manager->gameLoopPrefabs[GameLoopType::Default] = *GameLoopTemplate::Parse({{"name", "Bare"}});
    manager->SetGameLoop(GameLoopType::Default);
    EXPECT_EQ(manager->currentBuilder(), nullptr);
    EXPECT_EQ(
        log.countAny("Error while gettin BaseGameLooper from CurrentGameLoopBuilderObj! CurrentGameLoopBuilderObj "
                     "name is : Bare. Please check the prefab for corresponding Game Mode : Default!"),
        1u);
}

TEST_F(LoopFixture, InitialisingGoesOnPastATickThatThrowsAndSkipsTheOtherLists) {
    Use(Template("T", {{"internalLoopsParent", {{{"tick", "Rec"}, {"name", "bad"}, {"throwOnInit", true}}, Rec("m")}},
                       {"internalFTAsParent", {Rec("f")}},
                       {"internalWinActionsParent", {Rec("w")}}}));
    // The lists are only built, not started: initialising is a separate pass over their ticks.
    manager->InitAllTicks();
    // The main loop's ticks come first, then the first-time ones. "m" follows the tick that threw,
    // so one failure does not end the pass, and the win list's "w" is not initialised here.
    EXPECT_EQ(lines(), (Lines{"init m@0", "init f@0"}));
    // The log names the tick and carries the exception's own text.
    EXPECT_EQ(log.countAny("Error while Initializing Tick : bad! Error : broken"), 1u);
}

TEST_F(LoopFixture, ADelayHoldsItsListForItsSecondsAndAZeroDelayForOneFrame) {
    Use(Template("T", {{"internalLoopsParent",
                        {{{"tick", "TickDelay"}, {"delayInSeconds", 0.0}},
                         Rec("a"),
                         {{"tick", "TickDelay"}, {"delayInSeconds", 0.09}},
                         Rec("b")}}}));
    // The zero delay still gives up one frame, which moves "a" from frame 0 to frame 1. Frame 5
    // stands at 0.10 s, short of the second delay's end, and frame 6 at 0.12 s.
    manager->StartMainGameLoop();
    Frames(8);
    // The wait that began in frame 1 (at 0.02 s) is over in the first frame past 0.11 s: frame 6.
    EXPECT_EQ(lines(), (Lines{"start a@1", "end a@1", "start b@6", "end b@6"}));
}

TEST_F(LoopFixture, ALogTickWritesItsTextEvenWhenEmpty) {
    Use(Template("T", {{"internalLoopsParent", {{{"tick", "TickLog"}, {"log", "hello"}}, {{"tick", "TickLog"}}}}}));
    manager->StartMainGameLoop();
    EXPECT_EQ(log.countAny("hello"), 1u);
    size_t empty = 0;
    // The entries are counted one by one, by level and by exact text, to find the line of the tick
    // that has no "log" setting.
    for (const auto& entry : log.entries())
        empty += entry.level == platform::LogLevel::Info && entry.text.empty() ? 1 : 0;
    EXPECT_EQ(empty, 1u);
}

TEST_F(LoopFixture, TwoCallsOfTickGiveIndependentRoutines) {
    TickLog tick;
    tick.log = "independent routine";
    auto first = tick.Tick();
    // Both routines exist before either is stepped, so the count of 1 after the first step also
    // proves that calling Tick() writes nothing by itself.
    auto second = tick.Tick();
    // False means the routine has finished: a log tick needs only one step.
    EXPECT_FALSE(first.MoveNext());
    EXPECT_EQ(log.countAny("independent routine"), 1u);
    EXPECT_FALSE(second.MoveNext());
    EXPECT_EQ(log.countAny("independent routine"), 2u);
}

TEST(GameLoopTemplateTest, TheShippedTemplatesFillEveryListOfBothLoopTypes) {
    // The shipped files are read from the source tree, whose path is fixed when the test is
    // compiled.
    const auto store = platform::ContentStore(std::vector<std::filesystem::path>{VELMORA_SOURCE_DIR "/assets"});
    for (const auto& [key, type] : {std::pair{"GameLoop_Default", GameLoopType::Default},
                                    std::pair{"GameLoop_GameLite", GameLoopType::GameLite}}) {
        const auto loaded = GameLoopTemplate::Load(store, key);
        ASSERT_TRUE(loaded) << key;
        EXPECT_EQ(loaded->type, type);
        const auto& builder = loaded->root["GameLoopBuilder"];
        // Seven is the number of parents the manager needs; one fewer and it would fill no list at
        // all.
        EXPECT_EQ(builder.size(), 7u) << key;
        // Each entry is checked against the game's own registry, not the test one. A name it does
        // not know would cut the list short at that place when the loop is built.
        for (const auto& [parent, ticks] : builder.items())
            for (const auto& entry : ticks)
                EXPECT_TRUE(TickRegistry::Game().Has(entry["tick"])) << key << " " << parent;
    }
}

// The light levels are real levels of the player's road: each of its ends is recorded in the
// level results (the win streak reads them) and moves the crown like a level of the normal
// mode, and a level left without the lose list forgets what it collected for the daily event.
// Each of those steps stands in the light list where the normal list has it among the steps both
// lists share.
TEST(GameLoopTemplateTest, BothShippedTemplatesRecordEveryEndAtTheSamePlaces) {
    const auto store = platform::ContentStore(std::vector<std::filesystem::path>{VELMORA_SOURCE_DIR "/assets"});
    const auto normal = GameLoopTemplate::Load(store, "GameLoop_Default");
    const auto light = GameLoopTemplate::Load(store, "GameLoop_GameLite");
    ASSERT_TRUE(normal && light);
    // Reduces a list to its tick names, keeping order and repeats; the settings of the entries
    // play no part in the comparison.
    const auto names = [](const platform::Json& list) {
        std::vector<std::string> ticks;
        for (const auto& entry : list) ticks.push_back(entry["tick"]);
        return ticks;
    };
    const std::pair<const char*, std::vector<const char*>> expected[] = {
        {"internalFTAsParent", {"TickCacheCrownStageForNoPossibleMoves"}},
        {"internalWinActionsParent", {"TickOnGameWinLevelResultSet", "TickIncreaseCrownStage"}},
        {"internalLoseActionsParent",
         {"TickOnGameLoseLevelResultSet", "TickResetCrownStage", "TickDailyEventResetTempProgress"}},
        {"internalNoPossibleMovesActionsParent", {"TickDailyEventResetTempProgress"}},
    };
    for (const auto& [parent, ticks] : expected) {
        const auto inNormal = names(normal->root["GameLoopBuilder"][parent]);
        const auto inLight = names(light->root["GameLoopBuilder"][parent]);
        // Keeps the ticks found in both lists, in the order of the list passed in. Ticks that only
        // one loop has therefore do not shift the places: A, X, B and A, B both become A, B, and B
        // stands at 1 in each.
        const auto shared = [&](const std::vector<std::string>& list) {
            std::vector<std::string> both;
            for (const auto& tick : list)
                if (std::count(inNormal.begin(), inNormal.end(), tick) &&
                    std::count(inLight.begin(), inLight.end(), tick))
                    both.push_back(tick);
            return both;
        };
        const auto normalShared = shared(inNormal), lightShared = shared(inLight);
        for (const char* tick : ticks) {
            SCOPED_TRACE(std::string(parent) + " " + tick);
            const auto at = std::find(normalShared.begin(), normalShared.end(), tick);
            const auto lightAt = std::find(lightShared.begin(), lightShared.end(), tick);
            // A tick missing from either list is missing from both shared lists, so this one check
            // covers the two. It has to stop the test, because the places compared next mean
            // nothing without a match.
            ASSERT_NE(at, normalShared.end()) << "missing from one of the lists";
            // Places are compared within the shared lists and not in the full ones, whose lengths
            // may differ.
            EXPECT_EQ(at - normalShared.begin(), lightAt - lightShared.begin()) << "stands elsewhere in the light list";
        }
    }
    // The won level is recorded as the current level, before the road moves on.
    for (const auto* loop : {&*normal, &*light}) {
        const auto win = names(loop->root["GameLoopBuilder"]["internalWinActionsParent"]);
        const auto result = std::find(win.begin(), win.end(), "TickOnGameWinLevelResultSet");
        // If the result tick is absent, find gives the end of the list, which comes before
        // nothing, so the check fails in that case too.
        EXPECT_LT(result, std::find(win.begin(), win.end(), "TickIncreaseReachedLevel")) << loop->name;
    }
}

TEST(GameLoopTemplateTest, ATemplateWithAnOversizedListIsRefused) {
    platform::Json ticks = platform::Json::array();
    // The bound is inclusive on purpose: it makes 257 entries, one more than the limit of 256 and
    // so the smallest list that is refused.
    for (size_t i = 0; i <= GameLoopTemplate::MaxTicksPerList; ++i) ticks.push_back({{"tick", "TickLog"}});
    // Declared before the parse, so that the refusal's message is captured.
    platform::LogCapture log;
    EXPECT_FALSE(GameLoopTemplate::Parse({{"name", "Big"}, {"GameLoopBuilder", {{"internalLoopsParent", ticks}}}}));
    EXPECT_EQ(log.countAny("internalLoopsParent must be a list of at most 256 ticks"), 1u);
}

}  // namespace

}  // namespace velmora_test
