/*
 * Finds the new jelly of a two-disco blast by shooting rays outward through the jelly it hit. If
 * the centre already has jelly, the whole group is returned; otherwise the sources are thinned to
 * the nearest one per direction, and NewJellySlotFinder walks a ray from each, away from the
 * centre, collecting cells along and beside it. Coordinates become slots only at the end, where
 * cells without a slot drop out. Unlike the bomb's cells, these are not checked against the hit
 * group.
 */
#include "match3/obstacles/jelly/NodeBombNodeBombMergeInfectionHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include "match3/model/field/Field.h"
#include "match3/model/level/Level.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/jelly/InfectionController.h"

namespace ombrix::gameplay::match3::obstacles {

namespace {

constexpr float Epsilon = std::numeric_limits<float>::epsilon();

using SlotList = std::vector<std::shared_ptr<Slot>>;
using Point = std::pair<float, float>;

// The nearest integer, halves to the even one, raised to 0 below 0 (or when not a number).
int32_t RoundRaised(float value) {
    // NaN must be caught first: it fails the comparison with 0 below and would reach the integer
    // cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const float rounded = std::nearbyint(value);
    return rounded < 0.0f ? 0 : static_cast<int32_t>(rounded);
}

int2 Cell(Point p) { return int2(RoundRaised(p.first), RoundRaised(p.second)); }

}  // namespace

// Dividing by the larger distance makes that axis move exactly one cell per step: (4, -2) becomes
// (1, -0.5). Differences in the same direction, such as (2, 1) and (4, 2), give equal pairs, which
// lets FilterHasJellySlots use the result as a map key.
std::pair<float, float> GetCoordinateDifferenceOffset(int2 difference) {
    const int32_t m = std::max(std::abs(difference.X()), std::abs(difference.Y()));
    if (m == 0) return {0.0f, 0.0f};
    return {static_cast<float>(difference.X()) / static_cast<float>(m),
            static_cast<float>(difference.Y()) / static_cast<float>(m)};
}

void NewJellySlotFinder::Add(int2 cell) {
    // The set rejects repeats from crossing rays, while the vector keeps the order in which cells
    // were first found.
    if (found_.insert(cell).second) newJellySlotsSet.push_back(cell);
}

void NewJellySlotFinder::Execute() {
    const auto width = static_cast<float>(boardSize.X());
    const auto height = static_cast<float>(boardSize.Y());
    for (const int2 source : hasJellySlotCoordinatesInHitGroup) {
        const int2 difference = source - centerCoordinate;
        // A source on the centre has no direction to shoot in.
        if (difference == int2::zero) continue;
        const auto [ox, oy] = GetCoordinateDifferenceOffset(difference);
        const bool vertical = std::abs(ox) < Epsilon;
        const bool horizontal = std::abs(oy) < Epsilon;
        const bool diagonal = std::abs(std::abs(ox) - std::abs(oy)) < Epsilon;
        const bool straight = vertical || horizontal || diagonal;
        // The axis that moves by fractions on a slanted ray; its drift picks the side cells
        // further down.
        const Point minor = std::abs(std::abs(ox) - 1.0f) < Epsilon ? Point{0.0f, oy} : Point{ox, 0.0f};
        const int2 step(static_cast<int32_t>(ox), static_cast<int32_t>(oy));
        // Each ray starts afresh: the last cell of one ray never cuts short the next.
        std::optional<int2> lastCoordinate;
        for (int32_t i = 0; i < RaySteps; ++i) {
            const Point p{static_cast<float>(source.X()) + static_cast<float>(i) * ox,
                          static_cast<float>(source.Y()) + static_cast<float>(i) * oy};
            // Truncation lets a point between -1 and 0 pass, and Cell then raises it to 0. A point
            // exactly at the width or height passes too; its cell is left to the slot lookup.
            if (std::trunc(p.first) < 0.0f || std::trunc(p.second) < 0.0f || p.first > width || p.second > height)
                break;
            const int2 r = Cell(p);
            if (lastCoordinate && *lastCoordinate == r) break;
            lastCoordinate = r;
            Add(r);
            if (straight) {
                // The two extra cells fill the corners between diagonal steps: with the centre at
                // (4, 4) and jelly at (5, 5), the first step adds (5, 5), (6, 5) and (5, 6).
                if (diagonal) {
                    Add(r + int2(step.X(), 0));
                    Add(r + int2(0, step.Y()));
                } else if (i >= 1) {
                    // From the second step on, the ray is three cells wide; at the source it is
                    // only one.
                    const int2 side = vertical ? int2(1, 0) : int2(0, 1);
                    Add(r + side);
                    Add(r - side);
                }
                continue;
            }
            // The fractional drift, added and taken away, reaches the cells on both sides of the
            // ray. With the centre at (4, 4) and jelly at (6, 5), step 1 is at (7, 5.5) with a
            // drift of 0.5 and gives (7, 6) and (7, 5).
            const Point f{std::fmod(static_cast<float>(i) * minor.first, 1.0f),
                          std::fmod(static_cast<float>(i) * minor.second, 1.0f)};
            Add(Cell({p.first + f.first, p.second + f.second}));
            Add(Cell({p.first - f.first, p.second - f.second}));
        }
    }
}

SlotList NodeBombNodeBombMergeInfectionHelper::FindInfectionSlots(const SlotList& hitGroup) {
    if (!infectionController) return {};
    const int2 center = centerSlot && centerSlot->IsAlive() ? centerSlot->coordinate : centerCoordinate;
    if (infectionController->SlotHasInfectionNoContentCheck(center)) return hitGroup;
    const SlotList sources = FilterHasJellySlots(infectionController->GetHasInfectionSlots(hitGroup), center);
    if (sources.empty()) return {};
    const auto board = sources.front()->field.lock();
    if (!board) return {};
    return NewJellySlotsFinder(*board, center, sources);
}

SlotList NodeBombNodeBombMergeInfectionHelper::FilterHasJellySlots(const SlotList& sources, int2 center) {
    std::map<Point, size_t> rays;
    SlotList kept;
    for (const auto& source : sources) {
        const int2 dS = source->coordinate - center;
        const Point key = GetCoordinateDifferenceOffset(dS);
        const auto known = rays.find(key);
        if (known == rays.end()) {
            rays.emplace(key, kept.size());
            kept.push_back(source);
            continue;
        }
        const int2 dE = kept[known->second]->coordinate - center;
        // Both differences point the same way, so the smaller one is nearer. With the centre at
        // (4, 4), (5, 4) replaces (7, 4) and a later (6, 4) is passed over. The replacement takes
        // over the old place in the list, so the indices in rays stay valid.
        if (std::abs(dE.X()) < std::abs(dS.X())) continue;
        if (std::abs(dE.Y()) < std::abs(dS.Y())) continue;
        kept[known->second] = source;
    }
    return kept;
}

SlotList NodeBombNodeBombMergeInfectionHelper::NewJellySlotsFinder(const Field& board, int2 center,
                                                                   const SlotList& sources) {
    NewJellySlotFinder finder;
    finder.centerCoordinate = center;
    // Without a level the size is zero, and a ray from a source with a positive coordinate stops
    // before adding anything.
    finder.boardSize = board.level ? int2(board.level->width(), board.level->height()) : int2::zero;
    finder.hasJellySlotCoordinatesInHitGroup.reserve(sources.size());
    for (const auto& source : sources) finder.hasJellySlotCoordinatesInHitGroup.push_back(source->coordinate);
    finder.newJellySlotsSet.reserve(static_cast<size_t>(std::max(0, finder.boardSize.X() * finder.boardSize.Y())));
    finder.Execute();
    SlotList slots;
    if (!board.slots) return slots;
    for (const int2 cell : finder.newJellySlotsSet)
        if (const auto* found = board.slots->all.tryGet(cell); found && *found) slots.push_back(*found);
    return slots;
}

}  // namespace ombrix::gameplay::match3::obstacles
