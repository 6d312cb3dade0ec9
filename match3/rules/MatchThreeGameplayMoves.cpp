// The mode's move finding: every swap of two neighbours that would make a match, mix two pieces
// or set off a power-up, and every tap of a power-up, each rated by the highlight scores and the
// goal items it would reach; and the ranking of those moves that the hints and the placing of
// new power-ups share.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/BombChipBase.h"
#include "match3/model/ports/Chip.h"
#include "match3/model/ports/ILevelGoal.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/IContentRatingProvider.h"
#include "match3/rules/ItemColorInfoExtensions.h"
#include "match3/rules/MatchThreeGameplay.h"
#include "match3/rules/ports/ChipMix.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using dataholders::CombinationType;
using Contents = std::vector<std::shared_ptr<SlotContent>>;

// A match that creates a line, square or cross power-up needs this many pieces; a disco five.
constexpr int32_t PowerUpMatchSize = 4;
constexpr int32_t DiscoMatchSize = 5;
// The colour code of a universal piece in the quick pass's grid.
constexpr uint8_t UniversalCode = 255;
// What a match whose near hits reach goal items gains over the same match that reaches none.
constexpr int32_t GoalReachingMatchBonus = 2;

match3::BombChipBase* PowerUpOf(const SlotContent* content) { return content ? content->kinds().powerUp : nullptr; }

bool IsKind(const SlotContent* content, PowerUpKind kind) {
    const auto* powerUp = PowerUpOf(content);
    return powerUp != nullptr && powerUp->powerUpKind() == kind;
}

bool SwapActivated(const SlotContent* content) {
    const auto* powerUp = PowerUpOf(content);
    return powerUp != nullptr && HasAll(powerUp->activationType, BombActivationType::Swap);
}

bool ColoredOrPowerUp(const SlotContent* content) {
    return content != nullptr && (content->kinds().colored != nullptr || content->kinds().powerUp != nullptr);
}

// A disco may be swapped only with a piece that agrees to it; only the ordinary chip does.
// Asked only beside a disco, so the cast runs for a handful of pairs per search.
bool SwipeableWithDisco(const SlotContent& content) {
    const auto* swipeable = dynamic_cast<const ISwipeableWithDisco*>(&content);
    return swipeable != nullptr && swipeable->CanSwipeableWithDisco();
}

void Remove(Contents& contents, const std::shared_ptr<SlotContent>& content) {
    contents.erase(std::remove(contents.begin(), contents.end(), content), contents.end());
}

// The bit of `_mixIdBits` for an id: drawn from its length and its two end letters, so that ids
// of one length still mostly differ.
uint64_t IdBit(const std::string& id) {
    if (id.empty()) return 1;
    const auto front = static_cast<unsigned char>(id.front());
    const auto back = static_cast<unsigned char>(id.back());
    return uint64_t{1} << ((id.size() + front * 7u + back * 13u) & 63u);
}

// The same for any two moves the comparer takes as one (the same two cells, either way round,
// a null cell equal to any null cell), so that only moves of one key need comparing.
int64_t RepeatKey(const Move& move) {
    constexpr int64_t nullCell = INT64_C(0x7fffffff);
    const auto cell = [](int2 at) {
        return at.isNull ? nullCell : static_cast<int64_t>(at._x) * INT64_C(0x10001) + static_cast<int64_t>(at._y);
    };
    return cell(move.A) + cell(move.B);
}

// The solution made anew of the pieces, as its constructor makes it (the distinct pieces that are
// there), taken from the spare solutions when there is one.
std::shared_ptr<Solution> SolutionOfPieces(MatchThreeGameplay& mode, const std::shared_ptr<SlotContent>& first,
                                           const std::shared_ptr<SlotContent>* second = nullptr) {
    auto solution = mode.FreshSolution();
    Contents& contents = solution->contents;
    if (first) contents.push_back(first);
    if (second != nullptr && *second && *second != first) contents.push_back(*second);
    return solution;
}

// The shapes a piece arriving in `cell` may complete there, its partner lying against `away` and
// `across` the grid's step across: a line ahead two cells or across the cell, or a square ahead on
// one side. `joins` says whether a neighbour continues the piece's colour.
template <class Cell, class Joins>
[[gnu::always_inline]] inline bool LinesUpHere(const Cell* cell, int32_t away, int32_t across, bool squares,
                                               const Joins& joins) {
    const bool ahead = joins(cell[away]);
    const bool up = joins(cell[across]);
    const bool down = joins(cell[-across]);
    if (ahead && joins(cell[2 * away])) return true;
    if (up && (down || joins(cell[2 * across]))) return true;
    if (down && joins(cell[-2 * across])) return true;
    return squares && ahead && ((up && joins(cell[away + across])) || (down && joins(cell[away - across])));
}

// `MayMatchHere` on the colour codes, for a piece of the non-universal `colour` whose partner is
// of another colour: the count's own answer at the cell.
[[gnu::always_inline]] inline bool CodeMatchesHere(const uint8_t* cell, uint8_t colour, int32_t away, int32_t across,
                                                   bool squares) {
    const auto joins = [colour](uint8_t other) { return other == colour || other == UniversalCode; };
    return LinesUpHere(cell, away, across, squares, joins);
}

// The move becomes a tap of the piece in its A cell.
void KeepOnlyA(Move& move, const std::shared_ptr<SlotContent>& leaving) {
    if (move.solution) Remove(move.solution->contents, leaving);
    move.B = Move::TapB;
    move.BSlot.reset();
}

// The move becomes a tap of the piece in its B cell, which becomes its A.
void KeepOnlyB(Move& move, const std::shared_ptr<SlotContent>& leaving) {
    if (move.solution) Remove(move.solution->contents, leaving);
    move.A = move.B;
    move.ASlot = move.BSlot;
    move.B = Move::TapB;
    move.BSlot.reset();
}

}  // namespace

const HighlightScores& MatchThreeGameplay::highlightScores() const {
    static const HighlightScores defaults;
    return _highlightScoresProvider ? _highlightScoresProvider->GetHighlightScores() : defaults;
}

