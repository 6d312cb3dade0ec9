// The colour jar on a real board: whole, it opens only to a match of its own colour, and to any
// blast; once open any match wears it; its first lost layer bursts in its colour (no burst for a
// colour without one), and one node-bomb-and-bomb combination reaches it once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChipLikeBoard.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/obstacles/slot_layers/C_Match3.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;

// Colour ids double as positions in the burst list further down: 0 is the red burst and 2 the blue
// one.
constexpr int32_t Red = 0;
constexpr int32_t Blue = 2;

struct Jars : ChipLikeBoard {
    // A whole jar of the colour alone on a board.
    std::shared_ptr<C_Match3> Jar(int32_t colorId) {
        // Two layers are the least that show both states: the first hit opens the jar (2 to 1) and
        // the second destroys it.
        Build("J _", {{'J', {ColourJar(colorId, 2)}}});
        return ContentAt<C_Match3>(0, 0);
    }
    // A match of that colour in the cell beside the jar.
    void MatchBeside(C_Match3& jar, int32_t colorId) { jar.OnNearHit(HitOn(1, 0, HitReason::Matching, colorId)); }
    std::shared_ptr<HitContext> MixHit(int32_t mixId) {
        // The hit lands on the jar's own cell, unlike MatchBeside. The id stands for one
        // combination, so two contexts made with the same id count as the same combination even
        // though they are separate objects.
        auto hit = HitOn(0, 0, HitReason::BombExplosion);
        hit->IsNodeBombAndBombMix = true;
        hit->nodeBombAndBombMixId = mixId;
        return hit;
    }
};

TEST_F(Jars, ARedMatchBesideAWholeRedJarOpensIt) {
    const auto jar = StartAboveAMatch<C_Match3>(ColourJar(Red, 2));
    ASSERT_TRUE(jar) << "it fell into the matched row";
    EXPECT_EQ(jar->layer(), 1);
    // The jar's own burst, then those of the three matched red chips.
    EXPECT_EQ(effects->names,
              (std::vector<std::string>{"MultiLayerItemJar_Explode_Red", "MainChips_Destroy_Particle_Red",
                                        "MainChips_Destroy_Particle_Red", "MainChips_Destroy_Particle_Red"}));
}

TEST_F(Jars, AWholeJarIgnoresAnotherColoursMatchButOnceOpenAnyMatchWearsIt) {
    const auto jar = Jar(Red);
    ASSERT_TRUE(jar);
    // The order carries the test. Blue must come first, while the jar is whole, to be refused at
    // layer 2; after red has opened it, the same blue match takes the last layer.
    MatchBeside(*jar, Blue);
    EXPECT_EQ(jar->layer(), 2);
    EXPECT_TRUE(effects->names.empty());
    MatchBeside(*jar, Red);
    EXPECT_EQ(jar->layer(), 1);
    MatchBeside(*jar, Blue);
    EXPECT_TRUE(jar->GetIsDestroyed());
    // The burst of the destroyed jar is not there as soon as the hit returns, so the names are
    // compared after a bounded wait for the second one.
    ASSERT_TRUE(RunUntil([&] { return effects->names.size() == 2; }, 50));
    EXPECT_EQ(effects->names, (std::vector<std::string>{"MultiLayerItemJar_Explode_Red", "C_Match3Burst"}))
        << "only the first lost layer bursts in the jar's colour";
}

TEST_F(Jars, AWholeJarTakesBlastsAndThePlayersActionsWhateverTheirColour) {
    const auto jar = Jar(Red);
    ASSERT_TRUE(jar);
    // CanBeHit asks without taking a layer, so all five reasons are put to the same whole jar. The
    // real hit below still finds two layers.
    for (const HitReason reason : {HitReason::BombExplosion, HitReason::Player, HitReason::Reaction,
                                   HitReason::SameColorMatching, HitReason::Unknown})
        EXPECT_TRUE(jar->CanBeHit(*HitOn(0, 0, reason, Blue))) << static_cast<int>(reason);
    EXPECT_EQ(jar->Hit(HitOn(0, 0, HitReason::BombExplosion, Blue)), LayerScore);
    EXPECT_EQ(jar->layer(), 1);
}

