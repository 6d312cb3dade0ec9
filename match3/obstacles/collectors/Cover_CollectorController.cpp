/*
 * Keeps curtain pieces in one map by collector id and joining cell, and their rows in a second map
 * by the same id. Pieces must be added before PrepareCurtainItemSize, which picks a main piece,
 * sets it up and hands its chain holder to the rest of the curtain. TryCollectItem then lets a
 * whole curtain try to finish, and StartCollectAnimation launches the routine that moves the
 * recorded rows together, waits and destroys them.
 */
#include "match3/obstacles/collectors/Cover_CollectorController.h"

#include <string>

#include "match3/model/slots/Slot.h"
#include "match3/obstacles/collectors/Cover_Collector.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

// The coordinate is stored on the piece as well as used as the key, because the roll-up changes
// the piece's cell and RemoveItem must still find the entry. A second piece joining from the same
// cell replaces the first.
void Cover_CollectorController::AddItem(const std::shared_ptr<Cover_Collector>& piece) {
    if (!piece) return;
    piece->joinedCoordinate = piece->Coordinate();
    Pieces* curtain = itemGroups.tryGet(piece->CollectorID());
    if (curtain == nullptr) curtain = &itemGroups.insert_or_assign(piece->CollectorID(), Pieces{});
    curtain->insert_or_assign(piece->joinedCoordinate, piece);
}

void Cover_CollectorController::RemoveItem(const Cover_Collector& piece) {
    Pieces* curtain = itemGroups.tryGet(piece.CollectorID());
    if (curtain == nullptr) return;
    // The identity check matters when another piece has taken over the cell's entry: removing the
    // replaced piece must leave the newer one in place. A curtain emptied here keeps its id in the
    // map, which is why the preparation skips empty groups.
    const auto* entry = curtain->tryGet(piece.joinedCoordinate);
    if (entry != nullptr && entry->get() == &piece) curtain->erase(piece.joinedCoordinate);
}

void Cover_CollectorController::PrepareCurtainItemSize() {
    for (auto& [id, pieces] : itemGroups) {
        if (pieces.empty()) continue;
        CurtainEdgeSizeData edges;
        for (const auto& [coordinate, piece] : pieces) {
            if (!edges.xMin) {
                edges = CurtainEdgeSizeData{piece, piece, piece, piece};
                continue;
            }
            // The comparisons are strict, so among pieces sharing an extreme row or column the one
            // visited first stays the edge.
            if (coordinate._y < edges.yMin->joinedCoordinate._y) edges.yMin = piece;
            if (coordinate._y > edges.yMax->joinedCoordinate._y) edges.yMax = piece;
            if (coordinate._x < edges.xMin->joinedCoordinate._x) edges.xMin = piece;
            if (coordinate._x > edges.xMax->joinedCoordinate._x) edges.xMax = piece;
        }
        const int32_t xMin = edges.xMin->joinedCoordinate._x;
        const int32_t yMin = edges.yMin->joinedCoordinate._y;
        const int32_t yMax = edges.yMax->joinedCoordinate._y;
        std::shared_ptr<Cover_Collector> main;
        for (const auto& [coordinate, piece] : pieces)
            if (coordinate == int2(xMin, yMin)) {
                main = piece;
                break;
            }
        // A curtain that is not a full rectangle has no piece at its lowest corner: it cannot
        // hang a stone or bind a goal, so it is left as it stands rather than used without one.
        if (!main) {
            platform::Log::error("Curtain Controller | curtain " + std::to_string(id) + " has no piece at (" +
                                 std::to_string(xMin) + ", " + std::to_string(yMin) + "), skipped.");
            continue;
        }
        main->SetAsMain();
        // The height counts both end rows: rows 3 to 5 give 5 - 3 + 1 = 3. The main piece must be
        // set up before its chain holder is passed on in the next step.
        main->SetUpCollector(edges, yMax - yMin + 1);
        for (const auto& [coordinate, piece] : pieces) piece->SetChainBodyHolder(main->GetChainBodyHolder());
        // Rows are recorded once per id and stay as they are until Clear, even if the preparation
        // runs again.
        if (!curtainGroupLayers.contains(id)) PrepareCurtainItemLayerGroups(id, pieces, yMax);
    }
}

