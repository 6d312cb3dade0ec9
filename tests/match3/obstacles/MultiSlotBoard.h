#pragma once
// The obstacle board with settings records for the multi-slot kinds (the shipped container has
// none yet): each kind under its own name as content id, its layer score 5, its score 20, no
// destroying delay. Placed items take their layers and sizes from level variables, as a level
// file gives them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/HitContext.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {

constexpr int32_t BlockScore = 20;

// The variable of a custom-sized block, as a level file writes it.
inline m3::ContentInfoVariableData Sized(int32_t width, int32_t height) {
    return m3::ContentInfoVariableData{
        "{\"IsFacingDown\":true,\"IsFacingLeft\":false,\"CustomBigBlockXSize\":" + std::to_string(width) +
            ",\"CustomBigBlockYSize\":" + std::to_string(height) + "}",
        "CustomBigSimpleBlockVariable"};
}

struct MultiSlotBoard : ObstacleBoard {
    MultiSlotBoard() {
        Add<m3::dataholders::BigSimpleBlockData>(0);
        Add<m3::dataholders::CustomBigSimpleBlockData>(0);
        Add<m3::dataholders::Match12_22Data>(12);
        Add<m3::dataholders::B_Match5_22Data>(5);
        Add<m3::dataholders::BS_Match6_22Data>(7);
        Add<m3::dataholders::Match10_B5_33Data>(10);
        Add<m3::dataholders::S_Match2_22Data>(0);
    }

    template <class Record>
    void Add(int32_t layers) {
        const auto record = AddRecord<Record>();
        record->DestroyableData = std::make_shared<m3::dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = BlockScore;
        if constexpr (requires { record->LayeredData; }) {
            record->LayeredData = std::make_shared<m3::dataholders::LayeredData>();
            record->LayeredData->LayersCount = layers;
            record->LayeredData->LayerScoreReward = LayerScore;
        }
    }

    // One hit of a power-up piece or the player over the cells, delivered to each in turn, as a
    // blast delivers it; answers the score of each delivery.
    std::vector<int32_t> Blast(const std::vector<m3::int2>& cells,
                               m3::HitReason reason = m3::HitReason::BombExplosion) {
        return Deliver(MakeHit(cells, reason), cells);
    }
    std::shared_ptr<m3::HitContext> MakeHit(const std::vector<m3::int2>& cells, m3::HitReason reason) {
        std::vector<std::shared_ptr<m3::Slot>> group;
        for (const auto& cell : cells) group.push_back(SlotAt(cell._x, cell._y));
        return std::make_shared<m3::HitContext>(field->fieldContext, group, reason,
                                                m3::ItemColorInfo{m3::ItemColor::KnownRandom, 0}, nullptr, nullptr,
                                                false, false, false, m3::MixHitType::Null);
    }
    std::vector<int32_t> Deliver(const std::shared_ptr<m3::HitContext>& hit, const std::vector<m3::int2>& cells) {
        std::vector<int32_t> scores;
        for (const auto& cell : cells) scores.push_back(SlotAt(cell._x, cell._y)->Hit(hit));
        return scores;
    }
    // A node-bomb-and-bomb mix of that id striking from the cell.
    int32_t MixFrom(int32_t mixId, m3::int2 cell, m3::int2 target) {
        auto hit = MakeHit({target}, m3::HitReason::BombExplosion);
        hit->IsNodeBombAndBombMix = true;
        hit->nodeBombAndBombMixId = mixId;
        hit->nodeBombAndBombMixCurrentHitSlot = SlotAt(cell._x, cell._y);
        return SlotAt(target._x, target._y)->Hit(hit);
    }
};

}  // namespace velmora_test
