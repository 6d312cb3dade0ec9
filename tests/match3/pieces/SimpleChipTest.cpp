// The ordinary chip and its colour: the level file's colour variable, the particle of each
// colour, the hits it refuses, and the special chip's fixed colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "PiecesBoard.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/pieces/chips/CoconutCandy.h"
#include "match3/pieces/chips/SpecialChip.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/spawning/ChipGenerators.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// Chips placed by a text layout, made by a generator or built by hand show here where each of
// their values comes from: the colour, the record or the class. In a layout one letter fills one
// cell, and the map given to Build adds letters for that board. ChipAt and SlotAt take the column
// and then the row, with row 0 at the bottom. Pieces built by hand load their record and colour
// first, then join the field, then the slot.
constexpr const char* knownThree = R"({"itemColorInfoData":{"colorType":1,"colorID":3}})";

// The saved text is compared character for character, so key order and the lack of spaces are part
// of the format.
TEST(ColoredVariableRecord, LoadsTheKnownColourAndSavesTheSameText) {
    ColoredVariable variable;
    EXPECT_EQ(variable.info, (ItemColorInfo{ItemColor::KnownRandom, 0})) << "unknown until loaded";
    variable.LoadData(ContentInfoVariableData{knownThree, "ColoredVariable"});
    EXPECT_EQ(variable.info, ItemColorInfo::ByID(3));
    const auto saved = variable.SaveData();
    EXPECT_EQ(saved.additionalData, knownThree);
    EXPECT_EQ(saved.variableTypeID, "ColoredVariable");

    // This load follows a good one on purpose: colour 3 must survive, where a reset would bring
    // back KnownRandom with ID 0.
    variable.LoadData(ContentInfoVariableData{"not a colour", "ColoredVariable"});
    EXPECT_EQ(variable.info, ItemColorInfo::ByID(3)) << "a broken record leaves the colour";
}

// Being a chip and a BombChipBase at once, one object can serve both as the bomb a chip remembers
// and as the driver of a hit.
class PoweredPiece : public Chip, public BombChipBase {
public:
    bool CanHitUnderCollectOnHit() const override { return false; }
};

using SimpleChips = PiecesBoard;

TEST_F(SimpleChips, APlacedChipTakesItsColourAndItsColoursParticle) {
    // The letters b and y give colours 2 and 3. The letter s is added here for colour 7, which has
    // no particle of its own, so the effect written in the Chip record shows through.
    Build("b y s", {{'s', {velmora_test::Colored("Chip", ItemColorInfo::ByID(7))}}});
    const auto blue = ChipAt(0, 0);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->colorInfo(), ItemColorInfo::ByID(2));
    EXPECT_EQ(blue->destroyingEffect(), "MainChips_Destroy_Particle_Blue");
    EXPECT_EQ(ChipAt(1, 0)->colorInfo(), ItemColorInfo::ByID(3));
    EXPECT_EQ(ChipAt(1, 0)->destroyingEffect(), "MainChips_Destroy_Particle_Yellow");
    EXPECT_EQ(ChipAt(2, 0)->destroyingEffect(), "ChipBurst") << "colour 7 keeps its record's effect";
    EXPECT_EQ(blue->scoreReward(), 10);
    EXPECT_TRUE(blue->swapable);
    EXPECT_TRUE(blue->IsDefault());
    EXPECT_TRUE(blue->CanHitUnderCollectOnHit());
    EXPECT_EQ(blue->gravityFlags(), Side::Bottom | Side::BottomLeft | Side::BottomRight);
}

