// The board's goals and the level's move limit on a real board: items counted when their
// destruction starts, their flights to the top bar, completion, fail reasons, the goal-item
// budget and the moves left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/ContentInfoVariableData.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/level/LevelValidation.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/goals/ColorCollectionGoal.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/goals/CountController.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/ports/FirstMovePort.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "match3/rules/ports/IMissionEntry.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/GameObject.h"
#include "tests/support/HeldEffects.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using velmora_test::AsciiLevelOptions;
using velmora_test::ColourGoal;
using velmora_test::ContentGoal;
using State = LevelGameplay::State;

// Makes a new icon for each request and reuses none, so taken and released are exact tallies of
// icons handed out and given back.
class IconPool : public GenericObjectPool {
public:
    explicit IconPool(platform::Scene& scene) : scene(scene) {}
    platform::Ref<SpaceObject> Get() override {
        ++taken;
        return &scene.createGameObject("icon").addComponent<SpaceObject>();
    }
    void Release(SpaceObject&) override { ++released; }
    // Held by reference: the scene has to outlive the pool.
    platform::Scene& scene;
    int taken = 0;
    int released = 0;
};
class IconPools : public LevelContentObjectPoolContainers {
public:
    explicit IconPools(platform::Scene& scene) : pool(std::make_shared<IconPool>(scene)) {}
    // Only the flying icons: the board's contents stay without bodies unless a test gives one.
    std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string& id, const std::string&) override {
        // Recorded before the id is checked, so requests answered with null are listed as well.
        requested.push_back(id);
        return id == "FlyToGoal" ? pool : nullptr;
    }
    std::shared_ptr<IconPool> pool;
    std::vector<std::string> requested;
};

class Widget : public MissionObjectUI {
public:
    platform::Vector3 WorldPosition() const override { return {1.0f, 9.0f, 0.0f}; }
};
// Answers with the same widget whatever mission is asked for, so each goal finds a place on the
// top bar.
class TopBar : public GameTopBarMissionController {
public:
    std::shared_ptr<MissionObjectUI> GetMissionObjectUI(const std::string&) override { return widget; }
    std::shared_ptr<MissionObjectUI> widget = std::make_shared<Widget>();
};

// Counts the reports of a first input, so a test can check that later moves do not report it
// again.
class CountingInput : public GameInputManager {
public:
    void OnFirstInputReceived() override { ++firstInputs; }
    int firstInputs = 0;
};

// Counts open tickets; a ticket closes when the holder drops it.
class TicketCounter : public IMatchingPool {
public:
    // The caller gets the sole owning pointer, and the list below keeps a weak one. When the
    // caller lets go, the weak pointer expires, and that is how a ticket closes; storing a shared
    // pointer here would keep each ticket open for good.
    std::shared_ptr<void> Use(const std::string& source) override {
        sources.push_back(source);
        auto open = std::make_shared<int>(0);
        tickets.push_back(open);
        return open;
    }
    std::string GetDebugLog() override { return {}; }
    // Closed tickets stay in the list as expired entries, so its size is the number ever opened
    // and this count is the number still held.
    int Open() const {
        return static_cast<int>(
            std::count_if(tickets.begin(), tickets.end(), [](const auto& t) { return !t.expired(); }));
    }
    std::vector<std::weak_ptr<void>> tickets;
    std::vector<std::string> sources;
};

struct GoalBoard : velmora_test::PlayBoard {
    GoalBoard() {
        // Bound in the constructor, before BuildWith makes the level, so whatever the level
        // resolves from the container gets these objects.
        sceneContainer.rebindInstance<EffectCreator>(effects);
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(pools);
        sceneContainer.rebindInstance<GameTopBarMissionController>(topBar);
        sceneContainer.rebindInstance<GameInputManager>(input);
        // The signal belongs to the class, not to one goal, so heard collects the news of all
        // goals in the order it is sent; the key tells them apart.
        remaining = IMissionEntry::OnRemainingCountChanged.connect(
            [this](const std::string& key, int32_t value) { heard.emplace_back(key, value); });
        moves = LevelMovements::OnMoveChange.connect([this](int32_t value) { moveChanges.push_back(value); });
    }

