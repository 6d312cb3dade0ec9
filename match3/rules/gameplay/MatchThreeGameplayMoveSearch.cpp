// The mode's move search: every swap of two neighbours that would make a match, mix two pieces
// or set off a power-up, and every tap of a power-up, found over the board once a direction; and
// the ranking of those moves that the hints and the placing of new power-ups share. Most pairs of
// plain chips are told by the quick pass (MatchThreeGameplayQuickPass.cpp); each move found is
// rated by the rating (MatchThreeGameplayMoveRating.cpp).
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
#include "match3/model/ports/ILevelGoal.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/gameplay/MoveSearchParts.h"
#include "match3/rules/gameplay/MoveSearchQuickPair.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using move_search::Contents;

bool SwapActivated(const SlotContent* content) {
    const auto* powerUp = move_search::PowerUpOf(content);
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

}  // namespace

const HighlightScores& MatchThreeGameplay::highlightScores() const {
    static const HighlightScores defaults;
    return _highlightScoresProvider ? _highlightScoresProvider->GetHighlightScores() : defaults;
}

bool MatchThreeGameplay::IsPowerUp(const SlotContent* content) { return move_search::PowerUpOf(content) != nullptr; }

template <class Visit>
bool MatchThreeGameplay::SearchMoves(Visit&& visit) {
    if (!slots) return true;
    const auto board = field.lock();
    const MoveSearchScratch::Interactable interactable{board.get()};
    // Filled once for the whole search (at most once a frame); the trial swaps work on it.
    GetIsReadyDictionaryFast();
    search_.trialColoursFresh = false;
    // Most pairs are two plain chips that no recipe names: the ids named are gathered first.
    search_.GatherMixIds(mixes);
    ResetSearchCells();
    // The pieces read are let go however the search ends; the grids are kept for the next
    // search while they still speak of the board, which a visitor that changed it may leave
    // them not to (its change moved the board's count: the grids' note would take it in).
    bool visitorChanged = false;
    struct LetGo {
        MatchThreeGameplay& mode;
        const Field* board;
        const bool& visitorChanged;
        ~LetGo() {
            if (visitorChanged)
                mode.search_.keptGrids = MoveSearchScratch::KeptGrids{};
            else
                mode.NoteKeptGrids(board);
            mode.LetGoSearchCells();
        }
    } letGo{*this, board.get(), visitorChanged};
    // The colours are read for the search up front: the quick pass tells most pairs from them.
    // A board that has not changed since the last search is told from the grids it left.
    if (!KeepsGrids(board.get())) {
        ++gridReads_;
        FillTrialColours();
        ReadQuickCells();
    }
    const auto owner = context();
    const BoardVersion* version = owner ? owner->version().get() : nullptr;
    const auto told = [&](Move& move) {
        const uint64_t before = version ? version->value() : 0;
        const bool more = visit(move);
        if (!version || version->value() != before) visitorChanged = true;
        return more;
    };
    // The move of a pair the quick pass settles, made in place for each.
    Move quick;
    // Whether the quick cells speak of the board: telling a pair changes nothing, so it is asked
    // again only after a step that may (a rating, a full trial, a visit).
    bool quickHold = QuickCellsHold();
    for (const Side side : _rightAndTopSide) {
        const Side other = side == Side::Right ? Side::Top : Side::Right;
        size_t order = 0;
        for (const auto& [coordinate, slot] : slots->all) {
            const size_t at = order++;
            if (const uint8_t pair = quickHold ? TellQuickPair(at, slot, side, interactable) : QuickLeft;
                pair != QuickLeft) {
                if (pair == QuickNoMove) continue;
                const bool rated = RateQuickPair(at, slot, side, pair, quick);
                quickHold = QuickCellsHold();
                if (!rated) continue;
                const uint64_t held = version ? version->contents() : 0;
                if (!told(quick)) return false;
                // A solution the visitor did not keep serves the next move found.
                RecycleSolution(std::move(quick.solution));
                if (!version || version->contents() != held) ResetSearchCells();
                quickHold = QuickCellsHold();
                continue;
            }
            // However the full trial ends, the quick cells are asked again at the next pair.
            struct AskAgain {
                const MatchThreeGameplay& mode;
                bool& hold;
                ~AskAgain() { hold = mode.QuickCellsHold(); }
            } askAgain{*this, quickHold};
            if (!interactable(slot)) continue;
            const SearchCell& cell = SearchCellOf(*slot, search_.unheldCells[0]);
            const auto neighbour = (*slot)[side];
            std::optional<Move> found;
            if (interactable(neighbour)) {
                const SearchCell& next = SearchCellOf(*neighbour, search_.unheldCells[1]);
                if (SkipsPlainPair(cell, next)) continue;
                found = MoveBetween(slot, cell, neighbour, next);
            } else if (!interactable((*slot)[other])) {
                // A cell at the end of both directions is met by no pair: its tap is offered
                // here, in each direction's pass.
                found = GetMoveFromAllPowerUps(cell.content, slot);
            }
            if (!found) continue;
            const uint64_t held = version ? version->contents() : 0;
            if (!told(*found)) return false;
            if (!version || version->contents() != held) ResetSearchCells();
        }
    }
    return true;
}

