// The mode's match analysis: which match a slot's piece belongs to, the pattern it makes, the row
// of the combination table it satisfies and the power-up that row creates.
#include <algorithm>
#include <cstdint>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/runtime/context/BoardVersion.h"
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

using Borrowed = MatchThreeGameplay::BorrowedPieces;

// Inline: the analysis asks it for every piece of every match it weighs.
[[gnu::always_inline]] inline void AddDistinct(Borrowed& into, const std::shared_ptr<SlotContent>* piece) {
    const SlotContent* added = piece->get();
    if (added == nullptr) return;
    for (const auto* kept : into)
        if (kept->get() == added) return;
    into.push_back(piece);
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

// The blocker kinds the cell `cellOf` gives for the content holds a content of; a content off
// the board counts as covered by both.
template <class CellOf>
uint8_t CellBlockers(const SlotContent& content, RecordKinds& known, const CellOf& cellOf) {
    const auto cell = cellOf(content);
    if (!cell) return ChipBlocker | BlockBlocker;
    uint8_t found = 0;
    for (const auto& [type, list] : cell->content)
        for (const auto& item : list)
            if (item && item->data()) found |= KindsOf(item->data(), known);
    return found;
}

const SlotContent* PieceOf(const std::shared_ptr<SlotContent>& piece) { return piece.get(); }
const SlotContent* PieceOf(const std::shared_ptr<SlotContent>* piece) { return piece->get(); }

// Whether a match is made only of blocked pieces, which creates no power-up: every piece stands
// under a chip blocker, or every piece under a block one. Every row of the combination table asks
// the same, so it is worked out once, at the first row that asks.
template <class Pieces, class CellOf>
class BlockedMatch {
public:
    BlockedMatch(const Pieces& contents, RecordKinds& known, const CellOf& cellOf)
        : contents_(contents), known_(known), cellOf_(cellOf) {}
    bool operator()() {
        if (!told_) blocked_ = AllUnderOneKind();
        told_ = true;
        return blocked_;
    }

private:
    bool AllUnderOneKind() const {
        uint8_t common = ChipBlocker | BlockBlocker;
        for (const auto& item : contents_) {
            if (const SlotContent* piece = PieceOf(item)) common &= CellBlockers(*piece, known_, cellOf_);
            if (common == 0) return false;
        }
        return true;
    }

    const Pieces& contents_;
    RecordKinds& known_;
    const CellOf& cellOf_;
    bool told_ = false;
    bool blocked_ = false;
};

// What the rows of the combination table read of a match.
struct RowFacts {
    int32_t count = 0;
    SolutionType type = static_cast<SolutionType>(0);
    size_t lined = 0;
    bool Has(SolutionType bits) const { return HasFlag(type, bits); }
};

template <class Blocked>
bool FitsRow(const Combination& combination, const RowFacts& solution, bool squaresMatch, Blocked& blocked) {
    const CombinationType type = combination.type;
    if (solution.count < combination.count) return false;
    if (blocked()) return false;
    if (HasBits(type, CombinationType::Any)) return true;
    if (HasBits(type, CombinationType::Square)) return squaresMatch && solution.Has(SolutionType::Square);
    if (!HasBits(type, CombinationType::Lined)) return true;
    if (HasBits(type, CombinationType::Horizontal) && !solution.Has(SolutionType::Horizontal)) return false;
    if (HasBits(type, CombinationType::Vertical) && !solution.Has(SolutionType::Vertical)) return false;
    if (HasBits(type, CombinationType::SingleLine) &&
        solution.Has(SolutionType::Horizontal) == solution.Has(SolutionType::Vertical))
        return false;
    return static_cast<int32_t>(solution.lined) >= combination.count;
}

RowFacts FactsOf(const Solution& solution) { return {solution.count(), solution.type, solution.lined.size()}; }

const auto standingCell = [](const SlotContent& content) { return content.currentSlot(); };

// The cells around the analysed piece as the dictionary holds them: a neighbour joins the match
// when its entry is ready and of a colour that matches.
struct DictionaryCells {
    const MatchThreeGameplay::ReadyDictionary& map;
    int2 at;
    ItemColorInfo colour;

    const std::shared_ptr<SlotContent>* Piece(int32_t dx, int32_t dy) const {
        return MatchingEntry(map, int2(at._x + dx, at._y + dy), colour);
    }
    std::shared_ptr<Slot> CellOf(const SlotContent& content) const { return content.currentSlot(); }
};

// The cell a piece stands in during a trial swap of `pieceA` and `pieceB`: each of the two stands
// where the other's module is.
std::shared_ptr<Slot> TrialCellOf(const SlotContent& content, const SlotContent* pieceA, const SlotContent* pieceB) {
    const SlotModule* moduleA = pieceA ? pieceA->slotModule() : nullptr;
    const SlotModule* moduleB = pieceB ? pieceB->slotModule() : nullptr;
    if (&content == pieceA && moduleB) return moduleB->Slot();
    if (&content == pieceB && moduleA) return moduleA->Slot();
    return content.currentSlot();
}

// The cells around the analysed piece as the trial colours hold them, the pieces read from the
// dictionary the colours were read from. For a trial swap the colours of its two cells are
// exchanged, and so are their pieces here, each piece standing in the other's cell.
template <class Colour>
struct ColourCells {
    const Colour* centre;
    int32_t stride;
    const MatchThreeGameplay::ReadyDictionary& map;
    int2 at;
    // The trial swap's cells and pieces; both cells null for no swap.
    int2 a = int2::Null;
    int2 b = int2::Null;
    const SlotContent* pieceA = nullptr;
    const SlotContent* pieceB = nullptr;

    const std::shared_ptr<SlotContent>* Piece(int32_t dx, int32_t dy) const {
        const Colour& other = centre[dx + dy * stride];
        // ItemColorInfoExtensions::IsMatchWith on the colours read; a cell that matches was read
        // from an entry, so it has one.
        if (!other.matchable || !(centre->universal || other.universal || centre->id == other.id)) return nullptr;
        int2 cell(at._x + dx, at._y + dy);
        if (cell == a)
            cell = b;
        else if (cell == b)
            cell = a;
        const auto* entry = map.tryGet(cell);
        return entry ? &entry->first : nullptr;
    }
    std::shared_ptr<Slot> CellOf(const SlotContent& content) const { return TrialCellOf(content, pieceA, pieceB); }
};

// The cells around the analysed piece as the quick pass's colour bytes hold them, for a trial
// swap of two plain chips of other colours that the bytes already show exchanged: the partner's
// cell then holds the colour the analysed piece left, which does not join it, so every piece
// that joins stands in its own cell and is read from the dictionary's entry at its place.
// The byte of a universal piece among the quick pass's colours.
constexpr uint8_t QuickUniversal = 255;

struct QuickCells {
    const uint8_t* centre;
    int32_t stride;
    const MatchThreeGameplay::ReadyDictionary& map;
    size_t entryPlace;
    int32_t entryStride;
    const SlotContent* pieceA;
    const SlotContent* pieceB;

    const std::shared_ptr<SlotContent>* Piece(int32_t dx, int32_t dy) const {
        // The count's rule on the bytes: the analysed piece is of one plain colour, and a piece
        // joins it when of that colour or universal. A joining byte was read from an entry, and
        // the ring around the board joins nothing.
        const uint8_t other = centre[dx + dy * stride];
        if (other != *centre && other != QuickUniversal) return nullptr;
        const auto* entry = map.tryGetAt(entryPlace + static_cast<size_t>(dx + dy * entryStride));
        return entry ? &entry->first : nullptr;
    }
    std::shared_ptr<Slot> CellOf(const SlotContent& content) const { return TrialCellOf(content, pieceA, pieceB); }
};

}  // namespace

