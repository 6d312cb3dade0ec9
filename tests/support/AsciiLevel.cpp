/*
 * Turns a drawn board into level records in stages. The drawing is cut into rows stripped of
 * blanks, each row is parsed into cells, and each cell that isn't a gap becomes a slot record with
 * coordinates. AsciiLevel does this for each field in order and loads the results, with the
 * palette and level-wide contents, into one ScriptableLevel. The small builders for chips, goals,
 * moves and gravitation pack typed variables through SaveData, and serve both table entries and
 * extensions. Parsing errors leave as std::invalid_argument, so no partly built record is
 * returned.
 */
#include "tests/support/AsciiLevel.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/slots/SlotInfoData.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// A letter's position is its colour id ('r' is 0, 'b' is 2), so reordering the string recolours
// existing drawings.
constexpr const char* chipLetters = "rgbypo";

// Takes zero-based indices and prints them from 1. Rows count from the first non-blank line, and
// columns count cells, not characters: in "[Ir]X" the X is column 2.
[[noreturn]] void Fail(size_t row, size_t column, const std::string& what) {
    std::ostringstream text;
    text << "ASCII board row " << row + 1 << ", column " << column + 1 << ": " << what;
    throw std::invalid_argument(text.str());
}

// A line of only spaces or tabs ends up empty, so the line break and indentation around a raw
// string literal vanish at both ends. An empty line between rows is kept and later fails the
// equal-length check.
std::vector<std::string> Rows(const std::string& layout) {
    std::vector<std::string> rows;
    std::istringstream lines(layout);
    std::string line;
    while (std::getline(lines, line)) {
        std::string row;
        for (const char c : line)
            if (c != ' ' && c != '\t' && c != '\r') row += c;
        rows.push_back(row);
    }
    while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// What one character puts into a slot.
void AddContents(char c, size_t row, size_t column, const AsciiTable& table, const std::string& chipId,
                 std::vector<ContentInfoData>& into) {
    // Adds nothing, yet the cell remains a slot because Cells has already marked it as one.
    if (c == '_') return;
    if (c == '?') {
        into.push_back(Colored(chipId, ItemColorInfo{ItemColor::KnownRandom, 0}));
        return;
    }
    // Chip letters are matched before the table, so a table entry under 'r' or another chip letter
    // is never looked up.
    if (const int32_t color = ChipColorId(c); color >= 0) {
        into.push_back(Colored(chipId, ItemColorInfo::ByID(color)));
        return;
    }
    const auto entry = table.find(c);
    if (entry == table.end()) Fail(row, column, std::string("no content for '") + c + "'");
    // Appends rather than assigns, so the characters of a bracket group pile up in the order
    // drawn.
    into.insert(into.end(), entry->second.begin(), entry->second.end());
}

// The cells of one drawn row: each either a gap (no value) or the slot's contents.
struct Cell {
    bool slot = false;
    std::vector<ContentInfoData> contents;
};

std::vector<Cell> Cells(const std::string& row, size_t rowIndex, const AsciiTable& table, const std::string& chipId) {
    std::vector<Cell> cells;
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        Cell cell;
        if (c == '.') {
            cells.push_back(cell);
            continue;
        }
        cell.slot = true;
        if (c == '[') {
            // The first ']' ends the group, so groups can't nest. "[]" gives an empty slot, the
            // same as '_'.
            const size_t close = row.find(']', i);
            if (close == std::string::npos) Fail(rowIndex, cells.size(), "'[' without ']'");
            for (size_t j = i + 1; j < close; ++j) {
                if (row[j] == '.' || row[j] == '[') Fail(rowIndex, cells.size(), "a gap or '[' inside [ ]");
                AddContents(row[j], rowIndex, cells.size(), table, chipId, cell.contents);
            }
            // Leaves i on the bracket; the loop's own increment then steps past it.
            i = close;
        } else if (c == ']') {
            Fail(rowIndex, cells.size(), "']' without '['");
        } else {
            AddContents(c, rowIndex, cells.size(), table, chipId, cell.contents);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

}  // namespace

ContentInfoData Id(const std::string& contentId) { return ContentInfoData{contentId, {}}; }

ContentInfoData Colored(const std::string& contentId, ItemColorInfo color) {
    ColoredVariable variable;
    variable.info = color;
    return ContentInfoData{contentId, {variable.SaveData()}};
}

ContentInfoData Moves(int32_t count) {
    CountVariable variable;
    variable.value = count;
    return ContentInfoData{"Movements", {variable.SaveData()}};
}

namespace {

ContentInfoVariableData GoalSize(int32_t count) {
    CollectionSizeVariable size;
    size.count = count;
    return size.SaveData();
}

}  // namespace

ContentInfoData ColourGoal(int32_t colourIndex, int32_t count) {
    ColoredVariable colour;
    colour.info = ItemColorInfo{ItemColor::Known, colourIndex};
    return ContentInfoData{"ColorCollectionGoal", {colour.SaveData(), GoalSize(count)}};
}

ContentInfoData ContentGoal(const std::string& contentId, int32_t count) {
    ContentIDVariable id;
    id.id = contentId;
    return ContentInfoData{"ContentCollectionGoal", {id.SaveData(), GoalSize(count)}};
}

ContentInfoData Gravity(const std::vector<std::pair<int2, Side>>& directions) {
    EachSlotGravitationVariable variable;
    variable.directions = directions;
    return ContentInfoData{"Gravitation", {variable.SaveData()}};
}

int32_t ChipColorId(char letter) {
    // strchr also matches the terminating null, which would make '\0' colour id 6, hence the check
    // before the call.
    const char* found = letter != '\0' ? std::strchr(chipLetters, letter) : nullptr;
    return found ? static_cast<int32_t>(found - chipLetters) : -1;
}

FieldData AsciiFieldData(const AsciiField& field, const AsciiTable& table, const std::string& chipId) {
    const std::vector<std::string> rows = Rows(field.layout);
    // Past this point the first row has at least one character, so grid.front() exists and the
    // board is at least one cell wide.
    if (rows.empty()) throw std::invalid_argument("ASCII board without rows");
    std::vector<std::vector<Cell>> grid;
    for (size_t r = 0; r < rows.size(); ++r) {
        grid.push_back(Cells(rows[r], r, table, chipId));
        // Compares parsed cells, not characters, so "[Ir]g" and "rg" are equally long.
        if (grid.back().size() != grid.front().size())
            Fail(r, grid.back().size(),
                 "row has " + std::to_string(grid.back().size()) + " cells, the first has " +
                     std::to_string(grid.front().size()));
    }

    FieldData data;
    data.size = int2(static_cast<int32_t>(grid.front().size()), static_cast<int32_t>(grid.size()));
    data.gameplay = field.gameplay;
    data.physics = field.physics;
    // Created even when the drawing has only gaps, giving an empty list instead of an absent one.
    data.slotsData.emplace();
    data.extensionsData = field.extensions;
    // Written row by row from the top, as drawn: boards must not rely on the record's order.
    for (size_t r = 0; r < grid.size(); ++r) {
        // Flips the drawing: with three rows, r = 0 becomes y = 2 and r = 2 becomes y = 0.
        const int32_t y = static_cast<int32_t>(grid.size() - 1 - r);
        for (size_t x = 0; x < grid[r].size(); ++x) {
            // A gap writes no record but still uses up its x, so the slots to its right keep their
            // drawn column.
            if (!grid[r][x].slot) continue;
            SlotInfoData slot;
            slot.coordinates = int2(static_cast<int32_t>(x), y);
            slot.blockingType = BlockingType::Obstacle;
            slot.contentsInfoData = grid[r][x].contents;
            data.slotsData->push_back(std::move(slot));
        }
    }
    return data;
}

ScriptableLevel AsciiLevel(const std::vector<AsciiField>& fields, const AsciiTable& table,
                           const AsciiLevelOptions& options) {
    std::vector<FieldData> records;
    for (const AsciiField& field : fields) records.push_back(AsciiFieldData(field, table, options.chipId));
    PresetColorSettingsData colors;
    colors.colorPaletteData = options.palette;
    colors.colorIDs = options.colorIDs;
    ScriptableLevel level;
    level.LoadData(options.levelNumber, 0, colors, options.extensions, std::move(records));
    level.name = std::string(ScriptableLevel::LevelFilePrefix) + std::to_string(options.levelNumber);
    return level;
}

}  // namespace velmora_test
