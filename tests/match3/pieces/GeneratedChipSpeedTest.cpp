// The speed at which a generator's new chip starts falling, with the real chips and falling rules.
#include <gtest/gtest.h>

#include "PiecesBoard.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/rules/spawning/ChipGenerators.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using velmora_test::Id;

using GeneratedChips = PiecesBoard;

TEST_F(GeneratedChips, ANewChipStartsAtTheGenerationSpeedButHalfAUnitSlowerThanTheChipBeforeIt) {
    // Start speeds that differ from the shipped ones, so the generation speed is told apart
    // from the ordinary start speed.
    std::shared_ptr<dataholders::ChipPhysicData> physics;
    ASSERT_TRUE(container->TryGetData("RealisticChipPhysic", physics));
    physics->SpeedInitialGen = 6.0f;
    physics->SpeedInitial = 2.0f;
    physics->Acceleration = 10.0f;
    physics->SpeedMax = 17.0f;
    Build("G\n_\n_\n_\n_\n_", {{'G', {Id("DefaultChipGenerator")}}});
    // Playing, but without gravity: the test alone makes the chips.
    ASSERT_NO_FATAL_FAILURE(PrepareFalling());
    field->gameplay->SetState(LevelGameplay::State::Playing, true);
    const auto generator = SlotAt(0, 5)->GetContent<DefaultChipGenerator>();
    ASSERT_TRUE(generator);
    const float step = 10.0f * dt;

    // The first chip of a generator has nobody to keep behind.
    ASSERT_TRUE(generator->IsReadyToGenerate());
    auto last = std::dynamic_pointer_cast<LandingChip>(generator->Generate(generator->GetNext()));
    ASSERT_TRUE(last);
    Frame();
    EXPECT_NEAR(last->velocity, 6.0f + step, 1e-4f);

    struct Case {
        float lastVelocity;
        float start;
    };
    // Faster than the generation speed: capped by it; slower: half a unit behind; at rest the
    // lowered speed is below zero, which the chip reads as no speed given: its ordinary start.
    for (const auto& [lastVelocity, start] : {Case{9.0f, 6.0f}, Case{6.2f, 5.7f}, Case{0.0f, 2.0f}}) {
        ASSERT_TRUE(RunUntil([&] { return generator->IsReadyToGenerate(); }, 100));
        last->velocity = lastVelocity;
        const auto chip = std::dynamic_pointer_cast<LandingChip>(generator->Generate(generator->GetNext()));
        ASSERT_TRUE(chip);
        Frame();
        EXPECT_NEAR(chip->velocity, start + step, 1e-4f) << "behind a chip at " << lastVelocity;
        last = chip;
    }
}

}  // namespace
}  // namespace velmora_test