std::shared_ptr<Solution> MatchThreeGameplay::MatchAnalysis(const std::shared_ptr<Slot>& slot,
                                                            const ReadyDictionary* isReadyDict) {
    return AnalyseMatch(slot, isReadyDict, false);
}

std::shared_ptr<Solution> MatchThreeGameplay::AnalyseMatch(const std::shared_ptr<Slot>& slot,
                                                           const ReadyDictionary* isReadyDict, bool matchKnown) {
    if (!slot) return nullptr;
    const int2 at = slot->coordinate;
    // The entry's own handle is borrowed; a cell the dictionary does not hold is read here.
    std::shared_ptr<SlotContent> read;
    const std::shared_ptr<SlotContent>* analysed = &read;
    bool ready = false;
    if (const auto* entry = isReadyDict ? isReadyDict->tryGet(at) : nullptr) {
        analysed = &entry->first;
        ready = entry->second;
    } else {
        read = slot->GetCurrentContent();
        ready = read && IsReady(*read);
    }
    const auto* colored = *analysed ? (*analysed)->kinds().colored : nullptr;
    if (!*analysed || !ready || colored == nullptr) return nullptr;

    const ReadyDictionary& map = isReadyDict && !isReadyDict->empty() ? *isReadyDict : GetIsReadyDictionaryFast();
    const ItemColorInfo colour = colored->colorInfo();
    // The count finds a match exactly when the arms below do: it only turns the others away
    // sooner, and a match already counted needs no second count.
    if (!matchKnown && !MakesAnyMatch(squaresMatch, [&](int32_t dx, int32_t dy) {
            return MatchingEntry(map, int2(at._x + dx, at._y + dy), colour) != nullptr;
        }))
        return nullptr;
    MatchShape shape;
    shape.analysed = analysed;
    shape.center = at;
    if (!ShapeAt(DictionaryCells{map, at, colour}, shape)) return nullptr;
    return SolutionOf(shape);
}

