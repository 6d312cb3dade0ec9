// The refill loop against fake chip physics and generators: when the board counts as settled,
// when a settled cycle is announced, and when it fills the field's gravity reactions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameplayFixture.h"
#include "match3/model/field/GravityProcessor.h"
#include "match3/model/hits/Reactions.h"
#include "match3/model/ports/chips/ChipPhysicsPort.h"
#include "match3/model/ports/chips/IChipFallLog.h"
#include "match3/model/ports/chips/IChipGeneratorController.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/runtime/context/BoardVersion.h"
#include "platform/base/Clock.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using State = LevelGameplay::State;

// A chip whose fall the test drives: it falls while `falling`, and its simulation runs from a
// start (unless it refuses starts) until the test lands it. A real chip's stability changes only
// with the board, which moves the board's version, and a simulation that ends tells the board;
// the test's word does both here.
class FallingChip : public FakeChip, public IChipMotion {
public:
    void StartSimulation(float) override {
        ++starts;
        if (!refuses) simulating = true;
    }
    void StopSimulation() override { EndFall(); }
    void EndFall() {
        if (simulating)
            if (const BoardVersion* version = boardVersion()) version->FallEnded();
        simulating = false;
    }
    bool IsStable() override {
        ++stabilityAsks;
        return !falling;
    }
    bool IsAtRest() override { return !falling && !gliding; }
    bool IsStableByVelocity() override { return !falling; }
    bool IsCentered() override { return centered; }
    bool IsSimulating() override { return simulating; }
    void FixTime(bool ready) override { fixedReady = ready; }
    void SetFalling(bool value) {
        falling = value;
        BoardChanged();
    }
    void Land() {
        SetFalling(false);
        EndFall();
    }

    bool falling = false;
    bool centered = true;
    bool refuses = false;
    bool gliding = false;  // stable and centred, not yet at rest
    bool simulating = false;
    bool fixedReady = false;
    int starts = 0;
    int stabilityAsks = 0;
};

class FakeChipPhysic : public ChipPhysic {
public:
    void SetIncomingSlotForAllSlots() override { ++prepared; }
    void UpdateFlows() override { ++flows; }
    int prepared = 0;
    int flows = 0;
};

// Generators that make the chips the test queued, one per run, into their slots.
class FakeGenerators : public LevelContent, public IChipGeneratorController {
public:
    struct Pending {
        std::shared_ptr<FallingChip> chip;
        std::shared_ptr<Slot> slot;
    };
    bool Generate() override {
        if (queue.empty()) return false;
        const Pending next = queue.front();
        queue.erase(queue.begin());
        if (const auto board = field.lock()) board->AddContent(next.chip);
        next.slot->AddContent(next.chip, false);
        if (events) events->onGenerate(*next.chip);
        return true;
    }
    bool IsReadyToGenerate() override { return ready || !queue.empty(); }
    std::type_index GetContentBaseType() const override { return typeid(FakeGenerators); }

    std::vector<Pending> queue;
    bool ready = false;
};

// A board item in no cell, as an effect or a flight is: it joins and leaves the board's context.
class PassingItem : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return typeid(PassingItem); }
};

// The wall clock the fall's throttle reads, installed before the board exists.
struct FakeTime {
    platform::FakeClock clock;
    platform::ScopedClock scoped{clock};
};

