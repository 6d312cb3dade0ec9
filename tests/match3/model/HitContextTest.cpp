#include <gtest/gtest.h>

#include <vector>

#include "CellFixture.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

TEST(HitContext, IdsRiseByOnePerHit) {
    HitContext first(nullptr, std::shared_ptr<Slot>(), HitReason::Player);
    HitContext second(nullptr, std::shared_ptr<Slot>(), HitReason::Player);
    EXPECT_EQ(second.currentHitId, first.currentHitId + 1);
    EXPECT_EQ(HitContext::HitId, second.currentHitId);
}

TEST(HitContext, RaisesTheHubsHandlersOfItsCreationTimeOnce) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    int early = 0;
    int late = 0;
    auto earlyConnection = board.field->events->onHit.Add([&](HitContext&) { ++early; });
    HitContext deferred(board.field->fieldContext, {slot}, HitReason::Matching, ItemColorInfo::ByID(2), nullptr,
                        nullptr, false, false, false, MixHitType::Null);
    auto lateConnection = board.field->events->onHit.Add([&](HitContext&) { ++late; });
    EXPECT_EQ(early, 0);
    deferred.TriggerOnHit();
    deferred.TriggerOnHit();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);

    HitContext immediate(board.field->fieldContext, slot, HitReason::Matching);
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
    immediate.TriggerOnHit();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(immediate.colorInfo, (ItemColorInfo{ItemColor::KnownRandom, 0}));
    EXPECT_EQ(immediate.mixHitType, MixHitType::Null);

    // Without a context there is nothing to raise.
    HitContext alone(nullptr, slot, HitReason::Matching);
    alone.TriggerOnHit();
    EXPECT_EQ(early, 2);
}

TEST(HitContext, AllHitSlotsAreTheStraightNeighboursOfTheGroup) {
    CellBoard board(3, 3);
    board.Fill();
    board.grid->Bake();
    auto centre = board.grid->all.at(int2(1, 1));
    auto corner = board.grid->all.at(int2(0, 0));
    HitContext hit(nullptr, {centre, corner}, HitReason::BombExplosion, ItemColorInfo::None(), nullptr, nullptr, false,
                   false, false, MixHitType::BombHit);
    // (1,2), (0,1), (2,1), (1,0) around the centre; (1,0) and (0,1) again around the corner.
    EXPECT_EQ(hit.allHitSlots.size(), 4u);
    EXPECT_EQ(hit.allHitSlots.count(board.grid->all.at(int2(1, 2)).get()), 1u);
    EXPECT_EQ(hit.allHitSlots.count(corner.get()), 0u);
}

// A group whose neighbours outnumber what the set keeps in place: every neighbour is found once,
// those kept in place and those beyond alike, and no other cell is.
TEST(HitContext, AllHitSlotsOfALongGroupHoldEachNeighbourOnce) {
    CellBoard board(6, 3);
    board.Fill();
    board.grid->Bake();
    std::vector<std::shared_ptr<Slot>> row;
    for (int x = 0; x < 5; ++x) row.push_back(board.grid->all.at(int2(x, 1)));
    HitContext hit(nullptr, row, HitReason::BombExplosion, ItemColorInfo::None(), nullptr, nullptr, false, false, false,
                   MixHitType::BombHit);
    // Above and below the five, the five themselves (each beside another) and the sixth of the row.
    EXPECT_EQ(hit.allHitSlots.size(), 16u);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 3; ++y) {
            const bool near = x < 5 || y == 1;
            EXPECT_EQ(hit.allHitSlots.count(board.grid->all.at(int2(x, y)).get()), near ? 1u : 0u) << x << "," << y;
        }
    EXPECT_FALSE(hit.allHitSlots.insert(board.grid->all.at(int2(5, 1)).get()));
    EXPECT_EQ(hit.allHitSlots.size(), 16u);
}

}  // namespace
}  // namespace velmora_test