std::shared_ptr<Solution> MatchThreeGameplay::AnalyseHeldMatch(int2 at) {
    const auto* entry = _isReadyDict.tryGet(at);
    const TrialColour* centre = search_.trialColours.At(at);
    // A matchable colour was read from a ready, coloured entry.
    if (entry == nullptr || centre == nullptr || !centre->matchable) return nullptr;
    MatchShape shape;
    shape.analysed = &entry->first;
    shape.center = at;
    if (!ShapeAt(ColourCells<TrialColour>{centre, search_.trialColours.stride(), _isReadyDict, at}, shape))
        return nullptr;
    return SolutionOf(shape);
}

bool MatchThreeGameplay::TrialShape(int2 at, int2 a, int2 b, MatchShape& shape) {
    const TrialColour* centre = search_.trialColours.At(at);
    if (centre == nullptr || !centre->matchable) return false;
    const auto* entryA = _isReadyDict.tryGet(a);
    const auto* entryB = _isReadyDict.tryGet(b);
    if (entryA == nullptr || entryB == nullptr || (at != a && at != b)) return false;
    // The piece analysed at either cell is the one the swap brings there.
    shape.analysed = at == a ? &entryB->first : &entryA->first;
    shape.center = at;
    ColourCells<TrialColour> cells{centre, search_.trialColours.stride(), _isReadyDict,       at, a,
                                   b,      entryA->first.get(),           entryB->first.get()};
    return ShapeAt(cells, shape);
}

bool MatchThreeGameplay::QuickTrialShape(size_t place, int2 at, int2 from, MatchShape& shape) {
    static_assert(QuickUniversal == QuickUniversalCode);
    const size_t entryPlace = _isReadyDict.PlaceOf(at);
    const size_t partnerPlace = _isReadyDict.PlaceOf(from);
    if (entryPlace == CellGrid<int>::npos || partnerPlace == CellGrid<int>::npos) return false;
    const auto* here = _isReadyDict.tryGetAt(entryPlace);
    const auto* there = _isReadyDict.tryGetAt(partnerPlace);
    if (here == nullptr || there == nullptr) return false;
    // The piece analysed is the one the swap brings here.
    shape.analysed = &there->first;
    shape.center = at;
    const int32_t entryStride = _isReadyDict.max()._x - _isReadyDict.min()._x + 1;
    const uint8_t* centre = &search_.quickColours.AtIndex(place);
    const QuickCells cells{centre,
                           search_.quickColours.stride(),
                           _isReadyDict,
                           entryPlace,
                           entryStride,
                           here->first.get(),
                           there->first.get()};
    return ShapeAt(cells, shape);
}