struct Gravity : ::testing::Test, FakeTime, GameplayBoard {
    Gravity() {
        gameplay->waitBetweenFallingChips = 0.05f;
        low = MakeSlot(0, 0);
        high = MakeSlot(0, 1);
        chip = Place<FallingChip>(low);
        stable = field->events->onFieldGetStable.Add([this] { ++stableCycles; });
        gameplay->InitializeAsActive();
        processor = gameplay->gravityProcessor;
    }
    void Frame() {
        clock.advanceSeconds(dt);
        GameplayBoard::Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void AddPhysicsAndGenerators() {
        field->AddContent(physic);
        field->AddContent(generators);
    }
    // Frames until the flag reads `value`; -1 when it never does within the limit.
    int FramesUntil(State flag, bool value, int limit = 100) {
        for (int frame = 0; frame < limit; ++frame) {
            if (Has(flag) == value) return frame;
            Frame();
        }
        return -1;
    }
    // A second chip above the first; both start falling and the board leaves its stable state.
    // Empty when the board never left it.
    std::shared_ptr<FallingChip> StartTwoFalls() {
        auto other = Place<FallingChip>(high);
        AddPhysicsAndGenerators();
        Frame();
        chip->SetFalling(true);
        other->SetFalling(true);
        if (FramesUntil(State::GravityStable, false) <= 0) return nullptr;
        return other;
    }

    std::shared_ptr<Slot> low, high;
    std::shared_ptr<FallingChip> chip;
    std::shared_ptr<FakeChipPhysic> physic = std::make_shared<FakeChipPhysic>();
    std::shared_ptr<FakeGenerators> generators = std::make_shared<FakeGenerators>();
    std::shared_ptr<GravityProcessor> processor;
    int stableCycles = 0;
    platform::Connection stable;
};

TEST_F(Gravity, NothingCountsAsSettledUntilPhysicsAndGeneratorsExist) {
    ASSERT_TRUE(processor);
    EXPECT_EQ(field->fieldContext->GetArgument<GravityProcessor>(), processor);
    Frames(3);
    EXPECT_FALSE(Has(State::GravityStable));
    field->AddContent(physic);
    Frames(2);
    EXPECT_FALSE(Has(State::GravityStable));
    field->AddContent(generators);
    Frame();
    EXPECT_TRUE(Has(State::GravityStable));
    EXPECT_EQ(physic->prepared, 1);
    EXPECT_EQ(physic->flows, 1);
    Frames(5);
    EXPECT_TRUE(Has(State::GravityStable));
    EXPECT_EQ(stableCycles, 0);
}

TEST_F(Gravity, AFallClearsTheFlagAndASettledCycleIsAnnouncedOnce) {
    AddPhysicsAndGenerators();
    Frame();
    ASSERT_TRUE(Has(State::GravityStable));
    chip->SetFalling(true);
    EXPECT_GT(FramesUntil(State::GravityStable, false), 0);
    EXPECT_GE(chip->starts, 1);
    EXPECT_TRUE(chip->simulating);
    Frames(10);
    EXPECT_FALSE(Has(State::GravityStable));
    EXPECT_EQ(stableCycles, 0);

    chip->Land();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 1);
    EXPECT_EQ(Reactions::Get(field)->reactors.size(), 0u);  // the board has no reactions to fill
    Frames(20);
    EXPECT_EQ(stableCycles, 1);

    chip->SetFalling(true);
    EXPECT_GT(FramesUntil(State::GravityStable, false), 0);
    chip->Land();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 2);
}

TEST_F(Gravity, AChipOffCentreKeepsTheFallGoing) {
    AddPhysicsAndGenerators();
    Frame();
    chip->SetFalling(true);
    FramesUntil(State::GravityStable, false);
    chip->SetFalling(false);
    chip->centered = false;
    Frames(20);
    EXPECT_FALSE(Has(State::GravityStable));
    chip->centered = true;
    chip->EndFall();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 1);
}

// After the fall the board waits while any followed chip's simulation runs, however the ends and
// restarts come: the chip found running last ending while one looked at before it runs again
// still keeps the board unsettled.
TEST_F(Gravity, ASimulationRunningAgainBeforeTheOneFoundLastKeepsTheBoardUnsettled) {
    const auto other = StartTwoFalls();
    ASSERT_TRUE(other);
    for (FallingChip* each : {chip.get(), other.get()}) {
        each->refuses = true;  // the paced restarts of chips not at rest change nothing
        each->gliding = true;  // stable and centred, never at rest: only its own end stops it
        each->SetFalling(false);
    }
    Frames(5);
    ASSERT_FALSE(Has(State::GravityStable));
    chip->EndFall();
    Frames(5);
    ASSERT_FALSE(Has(State::GravityStable)) << "the other one runs";
    chip->simulating = true;
    other->EndFall();
    Frames(5);
    EXPECT_FALSE(Has(State::GravityStable)) << "the first one runs again";
    EXPECT_EQ(stableCycles, 0);
    chip->EndFall();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 1);
}

