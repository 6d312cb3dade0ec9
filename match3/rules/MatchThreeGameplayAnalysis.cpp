// The mode's match analysis: which match a slot's piece belongs to, the pattern it makes, the row
// of the combination table it satisfies and the power-up that row creates.
#include <algorithm>
#include <array>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/ItemColorInfoExtensions.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

namespace {

using dataholders::CombinationType;
using Contents = std::vector<std::shared_ptr<SlotContent>>;

constexpr bool HasBits(CombinationType value, CombinationType bits) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(bits)) == static_cast<int32_t>(bits);
}

// The side a quarter turn anticlockwise, and the diagonal cell between the two.
constexpr Side NextAnticlockwise(Side side) {
    switch (side) {
        case Side::Right: return Side::Top;
        case Side::Top: return Side::Left;
        case Side::Left: return Side::Bottom;
        default: return Side::Right;
    }
}
// The place of a straight side's arm in the analysis' arms, in Sides::straight order.
constexpr size_t ArmOf(Side side) {
    switch (side) {
        case Side::Right: return 0;
        case Side::Top: return 1;
        case Side::Left: return 2;
        default: return 3;
    }
}
// One cell towards a straight side.
constexpr int2 StraightStep(Side side) {
    switch (side) {
        case Side::Right: return int2(1, 0);
        case Side::Top: return int2(0, 1);
        case Side::Left: return int2(-1, 0);
        default: return int2(0, -1);
    }
}
constexpr int2 DiagonalStep(Side side) {
    switch (side) {
        case Side::Right: return int2(1, 1);
        case Side::Top: return int2(-1, 1);
        case Side::Left: return int2(-1, -1);
        default: return int2(1, -1);
    }
}

// The ready, coloured content at the coordinate whose colour matches, or none.
const std::shared_ptr<SlotContent>* MatchingEntry(const MatchThreeGameplay::ReadyDictionary& isReadyDict,
                                                  int2 coordinate, ItemColorInfo colour) {
    const auto* entry = isReadyDict.tryGet(coordinate);
    if (entry == nullptr || !entry->second || !entry->first) return nullptr;
    const auto* color = entry->first->kinds().colored;
    if (color == nullptr || !ItemColorInfoExtensions::IsMatchWith(color->colorInfo(), colour)) return nullptr;
    return &entry->first;
}

// Whether a piece makes a line of three or, where squares count, a square with the pieces
// `matches` accepts: answered by counting alone, so that the pieces in no match (most of a board)
// are turned away before the arms and the solution are built. `matches(dx, dy)` tells whether
// the cell dx to the right of the piece and dy above it holds one; the cells asked are at most one
// past the last that does.
template <class Matches>
bool MakesAnyMatch(bool squares, const Matches& matches) {
    const auto run = [&](int32_t dx, int32_t dy) {
        int32_t length = 0;
        while (matches(dx * (length + 1), dy * (length + 1))) ++length;
        return length;
    };
    const int32_t right = run(1, 0);
    const int32_t left = run(-1, 0);
    if (right + left >= 2) return true;
    const int32_t top = run(0, 1);
    const int32_t bottom = run(0, -1);
    if (top + bottom >= 2) return true;
    if (!squares) return false;
    // Two arms a quarter turn apart that both reach a piece, and the cell between them.
    return (right > 0 && top > 0 && matches(1, 1)) || (top > 0 && left > 0 && matches(-1, 1)) ||
           (left > 0 && bottom > 0 && matches(-1, -1)) || (bottom > 0 && right > 0 && matches(1, -1));
}

// The search's rows of one colour: a row of cells to a word, for up to eight ids (the levels use
// six) and boards up to 62 cells across and 64 high with their ring; others are counted a cell at
// a time.
constexpr int32_t RowBits = 64;
constexpr int32_t MaskedRows = 64;
constexpr int32_t MaskedIds = 8;

void AddDistinct(Contents& into, const std::shared_ptr<SlotContent>& content) {
    if (content && std::find(into.begin(), into.end(), content) == into.end()) into.push_back(content);
}