    // A board of chips with the goals on it and the level's move limit.
    void BuildWith(std::vector<ContentInfoData> goals, int movesCount = 20,
                   const char* drawing = "r r r r\nr g b g\nb g b y") {
        // The drawing's first line is the top row. In the default drawing the chip at (0, 2) is
        // therefore the red in the top left corner and the one at (1, 1) is green, which the tests
        // rely on.
        AsciiField board{drawing};
        board.extensions = std::move(goals);
        AsciiLevelOptions options;
        options.extensions = {velmora_test::Moves(movesCount)};
        // A fatal assertion leaves just the function it stands in, so the failure has to be passed
        // on here, and again by each test that calls BuildWith.
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {}, options)));
        // Possible only after Build, since the field whose context takes the ticket counter is
        // made there.
        field->fieldContext->SetArgument<IMatchingPool>(tickets);
    }
    template <class G = CollectionGoal>
    std::vector<std::shared_ptr<G>> Goals() const {
        // The tests take the goals in the order they were given to BuildWith: goals[0] is the
        // first in the list.
        return field->fieldContext->GetAll<G>();
    }
    // A chip of the board with a scene body, as a chip on screen has.
    std::shared_ptr<SlotContent> WithBody(int x, int y) {
        auto chip = ContentAt(x, y);
        // The body is made once, so asking twice for a cell returns the same chip with the same
        // body. An empty cell gives null.
        if (chip && !chip->body()) chip->SetBody(&scene->createGameObject("chip").addComponent<SpaceObject>());
        return chip;
    }
    // Raises the event alone: the chip is not destroyed and stays in its cell. That is why one red
    // chip can be counted ten times below.
    void StartDestroying(SlotContent& content) { field->events->onStartDestroying(content, nullptr); }
    void TakeOff(size_t flight) {
        // Hands the held effect its body, which is the moment a flight begins. From here until the
        // flight ends, the goal holds the process lock and a ticket. The index follows the order
        // in which the effects were emitted.
        effects->FlightOf(flight)->setupBody(scene->createGameObject("flying").addComponent<SpaceObject>());
    }
    void Land(size_t flight) { effects->Land(flight); }
    // Compares the whole text of an entry, so a message that merely contains the text is not
    // counted.
    int Logged(const std::string& text) const {
        int found = 0;
        for (const auto& entry : log.entries())
            if (entry.text == text) ++found;
        return found;
    }

    std::shared_ptr<HeldEffects> effects = std::make_shared<HeldEffects>();
    // Needs the scene of the base class, which is ready by now because a base is constructed
    // before the members of the derived class.
    std::shared_ptr<IconPools> pools = std::make_shared<IconPools>(*scene);
    std::shared_ptr<TopBar> topBar = std::make_shared<TopBar>();
    std::shared_ptr<CountingInput> input = std::make_shared<CountingInput>();
    std::shared_ptr<TicketCounter> tickets = std::make_shared<TicketCounter>();
    std::vector<std::pair<std::string, int32_t>> heard;
    std::vector<int32_t> moveChanges;
    platform::Connection remaining, moves;
    platform::LogCapture log;
};