bool MoveSearchScratch::Interactable::operator()(const std::shared_ptr<Slot>& slot) const {
    return slot && (board == nullptr || board->IsInteractable(*slot));
}

bool MatchThreeGameplay::FindMoves(const MoveVisitor& visit) {
    return SearchMoves([&visit](Move& move) { return visit(move); });
}

void MatchThreeGameplay::ResetSearchCells() {
    // The dictionary's bounds are the board's when it was filled; a slot made since is read on
    // its own each time.
    search_.searchCells.Reset(_isReadyDict.min(), _isReadyDict.max());
    search_.searchDictVersion = _isReadyDict.version();
    // What the cells hold may have changed: the rest of the search takes the full trial.
    search_.quickCellsRead = false;
}

void MatchThreeGameplay::LetGoSearchCells() {
    search_.searchCells.clear();
    for (auto& unheld : search_.unheldCells) unheld = SearchCell{};
    search_.quickCellsRead = false;
}

const MatchThreeGameplay::SearchCell& MatchThreeGameplay::SearchCellOf(const Slot& slot, SearchCell& unheld) {
    SearchCell* held = search_.searchCells.At(slot.coordinate);
    if (held != nullptr && held->slot == &slot) return *held;
    // A cell read once is the board's slot there; any other slot is read on its own.
    SearchCell& cell = held != nullptr && held->slot == nullptr ? *held : unheld;
    cell.slot = &slot;
    cell.content = slot.GetCurrentContent();
    const SlotContent* content = cell.content.get();
    cell.named = content && search_.NamesId(content->ID());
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
    if (search_.searchDictVersion != now || !search_.trialColoursFresh || search_.trialColoursVersion != now)
        return false;
    return !PairMayMatch(cell.slot->coordinate, next.slot->coordinate);
}

