/*
 * Replaces two parts of the base generator's work, the item settings and the choice of cells, and
 * leaves the throw itself to it. Slots are sorted into first choices and a reserve of power-up
 * cells. The missing count is taken before the list is cut to size.
 */
#include "match3/obstacles/collectors/Gen4_Match2_22.h"

#include <algorithm>
#include <utility>

#include "match3/model/slots/Slot.h"
#include "match3/obstacles/collectors/EmitterCells.h"
#include "platform/base/Random.h"

namespace ombrix::gameplay::match3 {

namespace {

void ShuffleInPlace(std::vector<std::shared_ptr<Slot>>& list) {
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[platform::Random::Range(0, i + 1)]);
}

}  // namespace

void Gen4_Match2_22::OnAddToSpace(Space& space) {
    emitContentID = ChocolateID;
    nodeEffect = ChocolateEffect;
    emitCount = ChocolateCount;
    Gen3_Linecollect_22::OnAddToSpace(space);
}

std::vector<std::shared_ptr<Slot>> Gen4_Match2_22::GetTargetChip() {
    const auto all = BoardSlots();
    std::vector<std::shared_ptr<Slot>> list;
    std::vector<std::shared_ptr<Slot>> powerUps;
    for (const auto& slot : all) {
        if (!slot->CanThrowable) continue;
        if (emitter_cells::HoldsGiveWayPiece(*slot))
            list.push_back(slot);
        else if (emitter_cells::HoldsPowerUp(*slot))
            powerUps.push_back(slot);
    }
    // With emitCount 4, two first choices and five power-ups, two power-ups chosen at random are
    // added.
    if (static_cast<int32_t>(list.size()) < emitCount) {
        ShuffleInPlace(powerUps);
        for (const auto& slot : powerUps) {
            if (static_cast<int32_t>(list.size()) >= emitCount) break;
            list.push_back(slot);
        }
    }
    DropMarkedAndCountMissing(list);
    // Shuffling before the cut gives every remaining cell the same chance, wherever it lies on the
    // board.
    ShuffleInPlace(list);
    if (static_cast<int32_t>(list.size()) > emitCount) list.resize(std::max(emitCount, 0));
    return list;
}

}  // namespace ombrix::gameplay::match3