bool MatchThreeGameplay::IsPowerUp(const SlotContent* content) { return PowerUpOf(content) != nullptr; }

template <class Visit>
bool MatchThreeGameplay::SearchMoves(Visit&& visit) {
    if (!slots) return true;
    const auto board = field.lock();
    const auto interactable = [&](const std::shared_ptr<Slot>& slot) {
        return slot && (!board || board->IsInteractable(*slot));
    };
    // Filled once for the whole search (at most once a frame); the trial swaps work on it.
    GetIsReadyDictionaryFast();
    _trialColoursFresh = false;
    // Most pairs are two plain chips that no recipe names: the ids named are gathered first.
    _mixIds.clear();
    _mixIdBits = 0;
    // An id whose bit is not set yet is not among those gathered: only the others are looked for.
    for (const auto& row : mixes)
        for (const std::string* id : {&row.FirstChip, &row.SecondChip}) {
            const uint64_t bit = IdBit(*id);
            if ((_mixIdBits & bit) != 0 && std::find(_mixIds.begin(), _mixIds.end(), *id) != _mixIds.end()) continue;
            _mixIds.push_back(*id);
            _mixIdBits |= bit;
        }
    ResetSearchCells();
    // The pieces read are let go however the search ends.
    struct LetGo {
        MatchThreeGameplay& mode;
        ~LetGo() { mode.LetGoSearchCells(); }
    } letGo{*this};
    // The colours are read for the search up front: the quick pass tells most pairs from them.
    FillTrialColours();
    ReadQuickCells();
    const auto owner = context();
    const BoardVersion* version = owner ? owner->version().get() : nullptr;
    // The move of a pair the quick pass settles, made in place for each.
    Move quick;
    for (const Side side : _rightAndTopSide) {
        const Side other = side == Side::Right ? Side::Top : Side::Right;
        size_t order = 0;
        for (const auto& [coordinate, slot] : slots->all) {
            const size_t at = order++;
            if (const uint8_t pair = QuickCellsHold() ? TellQuickPair(at, slot, side, interactable) : QuickLeft;
                pair != QuickLeft) {
                if (pair == QuickNoMove || !RateQuickPair(at, slot, side, pair, quick)) continue;
                const uint64_t held = version ? version->contents() : 0;
                if (!visit(quick)) return false;
                if (!version || version->contents() != held) ResetSearchCells();
                continue;
            }
            if (!interactable(slot)) continue;
            const SearchCell& cell = SearchCellOf(*slot, _unheldCells[0]);
            const auto neighbour = (*slot)[side];
            std::optional<Move> found;
            if (interactable(neighbour)) {
                const SearchCell& next = SearchCellOf(*neighbour, _unheldCells[1]);
                if (SkipsPlainPair(cell, next)) continue;
                found = MoveBetween(slot, cell, neighbour, next);
            } else if (!interactable((*slot)[other])) {
                // A cell at the end of both directions is met by no pair: its tap is offered
                // here, in each direction's pass.
                found = GetMoveFromAllPowerUps(cell.content, slot);
            }
            if (!found) continue;
            const uint64_t held = version ? version->contents() : 0;
            if (!visit(*found)) return false;
            if (!version || version->contents() != held) ResetSearchCells();
        }
    }
    return true;
}

bool MatchThreeGameplay::FindMoves(const MoveVisitor& visit) {
    return SearchMoves([&visit](Move& move) { return visit(move); });
}

void MatchThreeGameplay::ResetSearchCells() {
    // The dictionary's bounds are the board's when it was filled; a slot made since is read on
    // its own each time.
    _searchCells.Reset(_isReadyDict.min(), _isReadyDict.max());
    _searchDictVersion = _isReadyDict.version();
    // What the cells hold may have changed: the rest of the search takes the full trial.
    _quickCellsRead = false;
}

void MatchThreeGameplay::LetGoSearchCells() {
    _searchCells.clear();
    for (auto& unheld : _unheldCells) unheld = SearchCell{};
    _quickCellsRead = false;
}

bool MatchThreeGameplay::QuickCellsHold() const {
    const uint64_t now = _isReadyDict.version();
    return _quickCellsRead && _searchDictVersion == now && _trialColoursFresh && _trialColoursVersion == now;
}

void MatchThreeGameplay::ReadQuickCells() {
    _quickCellsRead = false;
    _quickPlaces.clear();
    if (!plainPairPreTest_) return;
    const int2 low = _trialColours.min();
    const int2 high = _trialColours.max();
    _quickCells.Reset(low, high);
    _quickColours.Reset(low, high);
    const auto places = static_cast<size_t>(_trialColours.end() - _trialColours.begin());
    if (places == 0) return;
    const TrialColour* colours = &*_trialColours.begin();
    uint8_t* codes = &*_quickColours.begin();
    for (size_t place = 0; place < places; ++place) {
        const TrialColour& colour = colours[place];
        if (!colour.matchable) continue;
        if (colour.universal) {
            codes[place] = UniversalCode;
            continue;
        }
        if (colour.id < 0 || colour.id >= UniversalCode - 1) return;
        codes[place] = static_cast<uint8_t>(colour.id + 1);
    }
    QuickCell* cells = &*_quickCells.begin();
    const int32_t stride = _quickCells.stride();
    for (const auto& [coordinate, slot] : slots->all) {
        _quickPlaces.push_back(-1);
        if (!slot) continue;
        const int32_t x = slot->coordinate._x - low._x;
        const int32_t y = slot->coordinate._y - low._y;
        if (slot->coordinate.isNull || x < 0 || y < 0 || x >= stride) continue;
        const size_t place = static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x);
        if (place >= places) continue;
        QuickCell& cell = cells[place];
        // Two slots at one coordinate: neither is told quickly.
        if (cell.slot != nullptr) {
            cell.read = true;
            cell.chip = nullptr;
            continue;
        }
        cell.slot = &slot;
        _quickPlaces.back() = static_cast<int32_t>(place);
    }
    _quickCellsRead = true;
}