// The blocker kinds a record may be, as bits.
enum RecordBlocks : uint8_t {
    ChipBlocker = 1,
    BlockBlocker = 2,
};
using RecordKinds = std::vector<std::pair<std::shared_ptr<const dataholders::LevelContentData>, uint8_t>>;
// Past this many records the kinds are told anew each time rather than kept.
constexpr size_t RecordKindsKept = 64;

uint8_t KindsOf(const std::shared_ptr<const dataholders::LevelContentData>& record, RecordKinds& known) {
    for (const auto& [kept, kinds] : known)
        if (kept == record) return kinds;
    uint8_t kinds = 0;
    if (dynamic_cast<const dataholders::Chip_BlockerData*>(record.get()) != nullptr) kinds |= ChipBlocker;
    if (dynamic_cast<const dataholders::B_BlockerData*>(record.get()) != nullptr) kinds |= BlockBlocker;
    if (known.size() < RecordKindsKept) known.emplace_back(record, kinds);
    return kinds;
}

// The blocker kinds the content's cell holds a content of; a content off the board counts as
// covered by both.
uint8_t CellBlockers(const SlotContent& content, RecordKinds& known) {
    const auto cell = content.currentSlot();
    if (!cell) return ChipBlocker | BlockBlocker;
    uint8_t found = 0;
    for (const auto& item : cell->GetAllContent())
        if (item && item->data()) found |= KindsOf(item->data(), known);
    return found;
}

// Whether a match is made only of blocked pieces, which creates no power-up: every piece stands
// under a chip blocker, or every piece under a block one. Every row of the combination table asks
// the same, so it is worked out once, at the first row that asks.
class BlockedMatch {
public:
    BlockedMatch(const Contents& contents, RecordKinds& known) : contents_(contents), known_(known) {}
    bool operator()() {
        if (!told_) blocked_ = AllUnderOneKind();
        told_ = true;
        return blocked_;
    }

private:
    bool AllUnderOneKind() const {
        uint8_t common = ChipBlocker | BlockBlocker;
        for (const auto& item : contents_) {
            if (item) common &= CellBlockers(*item, known_);
            if (common == 0) return false;
        }
        return true;
    }

    const Contents& contents_;
    RecordKinds& known_;
    bool told_ = false;
    bool blocked_ = false;
};

bool FitsRow(const Combination& combination, const Solution& solution, bool squaresMatch, BlockedMatch& blocked) {
    const CombinationType type = combination.type;
    if (solution.count() < combination.count) return false;
    if (blocked()) return false;
    if (HasBits(type, CombinationType::Any)) return true;
    if (HasBits(type, CombinationType::Square)) return squaresMatch && solution.Has(SolutionType::Square);
    if (!HasBits(type, CombinationType::Lined)) return true;
    if (HasBits(type, CombinationType::Horizontal) && !solution.Has(SolutionType::Horizontal)) return false;
    if (HasBits(type, CombinationType::Vertical) && !solution.Has(SolutionType::Vertical)) return false;
    if (HasBits(type, CombinationType::SingleLine) &&
        solution.Has(SolutionType::Horizontal) == solution.Has(SolutionType::Vertical))
        return false;
    return static_cast<int32_t>(solution.lined.size()) >= combination.count;
}

}  // namespace

std::shared_ptr<Solution> MatchThreeGameplay::MatchAnalysis(const std::shared_ptr<Slot>& slot,
                                                            const ReadyDictionary* isReadyDict) {
    return AnalyseMatch(slot, isReadyDict, false);
}

