#pragma once
// A played board with the real pieces and every obstacle kind, and settings records for the
// multi-slot kinds (the shipped container has none yet): each kind under its own content id, its
// layer score 5, its score 20, no destroying delay. Placed items take their layers and sizes
// from level variables, as a level file gives them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/HitContext.h"
#include "match3/obstacles/ObstacleKinds.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

struct ObstacleContents {
    static void Register() { m3::InstallBoardContents(); }
};

constexpr int32_t LayerScore = 5;
constexpr int32_t BlockScore = 20;

// A placed content with a "LayeredVariable" of that many layers.
inline m3::ContentInfoData Layered(const std::string& id, int32_t layers) {
    return m3::ContentInfoData{
        id, {m3::ContentInfoVariableData{"{\"layerCount\":" + std::to_string(layers) + "}", "LayeredVariable"}}};
}

// The variable of a custom-sized block, as a level file writes it.
inline m3::ContentInfoVariableData Sized(int32_t width, int32_t height) {
    return m3::ContentInfoVariableData{"{\"IsFacingDown\":true,\"IsFacingLeft\":false,\"CustomBigBlockXSize\":" +
                                           std::to_string(width) +
                                           ",\"CustomBigBlockYSize\":" + std::to_string(height) + "}",
                                       "CustomBigSimpleBlockVariable"};
}

struct MultiSlotBoard : BoardFixture<ObstacleContents> {
    MultiSlotBoard() {
        Add<m3::dataholders::BigSimpleBlockData>("BigSimpleBlock", 0);
        Add<m3::dataholders::CustomBigSimpleBlockData>("CustomBigSimpleBlock", 0);
        Add<m3::dataholders::Match12_22Data>("Match12_22", 12);
        Add<m3::dataholders::B_Match5_22Data>("B_Match5_22", 5);
        Add<m3::dataholders::BS_Match6_22Data>("BS_Match6_22", 7);
        Add<m3::dataholders::Match10_B5_33Data>("Match10_B5_33", 10);
        Add<m3::dataholders::S_Match2_22Data>("S_Match2_22", 0);
        // The board's prototypes come from this container, with the records above.
        m3::LevelContent::SetStorage(
            std::make_shared<m3::LevelContentStorage>(instantiator, [held = container] { return held; }));
    }

    template <class Record>
    void Add(const std::string& id, int32_t layers) {
        auto record = std::make_shared<Record>();
        record->ID = id;
        record->BodyPrefabName = id;
        record->ShortName = id;
        record->DestroyableData = std::make_shared<m3::dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = BlockScore;
        if constexpr (requires { record->LayeredData; }) {
            record->LayeredData = std::make_shared<m3::dataholders::LayeredData>();
            record->LayeredData->LayersCount = layers;
            record->LayeredData->LayerScoreReward = LayerScore;
        }
        container->scriptables.emplace_back(id, record);
    }

    // One hit of a power-up piece or the player over the cells, delivered to each in turn, as a
    // blast delivers it; answers the score of each delivery.
    std::vector<int32_t> Blast(const std::vector<m3::int2>& cells, m3::HitReason reason = m3::HitReason::BombExplosion) {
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
