// The layered multi-slot crates on a real board: how many layers a match beside two of their
// slots takes, which reasons each refuses, the goal items they count, a mix striking from one
// slot or two, the flights of seeking pieces they draw, and a shell given more layers than it
// has masks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/multi_slot/BS_Match6_22.h"
#include "match3/obstacles/blocks/multi_slot/B_Match5_22.h"
#include "match3/obstacles/blocks/multi_slot/Match10_B5_33.h"
#include "match3/obstacles/blocks/multi_slot/Match12_22.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "platform/base/Log.h"
#include "tests/match3/obstacles/MultiSlotBoard.h"

namespace velmora_test {
namespace {

using m3::HitReason;
using m3::int2;

// A crate at (1, 1) whose two lower slots stand on the red match at (1, 0), (2, 0), (3, 0).
constexpr const char* overMatch = R"(
    g b g b g
    b _ _ y b
    g K _ y g
    b r r r p
)";

// A three-by-three crate at (1, 1) over the same red match.
constexpr const char* overMatch33 = R"(
    g b g b g
    b _ _ _ b
    g _ _ _ g
    b K _ _ y
    b r r r p
)";

// Each test puts one crate on a small real board as K, strikes it, and checks the layers left, the
// score the strike returned and the goal's count. Strikes come from a played match, a blast, a mix
// or a direct hit. BuildWith has to run first, since it fills the crate, layer and goal fields
// that MatchBelow's callers and the later checks read. The parameterised suites at the end reuse
// the same fixture for four crates and for two layer counts outside the shell's range.
struct LayeredBlocks : MultiSlotBoard {
    // Builds the drawing with the crate of that content id and layers as K, with a goal of the
    // crate's own content id.
    void BuildWith(const char* drawing, const std::string& id, int32_t layers) {
        // The goal asks for 20 items, more than these tests collect, so the count can be read as a
        // plain tally. The asserts here return from this helper only, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop before they use unset fields.
        AsciiField board{drawing};
        board.extensions = {ContentGoal(id, 20)};
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {{'K', {WithLayers(id, layers)}}}, options)));
        // K marks the crate's lower left slot, which is (1, 1) in both drawings because rows are
        // counted from the bottom.
        crate = ContentAt(1, 1);
        ASSERT_TRUE(crate);
        // Obstacles are not made through the container yet: the board's sound interface by hand.
        crate->AudioController = audio;
        layered = crate->kinds().layered;
        ASSERT_TRUE(layered);
        const auto goals = field->fieldContext->GetAll<m3::ContentCollectionGoal>();
        ASSERT_EQ(goals.size(), 1u);
        goal = goals[0];
    }
    // Plays the board until its red match has gone off.
    void MatchBelow() {
        // The handler writes to this local, so it may only be called while this method runs. The
        // wait gives up after 100 frames, which fails the test instead of hanging it.
        bool matched = false;
        const auto heard = field->events->onMatch.Add([&] { matched = true; });
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(RunUntil([&] { return matched; }, 100));
        // The callers read layers and goal counts a few frames after the match event, not in the
        // frame that raised it.
        Frames(5);
    }
    std::shared_ptr<m3::SlotContent> crate;
    // A plain pointer into the crate, valid because the shared pointer above keeps the crate alive
    // even after it leaves the board.
    m3::ILayered* layered = nullptr;
    std::shared_ptr<m3::ContentCollectionGoal> goal;
};

TEST_F(LayeredBlocks, AMatchUnderTwoSlotsOfACountingCrateTakesTwoLayersAndCountsTwoItems) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "Match12_22", 5));
    ASSERT_NO_FATAL_FAILURE(MatchBelow());
    // The match touches the crate's slots (1, 1) and (2, 1), and each costs a layer: 5 - 2 = 3.
    EXPECT_EQ(layered->layer(), 3);
    EXPECT_EQ(goal->collected, 2);
}

TEST_F(LayeredBlocks, TheSameMatchUnderAnOpenShellCrateTakesOneLayerAndCountsOneItem) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "BS_Match6_22", 5));
    ASSERT_NO_FATAL_FAILURE(MatchBelow());
    // Two slots touch the match here as well, but this crate counts it once: 5 - 1 = 4.
    EXPECT_EQ(layered->layer(), 4);
    EXPECT_EQ(goal->collected, 1);
}