// An item that is no chip joining or leaving the board moves no chip: the still board stays still
// without asking its chips again. A change beside such an item's leaving is still seen.
TEST_F(Gravity, AnItemThatIsNoChipLeavesTheStillBoardStillButNotAChangeBesideIt) {
    AddPhysicsAndGenerators();
    Frame();
    ASSERT_TRUE(Has(State::GravityStable));
    const auto passing = std::make_shared<PassingItem>();
    const int asks = chip->stabilityAsks;
    field->AddContent(passing);
    Frames(3);
    EXPECT_TRUE(Has(State::GravityStable));
    EXPECT_EQ(chip->stabilityAsks, asks) << "the item's joining moved no chip";

    chip->SetFalling(true);
    field->RemoveContent(*passing);
    EXPECT_GT(FramesUntil(State::GravityStable, false), 0) << "the chip's fall came beside the item's leaving";
}

// After changes that only moved places, the still board asks again only the chips that moved or
// whose cell moved: a chip that stood still is not asked (here it would answer that it falls,
// unknown to the board), and a move of the chip itself or of its cell is asked about.
TEST_F(Gravity, AfterOnlyShiftsTheStillBoardAsksTheChipsThatMovedOrWhoseCellMoved) {
    const auto other = Place<FallingChip>(high);
    AddPhysicsAndGenerators();
    Frame();
    ASSERT_TRUE(Has(State::GravityStable));
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"the chip moves", [this] { chip->SetPosition(chip->position() + platform::Vector2(0.0f, 0.5f)); }},
        {"its cell moves", [this] { low->SetPosition(low->position() + platform::Vector2(0.0f, -0.5f)); }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        chip->falling = true;  // not told to the board: only a new ask finds it
        const int asked = chip->stabilityAsks;
        other->SetPosition(other->position() + platform::Vector2(0.1f, 0.0f));
        Frames(3);
        EXPECT_TRUE(Has(State::GravityStable)) << "only the other chip moved";
        EXPECT_EQ(chip->stabilityAsks, asked);
        move();
        EXPECT_GT(FramesUntil(State::GravityStable, false, 20), 0);
        EXPECT_GT(chip->stabilityAsks, asked);
        chip->Land();
        other->EndFall();
        ASSERT_GT(FramesUntil(State::GravityStable, true), 0);
    }
}

// A chip that moved and falls, found among the places kept, answers for the board: the chips
// before it that stood still are not asked again by a scan of the whole board.
TEST_F(Gravity, AMovedChipFoundFallingEndsTheStillnessWithoutAskingTheStillOnes) {
    const auto other = Place<FallingChip>(high);
    AddPhysicsAndGenerators();
    Frame();
    ASSERT_TRUE(Has(State::GravityStable));
    const int asked = chip->stabilityAsks;
    const int otherAsked = other->stabilityAsks;
    other->falling = true;  // not told to the board: the move below is all it learns
    other->SetPosition(other->position() + platform::Vector2(0.0f, -0.5f));
    Frame();
    EXPECT_GT(other->stabilityAsks, otherAsked) << "the chip that moved is asked";
    EXPECT_EQ(chip->stabilityAsks, asked) << "the chip that stood still is not";
    EXPECT_GT(FramesUntil(State::GravityStable, false, 20), -1) << "the board left its still state";
    EXPECT_FALSE(Has(State::GravityStable));
    other->Land();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
}