std::shared_ptr<Solution> MatchThreeGameplay::AnalyseMatch(const std::shared_ptr<Slot>& slot,
                                                           const ReadyDictionary* isReadyDict, bool matchKnown) {
    if (!slot) return nullptr;
    const int2 at = slot->coordinate;
    std::shared_ptr<SlotContent> analysed;
    bool ready = false;
    if (const auto* entry = isReadyDict ? isReadyDict->tryGet(at) : nullptr) {
        analysed = entry->first;
        ready = entry->second;
    } else {
        analysed = slot->GetCurrentContent();
        ready = analysed && IsReady(*analysed);
    }
    const auto* colored = analysed ? analysed->kinds().colored : nullptr;
    if (!analysed || !ready || colored == nullptr) return nullptr;

    for (auto& arm : _sides) arm.clear();
    _square.clear();
    const ReadyDictionary& map = isReadyDict && !isReadyDict->empty() ? *isReadyDict : GetIsReadyDictionaryFast();
    const ItemColorInfo colour = colored->colorInfo();
    // The count finds a match exactly when the arms below do: it only turns the others away
    // sooner, and a match already counted needs no second count.
    if (!matchKnown && !MakesAnyMatch(squaresMatch, [&](int32_t dx, int32_t dy) {
            return MatchingEntry(map, int2(at._x + dx, at._y + dy), colour) != nullptr;
        }))
        return nullptr;

    // Each arm takes the pieces of the colour in a row from the analysed one, nearest first, with
    // the colour read once; the entry itself joins the arm (one copy of the piece's handle).
    for (const Side side : Sides::straight) {
        auto& arm = _sides[ArmOf(side)];
        const int2 step = StraightStep(side);
        for (int2 next = at + step;; next = next + step) {
            const auto* found = MatchingEntry(map, next, colour);
            if (found == nullptr) break;
            arm.push_back(*found);
        }
    }
    if (squaresMatch) {
        for (const Side side : Sides::straight) CheckSquare(at, analysed, side, map, *colored);
    } else {
        _square.clear();
    }

    const auto& right = _sides[ArmOf(Side::Right)];
    const auto& left = _sides[ArmOf(Side::Left)];
    const auto& top = _sides[ArmOf(Side::Top)];
    const auto& bottom = _sides[ArmOf(Side::Bottom)];
    const bool horizontal = right.size() + left.size() >= 2;
    const bool vertical = top.size() + bottom.size() >= 2;
    auto type = static_cast<SolutionType>(0);
    if (horizontal) type = type | SolutionType::Horizontal;
    if (vertical) type = type | SolutionType::Vertical;
    if (_square.size() >= 4) type = type | SolutionType::Square;
    if (type == static_cast<SolutionType>(0)) return nullptr;

    auto solution = std::make_shared<Solution>(Contents{}, context());
    // An arm of fewer than two pieces on its axis is not part of the match.
    Contents& lined = solution->lined;
    lined.reserve((horizontal ? right.size() + left.size() : 0) + (vertical ? top.size() + bottom.size() : 0) + 1);
    if (horizontal) {
        lined.insert(lined.end(), right.begin(), right.end());
        lined.insert(lined.end(), left.begin(), left.end());
    }
    if (vertical) {
        lined.insert(lined.end(), top.begin(), top.end());
        lined.insert(lined.end(), bottom.begin(), bottom.end());
    }
    if (!lined.empty()) lined.push_back(analysed);
    Contents& square = solution->square;
    if (!_square.empty()) {
        square.reserve(_square.size() + 1);
        square = _square;
        square.push_back(analysed);
    }
    // The distinct pieces of both parts, as the solution keeps them, for the combination table.
    solution->contents.reserve(lined.size() + square.size());
    for (const auto& piece : lined) AddDistinct(solution->contents, piece);
    for (const auto& piece : square) AddDistinct(solution->contents, piece);
    solution->type = type;
    solution->center = at;
    solution->colorInfo = colored->colorInfo();

    solution->combo = GetCombo(*solution);
    if (solution->combo) {
        // A row without squares takes the line only: the square's own pieces leave the match.
        if (solution->Has(SolutionType::Square) && !HasBits(solution->combo->type, CombinationType::Square)) {
            solution->square.clear();
            solution->type = solution->type & ~SolutionType::Square;
        }
        solution->bombData = GetSolutionBomb(*solution->combo);
    }
    solution->Refresh();
    return solution;
}

void MatchThreeGameplay::CheckSquare(int2 coordinate, const std::shared_ptr<SlotContent>& content, Side side,
                                     const ReadyDictionary& isReadyDict, const IColored& colored) {
    const auto& first = _sides[ArmOf(side)];
    const auto& second = _sides[ArmOf(NextAnticlockwise(side))];
    if (first.empty() || second.empty()) return;
    const auto* diagonal = MatchingEntry(isReadyDict, coordinate + DiagonalStep(side), colored.colorInfo());
    if (diagonal == nullptr) return;
    AddDistinct(_square, content);
    AddDistinct(_square, first.front());
    AddDistinct(_square, second.front());
    AddDistinct(_square, *diagonal);
}

