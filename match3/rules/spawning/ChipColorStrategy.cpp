/*
 * Chooses the colour a chip gets, by one of three strategies that share the board's slots and the
 * level's colour settings. The fixed strategy builds a pool of the level's colours, removes those
 * that would complete a line or a 2 x 2 square with the neighbours, and draws from the rest. The
 * random one draws a level colour and falls back step by step when that fails. The weighted one
 * favours the colours of the collection goals, which it gets from the gameplay through a small
 * adapter. ColorOnEntry is the way in for a content that already exists, and it ends in the
 * strategy's own GetColor.
 */
#include "match3/rules/spawning/ChipColorStrategy.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "core/random/QRandomExtensions.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/goals/ICollectorGoalColors.h"
#include "match3/runtime/context/EngineException.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

using brintel::utilities::QRandom;
using brintel::utilities::QRandomExtensions;

namespace {

// The first ordinary chip of a cell; generators, blocks and power-ups never count.
std::shared_ptr<SlotContent> FirstSimpleChip(const Slot& slot) {
    // The type is looked up by its registered name and compared with the exact dynamic type, so a
    // class derived from it does not match.
    const auto* simple = LevelContentTypes::Find("SimpleChip");
    if (simple == nullptr) return nullptr;
    for (const auto& content : slot.GetAllContent())
        if (content)
            if (const auto& item = *content; std::type_index(typeid(item)) == simple->type) return content;
    return nullptr;
}

const std::array<int2, 4> kSides{int2(-1, 0), int2(1, 0), int2(0, 1), int2(0, -1)};  // left, right, up, down

}  // namespace

ChipColorStrategyBase::ChipColorStrategyBase(const std::shared_ptr<match3::Slots>& slots,
                                             std::shared_ptr<LevelColorSettings> colorSettings)
    : Slots(slots), ColorSettings(std::move(colorSettings)) {}

// ---- fixed ----

ItemColorInfo ChipColorStrategyFixed::ColorAt(int2 coordinate) const {
    // A missing cell, a cell without an ordinary chip and a chip without a matchable colour all
    // read as None, so callers need a single test.
    const auto* slot = Slots ? Slots->all.tryGet(coordinate) : nullptr;
    if (slot == nullptr || !*slot) return ItemColorInfo::None();
    const auto chip = FirstSimpleChip(**slot);
    if (!chip) return ItemColorInfo::None();
    const ItemColorInfo color = chip->colorInfo();
    return ItemColorInfoExtensions::IsMatchableColor(color) ? color : ItemColorInfo::None();
}

bool ChipColorStrategyFixed::InPool(ItemColorInfo color) const { return _colorPoolValueByKey.contains(color.ID); }

// The pool is kept as two maps, index to ID and ID to index, and both must lose the colour
// together. The index is a pointer into the second map, so it is used on the first map before its
// own entry is erased.
void ChipColorStrategyFixed::RemoveFromPool(int32_t colorId) {
    if (const auto* index = _colorPoolValueByKey.tryGet(colorId)) {
        _colorPoolKeyByValue.erase(*index);
        _colorPoolValueByKey.erase(colorId);
    }
}

// Removes a colour whose run along the line reaches the limit. Entries that are None or no longer
// in the pool are skipped without ending the run, so the empty middle entry joins both sides: A,
// A, None, A, B counts three A in a row, then one B.
void ChipColorStrategyFixed::RemoveLineRuns(const std::array<ItemColorInfo, 5>& line) {
    int32_t run = 0;
    ItemColorInfo previous = ItemColorInfo::None();
    for (const ItemColorInfo& entry : line) {
        if (!ItemColorInfoExtensions::IsMatchableColor(entry) || !InPool(entry)) continue;
        if (ItemColorInfoExtensions::Equals(entry, previous)) {
            ++run;
        } else {
            run = 1;
            previous = entry;
        }
        if (run >= MaxConsecutiveSameColorCount) {
            RemoveFromPool(entry.ID);
            run = 0;
        }
    }
}