// A scan of fewer chips than the last one keeps the places of only the chips it saw: after a chip
// leaves the board, a move of another is still asked about alone.
TEST_F(Gravity, AfterAChipLeftOnlyTheChipThatMovedIsAskedAgain) {
    const auto other = Place<FallingChip>(high);
    const auto leaving = Place<FallingChip>(MakeSlot(1, 0));
    AddPhysicsAndGenerators();
    Frame();
    ASSERT_TRUE(Has(State::GravityStable));
    field->RemoveContent(*leaving);
    Frames(3);
    ASSERT_TRUE(Has(State::GravityStable));
    chip->falling = true;  // not told to the board: only a new ask finds it
    const int asked = chip->stabilityAsks;
    other->SetPosition(other->position() + platform::Vector2(0.1f, 0.0f));
    Frames(3);
    EXPECT_TRUE(Has(State::GravityStable)) << "only the other chip moved";
    EXPECT_EQ(chip->stabilityAsks, asked);
}

// While a fall runs, each of its paced passes starts every followed chip whose simulation does
// not run. A chip found running is asked again only once a fall of the board has ended: each
// way a followed chip comes to need a start is met by the next passes.
struct Restart {
    const char* what;
    std::function<void(FallingChip&)> make;
};
void PrintTo(const Restart& change, std::ostream* out) { *out << change.what; }

struct FallPasses : Gravity, ::testing::WithParamInterface<Restart> {};

const Restart restarts[] = {
    {"its simulation is stopped", [](FallingChip& chip) { chip.StopSimulation(); }},
    {"its simulation runs out while it still falls", [](FallingChip& chip) { chip.EndFall(); }},
    {"it refused its starts until now",
     [](FallingChip& chip) {
         chip.refuses = true;
         chip.StopSimulation();
     }},
};

TEST_P(FallPasses, AFollowedChipThatNeedsAStartGetsOne) {
    const auto other = StartTwoFalls();
    ASSERT_TRUE(other) << "the board leaves its stable state";
    Frames(10);
    ASSERT_TRUE(chip->simulating && other->simulating);
    const int before = chip->starts;
    const int otherBefore = other->starts;

    GetParam().make(*chip);
    Frames(10);  // two paced passes at least
    EXPECT_GT(chip->starts, before);
    if (chip->refuses) {
        const int refused = chip->starts;
        EXPECT_FALSE(chip->simulating);
        chip->refuses = false;
        Frames(10);
        EXPECT_GT(chip->starts, refused) << "a refused start is asked again on every pass";
    }
    EXPECT_TRUE(chip->simulating);
    EXPECT_EQ(other->starts, otherBefore) << "a running chip is never started again";
    EXPECT_FALSE(Has(State::GravityStable));
}
INSTANTIATE_TEST_SUITE_P(Changes, FallPasses, ::testing::ValuesIn(restarts));

// Once nothing falls, the paced passes stop each chip at rest until none runs. A chip stopped
// by an earlier pass is asked again after each change its rest depends on: a restart, a change
// of the board other than a place, and a move of it or of its cell.
struct Unrest {
    const char* what;
    std::function<void(Gravity&, FallingChip&)> make;
    bool starts = true;  // else it runs again and is stopped again
};
void PrintTo(const Unrest& change, std::ostream* out) { *out << change.what; }

struct StopPasses : Gravity, ::testing::WithParamInterface<Unrest> {};

const Unrest unrests[] = {
    {"the board changes beneath it", [](Gravity&, FallingChip& chip) { chip.SetFalling(true); }},
    {"it is lifted off its place",
     [](Gravity&, FallingChip& chip) {
         chip.gliding = true;
         chip.SetPosition(chip.position() + platform::Vector2(0.0f, 0.5f));
     }},
    {"its cell moves from under it",
     [](Gravity& board, FallingChip& chip) {
         chip.gliding = true;
         board.low->SetPosition(board.low->position() + platform::Vector2(0.0f, -0.5f));
     }},
    {"something starts it again", [](Gravity&, FallingChip& chip) { chip.StartSimulation(-1.0f); }, false},
};

