/*
 * Registers joinable pieces by cell, lets them work out which neighbours they touch and checks the
 * resulting flags, sprites and corner fillers. Piece implements the interface the registry talks
 * to: on a refresh it receives the pieces of its own kind, computes its side and corner flags and
 * passes them to a real SeamlessBehaviour. Place adds a piece and then refreshes, in that order,
 * so the new piece is already known when its neighbours redraw. The registry is given plain
 * pointers to pieces that live in the test body.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PresentationScene.h"
#include "match3/obstacles/framework/Seamless.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

// Empty types that serve only as two different type ids.
struct Jelly {};
struct OtherKind {};

// A joinable piece drawn by a behaviour with all four fillers.
class Piece final : public ISeamlessable {
public:
    Piece(platform::Scene& scene, int2 at, int32_t group = 0, std::type_index kind = typeid(Jelly))
        : at_(at), group_(group), kind_(kind) {
        auto& object = scene.createGameObject("Piece");
        look = &object.addComponent<SeamlessBehaviour>();
        look->crossHelperSpriteRendererUpRight = &scene.createGameObject("UpRight");
        look->crossHelperSpriteRendererUpLeft = &scene.createGameObject("UpLeft");
        look->crossHelperSpriteRendererDownRight = &scene.createGameObject("DownRight");
        look->crossHelperSpriteRendererDownLeft = &scene.createGameObject("DownLeft");
        look->baseSpriteRenderer = &object.addComponent<platform::SpriteRenderer>();
        auto table = std::make_shared<SeamlessDataHolder>();
        // Only a lone right and a lone left neighbour have a sprite. Other combinations are left
        // out on purpose for the test of a missing entry.
        table->SeamlessDataDict[{false, false, true, false}] = {"JellyRight"};
        table->SeamlessDataDict[{false, false, false, true}] = {"JellyLeft"};
        look->seamlessDataHolder = table;
    }

    std::type_index GetType() const override { return kind_; }
    int2 Coordinate() const override { return at_; }
    int32_t GroupID() const override { return group_; }
    // These pieces belong to no board.
    const Field* GetField() const override { return nullptr; }
    // Keeps the computed flags, so a test can tell when a piece was last refreshed and with which
    // neighbours.
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override {
        sides = SidesOf(at_, sameKind);
        crosses = CrossesOf(at_, sameKind);
        look->SetSeamlessLooking(sides, crosses);
    }

    bool UpRightFiller() const { return look->crossHelperSpriteRendererUpRight->activeSelf(); }
    std::string Sprite() const { return look->baseSpriteRenderer->sprite.name; }

    SeamlessBehaviour* look = nullptr;
    SeamlessSideBools sides;
    SeamlessCrossSideBools crosses;

private:
    int2 at_;
    int32_t group_;
    std::type_index kind_;
};

struct SeamlessLook : PresentationScene {
    void Place(Piece& piece) {
        registry.AddISeamless(&piece);
        // With true the piece is redrawn along with its neighbours; with false only the neighbours
        // are.
        registry.SetSeamlessLooking(&piece, true);
    }
    SeamlessController registry;
};

TEST_F(SeamlessLook, TwoNeighboursTakeTheirSpritesFromTheTable) {
    Piece a(scene, {2, 3}), b(scene, {3, 3});
    Place(a);
    Place(b);
    // The first piece was alone when placed, so its right flag can only come from the refresh made
    // for the second.
    EXPECT_EQ(a.sides, (SeamlessSideBools{false, false, true, false}));
    EXPECT_EQ(b.sides, (SeamlessSideBools{false, false, false, true}));
    EXPECT_EQ(a.Sprite(), "JellyRight");
    EXPECT_EQ(b.Sprite(), "JellyLeft");
    EXPECT_FALSE(a.UpRightFiller());
}

// The up-right filler shows while the cells above and to the right are taken and the diagonal one
// is empty.
TEST_F(SeamlessLook, AnLFillsItsNotchUntilTheDiagonalArrives) {
    Piece origin(scene, {0, 0}), right(scene, {1, 0}), up(scene, {0, 1}), diagonal(scene, {1, 1});
    Place(origin);
    // Has to come before the piece above: it gives the origin its "JellyRight" sprite, which then
    // survives because up and right together are not in the table.
    Place(right);
    Place(up);
    EXPECT_TRUE(origin.UpRightFiller());
    EXPECT_EQ(origin.Sprite(), "JellyRight") << "a combination missing from the table keeps the sprite";

    Place(diagonal);
    EXPECT_FALSE(origin.UpRightFiller());

    // Gone again: the neighbours draw as if it never was, the removed piece keeps its look.
    registry.RemoveISeamless(&diagonal);
    registry.SetSeamlessLooking(&diagonal, false);
    EXPECT_TRUE(origin.UpRightFiller());
    // Still set from before the removal, as the removed piece was not refreshed.
    EXPECT_TRUE(diagonal.sides.Down);
}

TEST_F(SeamlessLook, PiecesOfAnotherGroupOrKindNeverJoin) {
    // The second differs from the first only in group, the third only in kind.
    Piece a(scene, {0, 0}, 1), b(scene, {1, 0}, 2), c(scene, {0, 1}, 1, typeid(OtherKind));
    Place(a);
    Place(b);
    Place(c);
    EXPECT_EQ(a.sides, SeamlessSideBools{});
    EXPECT_EQ(b.sides, SeamlessSideBools{});
    EXPECT_EQ(c.sides, SeamlessSideBools{});
}

TEST_F(SeamlessLook, ASecondPieceOnACellReplacesTheFirstAndAResetForgetsAll) {
    Piece first(scene, {0, 0}), second(scene, {0, 0}), neighbour(scene, {1, 0});
    registry.AddISeamless(&first);
    registry.AddISeamless(&second);
    ASSERT_NE(registry.GetSameTypeDict(&first), nullptr);
    // The lookup goes by type, so asking with the replaced piece finds the one that took its cell.
    EXPECT_EQ(registry.GetSameTypeDict(&first)->at({0, 0}), &second);

    registry.ResetISeamlessData();
    EXPECT_EQ(registry.GetSameTypeDict(&first), nullptr);
    // All four sides at once cannot result from a refresh here, so finding them unchanged shows
    // that none took place.
    const SeamlessSideBools untouched{true, true, true, true};
    second.sides = untouched;
    registry.SetSeamlessLooking(&second, true);
    EXPECT_EQ(second.sides, untouched) << "a forgotten board refreshes nobody";
    // A null piece must be accepted without effect.
    registry.SetSeamlessLooking(nullptr, true);

    registry.AddISeamless(&second);
    registry.AddISeamless(&neighbour);
    // Without arguments it refreshes all registered pieces, so a single call after both were added
    // is enough.
    registry.SetSeamlessLooking();
    EXPECT_TRUE(second.sides.Right);
    EXPECT_TRUE(neighbour.sides.Left);
}

}  // namespace
}  // namespace velmora_test