ItemColorInfo ChipColorStrategyFixed::GetColor(int2 coordinates, ItemColorInfo) {
    _currentSlotCoords = coordinates;
    const auto* slot = Slots ? Slots->all.tryGet(coordinates) : nullptr;
    // A missing slot is a caller's error and throws, while a slot without an ordinary chip just
    // yields Unknown.
    if (slot == nullptr || !*slot) throw std::out_of_range("ChipColorStrategyFixed: no slot at the coordinate");
    const auto chip = FirstSimpleChip(**slot);
    if (!chip) return ItemColorInfoExtensions::Unknown();
    // A chip that already has a matchable colour keeps it, and neither the pool nor the generator
    // is touched.
    if (ItemColorInfoExtensions::IsMatchableColor(chip->colorInfo())) return chip->colorInfo();

    // The pool and the line buffers are members reused between calls, so they are refilled from
    // the settings before the neighbours are read.
    _colorPoolKeyByValue.clear();
    _colorPoolValueByKey.clear();
    if (ColorSettings)
        for (const auto& [index, id] : ColorSettings->dictionary) {
            _colorPoolKeyByValue.insert_or_assign(index, id);
            _colorPoolValueByKey.insert_or_assign(id, index);
        }
    _horizontalColors.fill(ItemColorInfo::None());
    _verticalColors.fill(ItemColorInfo::None());
    _shouldSkipSides.fill(false);

    // Line entries per side and distance: row entries for left/right, column entries for up/down.
    std::array<ItemColorInfo, 4> adjacent{ItemColorInfo::None(), ItemColorInfo::None(), ItemColorInfo::None(),
                                          ItemColorInfo::None()};
    // Near cells are read before far ones, because a side that stops at distance 1 must not
    // contribute its cell at distance 2: that cell would not be connected to this one.
    for (int distance = 1; distance <= 2; ++distance) {
        for (size_t side = 0; side < kSides.size(); ++side) {
            if (_shouldSkipSides[side]) continue;
            const ItemColorInfo color = ColorAt(coordinates + kSides[side] * distance);
            if (color.type == ItemColor::None || !InPool(color)) {
                _shouldSkipSides[side] = true;
                continue;
            }
            if (distance == 1) adjacent[side] = color;
            // Each line holds five cells with this one in the middle, at index 2, which stays
            // None. Left at distance 2 and 1 goes to entries 0 and 1, right at distance 1 and 2 to
            // entries 3 and 4; the column runs the same way from down to up.
            switch (side) {
                case 0: _horizontalColors[distance == 1 ? 1 : 0] = color; break;
                case 1: _horizontalColors[distance == 1 ? 3 : 4] = color; break;
                case 2: _verticalColors[distance == 1 ? 3 : 4] = color; break;
                default: _verticalColors[distance == 1 ? 1 : 0] = color; break;
            }
        }
    }

    // Lines go before squares, so a colour already removed by a line is passed over in the square
    // test below.
    RemoveLineRuns(_horizontalColors);
    RemoveLineRuns(_verticalColors);

    const ItemColorInfo L = adjacent[0], R = adjacent[1], U = adjacent[2], D = adjacent[3];
    // Two touching sides and the diagonal between them make a 2 x 2 square with this cell. If
    // left, up and the cell at (-1, 1) are all A, giving this cell A would complete the square, so
    // A leaves the pool.
    const std::array<std::tuple<ItemColorInfo, ItemColorInfo, int2>, 4> squares{
        std::tuple{L, U, int2(-1, 1)}, std::tuple{U, R, int2(1, 1)}, std::tuple{R, D, int2(1, -1)},
        std::tuple{D, L, int2(-1, -1)}};
    for (const auto& [a, b, diagonalStep] : squares) {
        if (!ItemColorInfoExtensions::IsMatchableColor(a) || !ItemColorInfoExtensions::IsMatchableColor(b)) continue;
        if (!InPool(a) || !InPool(b) || !ItemColorInfoExtensions::Equals(a, b)) continue;
        const ItemColorInfo diagonal = ColorAt(coordinates + diagonalStep);
        if (ItemColorInfoExtensions::IsMatchableColor(diagonal) && InPool(diagonal) &&
            ItemColorInfoExtensions::Equals(diagonal, a))
            RemoveFromPool(a.ID);
    }

    const std::vector<int32_t> remaining = _colorPoolKeyByValue.values();
    return ItemColorInfo::ByID(QRandomExtensions::GetRandom(remaining, nullptr));
}