TEST_P(StopPasses, AChipStoppedEarlierIsAskedAgainAfterTheChange) {
    const auto other = StartTwoFalls();
    ASSERT_TRUE(other) << "the board leaves its stable state";
    Frames(3);
    other->gliding = true;  // keeps the passes going
    chip->SetFalling(false);
    other->SetFalling(false);
    Frames(10);
    ASSERT_FALSE(chip->simulating) << "stopped at rest";
    ASSERT_TRUE(other->simulating);
    ASSERT_FALSE(Has(State::GravityStable));
    const int before = chip->starts;

    GetParam().make(*this, *chip);
    Frames(10);
    if (GetParam().starts) {
        EXPECT_GT(chip->starts, before);
        EXPECT_TRUE(chip->simulating);
    } else {
        EXPECT_FALSE(chip->simulating) << "stopped again";
    }
    other->gliding = false;
    chip->gliding = false;
    chip->SetFalling(false);
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
}
INSTANTIATE_TEST_SUITE_P(Changes, StopPasses, ::testing::ValuesIn(unrests));

// Fills with gravity reactions only after something fell.
class GravityReaction : public Reaction {
public:
    int32_t GetPriority() const override { return 0; }
    Type GetReactionType() const override { return Type::Gravity; }
    platform::Routine React() override { co_return; }
};

TEST_F(Gravity, AGeneratedChipIsFollowedAndACycleWithoutAFallFillsNoReactions) {
    field->AddContent(std::make_shared<GravityReaction>());
    AddPhysicsAndGenerators();
    Frame();
    // Made in the poll, in a shown slot: followed from the slot scan, already in place.
    const auto made = std::make_shared<FallingChip>();
    generators->queue.push_back({made, high});
    EXPECT_GT(FramesUntil(State::GravityStable, false), 0);
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 1);
    EXPECT_GE(made->starts, 1);
    EXPECT_TRUE(Reactions::Get(field)->reactors.empty());

    // A chip made while the fall runs makes it a fall, and it is followed too.
    chip->SetFalling(true);
    FramesUntil(State::GravityStable, false);
    const auto refill = std::make_shared<FallingChip>();
    refill->SetFalling(true);
    chip->Land();
    high->RemoveContent(made, false);
    generators->queue.push_back({refill, high});
    Frames(10);
    EXPECT_FALSE(Has(State::GravityStable));
    EXPECT_GE(refill->starts, 1);
    refill->Land();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 2);
    EXPECT_EQ(Reactions::Get(field)->reactors.size(), 1u);
}

TEST_F(Gravity, AReadyGeneratorEndsTheCycleWithoutAnnouncingIt) {
    AddPhysicsAndGenerators();
    Frame();
    chip->SetFalling(true);
    FramesUntil(State::GravityStable, false);
    chip->SetFalling(false);  // in place, but its simulation still runs
    generators->ready = true;
    // The cycle ends for the refill; the next one polls a board where nothing falls.
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    Frames(10);
    EXPECT_TRUE(Has(State::GravityStable));
    EXPECT_EQ(stableCycles, 0);
    generators->ready = false;
    chip->SetFalling(true);
    FramesUntil(State::GravityStable, false);
    chip->Land();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    EXPECT_EQ(stableCycles, 1);
}

TEST_F(Gravity, DeadContentsLeaveTheirSlotsAfterACycle) {
    AddPhysicsAndGenerators();
    Frame();
    chip->SetFalling(true);
    FramesUntil(State::GravityStable, false);
    chip->Land();
    chip->Kill();
    EXPECT_GT(FramesUntil(State::GravityStable, true), 0);
    Frame();
    EXPECT_FALSE(low->GetAllContent<Chip>().value_or(std::vector<std::shared_ptr<Chip>>{}).size() > 0);
}