template <class Interactable>
const Chip* MatchThreeGameplay::QuickChipOf(QuickCell& cell, const Interactable& interactable) {
    if (cell.read) return cell.chip;
    cell.read = true;
    const auto place = static_cast<size_t>(&cell - &*_quickCells.begin());
    const uint8_t code = _quickColours.AtIndex(place);
    if (cell.slot == nullptr || code == 0 || code == UniversalCode) return nullptr;
    const std::shared_ptr<Slot>& slot = *cell.slot;
    if (!interactable(slot)) return nullptr;
    // The piece the slot shows is the one the dictionary records, ready, and so the one the
    // colour was read from.
    const SlotContent* content = slot->CurrentContent();
    const auto* entry = _isReadyDict.tryGet(slot->coordinate);
    if (content == nullptr || entry == nullptr || !entry->second || entry->first.get() != content) return nullptr;
    const auto& kinds = content->kinds();
    if (kinds.chip == nullptr || kinds.colored == nullptr || kinds.powerUp != nullptr) return nullptr;
    const std::string& id = content->ID();
    if ((_mixIdBits & IdBit(id)) != 0 && std::find(_mixIds.begin(), _mixIds.end(), id) != _mixIds.end()) return nullptr;
    cell.chip = kinds.chip;
    return cell.chip;
}

template <class Interactable>
uint8_t MatchThreeGameplay::TellQuickPair(size_t order, const std::shared_ptr<Slot>& slot, Side side,
                                          const Interactable& interactable) {
    if (order >= _quickPlaces.size() || _quickPlaces[order] < 0) return QuickLeft;
    const auto place = static_cast<size_t>(_quickPlaces[order]);
    QuickCell* cells = &*_quickCells.begin();
    QuickCell& cell = cells[place];
    if (cell.slot != &slot || QuickChipOf(cell, interactable) == nullptr) return QuickLeft;
    // A quick cell lies inside the ring, so the cells the tests read around it are in the grid.
    const int32_t stride = _quickCells.stride();
    const int32_t along = side == Side::Right ? 1 : stride;
    QuickCell& next = cells[place + static_cast<size_t>(along)];
    // The slot's neighbour is the board's slot beside it: told by owner, no share taken.
    const auto* near = slot->nearSlot.tryGet(side);
    // A plain chip with no neighbour that way (an edge of the board) is in no pair, and offers no
    // tap where it ends both directions.
    if (near == nullptr || near->expired()) return QuickNoMove;
    if (QuickChipOf(next, interactable) == nullptr) return QuickLeft;
    if (near == nullptr || near->owner_before(*next.slot) || next.slot->owner_before(*near)) return QuickLeft;
    // A plain chip offers no tap, so a pair that lines up nothing is no move whatever else the
    // chips are.
    const uint8_t* codeA = &_quickColours.AtIndex(place);
    const uint8_t* codeB = codeA + along;
    // Two pieces of one colour trade places and nothing changes.
    if (*codeA == *codeB) return QuickNoMove;
    // Neither colour joins the other, so each cell's test is the count's own answer there.
    const int32_t across = side == Side::Right ? stride : 1;
    const bool atSlot = CodeMatchesHere(codeA, *codeB, -along, across, squaresMatch);
    const bool atNeighbour = CodeMatchesHere(codeB, *codeA, along, across, squaresMatch);
    if (!atSlot && !atNeighbour) return QuickNoMove;
    return static_cast<uint8_t>(QuickMayMatch | (atSlot ? QuickAtSlot : 0) | (atNeighbour ? QuickAtNeighbour : 0));
}

bool MatchThreeGameplay::RateQuickPair(size_t order, const std::shared_ptr<Slot>& slot, Side side, uint8_t pair,
                                       Move& move) {
    const QuickCell& cell = _quickCells.AtIndex(static_cast<size_t>(_quickPlaces[order]));
    const QuickCell& next = (&cell)[side == Side::Right ? 1 : _quickCells.stride()];
    // Whether a chip may be swapped is read as it stands, as the trial reads it; a plain chip
    // that may not swaps with nothing.
    if (!cell.chip->swapable || !next.chip->swapable) return false;
    move.A = slot->coordinate;
    move.B = (*next.slot)->coordinate;
    move.ASlot = slot;
    move.BSlot = *next.slot;
    move.solution.reset();
    move.potencial = 0;
    const TrialCount count{true, (pair & QuickAtSlot) != 0, (pair & QuickAtNeighbour) != 0};
    if (trialOnColours_ && GoalRaters().empty())
        RateQuickOnColours(move, count, static_cast<size_t>(&cell - &*_quickCells.begin()),
                           static_cast<size_t>(&next - &*_quickCells.begin()));
    else
        RateTrialSwap(move, slot->GetCurrentContent(), (*next.slot)->GetCurrentContent(), count);
    return move.potencial >= 1;
}

const MatchThreeGameplay::SearchCell& MatchThreeGameplay::SearchCellOf(const Slot& slot, SearchCell& unheld) {
    SearchCell* held = _searchCells.At(slot.coordinate);
    if (held != nullptr && held->slot == &slot) return *held;
    // A cell read once is the board's slot there; any other slot is read on its own.
    SearchCell& cell = held != nullptr && held->slot == nullptr ? *held : unheld;
    cell.slot = &slot;
    cell.content = slot.GetCurrentContent();
    const SlotContent* content = cell.content.get();
    cell.named = content && (_mixIdBits & IdBit(content->ID())) != 0 &&
                 std::find(_mixIds.begin(), _mixIds.end(), content->ID()) != _mixIds.end();
    cell.plain = false;
    if (content == nullptr || cell.named) return cell;
    const auto& kinds = content->kinds();
    if (kinds.chip == nullptr || kinds.colored == nullptr || kinds.powerUp != nullptr) return cell;
    const auto* entry = _isReadyDict.tryGet(slot.coordinate);
    cell.plain = entry != nullptr && entry->first == cell.content;
    return cell;
}

