#pragma once
// The scene's service of the curtain collectors: it groups the placed curtain pieces by their
// collector id, prepares every curtain before play (its main piece, its chain stone, its rows),
// and runs the roll-up once a curtain's goal is complete. Cleared between levels.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "platform/base/InsertionMap.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class Cover_Collector;
class Field;

class Cover_CollectorController {
public:
    using Pieces = platform::InsertionMap<int2, std::shared_ptr<Cover_Collector>>;
    using Rows = platform::InsertionMap<int32_t, std::vector<std::shared_ptr<Cover_Collector>>>;

    // Joins the piece to the curtain of its collector id, under its coordinate.
    void AddItem(const std::shared_ptr<Cover_Collector>& piece);
    // Takes the piece out of the curtain it joined.
    void RemoveItem(const Cover_Collector& piece);
    // Before play: binds each curtain's main piece to its goal, hangs its stone, records its rows.
    void PrepareCurtainItemSize();
    // Every piece of the piece's curtain tries the finishing, in joining order.
    void TryCollectItem(const Cover_Collector& piece);
    // The roll-up of the piece's curtain into its last recorded row, then the destruction.
    void StartCollectAnimation(const std::shared_ptr<Cover_Collector>& piece, float timePerRow);
    void Clear();

    platform::InsertionMap<int32_t, Pieces> itemGroups;
    platform::InsertionMap<int32_t, Rows> curtainGroupLayers;

private:
    void PrepareCurtainItemLayerGroups(int32_t id, const Pieces& pieces, int32_t yMax);
    // Works on the rows as they stood when it began: pieces leave the maps as they are destroyed.
    static platform::Routine TryCollectAnimation(Rows rows, std::shared_ptr<Cover_Collector> piece, float timePerRow);
};

}  // namespace ombrix::gameplay::match3
