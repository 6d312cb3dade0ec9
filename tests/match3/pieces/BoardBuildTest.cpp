// Boards built from their records with the real chips and falling rules: which chips the build
// colours, and how a board whose chips fall sideways takes its directions from its gravitation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/field/Gravitation.h"
#include "match3/pieces/chips/SpecialChip.h"
#include "match3/rules/falling/Portal.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "tests/match3/pieces/PiecesBoard.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using velmora_test::Gravity;
using velmora_test::Id;

TEST_F(PiecesBoard, AChipUnderACoverTakesItsColourWithTheOthers) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        ?  ?  ?
        ? [?C] ?
        ?  ?  ?
    )",
                                  {{'C', {Id("Cover")}}}));
    const auto covered = SlotAt(1, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<Cover>(covered->GetCurrentContent())) << "the cover lies over the chip";
    const auto chips = covered->GetAllContent<Chip>();
    ASSERT_TRUE(chips && chips->size() == 1u);
    EXPECT_EQ(chips->front()->colorInfo().type, ItemColor::Known) << "still to be chosen under the cover";
    for (const auto& chip : Chips()) EXPECT_EQ(chip->colorInfo().type, ItemColor::Known);
}

// A special chip that counts how often it was asked to choose its colour.
class CountingSpecialChip : public SpecialChip {
public:
    void InitializeColor() override {
        ++colourings;
        SpecialChip::InitializeColor();
    }
    int colourings = 0;
};

struct SpecialPieces {
    static void Register() {
        RegisterPieces();
        LevelContentTypes::Register<CountingSpecialChip>("SpecialChip");
    }
};

struct SpecialBoard : velmora_test::BoardFixture<SpecialPieces> {
    SpecialBoard() {
        // A special chip's record beside the shipped ones, for the board and its prototypes.
        auto record = std::make_shared<dataholders::SpecialChipData>();
        record->ID = "Special";
        container->scriptables.emplace_back(record->ID, record);
        const auto source = container;
        LevelContent::SetStorage(std::make_shared<LevelContentStorage>(nullptr, [source] { return source; }));
    }
};

TEST_F(SpecialBoard, ASpecialChipKeepsTheColourItTookOnJoining) {
    ASSERT_NO_FATAL_FAILURE(Build("? S ?", {{'S', {Id("Special")}}}));
    const auto special = ContentAt<CountingSpecialChip>(1, 0);
    ASSERT_TRUE(special);
    EXPECT_EQ(special->colourings, 1) << "only on joining: the board's colouring passes it over";
    EXPECT_EQ(special->colorInfo(), ItemColorInfo::ByID(SpecialChip::SpecialColorID));
    EXPECT_EQ(ContentAt(0, 0)->colorInfo().type, ItemColor::Known);
}

// Every cell of a board of that size falls to that side.
std::vector<std::pair<int2, Side>> Everywhere(int width, int height, Side side) {
    std::vector<std::pair<int2, Side>> directions;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) directions.emplace_back(int2(x, y), side);
    return directions;
}

// Whether the transform is turned by that angle about the z axis.
bool TurnedBy(const platform::Transform& transform, float degrees) {
    const platform::Quaternion turned = transform.localRotation();
    const platform::Quaternion expected = platform::Quaternion::Euler(0.0f, 0.0f, degrees);
    // A quaternion and its negation are the same turn.
    const float dot = turned.x * expected.x + turned.y * expected.y + turned.z * expected.z + turned.w * expected.w;
    return std::fabs(std::fabs(dot) - 1.0f) < 1e-5f;
}

// A scene body with one child, the visual a portal turns.
SpaceObject& PortalEnd(platform::Scene& scene, const std::string& name) {
    auto& object = scene.createGameObject(name);
    object.createChild("Ring");
    return object.addComponent<SpaceObject>();
}

TEST_F(PiecesBoard, ChipsEnterAndFallTheWayTheBoardsGravitationSaysAndPortalsTurnWithIt) {
    // New chips draw their colours from the shared generator: fixed here, given back after.
    struct MainSeed {
        MainSeed() { brintel::utilities::QRandom::SeedMain(11); }
        ~MainSeed() { brintel::utilities::QRandom::ResetMain(); }
    } seeded;
    // Chips fall to the right. The generator feeds the top row from the left; the portal in the
    // bottom row's first cell takes the chips that came to rest at the top row's end.
    velmora_test::AsciiField drawing{R"(
        G _ _ _
        _ _ _ _
    )"};
    drawing.extensions = {Gravity(Everywhere(4, 2, Side::Right))};
    ASSERT_NO_FATAL_FAILURE(Build(velmora_test::AsciiLevel({drawing}, {{'G', {Id("DefaultChipGenerator")}}})));
    EXPECT_TRUE(field->fieldContext->GetArgument<Gravitation>()) << "the falling rules and portals read it";
    EXPECT_EQ(field->GravityDirections.size(), 8u);

    auto portal = std::make_shared<Portal>();
    portal->sourceCoord = int2(3, 1);
    SpaceObject& target = PortalEnd(*scene, "PortalTarget");
    SpaceObject& source = PortalEnd(*scene, "PortalSource");
    portal->sourceBody = &source;
    portal->OnEmitBody(target);
    field->AddContent(portal);
    SlotAt(0, 0)->AddContent(portal, false);
    // The target shows chips coming in from the left edge, the source sends them off the right.
    const auto& targetRing = target.gameObject().child(0).transform();
    EXPECT_FLOAT_EQ(targetRing.localPosition().x, -0.5f);
    EXPECT_TRUE(TurnedBy(targetRing, 270.0f));
    const auto& sourceRing = source.gameObject().child(0).transform();
    EXPECT_FLOAT_EQ(sourceRing.localPosition().x, 0.5f);
    EXPECT_TRUE(TurnedBy(sourceRing, 90.0f));

    Play();
    ASSERT_TRUE(FallAndSettle(1500));
    // The generator's cell is fed from the left, as its chips come in.
    std::vector<Side> fedFrom;
    for (const auto& [side, from] : SlotAt(0, 1)->incoming) fedFrom.push_back(side);
    EXPECT_EQ(fedFrom, std::vector<Side>{Side::Left});
    EXPECT_EQ(Chips().size(), 8u) << "the bottom row fills through the portal";
    for (const auto& chip : Chips()) EXPECT_GE(chip->landings, 1);
}

}  // namespace
}  // namespace velmora_test