bool MatchThreeGameplay::SkipsPlainPair(const SearchCell& cell, const SearchCell& next) const {
    if (!plainPairPreTest_ || !cell.plain || !next.plain) return false;
    // Whether a chip may be swapped is read as it stands, as the trial reads it.
    if (!cell.content->kinds().chip->swapable || !next.content->kinds().chip->swapable) return false;
    // Two pieces of one colour trade places and nothing changes: the trial turns them away
    // before it counts.
    if (ItemColorInfoExtensions::IsMatchWith(cell.content->kinds().colored->colorInfo(),
                                             next.content->kinds().colored->colorInfo()))
        return true;
    const uint64_t now = _isReadyDict.version();
    // The cells speak of this dictionary, and the grid is the one the trial's count would read
    // without filling it again.
    if (_searchDictVersion != now || !_trialColoursFresh || _trialColoursVersion != now) return false;
    return !PairMayMatch(cell.slot->coordinate, next.slot->coordinate);
}

namespace {

// Whether the piece of `colour` arriving in `cell` may match there, its partner (now holding
// `partner`) lying against `away`; `across` is the grid's step across. The count's rule: `other`
// continues a match of the colour when it is matchable and either is universal or both are of one
// id. Kept here, inline, as the search asks it for most pairs of a board.
template <class Colour>
inline bool MayMatchHere(const Colour* cell, const Colour& colour, const Colour& partner, int32_t away, int32_t across,
                         bool squares) {
    if (!colour.matchable) return false;
    const bool anyColour = colour.universal;
    const int32_t id = colour.id;
    const auto joins = [anyColour, id](const Colour& other) {
        return other.matchable && (anyColour || other.universal || other.id == id);
    };
    // Toward a partner that matches, the runs go on past it: left to the full count.
    if (joins(partner)) return true;
    // The partner's side holds no match, so a line runs ahead two cells or across the cell, and
    // a square lies ahead on one side.
    return LinesUpHere(cell, away, across, squares, joins);
}

}  // namespace

bool MatchThreeGameplay::PairMayMatch(int2 a, int2 b) const {
    if (a.isNull || b.isNull) return true;
    const int32_t dx = b._x - a._x;
    const int32_t dy = b._y - a._y;
    // Only a swap of straight neighbours is worked out here.
    if (dx * dx + dy * dy != 1) return true;
    // Both cells are plain, so the dictionary holds them and they lie inside the ring: every
    // cell read below is in the grid.
    const TrialColour* atA = _trialColours.At(a);
    if (atA == nullptr) return true;
    const int32_t stride = _trialColours.stride();
    const int32_t along = dx + dy * stride;
    const int32_t across = dx != 0 ? stride : 1;
    const TrialColour* atB = atA + along;
    return MayMatchHere(atB, *atA, *atB, along, across, squaresMatch) ||
           MayMatchHere(atA, *atB, *atA, -along, across, squaresMatch);
}

bool MatchThreeGameplay::MayMatchAt(const TrialColour* cell, const TrialColour& colour, const TrialColour& partner,
                                    int32_t away, int32_t across, bool squares) {
    return MayMatchHere(cell, colour, partner, away, across, squares);
}

std::optional<Move> MatchThreeGameplay::MoveBetween(const std::shared_ptr<Slot>& slot, const SearchCell& cell,
                                                    const std::shared_ptr<Slot>& neighbour, const SearchCell& next) {
    const auto& chip = cell.content;
    const auto& nextChip = next.content;
    const std::pair named{cell.named, next.named};
    if (!ColoredOrPowerUp(chip.get()) && !ColoredOrPowerUp(nextChip.get())) return std::nullopt;
    if (!chip || !nextChip || !chip->kinds().chip || !nextChip->kinds().chip) return GetMoveFromAllPowerUps(chip, slot);
    if (IsPowerUp(chip.get()) && IsPowerUp(nextChip.get()))
        return BuildSwapMove(slot, chip, neighbour, nextChip, named);
    if (!chip->kinds().chip->swapable || !nextChip->kinds().chip->swapable) return GetMoveFromAllPowerUps(chip, slot);
    if (IsKind(chip.get(), PowerUpKind::Disco) && !SwipeableWithDisco(*nextChip))
        return GetMoveFromAllPowerUps(chip, slot);
    if (IsKind(nextChip.get(), PowerUpKind::Disco) && !SwipeableWithDisco(*chip))
        return GetMoveFromAllPowerUps(chip, slot);
    return BuildSwapMove(slot, chip, neighbour, nextChip, named);
}

std::optional<Move> MatchThreeGameplay::BuildSwapMove(const std::shared_ptr<Slot>& slot,
                                                      const std::shared_ptr<SlotContent>& chip,
                                                      const std::shared_ptr<Slot>& neighbour,
                                                      const std::shared_ptr<SlotContent>& nextChip,
                                                      std::pair<bool, bool> named) {
    // Made only for a pair that turns out a move: most pairs of a board are none.
    const auto made = [&] { return Move{slot->coordinate, neighbour->coordinate, slot, neighbour, nullptr, 0}; };
    auto recipe = mixes.end();
    if (named.first && named.second)
        recipe = std::find_if(mixes.begin(), mixes.end(), [&](const dataholders::ChipMixRecipeData& row) {
            return row.Equals(chip->ID(), nextChip->ID());
        });
    if (recipe != mixes.end()) {
        Move move = made();
        move.solution = SolutionOfPieces(*this, chip, &nextChip);
        move.potencial = GetMixPotential(*recipe, chip, nextChip, move);
        return move;
    }
    if (SwapActivated(chip.get()) || SwapActivated(nextChip.get())) {
        Move move = made();
        move.solution = SolutionOfPieces(*this, chip, &nextChip);
        const auto either = [&](PowerUpKind kind) { return IsKind(chip.get(), kind) || IsKind(nextChip.get(), kind); };
        if (either(PowerUpKind::Rocket))
            move.potencial = GetPotentialForRocketAndNormalChip(move, chip, nextChip);
        else if (either(PowerUpKind::Bomb))
            move.potencial = GetPotentialForBombAndNormalChip(move, chip, nextChip);
        else if (either(PowerUpKind::JumpingBomb))
            move.potencial = GetPotentialForMissileAndNormalChip(move, chip, nextChip);
        else
            move.potencial = PlainPowerUpSwapPotential;
        return move;
    }
    const auto* colorA = chip->kinds().colored;
    const auto* colorB = nextChip->kinds().colored;
    // Two pieces of one colour trade places and nothing changes.
    if (colorA && colorB && ItemColorInfoExtensions::IsMatchWith(colorA->colorInfo(), colorB->colorInfo()))
        return std::nullopt;
    const TrialCount count = CountTrialSwap(slot->coordinate, neighbour->coordinate, chip, nextChip);
    if (!count.any()) return std::nullopt;
    Move move = made();
    RateTrialSwap(move, chip, nextChip, count);
    if (move.potencial < 1) return std::nullopt;
    return move;
}