TEST_F(GoalBoard, TenRedsCountAtOnceAndReachTheTopBarWhenTheyLand) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ColourGoal(0, 10)}));
    const auto goals = Goals();
    ASSERT_EQ(goals.size(), 1u);
    const auto goal = goals[0];
    const std::string key = "ColorCollectionGoal_Known_0";
    EXPECT_EQ(goal->MissionTypeCache(), key);
    const auto red = WithBody(0, 2);
    const auto green = WithBody(1, 1);
    ASSERT_TRUE(red && green);
    const auto locker = field->fieldContext->GetArgument<ProcessLocker>();
    ASSERT_TRUE(locker);

    // A chip of another colour comes first, so a goal that counted every chip would fail before
    // the reds are started.
    StartDestroying(*green);
    EXPECT_EQ(goal->collected, 0) << "a green chip is not the goal's";
    for (int i = 0; i < 10; ++i) {
        StartDestroying(*red);
        EXPECT_EQ(goal->collected, i + 1);
    }
    EXPECT_TRUE(heard.empty()) << "the top bar hears of an item only when it lands";
    // Ten flights, so the green chip sent off none.
    ASSERT_EQ(effects->effects.size(), 10u);
    EXPECT_EQ(effects->names.front(), "CollectSpark");
    EXPECT_NE(std::find(pools->requested.begin(), pools->requested.end(), "FlyToGoal"), pools->requested.end());

    for (size_t i = 0; i < 10; ++i) {
        TakeOff(i);
        // One lock and one ticket, although ten effects are waiting: they are taken when a flight
        // starts, not when its item is counted, and given back before the next one takes off.
        EXPECT_EQ(locker->Count(), 1u);
        EXPECT_EQ(tickets->Open(), 1);
        Land(i);
        EXPECT_EQ(locker->Count(), 0u);
        EXPECT_EQ(tickets->Open(), 0);
        // The count still to collect as it stands at the landing: all ten were counted already.
        ASSERT_EQ(heard.size(), i + 1);
        // Each landing reports 10 - 10 = 0, not a countdown from 9, because the number is worked
        // out when the icon lands.
        EXPECT_EQ(heard.back(), std::make_pair(key, 0));
    }
    EXPECT_EQ(tickets->sources.front(), "CollectionGoal_OnStartDestroying");
    EXPECT_EQ(pools->pool->released, 10) << "every landed icon goes back to its pool";
    EXPECT_TRUE(goal->IsComplete());
    // Asked a second time on purpose: the log entry and the sound checked next must not be
    // repeated by a further question.
    EXPECT_TRUE(goal->IsComplete());
    EXPECT_EQ(Logged("Goal Complete: " + key), 1);
    EXPECT_EQ(audio->Count("GoalComplete"), 1);
    EXPECT_EQ(audio->Count("CollectGoal"), 10);

    // Counting and flying are separate: the count is capped at 10, while the eleventh item still
    // gets its effect, its landing and its report of 0.
    StartDestroying(*red);
    EXPECT_EQ(goal->collected, 10) << "never more than the goal asks";
    ASSERT_EQ(effects->effects.size(), 11u) << "a late item still flies";
    TakeOff(10);
    Land(10);
    EXPECT_EQ(heard.size(), 11u);
    EXPECT_EQ(heard.back().second, 0);
    EXPECT_EQ(audio->Count("GoalComplete"), 1);
}

TEST_F(GoalBoard, AFlightThatNeverLandsOrNeverStartsHoldsNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ColourGoal(0, 10)}));
    const auto goal = Goals()[0];
    const auto red = WithBody(0, 2);
    const auto locker = field->fieldContext->GetArgument<ProcessLocker>();

    // The effect dies in the air: the board and the level flow are let go.
    StartDestroying(*red);
    TakeOff(0);
    ASSERT_EQ(locker->Count(), 1u);
    // Ends the flight without a landing. The lock and the ticket must go all the same, or the
    // board would wait for an item that can no longer arrive.
    effects->effects[0]->Kill();
    EXPECT_EQ(locker->Count(), 0u);
    EXPECT_EQ(tickets->Open(), 0);

    // The effect is dropped unheard, without being killed.
    StartDestroying(*red);
    TakeOff(1);
    // Drops the held effects without calling Kill, so the lock and the ticket have to be freed by
    // the destruction of whatever held them. The list is empty afterwards.
    effects->effects.clear();
    EXPECT_EQ(locker->Count(), 0u);
    EXPECT_EQ(tickets->Open(), 0);

    // No effect could be emitted: the item is delivered at once.
    effects->refuse = true;
    StartDestroying(*red);
    ASSERT_EQ(heard.size(), 1u);
    // The first report of this test, since the killed and the dropped flight sent none. Both items
    // were counted when their destruction started, so with this one three of ten are collected and
    // 7 remain.
    EXPECT_EQ(heard.back().second, 10 - 3);
    EXPECT_EQ(locker->Count(), 0u);
    // Each of the three starts took an icon, including the one whose effect was refused.
    EXPECT_EQ(pools->pool->taken, 3);
    EXPECT_EQ(pools->pool->released, 1) << "the refused flight's icon went back";
    EXPECT_EQ(goal->collected, 3);

    // The effect died as it was made: delivered at once as well.
    effects->refuse = false;
    // The effect is handed out but is already dead, which is a different case from getting no
    // effect; the item must be delivered and its icon returned here too.
    effects->dead = true;
    StartDestroying(*red);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(pools->pool->released, 2);
    EXPECT_EQ(locker->Count(), 0u);
    EXPECT_EQ(tickets->Open(), 0);
}

