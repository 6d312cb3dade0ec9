/*
 * Gathers the distinct pieces of one match, scores them and picks the slot that stands for the
 * match's centre. Refresh rebuilds the contents from the line and square parts, so those must be
 * filled before it runs. GetCenteredSlot then chooses between the cell nearest the centre, the
 * piece touched last and a random square piece, and gives null when no choice is left.
 */
#include "match3/rules/matching/Solution.h"

#include <algorithm>
#include <climits>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

namespace {

// Null entries are dropped and pieces are compared by pointer. The two lists must be different
// vectors, since the target grows while the source is walked.
void AppendDistinct(Solution::ContentList& into, const Solution::ContentList& from) {
    for (const auto& content : from)
        if (content && std::find(into.begin(), into.end(), content) == into.end()) into.push_back(content);
}

}  // namespace

MatchThreeGameplaySolution::MatchThreeGameplaySolution(const ContentList& made,
                                                       const std::shared_ptr<LiveContext>& owner)
    : context(owner) {
    AppendDistinct(contents, made);
}

bool MatchThreeGameplaySolution::Contains(const SlotContent* content) const {
    return std::any_of(contents.begin(), contents.end(), [content](const auto& item) { return item.get() == content; });
}

void MatchThreeGameplaySolution::Refresh() {
    // Whatever the constructor stored is dropped here; with both parts empty the match ends up
    // empty.
    contents.clear();
    AppendDistinct(contents, lined);
    AppendDistinct(contents, square);
    // The potential is added to, not reset, so a second call counts again. Four distinct pieces
    // and a weight of 2 add 4 + 3 * 2 = 10.
    potential += count();
    if (combo) potential += 3 * combo->weight;
}

std::shared_ptr<Slot> MatchThreeGameplaySolution::LatestInteracted(const ContentList& list,
                                                                   const Condition& condition) {
    const SlotContent* latest = nullptr;
    for (const auto& content : list)
        if (Passes(condition, content.get()) && (!latest || content->lastInteractionTime > latest->lastInteractionTime))
            latest = content.get();
    // Null also when the latest piece has no slot; GetCenteredSlot then goes on to its next
    // choice.
    return latest ? latest->currentSlot() : nullptr;
}

std::shared_ptr<Slot> MatchThreeGameplaySolution::GetCenteredSlot(const Condition& condition) const {
    if (bombData) {
        if (Has(SolutionType::Horizontal) && Has(SolutionType::Vertical)) return GetCrossCenteredSlot(condition);
        if (auto latest = LatestInteracted(contents, condition)) return latest;
    }
    if (!Has(SolutionType::Square)) return GetCrossCenteredSlot(condition);

    const auto owner = context.lock();
    if (const auto grid = owner ? owner->GetArgument<Slots>() : nullptr)
        if (const auto* cell = grid->all.tryGet(center); cell && *cell) {
            const auto current = (*cell)->GetCurrentContent();
            // Without a condition even an empty cell is accepted; with one, an empty cell fails,
            // as Passes rejects null.
            if (!condition || Passes(condition, current.get())) return *cell;
        }
    if (auto latest = LatestInteracted(square, condition)) return latest;
    if (square.empty()) return nullptr;
    // Nothing passes: any square piece, drawn from the board's own generator.
    const auto board = square.front()->field.lock();
    const int32_t last = static_cast<int32_t>(square.size()) - 1;
    const int32_t index = board ? board->random().Range(0, last) : 0;
    return square[static_cast<size_t>(index)]->currentSlot();
}

std::shared_ptr<Slot> MatchThreeGameplaySolution::GetCrossCenteredSlot(const Condition& condition) const {
    std::shared_ptr<Slot> nearest;
    int32_t best = INT32_MAX;
    for (const auto& content : contents) {
        if (!Passes(condition, content.get())) continue;
        auto cell = content->currentSlot();
        // A piece that is in no slot has no distance to measure.
        if (!cell) continue;
        const int32_t distance = cell->coordinate.FourSideDistanceTo(center);
        if (distance < best) {
            best = distance;
            nearest = std::move(cell);
        }
    }
    return nearest;
}

}  // namespace ombrix::gameplay::match3