TEST_F(LayeredBlocks, AClosedShellRefusesMatchesAndOpensToAPowerUpWithItsOpenSound) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "BS_Match6_22", 7));
    auto& sounds = scene->createGameObject("sounds").addComponent<m3::SlotContentSoundContainer>();
    sounds.itemOpenSound = "ShellOpen";
    sounds.breakSound = "Crack";
    // The container is attached before the first strike, so both the open sound and the break
    // sound can be told apart in the counts below.
    crate->SlotContentSoundContainer = &sounds;
    ASSERT_NO_FATAL_FAILURE(MatchBelow());
    EXPECT_EQ(layered->layer(), 7) << "only a power-up opens the shell";

    // The result has one score per struck slot. The first slot takes the layer, 7 to 6, and the
    // second gets 0 because the same blast has already been counted.
    EXPECT_EQ(Blast({{1, 2}, {2, 2}}), (std::vector<int32_t>{LayerScore, 0}));
    EXPECT_EQ(layered->layer(), 6);
    EXPECT_EQ(goal->collected, 0) << "the shell is no goal item";
    EXPECT_EQ(audio->Count("ShellOpen"), 1);
    EXPECT_EQ(audio->Count("Crack"), 0);

    // From the first layer under the shell on, a match beside it wears it.
    EXPECT_EQ(crate->Hit(MakeHit({{1, 0}}, HitReason::Matching)), LayerScore);
    EXPECT_EQ(layered->layer(), 5);
    EXPECT_EQ(goal->collected, 1);
    EXPECT_EQ(audio->Count("Crack"), 1);
}

TEST_F(LayeredBlocks, ThePowerUpCrateIgnoresMatchesAndLosesOneLayerToABlastOverAllItsSlots) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "B_Match5_22", 3));
    ASSERT_NO_FATAL_FAILURE(MatchBelow());
    EXPECT_EQ(layered->layer(), 3);
    // Four slots under one blast still cost a single layer, 3 to 2, and only the first entry
    // scores.
    EXPECT_EQ(Blast({{1, 1}, {1, 2}, {2, 1}, {2, 2}}), (std::vector<int32_t>{LayerScore, 0, 0, 0}));
    EXPECT_EQ(layered->layer(), 2);
    // A player's own hit is accepted as well as an explosion.
    EXPECT_EQ(Blast({{2, 2}}, HitReason::Player), (std::vector<int32_t>{LayerScore}));
    EXPECT_EQ(goal->collected, 0) << "this crate feeds no goal layer by layer";
}

TEST_F(LayeredBlocks, TheBigCrateLosesTwoOuterLayersToOneMatchThenOnlyPowerUpsWearIt) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch33, "Match10_B5_33", 7));
    ASSERT_EQ(crate->slotModule()->Slots().size(), 9u);
    ASSERT_NO_FATAL_FAILURE(MatchBelow());
    // Three of the crate's slots stand over the match, yet it stops at 5, the first layer that
    // refuses matches, as the direct hit below shows.
    EXPECT_EQ(layered->layer(), 5);

    EXPECT_EQ(crate->Hit(MakeHit({{1, 0}}, HitReason::Matching)), 0) << "the inner layers ignore matches";
    EXPECT_EQ(Blast({{1, 1}, {2, 1}, {3, 1}}), (std::vector<int32_t>{LayerScore, 0, 0}));
    EXPECT_EQ(layered->layer(), 4);
    // The far corner slot passes its hit to the same crate, so a second blast takes the next
    // layer, 4 to 3.
    EXPECT_EQ(Blast({{3, 3}}), (std::vector<int32_t>{LayerScore}));
    EXPECT_EQ(layered->layer(), 3);
}

TEST_F(LayeredBlocks, TheBigCrateCoversThreeByThreeWhateverSizeItsVariableNames) {
    auto placed = WithLayers("Match10_B5_33", 7);
    // The added variable names a size of two by one, which would give two slots if it were
    // followed; nine are expected.
    placed.variablesData.push_back(Sized(2, 1));
    // This builds the board directly, so the fixture's crate, layered and goal fields stay null in
    // this test.
    ASSERT_NO_FATAL_FAILURE(Build(overMatch33, {{'K', {placed}}}));
    const auto big = ContentAt(1, 1);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->slotModule()->Slots().size(), 9u);
    EXPECT_EQ(ContentAt(3, 3), big);
}