TEST_F(GoalBoard, WithoutAnEffectNameTheItemArrivesAtOnceAndACountOfZeroNeverCompletes) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ColourGoal(0, 2), ColourGoal(1, 0)}));
    const auto goals = Goals();
    ASSERT_EQ(goals.size(), 2u);
    // Without an effect name no flight is emitted, so the item is reported inside the
    // StartDestroying call, with no landing to wait for.
    goals[0]->collectingEffect.clear();
    goals[1]->collectingEffect.clear();
    const auto red = WithBody(0, 2);
    const auto green = WithBody(1, 1);

    StartDestroying(*red);
    EXPECT_TRUE(effects->effects.empty());
    ASSERT_EQ(heard.size(), 1u);
    // One of two is collected, so 2 - 1 = 1 is left, reported before the goal is complete.
    EXPECT_EQ(heard[0], std::make_pair(std::string("ColorCollectionGoal_Known_0"), 1));
    EXPECT_EQ(audio->Count("CollectGoal"), 0);
    StartDestroying(*red);
    EXPECT_TRUE(goals[0]->IsComplete());

    StartDestroying(*green);
    // The cap is the goal's own count, here 0, so the green chip adds nothing, and reaching that
    // cap does not count as completion.
    EXPECT_EQ(goals[1]->collected, 0);
    EXPECT_FALSE(goals[1]->IsComplete()) << "a goal of nothing is never reached";
}

TEST_F(GoalBoard, TheBoardIsWonOnlyWhenEveryGoalIsAndNamesTheFirstGoalLeft) {
    // Fifty pieces are far more than the one item started here, so the second goal is sure to be
    // open when the board is asked.
    ASSERT_NO_FATAL_FAILURE(BuildWith({ColourGoal(0, 1), ContentGoal("Chip", 50)}));
    const auto goals = Goals();
    ASSERT_EQ(goals.size(), 2u);
    goals[0]->collectingEffect.clear();
    StartDestroying(*WithBody(0, 2));
    ASSERT_TRUE(goals[0]->IsComplete());
    EXPECT_EQ(goals[0]->GetFailReason(), "");

    EXPECT_FALSE(gameplay->AreGoalsComplete());
    gameplay->SetFailReason(LevelGameplay::FailReason::Context);
    // This is the second goal's text: the first goal is already met, so the search for a reason
    // passes over it.
    EXPECT_EQ(gameplay->failReason, "Pieces left to clear");
}

TEST_F(GoalBoard, ABoardWithoutGoalsIsWonOnceNoMoveIsLeft) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({}, 3));
    const auto limit = LevelMovements::GetInstance();
    ASSERT_TRUE(limit);
    // With no goals to meet, the moves decide: the board is not won while any of the three are
    // left.
    EXPECT_FALSE(gameplay->AreGoalsComplete());
    limit->SetMovesLeft(0);
    EXPECT_TRUE(gameplay->AreGoalsComplete());
}

TEST_F(GoalBoard, TheBudgetOfAGoalItemIsWhatTheGoalStillWantsLessThoseOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ContentGoal("Chip", 10)}, 20, "r g b"));
    const auto budget = CountController::CreateOrFind(*field->fieldContext, "Chip");
    ASSERT_TRUE(budget);
    // The drawing holds three chips and the goal asks for ten, so 10 - 3 = 7 may still be added.
    EXPECT_EQ(budget->budget, 7);
    EXPECT_FALSE(budget->stoped);
    // Compared as pointers: a second request must return the same object, or two counters would
    // each hand out the full budget.
    EXPECT_EQ(CountController::CreateOrFind(*field->fieldContext, "Chip"), budget) << "one budget per kind";
    EXPECT_EQ(CountController::CreateOrFind(*field->fieldContext, ""), nullptr);
    // An unknown kind gives null rather than a counter with nothing in it, so callers have to
    // check the result.
    EXPECT_EQ(CountController::CreateOrFind(*field->fieldContext, "NoSuchContent"), nullptr);
}

TEST_F(GoalBoard, ABudgetMadeBeforeItsGoalWaitsForIt) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({}, 20, "r g b"));
    const auto budget = CountController::CreateOrFind(*field->fieldContext, "Chip");
    ASSERT_TRUE(budget);
    // The three chips on the board do not push the budget below zero while no goal asks for them.
    EXPECT_EQ(budget->budget, 0);
    auto goal = std::make_shared<ContentCollectionGoal>();
    // The kind and the count are set before the goal joins the field, because the waiting budget
    // is worked out when it is added: 5 wanted - 3 on the board = 2.
    goal->contentID = "Chip";
    goal->count = 5;
    field->AddContent(goal);
    EXPECT_EQ(budget->budget, 2);
}

