#pragma once
// The one plain line above the board while the game has no in-level top bar: the level, the
// moves left and what each goal still asks for, e.g. "Level 1   Moves 20   ChipRed 12": a goal by the
// name of its icon.
#include <string>

namespace ombrix::gameplay::match3 {
class Field;
class Space;
}  // namespace ombrix::gameplay::match3

namespace velmora::devtools {

struct StatusLine {
    // The moves are the space's move limit. A board without a move limit shows no moves; one without goals shows none.
    static std::string Text(int level, const ombrix::gameplay::match3::Field& board,
                            const ombrix::gameplay::match3::Space* space);
};

}  // namespace velmora::devtools