// Kept whole and written out: the move search asks it at every trial swap, for all four arms.
template <class Cells>
bool MatchThreeGameplay::ShapeAt(const Cells& cells, MatchShape& shape) {
    for (auto& arm : _sides) arm.clear();
    _square.clear();
    _shapePieces.clear();
    // Each arm takes the pieces of the colour in a row from the analysed one, nearest first, in
    // Sides::straight order; the steps are written out, as every trial swap asks for all four.
    const auto reach = [&cells](Borrowed& arm, int32_t dx, int32_t dy) {
        for (int32_t length = 1;; ++length) {
            const auto* found = cells.Piece(dx * length, dy * length);
            if (found == nullptr) return;
            arm.push_back(found);
        }
    };
    static_assert(ArmOf(Side::Right) == 0 && ArmOf(Side::Top) == 1 && ArmOf(Side::Left) == 2 &&
                  ArmOf(Side::Bottom) == 3);
    reach(_sides[0], 1, 0);
    reach(_sides[1], 0, 1);
    reach(_sides[2], -1, 0);
    reach(_sides[3], 0, -1);
    // The 2 x 2 square between each side and the next one anticlockwise, if any: SquareOnSide
    // for each side in turn.
    if (squaresMatch) {
        const auto square = [&](const Borrowed& first, const Borrowed& second, int32_t dx, int32_t dy) {
            if (first.empty() || second.empty()) return;
            const auto* corner = cells.Piece(dx, dy);
            if (corner == nullptr) return;
            AddDistinct(_square, shape.analysed);
            AddDistinct(_square, first.front());
            AddDistinct(_square, second.front());
            AddDistinct(_square, corner);
        };
        static_assert(NextAnticlockwise(Side::Right) == Side::Top && NextAnticlockwise(Side::Top) == Side::Left &&
                      NextAnticlockwise(Side::Left) == Side::Bottom && NextAnticlockwise(Side::Bottom) == Side::Right);
        square(_sides[0], _sides[1], 1, 1);
        square(_sides[1], _sides[2], -1, 1);
        square(_sides[2], _sides[3], -1, -1);
        square(_sides[3], _sides[0], 1, -1);
    }

    const auto& right = _sides[ArmOf(Side::Right)];
    const auto& left = _sides[ArmOf(Side::Left)];
    const auto& top = _sides[ArmOf(Side::Top)];
    const auto& bottom = _sides[ArmOf(Side::Bottom)];
    shape.horizontal = right.size() + left.size() >= 2;
    shape.vertical = top.size() + bottom.size() >= 2;
    auto type = static_cast<SolutionType>(0);
    if (shape.horizontal) type = type | SolutionType::Horizontal;
    if (shape.vertical) type = type | SolutionType::Vertical;
    if (_square.size() >= 4) type = type | SolutionType::Square;
    if (type == static_cast<SolutionType>(0)) return false;

    // The distinct pieces as the solution keeps them: the line part (an arm of fewer than two
    // pieces on its axis is not part of it) with the analysed piece last, then the square part.
    size_t lined = 0;
    const auto addArm = [&](const Borrowed& arm) {
        for (const auto* piece : arm) AddDistinct(_shapePieces, piece);
        lined += arm.size();
    };
    if (shape.horizontal) {
        addArm(right);
        addArm(left);
    }
    if (shape.vertical) {
        addArm(top);
        addArm(bottom);
    }
    if (lined > 0) {
        AddDistinct(_shapePieces, shape.analysed);
        ++lined;
    }
    const size_t linedPieces = _shapePieces.size();
    if (!_square.empty()) {
        for (const auto* piece : _square) AddDistinct(_shapePieces, piece);
        AddDistinct(_shapePieces, shape.analysed);
    }

    const auto cellOf = [&cells](const SlotContent& content) { return cells.CellOf(content); };
    BlockedMatch blocked(_shapePieces, _recordKinds, cellOf);
    const RowFacts facts{static_cast<int32_t>(_shapePieces.size()), type, lined};
    shape.combo = nullptr;
    for (const auto& row : combinations)
        if (FitsRow(row, facts, squaresMatch, blocked)) {
            shape.combo = &row;
            break;
        }
    auto count = static_cast<int32_t>(_shapePieces.size());
    shape.squareKept = true;
    // A row without squares takes the line only: the square's own pieces leave the match.
    if (shape.combo && HasFlag(type, SolutionType::Square) && !HasBits(shape.combo->type, CombinationType::Square)) {
        shape.squareKept = false;
        type = type & ~SolutionType::Square;
        count = static_cast<int32_t>(linedPieces);
    }
    shape.type = type;
    shape.potential = count + (shape.combo ? 3 * shape.combo->weight : 0);
    return true;
}