// Reads level 8 from the source tree's assets, so the goals, counts and moves expected here must
// be changed together with that level's file.
TEST_F(GoalBoard, AShippedLevelPlaysItsGoalsOnItsBoardAndItsMovesForTheLevel) {
    const platform::ContentStore store({std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "levels"});
    // The path comes from a macro set by the build, so the test does not depend on the directory
    // it is run from.
    const auto loaded = LoadLevel(store, *container, 8);
    ASSERT_TRUE(loaded.level) << loaded.error;
    ASSERT_NO_FATAL_FAILURE(Build(*loaded.level));
    const auto goals = Goals();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0]->MissionTypeCache(), "ColorCollectionGoal_Known_4");
    EXPECT_EQ(goals[0]->count, 25);
    EXPECT_EQ(goals[1]->MissionTypeCache(), "ContentCollectionGoal_Box");
    EXPECT_EQ(goals[1]->count, 10);
    EXPECT_TRUE(goals[1]->GetIcon().has_value());
    const auto limit = LevelMovements::GetInstance();
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->movesLeft, 26);
}

// A move count as the level stores it, and the count the player then gets.
struct MovesCase {
    int stored;
    int played;
};
class MovesFromTheRecord : public GoalBoard, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(MovesFromTheRecord, ALevelPlaysTheStoredMovesFromTwoUp) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({}, GetParam().stored));
    const auto limit = LevelMovements::GetInstance();
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->movesLeft, GetParam().played);
}
// The border lies between 1 and 2: a stored 1, 0 or negative number is replaced by 15, while 2 and
// anything higher tried here is played as it stands.
INSTANTIATE_TEST_SUITE_P(Goals, MovesFromTheRecord,
                         ::testing::Values(MovesCase{1, 15}, MovesCase{0, 15}, MovesCase{-4, 15}, MovesCase{2, 2},
                                           MovesCase{22, 22}));

TEST_F(GoalBoard, TheLastMoveIsAnnouncedOncePerCounterAndTheBoardIsLostWithGoalsLeft) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ColourGoal(0, 10)}, 5));
    const auto limit = LevelMovements::GetInstance();
    ASSERT_TRUE(limit);
    auto& first = scene->createGameObject("moves").addComponent<LevelLimitationBody>();
    auto& second = scene->createGameObject("moves").addComponent<LevelLimitationBody>();
    // Two counters are attached because each one makes its own announcement: the single move below
    // is heard twice.
    limit->OnEmitBody(first);
    limit->OnEmitBody(second);
    limit->SetMovesLeft(1);
    ASSERT_NO_FATAL_FAILURE(Play());
    // The turn may be ended only once the board is waiting for the player, so the test runs frames
    // until that state is reached.
    ASSERT_TRUE(RunUntil([&] { return HasFlag(gameplay->state(), State::WaitTurn); }));
    // Forgets what SetMovesLeft and the start of play announced, leaving just the turn under test.
    moveChanges.clear();

    gameplay->OnNextTurn();
    EXPECT_EQ(limit->movesLeft, 0);
    EXPECT_EQ(moveChanges, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(input->firstInputs, 1);
    // Failure is not immediate: the board first has to settle after the last move, so it is
    // awaited rather than checked at once.
    ASSERT_TRUE(RunUntil([&] { return gameplay->IsLevelFailed(); }));
    EXPECT_FALSE(gameplay->IsLevelComplete());
    EXPECT_EQ(gameplay->failReason, "Colours left to collect");
}

TEST_F(GoalBoard, WithoutACounterBodyEachMoveIsStillAnnouncedOnce) {
    // The headless game has no top bar: the items that change every few moves hear the moves anyway.
    ASSERT_NO_FATAL_FAILURE(BuildWith({}, 12));
    const auto limit = LevelMovements::GetInstance();
    ASSERT_TRUE(limit);
    // The case depends on this: with a body attached the announcement would come from the body
    // instead.
    ASSERT_TRUE(limit->bodies.empty());
    moveChanges.clear();
    limit->OnMove();
    limit->SetMovesLeft(4);
    // OnMove takes 12 to 11 and announces it; SetMovesLeft then announces the 4 it was given.
    EXPECT_EQ(moveChanges, (std::vector<int32_t>{11, 4}));

    auto& body = scene->createGameObject("moves").addComponent<LevelLimitationBody>();
    limit->OnEmitBody(body);
    moveChanges.clear();
    limit->OnMove();
    // One entry for one body, 4 - 1 = 3. If the limit still announced the move itself, the list
    // would be {3, 3}.
    EXPECT_EQ(moveChanges, (std::vector<int32_t>{3})) << "a counter body announces it, not a second time";
}