// The sweep after a fall passes over the cells that cannot hold a dead content since it last
// looked: each way a content ends up dead in a cell that nothing was filed into since is found.
// A content killed in a space leaves its cell as it dies; these die outside one.
struct DeadInACell {
    const char* name;
    // Files a content in `cell` before a fall (none to file it dead after the fall).
    std::function<std::shared_ptr<FallingChip>(Gravity&, const std::shared_ptr<Slot>& cell)> file;
    // After that fall: leaves the content dead in the cell; returns it.
    std::function<std::shared_ptr<FallingChip>(Gravity&, const std::shared_ptr<Slot>& cell,
                                               std::shared_ptr<FallingChip> filed)>
        kill;
};
struct DeadSweeps : Gravity, ::testing::WithParamInterface<DeadInACell> {
    // One fall of the fixture's chip, from the stable board to the stable board again.
    void Fall() {
        chip->SetFalling(true);
        ASSERT_GT(FramesUntil(State::GravityStable, false), 0);
        chip->Land();
        ASSERT_GT(FramesUntil(State::GravityStable, true), 0);
    }
    static bool Holds(const Slot& cell, const SlotContent& content) {
        for (const auto& [type, list] : cell.content)
            for (const auto& item : list)
                if (item.get() == &content) return true;
        return false;
    }
};

TEST_P(DeadSweeps, ADeadContentLeavesItsCellAfterTheNextFall) {
    const auto side = MakeSlot(1, 0);
    AddPhysicsAndGenerators();
    Frame();
    Fall();
    auto filed = GetParam().file ? GetParam().file(*this, side) : nullptr;
    Fall();
    const int before = stableCycles;
    const auto dead = GetParam().kill(*this, side, filed);
    ASSERT_TRUE(dead);
    ASSERT_FALSE(dead->IsAlive());
    ASSERT_TRUE(Holds(*side, *dead));
    Fall();
    ASSERT_GT(stableCycles, before);
    EXPECT_FALSE(Holds(*side, *dead));
    EXPECT_TRUE(Holds(*low, *chip)) << "the live chip stays";
}

INSTANTIATE_TEST_SUITE_P(
    Gravity, DeadSweeps,
    ::testing::Values(
        // Taken off the board and filed again, it dies out of any context: no one hears it.
        DeadInACell{"KilledAfterLeavingTheBoard",
                    [](Gravity& board, const std::shared_ptr<Slot>& cell) {
                        auto filed = board.Place<FallingChip>(cell);
                        board.field->RemoveContent(*filed);
                        cell->AddContent(filed, false);
                        return filed;
                    },
                    [](Gravity&, const std::shared_ptr<Slot>&, std::shared_ptr<FallingChip> filed) {
                        filed->SetContext(nullptr);
                        filed->Kill();
                        return filed;
                    }},
        DeadInACell{"FiledDead", nullptr,
                    [](Gravity&, const std::shared_ptr<Slot>& cell, std::shared_ptr<FallingChip>) {
                        auto made = std::make_shared<FallingChip>();
                        made->Kill();
                        cell->AddContent(made, false);
                        return made;
                    }},
        // Never in the board's context.
        DeadInACell{"OfNoContext",
                    [](Gravity&, const std::shared_ptr<Slot>& cell) {
                        auto made = std::make_shared<FallingChip>();
                        cell->AddContent(made, false);
                        return made;
                    },
                    [](Gravity&, const std::shared_ptr<Slot>&, std::shared_ptr<FallingChip> filed) {
                        filed->Kill();
                        return filed;
                    }}),
    [](const ::testing::TestParamInfo<DeadInACell>& tested) { return std::string(tested.param.name); });

// A chip that keeps a fall of its own, with values the test chooses.
class LoggedChip : public FallingChip, public IChipFallLog {
public:
    ChipFallLog GetFallLog() override { return kept; }
    ChipFallLog kept;
};