void Cover_CollectorController::PrepareCurtainItemLayerGroups(int32_t id, const Pieces& pieces, int32_t yMax) {
    Rows rows;
    for (const auto& [coordinate, piece] : pieces) {
        // Keys are offsets from the highest row, so with yMax 5 the rows 3, 4 and 5 get -2, -1 and
        // 0.
        const int32_t key = coordinate._y - yMax;
        auto* row = rows.tryGet(key);
        if (row == nullptr) row = &rows.insert_or_assign(key, {});
        row->push_back(piece);
    }
    curtainGroupLayers.insert_or_assign(id, std::move(rows));
}

void Cover_CollectorController::TryCollectItem(const Cover_Collector& piece) {
    const Pieces* curtain = itemGroups.tryGet(piece.CollectorID());
    if (curtain == nullptr) return;
    // A copy: a piece's finishing may change the map.
    std::vector<std::shared_ptr<Cover_Collector>> members;
    for (const auto& [coordinate, member] : *curtain) members.push_back(member);
    for (const auto& member : members) member->TryDestroyItem();
}

void Cover_CollectorController::StartCollectAnimation(const std::shared_ptr<Cover_Collector>& piece, float timePerRow) {
    if (!piece) return;
    platform::Log::info("Curtain Controller Item | try collect animation started.");
    const Rows* rows = curtainGroupLayers.tryGet(piece->CollectorID());
    if (rows == nullptr || rows->empty()) return;
    // The rows are copied into the routine's parameter, so the map may change or be cleared while
    // it runs, and the copied pointers keep the pieces alive until it ends.
    piece->RunRoutine(TryCollectAnimation(*rows, piece, timePerRow));
}

platform::Routine Cover_CollectorController::TryCollectAnimation(Rows rows, std::shared_ptr<Cover_Collector> piece,
                                                                 float timePerRow) {
    std::vector<std::shared_ptr<Cover_Collector>> first;
    std::vector<std::shared_ptr<Cover_Collector>> last;
    for (const auto& [key, row] : rows) {
        if (row.empty()) continue;
        if (first.empty()) first = row;
        last = row;
    }
    if (first.empty()) co_return;
    // Read before anything moves, since the moves below change the coordinates this row is taken
    // from.
    const int32_t firstRow = first.front()->Coordinate()._y;
    for (const auto& [key, row] : rows)
        for (const auto& member : row) {
            platform::Log::info("Curtain Controller Item | do collect animation.");
            // Read each time: the last row's first piece may itself have moved already.
            member->DoCollectAnimation(last.front()->Coordinate()._y, timePerRow);
        }
    const int32_t targetRow = last.front()->Coordinate()._y;
    // With rows 3 to 5 and 0.5 seconds per row the wait is 0.5 * (5 - 3 - 1) = 0.5 seconds. A
    // curtain of one or two rows gives zero or less and goes straight to the destruction, as does
    // a piece without a clock.
    const float wait = timePerRow * static_cast<float>(targetRow - firstRow - 1);
    if (wait > 0.0f) {
        if (SpaceTime* clock = piece->time()) {
            auto waiting = clock->Wait(wait);
            co_yield waiting;
        }
    }
    for (const auto& [key, row] : rows)
        for (const auto& member : row) {
            platform::Log::info("Curtain Controller Item | destroy item.");
            member->DestroyItems();
        }
}

// Both maps own their pieces, so clearing them releases the controller's hold. The rows have to go
// too, or a curtain with the same id in the next level would keep the old ones.
void Cover_CollectorController::Clear() {
    itemGroups.clear();
    curtainGroupLayers.clear();
}

}  // namespace ombrix::gameplay::match3
