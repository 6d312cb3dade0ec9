// The refusals kinds put before the base hit: one layer per hit context, a reason mask, and one
// blow per cell from a node-bomb-and-bomb mix.
#include <gtest/gtest.h>

#include <memory>

#include "match3/model/ports/Block.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// A layered block behind every guard, taking only power-ups and the player's actions.
class GuardedCrate : public LayeredObstacle<Block> {
public:
    GuardedCrate() : LayeredObstacle(Start{9, 3, 3, 1}) {}
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override {
        return guards.Hit(*this, hit, [this](const auto& taken) { return Block::Hit(taken); });
    }
    // The cell memory stands in for the base's one-blow-per-mix refusal.
    bool CanBeHit(const HitContext& hit) const override { return !guards.RefusesMixHit(hit) && visible(); }
    platform::Enumerator Destroying() override { return nullptr; }

    ObstacleHitGuards guards{
        ObstacleHitGuards::OncePerHitContext | ObstacleHitGuards::ReasonMask | ObstacleHitGuards::MixSlotMemory,
        HitReasonMask::PowerUpsAndPlayer};
};

struct Guards : ObstacleBoard {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Build("_ _"));
        crate->SetPosition(SlotAt(0, 0)->position());
        field->AddContent(crate);
        SlotAt(0, 0)->AddContent(crate, false);
    }
    // A hit of the mix `id` struck from the cell (x, 0).
    std::shared_ptr<HitContext> MixHit(int32_t id, int x) {
        auto hit = HitOf(0, 0);
        hit->IsNodeBombAndBombMix = true;
        hit->nodeBombAndBombMixId = id;
        hit->nodeBombAndBombMixCurrentHitSlot = SlotAt(x, 0);
        return hit;
    }
    std::shared_ptr<GuardedCrate> crate = std::make_shared<GuardedCrate>();
};

TEST_F(Guards, OneHitContextTakesOneLayerHoweverOftenItArrives) {
    const auto blast = HitOf(0, 0);
    EXPECT_EQ(crate->Hit(blast), 1);
    EXPECT_EQ(crate->Hit(blast), 0);
    crate->OnNearHit(blast);
    EXPECT_EQ(crate->layer(), 2);
    EXPECT_EQ(crate->Hit(HitOf(0, 0)), 1) << "a new blast is a new hit";
}

TEST_F(Guards, AReasonOutsideTheMaskIsRefusedAndDoesNotUseUpTheContext) {
    EXPECT_EQ(crate->Hit(HitOf(0, 0, HitReason::Matching)), 0);
    EXPECT_EQ(crate->Hit(HitOf(0, 0, HitReason::Reaction)), 0);
    EXPECT_EQ(crate->layer(), 3);
    EXPECT_EQ(crate->Hit(HitOf(0, 0, HitReason::Player)), 1);
}

TEST_F(Guards, AMixStrikesOncePerCellAndAnotherMixStartsAfresh) {
    EXPECT_EQ(crate->Hit(MixHit(7, 0)), 1);
    EXPECT_EQ(crate->Hit(MixHit(7, 0)), 0) << "the same mix again from the same cell";
    EXPECT_EQ(crate->Hit(MixHit(7, 1)), 1) << "the same mix from another cell";
    EXPECT_EQ(crate->layer(), 1);
    ASSERT_EQ(crate->guards.hitSlotsFromNodeBombAndBombHit.size(), 1u);
    EXPECT_EQ(crate->guards.hitSlotsFromNodeBombAndBombHit[0].second.size(), 2u);
    EXPECT_EQ(crate->Hit(MixHit(8, 0)), 9);
}

TEST_F(Guards, ARefusedHitLeavesTheLastAcceptedContextWithTheItem) {
    const auto blast = HitOf(0, 0);
    EXPECT_EQ(crate->Hit(blast), 1);
    crate->SetEnabled(false);
    EXPECT_EQ(crate->Hit(HitOf(0, 0, HitReason::Player)), 0) << "a hidden crate takes nothing";
    EXPECT_EQ(crate->hitContext, blast);
    EXPECT_EQ(crate->layer(), 2);
}

}  // namespace
}  // namespace velmora_test
