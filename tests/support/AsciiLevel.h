#pragma once
// Level records for board tests, drawn as ASCII instead of written as JSON.
//
// A board is drawn row by row, the top row first (the board's y grows upwards, so the last row
// drawn is y = 0); within a row the cells go left to right from x = 0. Spaces and tabs are
// ignored, so "r g b" and "rgb" are the same row; blank lines before and after are ignored.
// Every row must have the same number of cells. One character is one cell:
//
//   .                   no slot there (a gap in the board)
//   _                   a slot with nothing in it
//   r g b y p o         a slot with an ordinary chip ("Chip") of colour id 0 1 2 3 4 5
//   ?                   a slot with a chip whose colour the board chooses (random kind)
//   any other letter    a slot with the contents the test's table gives that letter
//   [ ... ]             a slot holding the contents of every character inside, bottom to top:
//                       "[Ir]" is the table's I, then a red chip
//
// Table entries are placed contents (a content id and its variables); `Id("Ice")` makes one
// without variables. A letter missing from the table, a stray character or rows of unequal
// length are reported by std::invalid_argument with the row and column.
//
//   auto level = AsciiLevel({AsciiField{R"(
//       r g b
//       . G y
//   )"}}, {{'G', {Id("DefaultChipGenerator")}}});
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/field/FieldData.h"
#include "match3/model/level/ScriptableLevel.h"

namespace velmora_test {

using AsciiTable = std::map<char, std::vector<ombrix::gameplay::match3::ContentInfoData>>;

struct AsciiField {
    AsciiField(std::string drawing) : layout(std::move(drawing)) {}  // NOLINT: a drawing is a board

    std::string layout;
    std::string gameplay = "MatchThreeGameplay";
    std::string physics = "RealisticChipPhysic";
    // Board-wide placed contents (gravitation, walls...).
    std::vector<ombrix::gameplay::match3::ContentInfoData> extensions;
};

struct AsciiLevelOptions {
    int32_t levelNumber = 1;
    // Level-wide placed contents (move limit, goals...).
    std::vector<ombrix::gameplay::match3::ContentInfoData> extensions;
    std::string palette = "CandyColors";
    std::vector<int32_t> colorIDs{0, 1, 2, 3, 4, 5};
    // The content id of the chips drawn as colour letters.
    std::string chipId = "Chip";
};

// A placed content without variables.
ombrix::gameplay::match3::ContentInfoData Id(const std::string& contentId);
// A chip (or any coloured content) of that content id and colour.
ombrix::gameplay::match3::ContentInfoData Colored(const std::string& contentId,
                                                  ombrix::gameplay::match3::ItemColorInfo color);
// The level-wide move limit "Movements" with that many moves.
ombrix::gameplay::match3::ContentInfoData Moves(int32_t count);
// The collection goals of a level: `count` chips of the palette's colour `colourIndex`, or
// `count` contents of that content id.
ombrix::gameplay::match3::ContentInfoData ColourGoal(int32_t colourIndex, int32_t count);
ombrix::gameplay::match3::ContentInfoData ContentGoal(const std::string& contentId, int32_t count);

// The board-wide gravitation "Gravitation": each listed cell falls to the sides of its mask, a
// cell left out falls nowhere. Goes into a field's extensions.
ombrix::gameplay::match3::ContentInfoData Gravity(
    const std::vector<std::pair<ombrix::gameplay::match3::int2, ombrix::gameplay::match3::Side>>& directions);

// The colour id a chip letter stands for, -1 for any other character.
int32_t ChipColorId(char letter);

ombrix::gameplay::match3::FieldData AsciiFieldData(const AsciiField& field, const AsciiTable& table = {},
                                                   const std::string& chipId = "Chip");
ombrix::gameplay::match3::ScriptableLevel AsciiLevel(const std::vector<AsciiField>& fields,
                                                     const AsciiTable& table = {},
                                                     const AsciiLevelOptions& options = {});

}  // namespace velmora_test