TEST_F(GoalBoard, TheMoveCounterStopsAtZeroButMayBeSetToAnything) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({}, 12));
    const auto limit = LevelMovements::GetInstance();
    ASSERT_TRUE(limit);
    auto& body = scene->createGameObject("moves").addComponent<LevelLimitationBody>();
    limit->OnEmitBody(body);
    // GetUnits gives the smaller of the request and the moves left: 5 of 12 here, then -3 and 3
    // further down, when fewer than five are left.
    EXPECT_EQ(limit->GetUnits(5), 5);

    limit->SetMovesLeft(0);
    moveChanges.clear();
    // At zero the count stays where it is, but the move is still announced, so listeners hear a
    // second 0.
    limit->OnMove();
    EXPECT_EQ(limit->movesLeft, 0);
    EXPECT_EQ(moveChanges, (std::vector<int32_t>{0}));
    limit->OnMove();
    EXPECT_EQ(input->firstInputs, 1) << "only the first counted move is announced";

    // Only OnMove stops at zero; a number set directly is kept as given. A negative one forbids
    // moving both at the limit itself and through the gameplay's own check.
    limit->SetMovesLeft(-3);
    EXPECT_EQ(limit->movesLeft, -3);
    EXPECT_FALSE(limit->AllowToMove());
    EXPECT_EQ(limit->GetUnits(5), -3);
    EXPECT_FALSE(gameplay->AllowToMoveByLimiter());
    limit->SetMovesLeft(3);
    EXPECT_EQ(limit->GetUnits(5), 3);
}

// An unmet answer is kept until the board, a goal's counters or the state change: each change
// that can meet the goal is asked about again.
struct GoalChange {
    // One way in which an unmet goal becomes met: what names it in test output, before prepares
    // the board while the goal must still be unmet, and make is the single change that meets it.
    const char* what;
    // May be empty, as in most of the cases, so the test checks it before calling; calling an
    // empty std::function throws.
    std::function<void(GoalBoard&, CollectionGoal&)> before;
    std::function<void(GoalBoard&, CollectionGoal&)> make;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of GoalChange.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const GoalChange& change, std::ostream* out) { *out << change.what; }

struct GoalMet : GoalBoard, ::testing::WithParamInterface<GoalChange> {};

const GoalChange meeting[] = {
    {"a red starts its destruction", nullptr,
     [](GoalBoard& board, CollectionGoal&) { board.StartDestroying(*board.WithBody(0, 2)); }},
    {"the goal counts a collected item", nullptr, [](GoalBoard&, CollectionGoal& goal) { goal.Collect(); }},
    {"the goal is forced complete", nullptr, [](GoalBoard&, CollectionGoal& goal) { goal.SetMissionForceComplete(); }},
    {"the board stops adding goal items",
     [](GoalBoard& board, CollectionGoal& goal) {
         // Here the goal already has its one item, yet the board does not count as won while it is
         // still adding goal items. Clearing the flag is the change that lets the win through,
         // with no goal touched.
         board.gameplay->SetState(State::DynamicObjectAdding, true);
         goal.Collect();
     },
     [](GoalBoard& board, CollectionGoal&) { board.gameplay->SetState(State::DynamicObjectAdding, false); }},
};

TEST_P(GoalMet, AnUnmetGoalIsAskedAgainAfterTheChange) {
    ASSERT_NO_FATAL_FAILURE(BuildWith({ColourGoal(0, 1)}));
    const auto goals = Goals();
    ASSERT_EQ(goals.size(), 1u);
    // No flight is emitted, so the goal is met by the change alone and no landing has to be played
    // out.
    goals[0]->collectingEffect.clear();
    if (GetParam().before) GetParam().before(*this, *goals[0]);
    ASSERT_FALSE(gameplay->AreGoalsComplete());
    // The second question is the one a kept answer may serve; the change then has to make that
    // answer invalid, or the board would stay unwon.
    ASSERT_FALSE(gameplay->AreGoalsComplete()) << "asked again with no change";
    GetParam().make(*this, *goals[0]);
    EXPECT_TRUE(gameplay->AreGoalsComplete());
    // The win is also recorded in the gameplay's state, not just returned to the caller.
    EXPECT_TRUE(HasFlag(gameplay->state(), State::GoalsComplete));
}
INSTANTIATE_TEST_SUITE_P(Changes, GoalMet, ::testing::ValuesIn(meeting));

}  // namespace

}  // namespace velmora_test