TEST_F(Jars, EachColourHasItsBurstAndAColourWithoutOneShowsNone) {
    const std::vector<std::string> bursts{"MultiLayerItemJar_Explode_Red",  "MultiLayerItemJar_Explode_Green",
                                          "MultiLayerItemJar_Explode_Blue", "MultiLayerItemJar_Explode_Yellow",
                                          "MultiLayerItemJar_Explode_Pink", "MultiLayerItemJar_Explode_Orange"};
    // The index is the colour id, so the order of the list matters. Ids 0 to 5 have a burst, and
    // the ids just outside on both sides, -1 and 6, give an empty name.
    for (int32_t id = 0; id < 6; ++id) EXPECT_EQ(C_Match3::GetLayerEffect(id), bursts[static_cast<size_t>(id)]);
    EXPECT_EQ(C_Match3::GetLayerEffect(-1), "");
    EXPECT_EQ(C_Match3::GetLayerEffect(6), "");

    const auto jar = Jar(6);
    ASSERT_TRUE(jar);
    MatchBeside(*jar, 6);
    EXPECT_EQ(jar->layer(), 1) << "a match of its colour still opens it";
    EXPECT_TRUE(effects->names.empty());
}

TEST_F(Jars, OneNodeBombAndBombCombinationReachesTheJarOnce) {
    const auto jar = Jar(Red);
    ASSERT_TRUE(jar);
    // Mix 7 takes the jar from 2 layers to 1 and earns the layer score. Its second hit earns 0 and
    // leaves the layer alone. Mix 8 is a new combination, so it takes the last layer and earns the
    // item score.
    EXPECT_EQ(jar->Hit(MixHit(7)), LayerScore);
    EXPECT_EQ(jar->Hit(MixHit(7)), 0);
    EXPECT_EQ(jar->layer(), 1);
    EXPECT_EQ(jar->Hit(MixHit(8)), ItemScore);
}

TEST_F(Jars, ItsFirstLostLayerPlaysItsOpenSoundAndLaterOnesItsBreakSound) {
    std::shared_ptr<dataholders::C_Match3Data> record;
    ASSERT_TRUE(container->TryGetData("C_Match3", record));
    // The shared record is changed in place, and this has to happen before Build. With three
    // layers two hits leave the jar standing: 3 to 2 plays the open sound, 2 to 1 the break sound.
    record->LayeredData->LayersCount = 3;
    bodies->descriptions["C_Match3"] = [](platform::GameObject& root) {
        auto& sounds = root.addComponent<SlotContentSoundContainer>();
        sounds.itemOpenSound = "JarOpen";
        sounds.breakSound = "JarCrack";
    };
    Build("J _", {{'J', {ColourJar(Red, 3)}}});
    const auto jar = ContentAt<C_Match3>(0, 0);
    ASSERT_TRUE(jar);
    for (int hits = 0; hits < 2; ++hits) jar->Hit(HitOn(0, 0, HitReason::BombExplosion));
    EXPECT_EQ(audio->played, (std::vector<std::string>{"GamePlaySounds/JarOpen", "GamePlaySounds/JarCrack"}));
}

TEST_F(Jars, TheJarTakesItsColourFromTheLevelButLinesUpWithNothing) {
    const auto jar = Jar(Blue);
    ASSERT_TRUE(jar);
    EXPECT_EQ(jar->colorInfo(), ItemColorInfo::ByID(Blue));
    // The slot reports no colour although the jar has one, which keeps the jar out of colour runs.
    EXPECT_EQ(SlotAt(0, 0)->GetCurrentColor(), ItemColorInfo::None());
    const auto kinds = jar->GetVariblesTypes();
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], VariableType::Of<ColoredVariable>());
    EXPECT_EQ(kinds[1], VariableType::Of<LayeredVariable>());
    int32_t flights = 0;
    // The call fills in the count: it starts at 0 and comes back as 2, the number of layers this
    // jar was built with.
    EXPECT_TRUE(jar->CanSlotBeTargeted(*SlotAt(0, 0), flights));
    EXPECT_EQ(flights, 2);
    EXPECT_FALSE(jar->CanSwipeableWithDisco());
}

}  // namespace

}  // namespace velmora_test