MatchThreeGameplay::TrialCount MatchThreeGameplay::CountTrialSwap(int2 a, int2 b,
                                                                  const std::shared_ptr<SlotContent>& chip,
                                                                  const std::shared_ptr<SlotContent>& nextChip) {
    const auto* atA = _isReadyDict.tryGet(a);
    const auto* atB = _isReadyDict.tryGet(b);
    if (atA == nullptr || atB == nullptr || atA->first != chip || atB->first != nextChip) return {};
    if (!_trialColoursFresh || _trialColoursVersion != _isReadyDict.version()) FillTrialColours();
    // Only the colours are swapped: the count needs no piece to stand anywhere else. The grid
    // has the dictionary's bounds, so both cells are there.
    auto* colourA = _trialColours.At(a);
    auto* colourB = _trialColours.At(b);
    std::swap(*colourA, *colourB);
    const TrialCount count{true, MakesAnyMatchAt(_trialColours, a), MakesAnyMatchAt(_trialColours, b)};
    std::swap(*colourA, *colourB);
    return count;
}

void MatchThreeGameplay::RateTrialSwap(Move& move, const std::shared_ptr<SlotContent>& chip,
                                       const std::shared_ptr<SlotContent>& nextChip, const TrialCount& count) {
    // A counted pair was read on the colours of the dictionary as it stands, and without goals
    // that rate pieces the rating reads nothing of the board beyond what the analysis reads.
    if (trialOnColours_ && count.counted && _trialColoursFresh && _trialColoursVersion == _isReadyDict.version() &&
        GoalRaters().empty()) {
        RateTrialOnColours(move, count);
        return;
    }
    // The trial swap moves the two entries of the frame's dictionary with its pieces, and every
    // analysis below reads them from there.
    const uint64_t before = _isReadyDict.version();
    TemporarySwap(move, chip, nextChip, true);
    const bool out = SwapIsReadyContent(_isReadyDict, move);
    // Once the entries are exchanged, the dictionary is the board the count read: the analysis
    // finds no match where the count found none.
    const bool known = count.counted && out;

    const auto atSlot = !known || count.atA ? AnalyseMatch(move.ASlot, &_isReadyDict, known) : nullptr;
    const int32_t slotPotential = atSlot ? GetComboOrTripleMatchPotential(*atSlot) : 0;
    const auto atNeighbour = !known || count.atB ? AnalyseMatch(move.BSlot, &_isReadyDict, known) : nullptr;
    const int32_t neighbourPotential = atNeighbour ? GetComboOrTripleMatchPotential(*atNeighbour) : 0;
    if (atNeighbour && (!atSlot || atNeighbour->potential >= atSlot->potential)) {
        move.solution = atNeighbour;
        move.potencial = neighbourPotential;
    } else if (atSlot) {
        move.solution = atSlot;
        move.potencial = slotPotential;
    }

    TemporarySwap(move, chip, nextChip, false);
    const bool back = SwapIsReadyContent(_isReadyDict, move);
    // The same pair exchanged twice, and nothing else, leaves the dictionary as the trial
    // colours were read from.
    constexpr uint64_t exchanges = 2;
    const bool restored = out && back && _isReadyDict.version() == before + exchanges;
    if (restored && _trialColoursVersion == before) _trialColoursVersion = _isReadyDict.version();
    if (restored && _searchDictVersion == before) _searchDictVersion = _isReadyDict.version();
}

template <class CellShape>
void MatchThreeGameplay::RateBetterCell(Move& move, const TrialCount& count, CellShape&& shapeAt) {
    MatchShape atSlot;
    MatchShape atNeighbour;
    const bool slotMatch = count.atA && shapeAt(true, atSlot);
    const int32_t slotPotential = slotMatch ? ComboPotential(atSlot.combo, 0) : 0;
    // The slot's analysis is set aside while the neighbour's is made in the scratch.
    const bool aside = slotMatch && count.atB;
    if (aside) SwapShapeScratch();
    const bool neighbourMatch = count.atB && shapeAt(false, atNeighbour);
    const int32_t neighbourPotential = neighbourMatch ? ComboPotential(atNeighbour.combo, 0) : 0;
    // Only the better match becomes a solution, of the scratch that holds its analysis.
    if (neighbourMatch && (!slotMatch || atNeighbour.potential >= atSlot.potential)) {
        move.solution = SolutionOf(atNeighbour);
        move.potencial = neighbourPotential;
    } else if (slotMatch) {
        if (aside) SwapShapeScratch();
        move.solution = SolutionOf(atSlot);
        move.potencial = slotPotential;
    }
}

void MatchThreeGameplay::RateTrialOnColours(Move& move, const TrialCount& count) {
    const int2 a = move.A;
    const int2 b = move.B;
    // The same exchange of the two cells' colours the count made.
    TrialColour* colourA = _trialColours.At(a);
    TrialColour* colourB = _trialColours.At(b);
    if (colourA == nullptr || colourB == nullptr) return;
    std::swap(*colourA, *colourB);
    RateBetterCell(move, count, [&](bool atSlot, MatchShape& shape) {
        return atSlot ? TrialShape(a, a, b, shape) : TrialShape(b, a, b, shape);
    });
    std::swap(*colourA, *colourB);
}