TEST_F(LayeredBlocks, AMixTakesOneLayerPerSlotItStrikesTheCountingCrateFrom) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "Match12_22", 6));
    // The number only identifies a mix. Strikes are remembered per mix and slot: 41 from (1, 1)
    // scores once, 41 from (2, 2) scores again, and 42 may use (1, 1) anew, three layers in all.
    constexpr int32_t mix = 41;
    EXPECT_EQ(MixFrom(mix, {1, 1}, {1, 1}), LayerScore);
    EXPECT_EQ(MixFrom(mix, {1, 1}, {1, 1}), 0) << "a second strike from the same slot";
    EXPECT_EQ(layered->layer(), 5);
    EXPECT_EQ(MixFrom(mix, {2, 2}, {2, 2}), LayerScore);
    EXPECT_EQ(layered->layer(), 4);
    EXPECT_EQ(MixFrom(mix + 1, {1, 1}, {1, 1}), LayerScore) << "another mix strikes anew";
    EXPECT_EQ(goal->collected, 3);
}

TEST_F(LayeredBlocks, TheLastLayerReachesTheGoalThroughTheDestructionAndTheBlockScore) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "Match12_22", 2));
    EXPECT_EQ(Blast({{1, 1}}), (std::vector<int32_t>{LayerScore}));
    EXPECT_EQ(goal->collected, 1);
    // The blast that takes the last layer returns the block's score in place of the layer's. The
    // second item is checked only once the crate is gone, after up to 20 frames.
    EXPECT_EQ(Blast({{2, 2}}), (std::vector<int32_t>{BlockScore}));
    ASSERT_TRUE(RunUntil([&] { return !crate->IsAlive(); }, 20));
    EXPECT_EQ(goal->collected, 2);
}

// The id also becomes the test's name, so it may hold only letters, digits and underscores.
struct TargetCase {
    const char* id;
    const char* drawing;
};

struct Targets : LayeredBlocks, ::testing::WithParamInterface<TargetCase> {};

TEST_P(Targets, EachCrateAtThreeLayersTakesThreeSeekingPiecesAndNoneOnceDestroying) {
    ASSERT_NO_FATAL_FAILURE(BuildWith(GetParam().drawing, GetParam().id, 3));
    const auto* target = dynamic_cast<m3::IJumpingBombTarget*>(crate.get());
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->CanBeTargeted());
    // CanSlotBeTargeted writes its answer here; with three layers left, three flights are allowed.
    int32_t flights = 0;
    EXPECT_TRUE(target->CanSlotBeTargeted(*SlotAt(2, 2), flights));
    EXPECT_EQ(flights, 3);
    // With one layer left, a single blast starts the destruction, and the target must refuse new
    // pieces at once, with no frame run in between.
    layered->SetLayer(1);
    Blast({{1, 1}});
    EXPECT_FALSE(target->CanBeTargeted());
}

// Each crate is paired with a drawing that leaves its slots empty; the three-by-three one needs
// the taller board.
INSTANTIATE_TEST_SUITE_P(Crates, Targets,
                         ::testing::Values(TargetCase{"Match12_22", overMatch}, TargetCase{"B_Match5_22", overMatch},
                                           TargetCase{"BS_Match6_22", overMatch},
                                           TargetCase{"Match10_B5_33", overMatch33}),
                         [](const ::testing::TestParamInfo<TargetCase>& param) { return std::string(param.param.id); });

// `given` is the layer count in the level data, `plays` the count the crate must start with: 9
// comes down to 7, and 0 goes up to 1.
struct ShellLayerCase {
    const char* name;
    int32_t given;
    int32_t plays;
    const char* logged;
};

struct ShellLayers : LayeredBlocks, ::testing::WithParamInterface<ShellLayerCase> {};

// A layer without a mask would make a crate nothing can hit, and a level nobody can win.
TEST_P(ShellLayers, AShellCrateEntersPlayWithinItsMasksAndSaysSo) {
    const auto& c = GetParam();
    // The capture has to exist before the board is built, because the warning is logged during the
    // build.
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(BuildWith(overMatch, "BS_Match6_22", c.given));
    EXPECT_EQ(layered->layer(), c.plays);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, c.logged), 1u);
    // The score shows that the corrected layer really has a mask that lets an explosion through.
    EXPECT_GT(crate->Hit(MakeHit({{1, 1}}, HitReason::BombExplosion)), 0) << "a power-up can hit it";
}

INSTANTIATE_TEST_SUITE_P(
    Layers, ShellLayers,
    ::testing::Values(ShellLayerCase{"AboveItsMasks", 9, 7,
                                     "BS_Match6_22: layer 9 is above its 7 hit masks; it plays with 7"},
                      ShellLayerCase{"NeverGiven", 0, 1, "BS_Match6_22: layer 0 has no hit mask; it plays with 1"}),
    [](const ::testing::TestParamInfo<ShellLayerCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace velmora_test
