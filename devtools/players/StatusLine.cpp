/*
 * Builds the status text by appending parts in a fixed order: level, then moves, then goals. The
 * level is always present, while the other parts depend on what the space and the board's context
 * hold, so a null space or a missing context shortens the line.
 */
#include "devtools/players/StatusLine.h"

#include <algorithm>
#include <string_view>

#include "match3/model/field/Field.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/Space.h"

namespace velmora::devtools {

namespace m3 = ombrix::gameplay::match3;

namespace {

constexpr const char* statusGap = "   ";
constexpr std::string_view statusIconSuffix = "Icon";

// A goal reads as its icon ("ChipRed", "Box" for "BoxIcon"); without one, as its kind.
std::string StatusGoalName(m3::CollectionGoal& goal) {
    const auto icon = goal.GetIcon();
    if (!icon || icon->name.empty()) return goal.GetMainType();
    std::string name = icon->name;
    // The strict size test keeps an icon named just "Icon" whole, as cutting it would leave no
    // name. "BoxIcon" has 7 characters and is cut to 3, "Box".
    if (name.size() > statusIconSuffix.size() && name.ends_with(statusIconSuffix))
        name.resize(name.size() - statusIconSuffix.size());
    return name;
}

}  // namespace

std::string StatusLine::Text(int level, const m3::Field& board, const m3::Space* space) {
    std::string text = "Level " + std::to_string(level);
    const auto moves = space && space->context() ? space->context()->Get<m3::LevelMovements>() : nullptr;
    // A count below zero reads as 0. The std::string is needed because two character pointers
    // cannot be added.
    if (moves) text += statusGap + std::string("Moves ") + std::to_string(std::max(moves->movesLeft, 0));
    if (!board.fieldContext) return text;
    for (const auto& goal : board.fieldContext->GetAll<m3::CollectionGoal>())
        text += statusGap + StatusGoalName(*goal) + " " + std::to_string(std::max(goal->CountToCollect(), 0));
    return text;
}

}  // namespace velmora::devtools