void MatchThreeGameplay::FillTrialColours() {
    // A run or a square reaches at most one cell past the last matching one.
    constexpr int32_t ring = 1;
    bool universal = false;
    _isReadyDict.Project(
        _trialColours,
        [&universal](const ReadyDictionary::Entry& entry) {
            const auto* colored = entry.second && entry.first ? entry.first->kinds().colored : nullptr;
            if (colored == nullptr) return TrialColour{};
            const ItemColorInfo colour = colored->colorInfo();
            if (!ItemColorInfoExtensions::IsMatchableColor(colour)) return TrialColour{};
            const bool isUniversal = colour.type == ItemColor::Universal;
            universal = universal || isUniversal;
            return TrialColour{true, isUniversal, colour.ID};
        },
        ring);
    _trialColoursUniversal = universal;
    _trialColoursVersion = _isReadyDict.version();
    _trialColoursFresh = true;
}

bool MatchThreeGameplay::MarkLinedCells() {
    const int32_t width = _trialColours.stride();
    const auto cells = static_cast<int32_t>(_trialColours.end() - _trialColours.begin());
    const int32_t height = width > 0 ? cells / width : 0;
    _linedRows.assign(static_cast<size_t>(height), 0);
    if (height == 0) return true;
    if (width > RowBits || height > MaskedRows) return false;
    // Without a universal piece two pieces match exactly when they are of one id, so a piece
    // makes a line exactly when it is one of three pieces of one id in a row or a column, and a
    // square exactly when it is one of four of one id in a 2 x 2 block. Each id's cells, a row
    // to a word, give all of these at once.
    // The ring matches nothing: only the cells inside it are read.
    std::array<std::array<uint64_t, MaskedRows>, MaskedIds> ids;
    uint32_t present = 0;
    const TrialColour* grid = &*_trialColours.begin();
    for (int32_t y = 1; y + 1 < height; ++y) {
        const TrialColour* colour = grid + y * width;
        for (int32_t x = 1; x + 1 < width; ++x) {
            const TrialColour& cell = colour[x];
            if (!cell.matchable) continue;
            const int32_t id = cell.id;
            if (id < 0 || id >= MaskedIds) return false;
            auto& rows = ids[static_cast<size_t>(id)];
            const uint32_t bit = 1u << id;
            if ((present & bit) == 0) std::fill(rows.begin(), rows.begin() + height, 0);
            present |= bit;
            rows[static_cast<size_t>(y)] |= uint64_t{1} << x;
        }
    }
    const bool squares = squaresMatch;
    for (int32_t id = 0; id < MaskedIds; ++id) {
        if ((present & (1u << id)) == 0) continue;
        const auto& rows = ids[static_cast<size_t>(id)];
        for (int32_t y = 0; y < height; ++y) {
            const uint64_t row = rows[static_cast<size_t>(y)];
            if (row == 0) continue;
            const uint64_t across = row & (row >> 1) & (row >> 2);
            uint64_t& lined = _linedRows[static_cast<size_t>(y)];
            lined |= across | (across << 1) | (across << 2);
            if (y + 1 >= height) continue;
            const uint64_t above = rows[static_cast<size_t>(y + 1)];
            if (y + 2 < height) {
                if (const uint64_t up = row & above & rows[static_cast<size_t>(y + 2)]; up != 0) {
                    lined |= up;
                    _linedRows[static_cast<size_t>(y + 1)] |= up;
                    _linedRows[static_cast<size_t>(y + 2)] |= up;
                }
            }
            if (!squares) continue;
            uint64_t block = row & above;
            block &= block >> 1;
            const uint64_t square = block | (block << 1);
            lined |= square;
            _linedRows[static_cast<size_t>(y + 1)] |= square;
        }
    }
    return true;
}