TEST_F(Gravity, TheDebugLogDescribesEveryShownChipInPartsOfTen) {
    // Two columns of six: twelve chips, the one the fixture placed first.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 6; ++y)
            if (!grid->all.tryGet(int2(x, y))) MakeSlot(x, y);
    grid->Bake();
    const auto lock = grid->Lock(high);
    chip->SetColorInfo(ItemColorInfo::ByID(3));
    chip->lastInteractionTime = 1234;
    chip->SetPosition(low->position());
    const auto logged = Place<LoggedChip>(high);
    logged->kept = ChipFallLog{true, 2.5f, false, 0.125f, 0.75f, "true", false, low};
    logged->isSwapping = true;
    logged->lastInteractionTime = 99;
    logged->SetPosition(high->position() + platform::Vector2(0.0f, -0.126f));
    for (const auto& [coordinate, slot] : grid->all)
        if (slot != low && slot != high) Place<FallingChip>(slot);

    const auto parts = processor->GetDebugLog();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts.begin()->first, 1);
    EXPECT_EQ(parts.rbegin()->first, 3);
    const std::string type = ContentTypeFullName(typeid(FallingChip));
    const std::string first =
        "Gravity Status -> CurrentLockCount: 1\n"
        "Chip Data(0) Coordinates: (0, 0)   |   Type: " +
        type +
        "   |   Color: Known_3   |   IsAlive: True   |   "
        "SimulationAllowed:    |   IsStable: True   |   IsStableByVelocity: True   |   Velocity:    |   ToLand:    |   "
        "DeltaDistance:    |   LocalPosition: (0.00, 0.00)   |   LockPosition: False   |   LastFixTime:    |   "
        "LastInteractionTime: 1234   |   IsCentered: True   |   TestForLogCondition:    |   IsSimulating: False   |   "
        "SimulationProcess is null:    |   IsMovementSuspended: False   |   IsSwapping: False   |   "
        "CurrentSlot: " +
        low->ToString() +
        "   |   CurrentSlot.IsAlive: True   |   CurrentSlot.Locked: False   |   "
        "CurrentSlot.FallingCount: 1   |   NextSlot:    |   NextSlot.IsAlive:    |   NextSlot.Locked:    |   "
        "NextSlot.FallingCount:    |   NextSlot.HasBlock: \n"
        "Part 1\n";
    EXPECT_EQ(parts.at(1), first);

    // The second part holds chips 1 to 10; the cell above the first chip comes next.
    const std::string& second = parts.at(2);
    const std::string loggedLine =
        "Chip Data(1) Coordinates: (0, 1)   |   Type: " + ContentTypeFullName(typeid(LoggedChip)) +
        "   |   Color: KnownRandom_0   |   IsAlive: True   |   SimulationAllowed: True   |   IsStable: True   |   "
        "IsStableByVelocity: True   |   Velocity: 2.5   |   ToLand: False   |   DeltaDistance: 0.125   |   "
        "LocalPosition: (0.00, -0.13)   |   LockPosition: False   |   LastFixTime: 0.75   |   LastInteractionTime: 99  "
        " |   "
        "IsCentered: True   |   TestForLogCondition: true   |   IsSimulating: False   |   SimulationProcess is null: "
        "False   |   "
        "IsMovementSuspended: False   |   IsSwapping: True   |   CurrentSlot: " +
        high->ToString() +
        "   |   CurrentSlot.IsAlive: True   |   CurrentSlot.Locked: True   |   CurrentSlot.FallingCount: 1   |   "
        "NextSlot: " +
        low->ToString() +
        "   |   NextSlot.IsAlive: True   |   NextSlot.Locked: False   |   "
        "NextSlot.FallingCount: 1   |   NextSlot.HasBlock: False\n";
    EXPECT_EQ(second.substr(0, loggedLine.size()), loggedLine);
    EXPECT_NE(second.find("Chip Data(10) "), std::string::npos);
    EXPECT_EQ(second.find("Chip Data(11) "), std::string::npos);
    EXPECT_TRUE(second.ends_with("NextSlot.HasBlock: \nPart 2\n"));
    EXPECT_TRUE(parts.at(3).starts_with("Chip Data(11) Coordinates: (1, 5)   |   "));
    EXPECT_TRUE(parts.at(3).ends_with("\nPart 3\n"));

    // A hidden cell's chip is left out, and the rest of the text closes the last part.
    high->SetEnabled(false);
    const auto fewer = processor->GetDebugLog();
    ASSERT_EQ(fewer.size(), 3u);
    EXPECT_TRUE(fewer.at(2).starts_with("Chip Data(1) Coordinates: (0, 2)   |   "));
    EXPECT_EQ(fewer.at(3), "Part 3\n") << "ten chips after the first fill the second part exactly";
}

}  // namespace
}  // namespace velmora_test