namespace {

using move_search::Contents;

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
    return move_search::LinesUpHere(cell, away, across, squares, joins);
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
    const TrialColour* atA = search_.trialColours.At(a);
    if (atA == nullptr) return true;
    const int32_t stride = search_.trialColours.stride();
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
    if (move_search::IsKind(chip.get(), PowerUpKind::Disco) && !SwipeableWithDisco(*nextChip))
        return GetMoveFromAllPowerUps(chip, slot);
    if (move_search::IsKind(nextChip.get(), PowerUpKind::Disco) && !SwipeableWithDisco(*chip))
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
        const auto either = [&](PowerUpKind kind) {
            return move_search::IsKind(chip.get(), kind) || move_search::IsKind(nextChip.get(), kind);
        };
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

MatchThreeGameplay::AnyMoveKey MatchThreeGameplay::AnyMoveKeyNow() const {
    AnyMoveKey key;
    const auto owner = context();
    key.counter = owner ? owner->version().get() : nullptr;
    key.value = key.counter ? key.counter->value() : 0;
    key.dictionary = _isReadyDict.version();
    key.cells = slots.get();
    const auto board = field.lock();
    key.layer = board ? board->interactionLayer.get() : nullptr;
    return key;
}

bool MatchThreeGameplay::IsThereAnyPotentialTurns() {
    // The frame's dictionary, as the search would read it first: a new frame refills it when the
    // pieces' readiness may have moved, which moves its version. The board's state is read only
    // through it (a state set during a frame is read by the next frame's fill, searched or not).
    if (slots) GetIsReadyDictionaryFast();
    // Without a board count nothing tells that the board stood still: every question searches.
    if (anyMoveKey_ && anyMoveKey_->counter != nullptr && *anyMoveKey_ == AnyMoveKeyNow()) return anyMove_;
    ++anyMoveSearches_;
    bool any = false;
    FindMoves([&any](const Move&) {
        any = true;
        return false;
    });
    // Noted as the search leaves the board: its trial swaps, undone, move the board's count.
    anyMoveKey_ = AnyMoveKeyNow();
    anyMove_ = any;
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
    const auto* powerUp = move_search::PowerUpOf(currentContent.get());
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

MatchThreeGameplay::Ranking MatchThreeGameplay::RankAll(bool handOverTaken) {
    std::vector<Move>& found = search_.rankFound;
    found.clear();
    // The moves found are let go however the ranking ends, so no piece outlives it in them.
    // The solutions of the moves not kept are kept for the next search to fill again.
    struct LetGo {
        MatchThreeGameplay& mode;
        std::vector<Move>& moves;
        ~LetGo() {
            mode.search_.rankSeenKeys.clear();
            mode.search_.rankSeen.clear();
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
    std::vector<uint32_t>& order = search_.rankOrder;
    order.resize(found.size());
    // The pieces of all the moves found: at most as many are taken.
    size_t pieces = 0;
    for (uint32_t place = 0; place < order.size(); ++place) {
        if (found[place].solution) pieces += found[place].solution->contents.size();
        uint32_t at = place;
        const int32_t potential = found[place].potencial;
        for (; at > 0 && found[order[at - 1]].potencial < potential; --at) order[at] = order[at - 1];
        order[at] = place;
    }

    // A repeat is rare (a power-up met by both directions), and a board offers a few dozen
    // moves: the moves already met are compared one by one, with no set to allocate. A move
    // handed on to the ranking keeps its cells, which are all the comparer reads.
    std::vector<const Move*>& seen = search_.rankSeen;
    std::vector<int64_t>& keys = search_.rankSeenKeys;
    const auto repeated = [&](const Move& move) {
        const int64_t key = RepeatKey(move);
        for (auto same = std::find(keys.begin(), keys.end(), key); same != keys.end();
             same = std::find(same + 1, keys.end(), key))
            if (_moveComparer.Equals(seen[static_cast<size_t>(same - keys.begin())], &move)) return true;
        seen.push_back(&move);
        keys.push_back(key);
        return false;
    };

    // The pieces taken are looked for by address, as the handles compare, in a set of their own.
    MoveSearchScratch::PieceSet& taken = search_.rankTaken;
    taken.Reset(pieces);
    Ranking ranking;
    ranking.kept.reserve(found.size());
    // The hints want only the moves: the pieces are handed over (each handle shared) only to
    // those who ask for them.
    if (handOverTaken) ranking.taken.reserve(pieces);
    for (const uint32_t place : order) {
        Move& move = found[place];
        if (repeated(move)) continue;
        const Contents none;
        const Contents& uses = move.solution ? move.solution->contents : none;
        const bool shares = std::any_of(uses.begin(), uses.end(), [&](const std::shared_ptr<SlotContent>& piece) {
            return taken.Contains(piece.get());
        });
        if (shares) continue;
        for (const auto& piece : uses) taken.Insert(piece.get());
        if (handOverTaken) ranking.taken.insert(ranking.taken.end(), uses.begin(), uses.end());
        ranking.kept.push_back(std::move(move));
    }
    return ranking;
}

std::vector<Move> MatchThreeGameplay::RankMoves() { return RankAll(false).kept; }

std::vector<std::shared_ptr<SlotContent>> MatchThreeGameplay::GetTopMatchContents() { return RankAll(true).taken; }

}  // namespace ombrix::gameplay::match3