// A chip made in play reads its record as the container holds it then: a record replaced under
// the same id, by one of its class or of another, gives the next chip its own values.
TEST_F(SimpleChips, AGeneratedChipReadsTheRecordItsIdNamesWhenItIsMade) {
    // Layout lines run from the top down while rows count from the bottom, so G lands at (0, 1),
    // above the empty cell (0, 0).
    Build("G\n_", {{'G', {Id("DefaultChipGenerator")}}});
    ASSERT_NO_FATAL_FAILURE(PrepareFalling());
    field->gameplay->SetState(LevelGameplay::State::Playing, true);
    const auto generator = SlotAt(0, 1)->GetContent<DefaultChipGenerator>();
    ASSERT_TRUE(generator);
    auto& records = container->scriptables;
    // The loop below writes through this iterator. That swaps the record under the same id without
    // adding or removing entries, so the iterator stays valid for all the cases.
    const auto entry =
        std::find_if(records.begin(), records.end(), [](const auto& item) { return item.first == "Chip"; });
    ASSERT_NE(entry, records.end());
    const auto shipped = std::dynamic_pointer_cast<dataholders::SimpleChipData>(entry->second);
    ASSERT_TRUE(shipped && shipped->DestroyableData);

    // The DestroyableData is cloned because a copied SimpleChipData still points at the shipped
    // one. Without the clone, writing reward 25 would also change the shipped record that the last
    // case expects untouched.
    const auto replaced = [&](auto record, int32_t reward, bool swapable, int32_t rating) {
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>(*shipped->DestroyableData);
        record->DestroyableData->ScoreReward = reward;
        record->IsSwapable = swapable;
        record->DefaultRating = rating;
        return std::shared_ptr<dataholders::LevelContentData>(record);
    };
    struct Case {
        const char* record;
        std::shared_ptr<dataholders::LevelContentData> data;
        int32_t reward;
        bool swapable;
        int32_t rating;
    };
    // The shipped record comes first and last, so values kept from a replaced record would show up
    // in the final case.
    const Case cases[] = {
        {"the shipped one", shipped, shipped->DestroyableData->ScoreReward, shipped->IsSwapable,
         shipped->DefaultRating},
        {"another of its class", replaced(std::make_shared<dataholders::SimpleChipData>(*shipped), 25, false, 7), 25,
         false, 7},
        {"one of a derived class", replaced(std::make_shared<dataholders::SpecialChipData>(), 40, true, 3), 40, true,
         3},
        {"the shipped one again", shipped, shipped->DestroyableData->ScoreReward, shipped->IsSwapable,
         shipped->DefaultRating},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        entry->second = c.data;
        // Readiness on the second and later rounds depends on the Kill that ends the round before.
        ASSERT_TRUE(generator->IsReadyToGenerate());
        const auto made = std::dynamic_pointer_cast<B_Match1>(generator->Generate(generator->GetNext()));
        ASSERT_TRUE(made);
        // Shared pointers compare by address, so the chip must hold this very record and not an
        // equal copy.
        EXPECT_EQ(made->data(), c.data);
        EXPECT_EQ(made->scoreReward(), c.reward);
        EXPECT_EQ(made->swapable, c.swapable);
        EXPECT_EQ(made->DefaultRating(), c.rating);
        made->Kill();  // frees the generator's cell for the next one
    }
}

TEST_F(SimpleChips, TheSetOffPowerUpsLaterHitsMissTheChipsItMarked) {
    Build("r g");
    const auto chip = ChipAt(0, 0);
    const auto bomb = std::make_shared<PoweredPiece>();
    const auto other = std::make_shared<PoweredPiece>();
    chip->SetLastInteractedBombChip(bomb);
    struct Case {
        HitReason reason;
        std::shared_ptr<BombChipBase> driver;
        bool hits;
    };
    // A hit is refused only when both parts fit: the reason is BombExplosion and the driver is the
    // remembered bomb. The same bomb with reason Player still hits, and so does an explosion
    // driven by the other piece.
    for (const Case& hit : {Case{HitReason::Player, bomb, true}, Case{HitReason::Generator, bomb, true},
                            Case{HitReason::BombExplosion, bomb, false}, Case{HitReason::BombExplosion, other, true},
                            Case{HitReason::Matching, nullptr, true}}) {
        const HitContext context(field->fieldContext, SlotAt(0, 0), hit.reason, hit.driver);
        EXPECT_EQ(chip->CanBeHit(context), hit.hits) << static_cast<int>(hit.reason);
    }
}

TEST_F(SimpleChips, ASpecialChipIsColourFourInTheSpaceAndKeepsItsRecordsEffect) {
    Build("_");
    auto special = std::make_shared<SpecialChip>();
    std::shared_ptr<dataholders::LevelContentData> record;
    ASSERT_TRUE(container->TryGetData("Chip", record));
    special->LoadData(record);
    // Colour 1 is set so that the 4 read after joining cannot simply be the value given here.
    special->SetColorInfo(ItemColorInfo::ByID(1));
    special->SetPosition(SlotAt(0, 0)->position());
    field->AddContent(special);
    SlotAt(0, 0)->AddContent(special, false);
    EXPECT_EQ(special->colorInfo(), ItemColorInfo::ByID(4));
    // This is the same Chip record that the blue chip loads, yet there the colour's particle
    // replaces ChipBurst and here it does not.
    EXPECT_EQ(special->destroyingEffect(), "ChipBurst");
    EXPECT_TRUE(special->IsDefault());
}

TEST_F(SimpleChips, ACoconutCandyJoinsUniversalAndMatchesEveryColour) {
    Build("_");
    auto candy = std::make_shared<CoconutCandy>();
    std::shared_ptr<dataholders::LevelContentData> record;
    ASSERT_TRUE(container->TryGetData("Chip", record));
    candy->LoadData(record);
    candy->SetColorInfo(ItemColorInfo::ByID(1));
    field->AddContent(candy);
    SlotAt(0, 0)->AddContent(candy, false);
    EXPECT_EQ(candy->colorInfo(), ItemColorInfo::Universal());
    // The candy is tried once as the first argument and once as the second, since a match one way
    // does not prove the other.
    EXPECT_TRUE(ItemColorInfoExtensions::IsMatchWith(candy->colorInfo(), ItemColorInfo::ByID(3)));
    EXPECT_TRUE(ItemColorInfoExtensions::IsMatchWith(ItemColorInfo::ByID(5), candy->colorInfo()));
}

}  // namespace
}  // namespace velmora_test