ItemColorInfo ChipColorStrategyFixed::ColorOnEntry(const SlotContent& content, ItemColorInfo current) {
    const auto slot = content.currentSlot();
    // A content that is in no slot has no neighbours to look at and keeps its colour.
    return slot ? GetColor(slot->coordinate, current) : current;
}

// ---- random ----

ItemColorInfo ChipColorStrategyRandom::GetColor(int2, ItemColorInfo colorInfo) {
    int32_t id = 0;
    // The draw comes before the colour's type is looked at, so it is also made for a colour that
    // is returned unchanged. Any standard exception, including the one thrown here for missing
    // settings, is logged and turned into a fallback colour.
    try {
        if (!ColorSettings) throw std::logic_error("no colour settings");
        id = ColorSettings->GetRandomColorID(nullptr);
    } catch (const std::exception& error) {
        LogException("ChipColorStrategyRandom", error.what());
        // The fallbacks run in order: the colour at index 0, then the first entry of the
        // dictionary, then ID 0. An ID of -1 means no colour and moves on to the next.
        id = ColorSettings ? ColorSettings->Convert(0) : -1;
        if (id == -1) {
            LogException("RandomColorId is -1, this is not supported! Will try to get first color.");
            id = ColorSettings && !ColorSettings->dictionary.empty() ? ColorSettings->dictionary.begin()->second : 0;
            if (id == -1) {
                LogException("RandomColorId is STILL -1! Will return 0.");
                id = 0;
            }
        }
    }
    return colorInfo.type != ItemColor::KnownRandom ? colorInfo : ItemColorInfo::ByID(id);
}

ItemColorInfo ChipColorStrategyRandom::ColorOnEntry(const SlotContent&, ItemColorInfo current) {
    // This strategy ignores the coordinate, so a placeholder is passed.
    return GetColor(int2(-1, -1), current);
}

// ---- weighted ----

ChipColorStrategyWeightedRandom::ChipColorStrategyWeightedRandom(float generatorSpawnRateModifier,
                                                                 float maxSpawnProbability,
                                                                 const std::shared_ptr<match3::Slots>& slots,
                                                                 std::shared_ptr<LevelColorSettings> colorSettings,
                                                                 std::shared_ptr<ICollectorGoalColors> goals,
                                                                 std::shared_ptr<QRandom> engineRandom)
    : ChipColorStrategyBase(slots, std::move(colorSettings)),
      _generatorSpawnRateModifier(generatorSpawnRateModifier),
      _maxSpawnProbability(maxSpawnProbability),
      _goals(std::move(goals)),
      _engineRandom(engineRandom ? std::move(engineRandom) : std::make_shared<QRandom>()) {
    // Without a generator from the caller, the strategy makes its own above, so the weighted draw
    // can use it unchecked.
    platform::Log::info(fmt::format("{0}: Prepared Generators' Weighted Random Indices for SpawnRateMultiplier: {1}",
                                    "ChipColorStrategyWeightedRandom", generatorSpawnRateModifier));
}