std::shared_ptr<Solution> MatchThreeGameplay::SolutionOf(const MatchShape& shape) {
    const auto& right = _sides[ArmOf(Side::Right)];
    const auto& left = _sides[ArmOf(Side::Left)];
    const auto& top = _sides[ArmOf(Side::Top)];
    const auto& bottom = _sides[ArmOf(Side::Bottom)];
    auto solution = FreshSolution();
    Contents& lined = solution->lined;
    lined.reserve((shape.horizontal ? right.size() + left.size() : 0) +
                  (shape.vertical ? top.size() + bottom.size() : 0) + 1);
    const auto take = [](Contents& into, const Borrowed& pieces) {
        for (const auto* piece : pieces) into.push_back(*piece);
    };
    if (shape.horizontal) {
        take(lined, right);
        take(lined, left);
    }
    if (shape.vertical) {
        take(lined, top);
        take(lined, bottom);
    }
    if (!lined.empty()) lined.push_back(*shape.analysed);
    if (!_square.empty() && shape.squareKept) {
        Contents& square = solution->square;
        square.reserve(_square.size() + 1);
        take(square, _square);
        square.push_back(*shape.analysed);
    }
    solution->type = shape.type;
    solution->center = shape.center;
    solution->colorInfo = (*shape.analysed)->kinds().colored->colorInfo();
    if (shape.combo) {
        solution->combo = *shape.combo;
        solution->bombData = GetSolutionBomb(*shape.combo);
    }
    // A square left out of the match leaves its pieces among the shape's: the solution counts
    // its own. Otherwise the shape has already worked out what Refresh makes of the two parts:
    // the distinct pieces of the line part then of the square part, and the potential they give.
    if (!shape.squareKept) {
        solution->Refresh();
        return solution;
    }
    Contents& contents = solution->contents;
    contents.reserve(_shapePieces.size());
    for (const auto* piece : _shapePieces) contents.push_back(*piece);
    solution->potential = shape.potential;
    return solution;
}

std::shared_ptr<Solution> MatchThreeGameplay::FreshSolution() {
    if (_spareSolutions.empty()) return std::make_shared<Solution>(Contents{}, context());
    auto solution = std::move(_spareSolutions.back());
    _spareSolutions.pop_back();
    // Every field as the constructor leaves it for no pieces; the lists were emptied when kept.
    Solution& fresh = *solution;
    fresh.ID = 0;
    fresh.potential = 0;
    fresh.colorInfo = ItemColorInfo();
    fresh.center = int2();
    fresh.type = static_cast<SolutionType>(0);
    fresh.context = context();
    fresh.combo.reset();
    return solution;
}

void MatchThreeGameplay::RecycleSolution(std::shared_ptr<Solution>&& solution) {
    // A solution handed out (to a hint, a visitor, the matching) is still held, and stays theirs.
    constexpr size_t spareSolutionsKept = 64;
    if (!solution || solution.use_count() != 1 || _spareSolutions.size() >= spareSolutionsKept) {
        solution.reset();
        return;
    }
    solution->contents.clear();
    solution->lined.clear();
    solution->square.clear();
    solution->bombData.reset();
    solution->bombSlot.reset();
    solution->combo.reset();
    _spareSolutions.push_back(std::move(solution));
}

void MatchThreeGameplay::CheckSquare(int2 coordinate, const std::shared_ptr<SlotContent>& content, Side side,
                                     const ReadyDictionary& isReadyDict, const IColored& colored) {
    SquareOnSide(DictionaryCells{isReadyDict, coordinate, colored.colorInfo()}, &content, side);
}