void MatchThreeGameplay::RateQuickOnColours(Move& move, const TrialCount& count, size_t placeA, size_t placeB) {
    static_assert(UniversalCode == QuickUniversalCode);
    const int2 a = move.A;
    const int2 b = move.B;
    // The count's exchange of the two cells' colours, on the bytes.
    uint8_t* codes = &*_quickColours.begin();
    std::swap(codes[placeA], codes[placeB]);
    RateBetterCell(move, count, [&](bool atSlot, MatchShape& shape) {
        return atSlot ? QuickTrialShape(placeA, a, b, shape) : QuickTrialShape(placeB, b, a, shape);
    });
    std::swap(codes[placeA], codes[placeB]);
}

void MatchThreeGameplay::SwapShapeScratch() {
    _sides.swap(_asideSides);
    _square.swap(_asideSquare);
    _shapePieces.swap(_asideShapePieces);
}

bool MatchThreeGameplay::IsThereAnyPotentialTurns() {
    bool any = false;
    FindMoves([&any](const Move&) {
        any = true;
        return false;
    });
    return any;
}

bool MatchThreeGameplay::SwapIsReadyContent(ReadyDictionary& isReadyDict, const Move& move) {
    if (!move.ASlot || !move.BSlot) return false;
    const auto* atA = isReadyDict.tryGet(move.A);
    const auto* atB = isReadyDict.tryGet(move.B);
    if (atA == nullptr || atB == nullptr) return false;
    if (move.BSlot->GetCurrentContent() != atA->first || move.ASlot->GetCurrentContent() != atB->first) return false;
    return isReadyDict.Exchange(move.A, move.B);
}

void MatchThreeGameplay::TemporarySwap(const Move& move, const std::shared_ptr<SlotContent>& chipA,
                                       const std::shared_ptr<SlotContent>& chipB, bool turnOn) {
    if (!move.ASlot || !chipA || !move.BSlot || !chipB) return;
    if (!turnOn) {
        move.ASlot->TurnOffTempSwap();
        move.BSlot->TurnOffTempSwap();
        chipA->TurnOffTempSwap();
        chipB->TurnOffTempSwap();
        return;
    }
    SlotModule* moduleA = chipA->slotModule();
    SlotModule* moduleB = chipB->slotModule();
    move.ASlot->TurnOnTempSwap(chipB);
    move.BSlot->TurnOnTempSwap(chipA);
    if (moduleB) chipA->TurnOnTempSwap(*moduleB);
    if (moduleA) chipB->TurnOnTempSwap(*moduleA);
}

std::optional<Move> MatchThreeGameplay::GetMoveFromAllPowerUps(const std::shared_ptr<SlotContent>& currentContent,
                                                               const std::shared_ptr<Slot>& slot) {
    const auto* powerUp = PowerUpOf(currentContent.get());
    if (powerUp == nullptr || !slot || powerUp->powerUpKind() == PowerUpKind::Other) return std::nullopt;
    return GetMoveFromPowerUp(currentContent, slot);
}

Move MatchThreeGameplay::GetMoveFromPowerUp(const std::shared_ptr<SlotContent>& chip,
                                            const std::shared_ptr<Slot>& slot) {
    Move move{slot->coordinate, Move::TapB, slot, nullptr, SolutionOfPieces(*this, chip), 0};
    move.potencial =
        GetRocketPotential(*chip) + GetBombPotential(*chip) + GetMissilePotential(*chip) + GetDiscoPotential(*chip);
    return move;
}

int32_t MatchThreeGameplay::GetRocketPotential(const SlotContent& chip) {
    if (!IsKind(&chip, PowerUpKind::Rocket)) return 0;
    return highlightScores().RocketTap + GetExtraPotential(*PowerUpOf(&chip), chip);
}

int32_t MatchThreeGameplay::GetBombPotential(const SlotContent& chip) {
    if (!IsKind(&chip, PowerUpKind::Bomb)) return 0;
    return highlightScores().BombTap + GetExtraPotential(*PowerUpOf(&chip), chip);
}

int32_t MatchThreeGameplay::GetMissilePotential(const SlotContent& chip) {
    if (!IsKind(&chip, PowerUpKind::JumpingBomb)) return 0;
    return highlightScores().MissileTapOrSwipe + GetExtraPotential(*PowerUpOf(&chip), chip);
}

int32_t MatchThreeGameplay::GetDiscoPotential(const SlotContent& chip) {
    if (!IsKind(&chip, PowerUpKind::Disco)) return 0;
    return highlightScores().DiscoTap + GetExtraPotential(*PowerUpOf(&chip), chip);
}

namespace {

// The goal counts of the family's power-up of a swap, where it stands and where the swap would
// take it; the move turns into a tap when the power-up reaches more where it stands.
int32_t WeighPowerUpSwap(MatchThreeGameplay& mode, Move& move, const std::shared_ptr<SlotContent>& chip,
                         const std::shared_ptr<SlotContent>& nextChip, PowerUpKind kind) {
    const bool atA = IsKind(chip.get(), kind);
    auto* powerUp = PowerUpOf(atA ? chip.get() : nextChip.get());
    const int32_t countA = mode.GetExtraPotential(*powerUp, *chip);
    const int32_t countB = mode.GetExtraPotential(*powerUp, *nextChip);
    if (atA && countA > countB) KeepOnlyA(move, nextChip);
    if (!atA && countB > countA) KeepOnlyB(move, chip);
    return std::max(countA, countB);
}

}  // namespace