// Works on colour indices, not IDs: the result carries the picked index in its ID, and
// ColorOnEntry converts it. A colour that is not KnownRandom comes back unchanged.
ItemColorInfo ChipColorStrategyWeightedRandom::GetColor(int2, ItemColorInfo colorInfo) {
    std::vector<int32_t> indices = ColorSettings ? ColorSettings->dictionary.keys() : std::vector<int32_t>{};
    if (ColorSettings)
        indices.resize(std::min(indices.size(), static_cast<size_t>(std::max(ColorSettings->Count(), 0))));
    // The count is taken before goal colours are moved out of the list, as the probability below
    // is based on the number of all the colours.
    const auto n = static_cast<float>(indices.size());
    const float m = _generatorSpawnRateModifier;

    int32_t pick = 0;
    // The tolerance grows with the modifier but never drops below 0.000001, so a modifier of
    // practically 1 means no preference and draws from all indices alike.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(m), 1.0f), 8.0f * std::numeric_limits<float>::min());
    if (std::fabs(1.0f - m) < tolerance) {
        pick = QRandomExtensions::GetRandom(indices, nullptr);
    } else {
        std::vector<int32_t> goalIndices;
        if (_goals && ColorSettings) {
            // Goal colours move from the general list to the goal list, so the two branches of the
            // draw stay apart. Two goals of the same colour enter its index twice but erase it
            // once.
            for (const int32_t goalColorId : _goals->CollectorGoalColorIDs()) {
                int32_t index = 0;
                for (const auto& [key, id] : ColorSettings->dictionary)
                    if (id == goalColorId) {
                        index = key;
                        break;
                    }
                goalIndices.push_back(index);
                if (auto at = std::find(indices.begin(), indices.end(), index); at != indices.end()) indices.erase(at);
            }
        }
        // With no goal colour, the first index takes the favoured place, so the goal list is empty
        // only when there are no colours at all.
        if (goalIndices.empty() && !indices.empty()) {
            goalIndices.push_back(indices.front());
            indices.erase(indices.begin());
        }
        const float r = _engineRandom->Value();
        // The modifier scales one colour's even share. With 5 colours, a modifier of 2 and a cap
        // of 0.9, p is 2 / 5 = 0.4, and a value of r below 0.4 draws from the goal list; a
        // modifier of 5 would give 1 and is cut to 0.9. This chance is for the goal list as a
        // whole, however many colours it holds.
        const float p = n > 0.0f ? std::clamp(m / n, 0.0f, std::max(_maxSpawnProbability, 0.0f)) : 0.0f;
        // When every colour is a goal colour the general list is empty, and the goal list is used
        // whatever r is.
        pick = (r < p || indices.empty()) ? QRandomExtensions::GetRandom(goalIndices, nullptr)
                                          : QRandomExtensions::GetRandom(indices, nullptr);
    }
    return colorInfo.type != ItemColor::KnownRandom ? colorInfo : ItemColorInfo::ByID(pick);
}

ItemColorInfo ChipColorStrategyWeightedRandom::ColorOnEntry(const SlotContent&, ItemColorInfo current) {
    // A colour that is already settled returns before any draw, and must not reach the conversion
    // below, which expects an index.
    if (current.type != ItemColor::KnownRandom) return current;
    const ItemColorInfo byIndex = GetColor(int2(-1, -1), current);
    const int32_t id = ColorSettings ? ColorSettings->Convert(byIndex.ID) : -1;
    // When the settings are missing or give a negative ID, the index itself serves as the ID.
    return ItemColorInfo::ByID(id < 0 ? byIndex.ID : id);
}

// ---- goals ----

std::vector<int32_t> GameplayCollectorGoalColors::CollectorGoalColorIDs() const {
    std::vector<int32_t> ids;
    // The gameplay is held weakly, so once it is gone the list is empty and the weighted strategy
    // treats the level as one without goal colours.
    const auto gameplay = _gameplay.lock();
    if (!gameplay) return ids;
    // Goals that collect no particular colour fail the cast and are left out; the IDs keep the
    // order of the goals, repeats included.
    for (const auto& goal : gameplay->CollectionGoals)
        if (const auto collector = std::dynamic_pointer_cast<IColoredCollectorGoal>(goal))
            ids.push_back(collector->GoalColor().ID);
    return ids;
}

}  // namespace ombrix::gameplay::match3
