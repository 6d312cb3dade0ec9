/*
 * Builds one line of text from the level number, the moves left and the collection goals, such as
 * "Level 3   Moves 12   ChipRed 5". Parts whose context is missing are left out, and negative move
 * or goal counts show as 0.
 */
#include "platform/sdl/StatusLine.h"

#include <algorithm>
#include <string_view>

#include "match3/model/field/Field.h"
#include "match3/rules/CollectionGoal.h"
#include "match3/rules/LevelMovements.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/Space.h"

namespace platform::sdl {

using namespace ombrix::gameplay::match3;

namespace {

constexpr const char* gap = "   ";
constexpr std::string_view iconSuffix = "Icon";

// A goal reads as its icon ("ChipRed", "Box" for "BoxIcon"); without one, as its kind.
std::string GoalName(CollectionGoal& goal) {
    const auto icon = goal.GetIcon();
    if (!icon || icon->name.empty()) return goal.GetMainType();
    std::string name = icon->name;
    // The length check keeps a name that is just "Icon" from becoming empty.
    if (name.size() > iconSuffix.size() && name.ends_with(iconSuffix)) name.resize(name.size() - iconSuffix.size());
    return name;
}

}  // namespace

std::string StatusLine::Text(int level, const Field& board, const Space* space) {
    std::string text = "Level " + std::to_string(level);
    // The moves come from the space's context and the goals from the board's, so either part can
    // appear without the other.
    const auto moves = space && space->context() ? space->context()->Get<LevelMovements>() : nullptr;
    if (moves) text += gap + std::string("Moves ") + std::to_string(std::max(moves->movesLeft, 0));
    if (!board.fieldContext) return text;
    for (const auto& goal : board.fieldContext->GetAll<CollectionGoal>())
        text += gap + GoalName(*goal) + " " + std::to_string(std::max(goal->CountToCollect(), 0));
    return text;
}

}  // namespace platform::sdl