int32_t MatchThreeGameplay::GetPotentialForRocketAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                               const std::shared_ptr<SlotContent>& nextChip) {
    const int32_t reached = WeighPowerUpSwap(*this, move, chip, nextChip, PowerUpKind::Rocket);
    const auto& scores = highlightScores();
    return reached + (reached >= 1 ? scores.RocketTapOrSwipe : scores.RocketTap);
}

int32_t MatchThreeGameplay::GetPotentialForBombAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                             const std::shared_ptr<SlotContent>& nextChip) {
    const int32_t reached = WeighPowerUpSwap(*this, move, chip, nextChip, PowerUpKind::Bomb);
    const auto& scores = highlightScores();
    return reached + (reached >= 1 ? scores.BombTapOrSwipe : scores.BombTap);
}

int32_t MatchThreeGameplay::GetPotentialForMissileAndNormalChip(Move& move, const std::shared_ptr<SlotContent>& chip,
                                                                const std::shared_ptr<SlotContent>& nextChip) {
    return WeighPowerUpSwap(*this, move, chip, nextChip, PowerUpKind::JumpingBomb) +
           highlightScores().MissileTapOrSwipe;
}

int32_t MatchThreeGameplay::GetMixPotential(const dataholders::ChipMixRecipeData& mixRecipe,
                                            const std::shared_ptr<SlotContent>& chip,
                                            const std::shared_ptr<SlotContent>& nextChip, Move& move) {
    const auto& scores = highlightScores();
    const auto pair = [&](PowerUpKind first, PowerUpKind second) {
        return (IsKind(chip.get(), first) && IsKind(nextChip.get(), second)) ||
               (IsKind(chip.get(), second) && IsKind(nextChip.get(), first));
    };
    using K = PowerUpKind;
    if (pair(K::Disco, K::Disco)) return scores.DiscoDisco;
    if (pair(K::Disco, K::JumpingBomb)) return scores.DiscoMissile;
    if (pair(K::Disco, K::Rocket)) return scores.DiscoRocket;
    if (pair(K::Disco, K::Bomb)) return scores.DiscoBomb;
    if (pair(K::JumpingBomb, K::Rocket)) return scores.MissileRocket;
    if (pair(K::JumpingBomb, K::JumpingBomb)) return scores.MissileMissile;
    if (pair(K::JumpingBomb, K::Bomb)) return scores.MissileBomb;
    if (pair(K::Bomb, K::Rocket)) return scores.BombRocket + GetExtraPotentialForMix(mixRecipe, *chip, *nextChip);
    if (pair(K::Bomb, K::Bomb)) return scores.BombBomb + GetExtraPotentialForMix(mixRecipe, *chip, *nextChip);
    if (pair(K::Rocket, K::Rocket)) return scores.RocketRocket + GetExtraPotentialForMix(mixRecipe, *chip, *nextChip);

    const bool discoAtA = IsKind(chip.get(), K::Disco);
    if (!discoAtA && !IsKind(nextChip.get(), K::Disco)) return UnratedMixPotential;
    const int32_t goalPieces = GetExtraPotentialForDiscoSwipe(*chip, *nextChip);
    if (goalPieces > 0) return scores.DiscoSwipe + goalPieces;
    // Reaching no goal item, the swap is as good as tapping the disco: the other piece is not
    // one the move uses.
    if (move.solution) Remove(move.solution->contents, discoAtA ? nextChip : chip);
    return scores.DiscoTap;
}

int32_t MatchThreeGameplay::GetComboOrTripleMatchPotential(const Solution& solution) {
    int32_t goals = 0;
    if (!GoalRaters().empty()) {
        std::vector<std::shared_ptr<Slot>> group;
        group.reserve(solution.contents.size());
        for (const auto& content : solution.contents)
            if (auto slot = content ? content->currentSlot() : nullptr) group.push_back(std::move(slot));
        for (const auto& reached : GetNearHits(group))
            if (reached && reached->kinds().nearHitDestroyable && IsGoalItem(*reached)) ++goals;
        goals *= highlightScores().MissionHit;
    }
    return ComboPotential(solution.combo ? &*solution.combo : nullptr, goals);
}

int32_t MatchThreeGameplay::ComboPotential(const Combination* combo, int32_t goals) const {
    const auto& scores = highlightScores();
    if (combo == nullptr) return goals + (goals > 0 ? scores.MostTargetHittingTripleMatch : scores.TripleMatch);
    const int32_t bonus = goals > 0 ? GoalReachingMatchBonus : 0;
    const CombinationType type = combo->type;
    const int32_t count = combo->count;
    switch (type) {
        case CombinationType::Horizontal:
        case CombinationType::Vertical:
            if (count >= PowerUpMatchSize) return scores.MakeRocket + goals + bonus;
            break;
        case CombinationType::Cross:
            if (count >= PowerUpMatchSize) return scores.MakeBomb + goals + bonus;
            break;
        case CombinationType::Square:
            if (count >= PowerUpMatchSize) return scores.MakeMissile + goals + bonus;
            break;
        case CombinationType::SingleLine:
            if (count >= DiscoMatchSize) return scores.MakeDisco + goals;
            break;
        default: break;
    }
    platform::Log::error("Solution combo type not handled for potential calculation!");
    return 0;
}

int32_t MatchThreeGameplay::GetExtraPotential(match3::BombChipBase& hitBase, const SlotContent& centerChip) {
    if (!slots || GoalRaters().empty()) return 0;
    return GoalCountOf(hitBase.HitGroupCentredOn(*slots, centerChip));
}

int32_t MatchThreeGameplay::GetExtraPotential(ChipMix& hitBase, const SlotContent& centerChip) {
    if (!slots || GoalRaters().empty()) return 0;
    return GoalCountOf(hitBase.HitGroupCentredOn(*slots, centerChip));
}

int32_t MatchThreeGameplay::GoalCountOf(const std::vector<std::shared_ptr<Slot>>& group) {
    int32_t goals = 0;
    for (const auto& slot : group)
        if (const auto current = slot ? slot->GetCurrentContent() : nullptr; current && IsGoalItem(*current)) ++goals;
    return goals * highlightScores().MissionHit;
}

