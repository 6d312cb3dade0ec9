/*
 * Works out which cells take new jelly after a hit. The factory maps the hit kind to a rule class,
 * makes that rule on first use, keeps it, and stamps the asking controller, centre and kind on it;
 * the caller then runs FindInfectionSlots on the returned rule. Since the rules judge by those
 * stamped fields, a search belongs right after its own factory call. The bomb and rocket rules
 * return the whole group when the centre shows jelly and otherwise work outward from the group's
 * jelly sources.
 */
#include "match3/obstacles/jelly/InfectionHelper.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/jelly/InfectionController.h"
#include "match3/obstacles/jelly/NodeBombNodeBombMergeInfectionHelper.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3::obstacles {

namespace {

using SlotList = std::vector<std::shared_ptr<Slot>>;

// Every cell of the rectangle, column by column.
void AddRect(std::vector<int2>& cells, int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax) {
    // Columns run from xMax down, so a rectangle left of the centre is listed from its nearest
    // column outward: -4, -2, -1, 1 gives x = -2, then -3, then -4, with three cells each.
    for (int32_t x = xMax; x >= xMin; --x)
        for (int32_t y = yMin; y <= yMax; ++y) cells.emplace_back(x, y);
}

// The cells each jelly cell left of and above the centre (x <= 0, y >= 0) sends jelly to; the
// other three quarters mirror these. The table is not symmetric about the diagonals.
BombInfectionHelper::OffsetTable UpperLeftQuarter() {
    // Keys and cells are both offsets from the blast's centre. Keys reach 3 cells out and their
    // targets 4, always farther from the centre than the key itself.
    BombInfectionHelper::OffsetTable table;
    AddRect(table[int2(-1, 0)], -4, -2, -1, 1);
    AddRect(table[int2(-2, 0)], -4, -3, -1, 1);
    AddRect(table[int2(-3, 0)], -4, -4, -1, 1);
    AddRect(table[int2(0, 1)], -1, 1, 2, 4);
    AddRect(table[int2(0, 2)], -1, 1, 3, 4);
    AddRect(table[int2(0, 3)], -1, 1, 4, 4);
    // This assignment has to precede AddRect, which appends; the other way round it would throw
    // away the rectangle's nine cells. Together they give the key eleven.
    table[int2(-1, 1)] = {int2(-2, 1), int2(-1, 2)};
    AddRect(table[int2(-1, 1)], -4, -2, 2, 4);
    AddRect(table[int2(-2, 2)], -4, -3, 3, 4);
    table[int2(-3, 3)] = {int2(-4, 3), int2(-4, 4), int2(-3, 4)};
    AddRect(table[int2(-1, 2)], -2, -1, 3, 4);
    table[int2(-2, 1)] = {int2(-3, 1), int2(-4, 1), int2(-3, 2), int2(-4, 2), int2(-4, 3)};
    table[int2(-1, 3)] = {int2(-1, 4), int2(-2, 4)};
    table[int2(-3, 1)] = {int2(-4, 1), int2(-4, 2)};
    table[int2(-2, 3)] = {int2(-2, 4), int2(-3, 4)};
    table[int2(-3, 2)] = {int2(-4, 2), int2(-4, 3)};
    return table;
}

BombInfectionHelper::OffsetTable BigTable() {
    const auto quarter = UpperLeftQuarter();
    BombInfectionHelper::OffsetTable table;
    for (const auto& [key, cells] : quarter) {
        // The quarter's keys have x <= 0 and y >= 0: fx flips x to the right, fy flips y down.
        for (const int32_t fx : {1, -1}) {
            for (const int32_t fy : {1, -1}) {
                // Flipping a zero coordinate leads back to the same key, so that pass is skipped
                // instead of writing the entry twice. (-1, 0) yields itself and (1, 0), while (-1,
                // 1) yields four keys; in all, the 15 keys become 48, the seven-by-seven square
                // without its centre.
                if ((key.X() == 0 && fx < 0) || (key.Y() == 0 && fy < 0)) continue;
                std::vector<int2> flipped;
                flipped.reserve(cells.size());
                for (const int2& cell : cells) flipped.emplace_back(cell.X() * fx, cell.Y() * fy);
                table[int2(key.X() * fx, key.Y() * fy)] = std::move(flipped);
            }
        }
    }
    return table;
}

// The big table cut to the five-by-five square around the centre.
BombInfectionHelper::OffsetTable SmallTable(const BombInfectionHelper::OffsetTable& big) {
    constexpr int32_t reach = 2;
    BombInfectionHelper::OffsetTable table;
    for (const auto& [key, cells] : big) {
        // Keys two or more cells out can go because all their targets lie beyond the square: (-2,
        // 1) sends jelly only to x = -3 and -4. Of the nine cells of (-1, 0), the three at x = -2
        // stay.
        if (std::abs(key.X()) > 1 || std::abs(key.Y()) > 1) continue;
        auto& kept = table[key];
        for (const int2& cell : cells)
            if (std::abs(cell.X()) <= reach && std::abs(cell.Y()) <= reach) kept.push_back(cell);
    }
    return table;
}

bool HasSlot(const SlotList& slots, const std::shared_ptr<Slot>& slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

}  // namespace

// All or nothing: one jelly source anywhere in the group is enough to return the whole group,
// cells that already hold jelly included.
SlotList MatchInfectionHelper::FindInfectionSlots(const SlotList& hitGroup) {
    const auto injected = _infectionController.lock();
    InfectionController* jelly = injected ? injected.get() : infectionController;
    if (!jelly || jelly->GetHasInfectionSlots(hitGroup).empty()) return {};
    return hitGroup;
}

// Members are initialised in the order they are declared, and dataDictSmall comes first, so it is
// cut from a big table of its own; dataDictBig does not exist yet at that point.
BombInfectionHelper::BombInfectionHelper() : dataDictSmall(SmallTable(BigTable())), dataDictBig(BigTable()) {}

SlotList BombInfectionHelper::FindInfectionSlots(const SlotList& hitGroup) {
    const auto centre = centerSlot;
    if (!centre || !centre->IsAlive() || !infectionController) return {};
    if (infectionController->SlotHasInfection(centre->coordinate)) return hitGroup;
    // A group of 25 cells still takes the small table; 26 is the first size to take the big one.
    const OffsetTable& table = hitGroup.size() > SmallBlastSlots ? dataDictBig : dataDictSmall;
    // The rule outlives the hit, so cells found for the previous one must be cleared before
    // collecting.
    newJellySlotsHashSet.clear();
    const auto board = centre->field.lock();
    if (!board || !board->slots) return {};
    for (const auto& source : infectionController->GetHasInfectionSlots(hitGroup)) {
        const auto entry = table.find(source->coordinate - centre->coordinate);
        // Sources on the centre itself or beyond the table's reach push nothing: with the big
        // table, one at offset (4, 0) has no entry.
        if (entry == table.end()) continue;
        for (const int2& offset : entry->second) {
            const auto* found = board->slots->all.tryGet(centre->coordinate + offset);
            // A target counts only if the board has a slot there, the blast hit it and no earlier
            // source added it. With the centre at (5, 5) and jelly at (4, 5), the small table
            // offers (3, 4), (3, 5) and (3, 6).
            if (!found || !*found || !HasSlot(hitGroup, *found) || HasSlot(newJellySlotsHashSet, *found)) continue;
            newJellySlotsHashSet.push_back(*found);
        }
    }
    return newJellySlotsHashSet;
}

// Only the coordinate along the rocket's line is compared, y for a vertical rocket and x for a
// horizontal one. The centre is read from centerCoordinate, so this works without a centre slot.
SlotList LinedBombInfectionHelper::FindInfectionSlots(const SlotList& hitGroup) {
    if (!infectionController) return {};
    if (infectionController->SlotHasInfection(centerCoordinate)) return hitGroup;
    const bool vertical = infectionType == InfectionType::LinedBombVertical;
    const auto along = [vertical](int2 c) { return vertical ? c.Y() : c.X(); };
    const int32_t k = along(centerCoordinate);
    std::shared_ptr<Slot> lower;
    std::shared_ptr<Slot> upper;
    for (const auto& source : infectionController->GetHasInfectionSlots(hitGroup)) {
        const int32_t at = along(source->coordinate);
        // The first source on each side wins, whatever its distance, so it is the nearest one only
        // if the group lists its cells outward from the centre.
        if (!lower && at < k) lower = source;
        if (!upper && at > k) upper = source;
    }
    SlotList behind;
    for (const auto& slot : hitGroup) {
        const int32_t at = along(slot->coordinate);
        // The comparison is strict, so the jelly cell itself is left out. With the centre at 4 and
        // jelly at 2 and 6, cells below 2 and above 6 are taken; a side without jelly gives none.
        if ((lower && at < along(lower->coordinate)) || (upper && at > along(upper->coordinate)))
            behind.push_back(slot);
    }
    return behind;
}

// The centre alone decides here: jelly elsewhere in the group does not make it spread.
SlotList NodeBombInfectionHelper::FindInfectionSlots(const SlotList& hitGroup) {
    if (!centerSlot || !infectionController || !infectionController->SlotHasInfection(centerSlot->coordinate))
        return {};
    return hitGroup;
}

InfectionHelperFactory::InfectionHelperFactory() = default;
InfectionHelperFactory::~InfectionHelperFactory() = default;

namespace {

template <class Rule>
std::type_index RuleClass() {
    return std::type_index(typeid(Rule));
}

// Both rocket kinds share one class and therefore one cached rule; the kind stamped on each
// request tells it which way the line runs.
std::type_index RuleClassOf(InfectionType type) {
    switch (type) {
        case InfectionType::Match: return RuleClass<MatchInfectionHelper>();
        case InfectionType::Bomb: return RuleClass<BombInfectionHelper>();
        case InfectionType::LinedBombVertical:
        case InfectionType::LinedBombHorizontal: return RuleClass<LinedBombInfectionHelper>();
        case InfectionType::NodeBomb: return RuleClass<NodeBombInfectionHelper>();
        case InfectionType::JumpingBombLand: return RuleClass<JumpingBombLandInfectionHelper>();
        case InfectionType::LolipopBooster: return RuleClass<LolipopBoosterInfectionHelper>();
        case InfectionType::NodeBombNodeBombMerge: return RuleClass<NodeBombNodeBombMergeInfectionHelper>();
        case InfectionType::Drill: return RuleClass<E_Collector_21InfectionHelper>();
    }
    throw std::invalid_argument("InfectionType " + std::to_string(static_cast<int32_t>(type)) +
                                " has no infection helper");
}

std::unique_ptr<InfectionHelper> MakeRule(InfectionType type,
                                          const std::shared_ptr<platform::Instantiator>& instantiator) {
    switch (type) {
        case InfectionType::Match: {
            auto rule = std::make_unique<MatchInfectionHelper>();
            // Looked up once, when the rule is made. Without an instantiator the rule gets null
            // and falls back to whichever controller asks.
            auto injected = instantiator ? instantiator->tryResolve<InfectionController>() : nullptr;
            rule->Construct(std::move(injected));
            return rule;
        }
        case InfectionType::Bomb: return std::make_unique<BombInfectionHelper>();
        case InfectionType::LinedBombVertical:
        case InfectionType::LinedBombHorizontal: return std::make_unique<LinedBombInfectionHelper>();
        case InfectionType::NodeBomb: return std::make_unique<NodeBombInfectionHelper>();
        case InfectionType::JumpingBombLand: return std::make_unique<JumpingBombLandInfectionHelper>();
        case InfectionType::LolipopBooster: return std::make_unique<LolipopBoosterInfectionHelper>();
        case InfectionType::NodeBombNodeBombMerge: return std::make_unique<NodeBombNodeBombMergeInfectionHelper>();
        case InfectionType::Drill: return std::make_unique<E_Collector_21InfectionHelper>();
    }
    return nullptr;
}

}  // namespace

InfectionHelper& InfectionHelperFactory::CreateInfectionHelper(
    InfectionType type, const std::shared_ptr<Slot>& centerSlot, InfectionController& controller, int2 centerCoordinate,
    const std::shared_ptr<platform::Instantiator>& instantiator) {
    // This throws on an unknown kind before anything is cached, so MakeRule's null result never
    // reaches the map.
    const std::type_index ruleClass = RuleClassOf(type);
    auto found = infectionHelpers.find(ruleClass);
    if (found == infectionHelpers.end()) {
        AddNewHelperToDict(ruleClass, MakeRule(type, instantiator));
        // Looked up again because the insertion may rehash the map and invalidate the old
        // iterator. The rule itself stays put, so the returned reference holds until Clear.
        found = infectionHelpers.find(ruleClass);
    }
    InfectionHelper& rule = *found->second;
    rule.infectionController = &controller;
    rule.centerSlot = centerSlot;
    rule.centerCoordinate = centerCoordinate;
    rule.infectionType = type;
    return rule;
}

void InfectionHelperFactory::AddNewHelperToDict(std::type_index type, std::unique_ptr<InfectionHelper> helper) {
    infectionHelpers.emplace(type, std::move(helper));
}

}  // namespace ombrix::gameplay::match3::obstacles