bool MatchThreeGameplay::MakesAnyMatchAt(const CellGrid<TrialColour>& colours, int2 at) const {
    const auto* centre = colours.At(at);
    if (centre == nullptr || !centre->matchable) return false;
    const TrialColour colour = *centre;
    const int32_t stride = colours.stride();
    // ItemColorInfoExtensions::IsMatchWith on the colours read: a universal piece matches any
    // matchable one, two others match by id. A matchable centre is inside the ring, and every
    // cell read is at most one past a matching one, so all of them are in the grid.
    return MakesAnyMatch(squaresMatch, [&](int32_t dx, int32_t dy) {
        const TrialColour& other = centre[dx + dy * stride];
        return other.matchable && (colour.universal || other.universal || colour.id == other.id);
    });
}

std::vector<std::shared_ptr<Solution>> MatchThreeGameplay::FindSolutions() {
    std::vector<std::shared_ptr<Solution>> found;
    if (!slots) return found;
    const auto owner = context();
    const uint64_t version = owner ? owner->version()->value() : 0;
    if (version != 0 && version == _noMatchVersion) return found;
    const ReadyDictionary& map = GetIsReadyDictionaryFast();
    // The colours are read afresh: a piece may change colour within a frame, in its own entry.
    // Most cells are in no match, and the flat colour grid turns them away without reading a
    // piece; a cell the dictionary does not hold is analysed as it stands.
    FillTrialColours();
    // The rows of one colour tell every match of a board without universal pieces in one walk of
    // the grid; with one, or with colours the rows cannot hold, each cell is counted on its own.
    const bool byRows = !_trialColoursUniversal && MarkLinedCells();
    const int2 origin = _trialColours.min();
    const auto rows = static_cast<int32_t>(_linedRows.size());
    const auto lined = [&](int2 at) {
        const int32_t x = at._x - origin._x;
        const int32_t y = at._y - origin._y;
        return x >= 0 && y >= 0 && x < RowBits && y < rows && ((_linedRows[static_cast<size_t>(y)] >> x) & 1) != 0;
    };
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        const bool held = map.tryGet(slot->coordinate) != nullptr;
        if (held && !(byRows ? lined(slot->coordinate) : MakesAnyMatchAt(_trialColours, slot->coordinate))) continue;
        if (auto solution = AnalyseMatch(slot, &map, held)) found.push_back(std::move(solution));
    }
    // Only a board of ready pieces is remembered: a piece that is not ready yet (still moving,
    // just landed) may become ready with no change to the board.
    if (found.empty() && AllPiecesReady(map)) _noMatchVersion = version;
    return found;
}

bool MatchThreeGameplay::AllPiecesReady(const ReadyDictionary& map) const {
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        // A ready entry answers for its cell whatever the cell holds; only a cell without one is
        // read, as it holds nothing alive or is not ready.
        const auto* entry = map.tryGet(coordinate);
        if (entry != nullptr && entry->second) continue;
        if (Alive(slot->GetCurrentContent())) return false;
    }
    return true;
}

bool MatchThreeGameplay::IsThereAnySolutions() {
    if (!slots) return false;
    for (const auto& [coordinate, slot] : slots->all)
        if (MatchAnalysis(slot)) return true;
    return false;
}

std::optional<Combination> MatchThreeGameplay::GetCombo(const Solution& solution) const {
    BlockedMatch blocked(solution.contents, _recordKinds);
    for (const auto& row : combinations)
        if (FitsRow(row, solution, squaresMatch, blocked)) return row;
    return std::nullopt;
}

bool MatchThreeGameplay::CheckCombo(const Combination& combination, const Solution& solution) const {
    BlockedMatch blocked(solution.contents, _recordKinds);
    return FitsRow(combination, solution, squaresMatch, blocked);
}

std::shared_ptr<const dataholders::BombChipBaseData> MatchThreeGameplay::GetSolutionBomb(
    const Combination& combination) const {
    std::shared_ptr<dataholders::BombChipBaseData> record;
    if (!_prefabsContainer || !_prefabsContainer->TryGetData(combination.bomb, record)) return nullptr;
    return record;
}

}  // namespace ombrix::gameplay::match3