int32_t MatchThreeGameplay::GetExtraPotentialForDiscoSwipe(const SlotContent& chip, const SlotContent& nextChip) {
    if (GoalRaters().empty()) return 0;
    auto& first = const_cast<SlotContent&>(chip);
    auto& second = const_cast<SlotContent&>(nextChip);
    return (IsGoalItem(first) ? 1 : 0) + (IsGoalItem(second) ? 1 : 0);
}

int32_t MatchThreeGameplay::GetExtraPotentialForMix(const dataholders::ChipMixRecipeData& mix, const SlotContent& chip,
                                                    const SlotContent& nextChip) {
    if (GoalRaters().empty()) return 0;
    const auto report = [&](const std::string& why) {
        if (std::find(_reportedMissingMixes.begin(), _reportedMissingMixes.end(), mix.Mix) !=
            _reportedMissingMixes.end())
            return;
        _reportedMissingMixes.push_back(mix.Mix);
        platform::Log::error(ExceptionText("MatchThreeGameplay.GetExtraPotentialForMix",
                                           "Mix '" + mix.Mix + "' " + why + "; its goal items are not counted."));
    };
    const auto prototype = LevelContent::storage().GetItemByID(mix.Mix);
    if (!prototype) {
        report("has no stored content");
        return 0;
    }
    const LevelContent& stored = *prototype;
    std::shared_ptr<ChipMix> instance;
    if (GameplayItemCreator)
        instance = std::dynamic_pointer_cast<ChipMix>(GameplayItemCreator->CreateItem(typeid(stored), mix.Mix));
    if (!instance) {
        report("could not be made");
        return 0;
    }
    return std::max(GetExtraPotential(*instance, chip), GetExtraPotential(*instance, nextChip));
}

const std::vector<IContentRatingProvider*>& MatchThreeGameplay::GoalRaters() {
    const bool same = _ratersFor.size() == CollectionGoals.size() &&
                      std::equal(_ratersFor.begin(), _ratersFor.end(), CollectionGoals.begin(),
                                 [](const ICollectionGoal* known, const std::shared_ptr<ICollectionGoal>& goal) {
                                     return known == goal.get();
                                 });
    if (same) return _goalRaters;
    _ratersFor.clear();
    _goalRaters.clear();
    for (const auto& goal : CollectionGoals) {
        _ratersFor.push_back(goal.get());
        if (auto* rater = dynamic_cast<IContentRatingProvider*>(goal.get())) _goalRaters.push_back(rater);
    }
    return _goalRaters;
}

bool MatchThreeGameplay::IsGoalItem(SlotContent& content) {
    const auto& raters = GoalRaters();
    return std::any_of(raters.begin(), raters.end(),
                       [&content](IContentRatingProvider* rater) { return rater->RateContent(content) > 0; });
}

MatchThreeGameplay::Ranking MatchThreeGameplay::RankAll() {
    std::vector<Move>& found = _rankFound;
    found.clear();
    // The moves found are let go however the ranking ends, so no piece outlives it in them.
    // The solutions of the moves not kept are kept for the next search to fill again.
    struct LetGo {
        MatchThreeGameplay& mode;
        std::vector<Move>& moves;
        ~LetGo() {
            mode._rankSeenKeys.clear();
            mode._rankSeen.clear();
            for (Move& move : moves) mode.RecycleSolution(std::move(move.solution));
            moves.clear();
        }
    } letGo{*this, found};
    SearchMoves([&found](Move& move) {
        found.push_back(std::move(move));
        return true;
    });
    // Equal potentials are in no promised order; a stable sort keeps the search's, so that a
    // seeded game plays the same on every build. The places are sorted, not the moves: a few
    // dozen numbers move where moves would carry their handles, and no buffer is made.
    std::vector<uint32_t>& order = _rankOrder;
    order.resize(found.size());
    for (uint32_t place = 0; place < order.size(); ++place) {
        uint32_t at = place;
        const int32_t potential = found[place].potencial;
        for (; at > 0 && found[order[at - 1]].potencial < potential; --at) order[at] = order[at - 1];
        order[at] = place;
    }

    // A repeat is rare (a power-up met by both directions), and a board offers a few dozen
    // moves: the moves already met are compared one by one, with no set to allocate. A move
    // handed on to the ranking keeps its cells, which are all the comparer reads.
    std::vector<const Move*>& seen = _rankSeen;
    std::vector<int64_t>& keys = _rankSeenKeys;
    const auto repeated = [&](const Move& move) {
        const int64_t key = RepeatKey(move);
        for (auto same = std::find(keys.begin(), keys.end(), key); same != keys.end();
             same = std::find(same + 1, keys.end(), key))
            if (_moveComparer.Equals(seen[static_cast<size_t>(same - keys.begin())], &move)) return true;
        seen.push_back(&move);
        keys.push_back(key);
        return false;
    };

    // The pieces taken are looked for by address, as the handles compare, in a list of their own.
    std::vector<const SlotContent*>& taken = _rankTaken;
    taken.clear();
    Ranking ranking;
    ranking.kept.reserve(found.size());
    for (const uint32_t place : order) {
        Move& move = found[place];
        if (repeated(move)) continue;
        const Contents none;
        const Contents& uses = move.solution ? move.solution->contents : none;
        const bool shares = std::any_of(uses.begin(), uses.end(), [&](const std::shared_ptr<SlotContent>& piece) {
            return std::find(taken.begin(), taken.end(), piece.get()) != taken.end();
        });
        if (shares) continue;
        for (const auto& piece : uses) taken.push_back(piece.get());
        ranking.taken.insert(ranking.taken.end(), uses.begin(), uses.end());
        ranking.kept.push_back(std::move(move));
    }
    return ranking;
}

std::vector<Move> MatchThreeGameplay::RankMoves() { return RankAll().kept; }

std::vector<std::shared_ptr<SlotContent>> MatchThreeGameplay::GetTopMatchContents() { return RankAll().taken; }

}  // namespace ombrix::gameplay::match3