template <class Cells>
void MatchThreeGameplay::SquareOnSide(const Cells& cells, const std::shared_ptr<SlotContent>* analysed, Side side) {
    const auto& first = _sides[ArmOf(side)];
    const auto& second = _sides[ArmOf(NextAnticlockwise(side))];
    if (first.empty() || second.empty()) return;
    const int2 diagonal = DiagonalStep(side);
    const auto* corner = cells.Piece(diagonal._x, diagonal._y);
    if (corner == nullptr) return;
    AddDistinct(_square, analysed);
    AddDistinct(_square, first.front());
    AddDistinct(_square, second.front());
    AddDistinct(_square, corner);
}

bool MatchThreeGameplay::FillNotesStand() const {
    const FillNotes& notes = fillNotes_;
    if (!notes.noted || notes.dictionary != _isReadyDict.version()) return false;
    const auto owner = context();
    const BoardVersion* counter = owner ? owner->version().get() : nullptr;
    return counter != nullptr && counter == notes.counter && counter->value() == notes.value;
}

void MatchThreeGameplay::FillTrialColours() {
    // A run or a square reaches at most one cell past the last matching one.
    constexpr int32_t ring = 1;
    bool universal = false;
    _isReadyDict.Project(
        search_.trialColours,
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
    search_.trialColoursVersion = _isReadyDict.version();
    search_.trialColoursFresh = true;
}

bool MatchThreeGameplay::MarkLinedCells() {
    const int32_t width = search_.trialColours.stride();
    const auto cells = static_cast<int32_t>(search_.trialColours.end() - search_.trialColours.begin());
    const int32_t height = width > 0 ? cells / width : 0;
    if (width > RowBits || height > MaskedRows) return false;
    // Without a universal piece two pieces match exactly when they are of one id, so a piece
    // makes a line exactly when it is one of three pieces of one id in a row or a column, and a
    // square exactly when it is one of four of one id in a 2 x 2 block. Each id's cells, a row
    // to a word, give all of these at once.
    // The ring matches nothing: only the cells inside it are read.
    ColourRows& rows = colourRows_;
    rows.bits.assign(static_cast<size_t>(MaskedIds) * static_cast<size_t>(height), 0);
    rows.height = height;
    rows.present = 0;
    rows.squares = squaresMatch;
    uint64_t* bits = rows.bits.data();
    uint32_t present = 0;
    const TrialColour* grid = height > 0 ? &*search_.trialColours.begin() : nullptr;
    for (int32_t y = 1; y + 1 < height; ++y) {
        const TrialColour* colour = grid + y * width;
        for (int32_t x = 1; x + 1 < width; ++x) {
            const TrialColour& cell = colour[x];
            if (!cell.matchable) continue;
            const int32_t id = cell.id;
            if (id < 0 || id >= MaskedIds) return false;
            present |= 1u << id;
            bits[id * height + y] |= uint64_t{1} << x;
        }
    }
    rows.present = present;
    // Most passes of a fall find every id's cells as the last marking did: its lines stand.
    if (marked_.marked && marked_.squares == rows.squares && marked_.height == height && marked_.present == present &&
        marked_.bits == rows.bits)
        return true;
    _linedRows.assign(static_cast<size_t>(height), 0);
    const bool squares = rows.squares;
    for (int32_t id = 0; id < MaskedIds; ++id) {
        if ((present & (1u << id)) == 0) continue;
        const uint64_t* idRows = bits + id * height;
        for (int32_t y = 0; y < height; ++y) {
            const uint64_t row = idRows[y];
            if (row == 0) continue;
            const uint64_t across = row & (row >> 1) & (row >> 2);
            uint64_t& lined = _linedRows[static_cast<size_t>(y)];
            lined |= across | (across << 1) | (across << 2);
            if (y + 1 >= height) continue;
            const uint64_t above = idRows[y + 1];
            if (y + 2 < height) {
                if (const uint64_t up = row & above & idRows[y + 2]; up != 0) {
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
    // The rows just read and the ones marked from trade places: both keep their room.
    std::swap(marked_.bits, rows.bits);
    marked_.height = height;
    marked_.present = present;
    marked_.squares = squares;
    marked_.marked = true;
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
    // Most cells are in no match, and the flat colour grid turns them away without reading a
    // piece; a cell the dictionary does not hold is analysed as it stands. A piece may change
    // colour within a frame, in its own entry, but not without moving the board's count: the
    // colours and the lines marked on them are read again unless neither the count nor the
    // dictionary (whose every change moves its version) moved since they were.
    LinedCells& kept = _linedCells;
    const bool keep =
        version != 0 && kept.value == version && kept.dictionary == map.version() && kept.squares == squaresMatch;
    if (!keep) {
        FillTrialColours();
        // The rows of one colour tell every match of a board without universal pieces in one walk
        // of the grid; with one, or with colours the rows cannot hold, each cell is counted alone.
        kept.byRows = !_trialColoursUniversal && MarkLinedCells();
        kept.value = version;
        kept.dictionary = map.version();
        kept.squares = squaresMatch;
    }
    const bool byRows = kept.byRows;
    const int2 origin = search_.trialColours.min();
    const auto rows = static_cast<int32_t>(_linedRows.size());
    // Most passes meet a board with no line at all: then only the cells the dictionary does not
    // hold are left to analyse.
    const bool noneLined =
        byRows && std::all_of(_linedRows.begin(), _linedRows.end(), [](uint64_t row) { return row == 0; });
    const auto lined = [&](int2 at) {
        const int32_t x = at._x - origin._x;
        const int32_t y = at._y - origin._y;
        return x >= 0 && y >= 0 && x < RowBits && y < rows && ((_linedRows[static_cast<size_t>(y)] >> x) & 1) != 0;
    };
    // When the refill just made read every cell, a cell the dictionary does not hold holds
    // nothing alive, and its analysis finds nothing: a board with no line is done.
    const bool everyCellRead = !fillNotes_.unread && FillNotesStand();
    if (noneLined && everyCellRead) {
        if (AllPiecesReady(map)) _noMatchVersion = version;
        return found;
    }
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot) continue;
        const bool held = map.tryGet(slot->coordinate) != nullptr;
        if (held && noneLined) continue;
        if (held && !(byRows ? lined(slot->coordinate) : MakesAnyMatchAt(search_.trialColours, slot->coordinate)))
            continue;
        // A held cell is analysed on the colours just read from the same dictionary.
        auto solution =
            held && &map == &_isReadyDict ? AnalyseHeldMatch(slot->coordinate) : AnalyseMatch(slot, &map, held);
        if (solution) found.push_back(std::move(solution));
    }
    // Only a board of ready pieces is remembered: a piece that is not ready yet (still moving,
    // just landed) may become ready with no change to the board.
    if (found.empty() && AllPiecesReady(map)) _noMatchVersion = version;
    return found;
}

bool MatchThreeGameplay::AllPiecesReady(const ReadyDictionary& map) const {
    // The refill that made the dictionary has seen every cell it read: while its notes stand and
    // it read every cell, its answer is the one the walk below would give.
    if (&map == &_isReadyDict && !fillNotes_.unread && FillNotesStand()) return fillNotes_.settled;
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
    BlockedMatch blocked(solution.contents, _recordKinds, standingCell);
    const RowFacts facts = FactsOf(solution);
    for (const auto& row : combinations)
        if (FitsRow(row, facts, squaresMatch, blocked)) return row;
    return std::nullopt;
}

bool MatchThreeGameplay::CheckCombo(const Combination& combination, const Solution& solution) const {
    BlockedMatch blocked(solution.contents, _recordKinds, standingCell);
    return FitsRow(combination, FactsOf(solution), squaresMatch, blocked);
}

std::shared_ptr<const dataholders::BombChipBaseData> MatchThreeGameplay::GetSolutionBomb(
    const Combination& combination) const {
    if (!_prefabsContainer) return nullptr;
    for (const auto& known : _solutionBombs)
        if (known.container == _prefabsContainer && known.id == combination.bomb) return known.record;
    std::shared_ptr<dataholders::BombChipBaseData> record;
    if (!_prefabsContainer->TryGetData(combination.bomb, record)) return nullptr;
    // Few rows name a power-up; past this many the records are looked up each time.
    constexpr size_t solutionBombsKept = 16;
    if (_solutionBombs.size() < solutionBombsKept)
        _solutionBombs.push_back({_prefabsContainer, combination.bomb, record});
    return record;
}

}  // namespace ombrix::gameplay::match3
