#pragma once
// A board with the game's whole list of content classes: the pieces and every obstacle kind,
// wired the way the game wires its boards, plus helpers to hit cells and read obstacles.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/ObstacleKinds.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

// The score of one layer in the layered records the obstacle boards build.
inline constexpr int32_t LayerScore = 5;

struct RealContents {
    static void Register() { ombrix::gameplay::match3::InstallBoardContents(); }
};

struct ObstacleBoard : BoardFixture<RealContents> {
    // The obstacles' scene services beside the board's own, as the game binds them.
    ObstacleBoard() { ombrix::gameplay::match3::BindObstacleServices(sceneContainer); }

    // A fresh hit of one cell for that reason, as a power-up or booster makes it.
    std::shared_ptr<m3::HitContext> HitOf(int x, int y, m3::HitReason reason = m3::HitReason::BombExplosion) {
        return std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(x, y), reason);
    }
    int32_t HitCell(int x, int y, m3::HitReason reason = m3::HitReason::BombExplosion) {
        return SlotAt(x, y)->Hit(HitOf(x, y, reason));
    }
    // An item of that class made and loaded from its record, not yet on the board.
    template <class T>
    std::shared_ptr<T> Make(const std::string& contentId) {
        auto item = std::make_shared<T>();
        std::shared_ptr<m3::dataholders::LevelContentData> record;
        container->TryGetData(contentId, record);
        item->LoadData(record);
        return item;
    }
    // A settings record of the test's own under its kind's own name as content id: it takes the
    // place of a shipped record of that id, so a test reads the values it set. A kind whose
    // items go by another id (a flower emitter throws "UnderCollect1") names that id.
    template <class Record>
    std::shared_ptr<Record> AddRecord(const std::string& contentId = std::string(Record::Names)) {
        auto record = std::make_shared<Record>();
        record->ID = contentId;
        record->BodyPrefabName = "NULL";
        auto& records = container->scriptables;
        const auto shipped =
            std::find_if(records.begin(), records.end(), [&](const auto& entry) { return entry.first == record->ID; });
        if (shipped != records.end())
            shipped->second = record;
        else
            records.emplace_back(record->ID, record);
        // The prototypes are this board's records too.
        m3::LevelContent::SetStorage(
            std::make_shared<m3::LevelContentStorage>(instantiator, [shipped = container] { return shipped; }));
        return record;
    }
};

// A placed content with its level's layer count.
m3::ContentInfoData WithLayers(const std::string& contentId, int32_t layers);

}  // namespace velmora_test
