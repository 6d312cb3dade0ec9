/*
 * Makes neighbouring pieces of one kind look joined by choosing sprites from which cells around
 * them hold the same kind. The controller files pieces by board, then by type and group, then by
 * coordinate, and hands a piece the map of its own kind when it must redraw. From that map come
 * the side and diagonal flags, which the behaviour turns into a base sprite and four corner
 * fillers. Whenever a piece is filed or removed, its neighbours need a redraw too, as filing alone
 * changes no visuals.
 */
#include "match3/obstacles/framework/Seamless.h"

#include <array>

namespace ombrix::gameplay::match3 {

namespace {

bool Holds(const SeamlessPieces& pieces, int2 c) { return pieces.contains(c); }

void ShowFiller(platform::Ref<platform::GameObject>& filler, bool shown) {
    if (auto* object = filler.get()) object->setActive(shown);
}

SeamlessIdentifier IdOf(const ISeamlessable& piece) { return {piece.GetType(), piece.GroupID()}; }

}  // namespace

// The flags are filled by position, so this order must match the fields of the result. For a piece
// at (3, 4) the first probe is (3, 5) and the last is (2, 4).
SeamlessSideBools ISeamlessable::SidesOf(int2 c, const SeamlessPieces& sameKind) {
    return {Holds(sameKind, c + int2(0, 1)), Holds(sameKind, c + int2(0, -1)), Holds(sameKind, c + int2(1, 0)),
            Holds(sameKind, c + int2(-1, 0))};
}

SeamlessCrossSideBools ISeamlessable::CrossesOf(int2 c, const SeamlessPieces& sameKind) {
    return {Holds(sameKind, c + int2(1, 1)), Holds(sameKind, c + int2(-1, 1)), Holds(sameKind, c + int2(1, -1)),
            Holds(sameKind, c + int2(-1, -1))};
}

// No entry gives nullopt rather than a blank sprite, so callers can leave the current sprite in
// place.
std::optional<platform::Sprite> SeamlessDataHolder::Find(const SeamlessSideBools& sides) const {
    const auto found = SeamlessDataDict.find(sides);
    if (found == SeamlessDataDict.end()) return std::nullopt;
    return found->second;
}

void SeamlessBehaviour::SetSeamlessLooking(const SeamlessSideBools& s, const SeamlessCrossSideBools& x) {
    if (seamlessDataHolder) {
        const auto sprite = seamlessDataHolder->Find(s);
        if (sprite && baseSpriteRenderer) baseSpriteRenderer->sprite = *sprite;
    }
    // A filler shows where both sides are joined but the diagonal between them is empty. With
    // pieces at (0, 0), (0, 1) and (1, 0), the one at (0, 0) shows its up-right filler until (1,
    // 1) is filled as well.
    ShowFiller(crossHelperSpriteRendererUpRight, s.Up && s.Right && !x.UpRight);
    ShowFiller(crossHelperSpriteRendererUpLeft, s.Up && s.Left && !x.UpLeft);
    ShowFiller(crossHelperSpriteRendererDownRight, s.Down && s.Right && !x.DownRight);
    ShowFiller(crossHelperSpriteRendererDownLeft, s.Down && s.Left && !x.DownLeft);
}

// Without this remapping a clone would switch the template's renderers and fillers instead of its
// own; a new reference into the body needs its line here.
void SeamlessBehaviour::onCloned(const platform::CloneMap& map) {
    baseSpriteRenderer = map.map(baseSpriteRenderer);
    crossHelperSpriteRendererUpRight = map.map(crossHelperSpriteRendererUpRight);
    crossHelperSpriteRendererUpLeft = map.map(crossHelperSpriteRendererUpLeft);
    crossHelperSpriteRendererDownRight = map.map(crossHelperSpriteRendererDownRight);
    crossHelperSpriteRendererDownLeft = map.map(crossHelperSpriteRendererDownLeft);
}

void Groupblock_DividedSeamlessBehaviour::onCloned(const platform::CloneMap& map) {
    SeamlessBehaviour::onCloned(map);
    shelfChildSpriteRenderer = map.map(shelfChildSpriteRenderer);
}

void Groupblock_DividedSeamlessBehaviour::SetSeamlessLooking(const SeamlessSideBools& s,
                                                             const SeamlessCrossSideBools& x) {
    SeamlessBehaviour::SetSeamlessLooking(s, x);
    if (!shelfChildSeamlessDataHolder) return;
    const auto sprite = shelfChildSeamlessDataHolder->Find(s);
    if (sprite && shelfChildSpriteRenderer) shelfChildSpriteRenderer->sprite = *sprite;
}

// A bare pointer is stored, so the piece must be taken out before it is destroyed.
void SeamlessController::AddISeamless(ISeamlessable* piece) {
    if (!piece) return;
    seamlessFieldDictionary[piece->GetField()][IdOf(*piece)][piece->Coordinate()] = piece;
}

// The keys are read from the piece now, so this must run while it still reports the board, group
// and coordinate it was added under. The emptied map of the kind stays, which lets
// SetSeamlessLooking still reach the neighbours afterwards.
void SeamlessController::RemoveISeamless(ISeamlessable* piece) {
    if (!piece) return;
    const auto board = seamlessFieldDictionary.find(piece->GetField());
    if (board == seamlessFieldDictionary.end()) return;
    const auto kind = board->second.find(IdOf(*piece));
    if (kind == board->second.end()) return;
    kind->second.erase(piece->Coordinate());
}

const SeamlessPieces* SeamlessController::GetSameTypeDict(const ISeamlessable* piece) const {
    if (!piece) return nullptr;
    const auto board = seamlessFieldDictionary.find(piece->GetField());
    if (board == seamlessFieldDictionary.end()) return nullptr;
    const auto kind = board->second.find(IdOf(*piece));
    return kind == board->second.end() ? nullptr : &kind->second;
}

// Pass `setSelf` false to redraw only the neighbours, as when the piece itself is leaving. A null
// piece ends here too, because GetSameTypeDict returns null for it.
void SeamlessController::SetSeamlessLooking(ISeamlessable* piece, bool setSelf) {
    const auto* sameKind = GetSameTypeDict(piece);
    if (!sameKind) return;
    if (setSelf) piece->SetSeamlessLooking(*sameKind);
    // Diagonals are included because a corner filler depends on them, even though the base sprite
    // does not.
    static constexpr std::array<int2, 8> around{int2(0, 1), int2(0, -1), int2(1, 0),  int2(-1, 0),
                                                int2(1, 1), int2(-1, 1), int2(1, -1), int2(-1, -1)};
    const int2 c = piece->Coordinate();
    for (const int2 offset : around) {
        const auto neighbour = sameKind->find(c + offset);
        if (neighbour != sameKind->end()) neighbour->second->SetSeamlessLooking(*sameKind);
    }
}

bool SeamlessEntry::Join(SeamlessController& controller, ISeamlessable& piece) {
    if (joined_) return false;
    joined_ = true;
    // The keys are copied so that Leave finds the same entry even if the piece has moved or
    // changed group since.
    field_ = piece.GetField();
    id_ = IdOf(piece);
    at_ = piece.Coordinate();
    controller.seamlessFieldDictionary[field_][id_][at_] = &piece;
    return true;
}

void SeamlessEntry::Leave(SeamlessController& controller, const ISeamlessable& piece) {
    if (!joined_) return;
    joined_ = false;
    const auto board = controller.seamlessFieldDictionary.find(field_);
    if (board == controller.seamlessFieldDictionary.end()) return;
    const auto kind = board->second.find(id_);
    if (kind == board->second.end()) return;
    const auto entry = kind->second.find(at_);
    // The pointer is compared because another piece may have been filed at this cell in the
    // meantime, and its entry must stay.
    if (entry != kind->second.end() && entry->second == &piece) kind->second.erase(entry);
}

// Redraws every filed piece on all boards. A piece's redraw must not add or remove pieces, since
// the maps are being walked.
void SeamlessController::SetSeamlessLooking() {
    for (auto& [board, kinds] : seamlessFieldDictionary)
        for (auto& [id, pieces] : kinds)
            for (auto& [c, piece] : pieces) piece->SetSeamlessLooking(pieces);
}

}  // namespace ombrix::gameplay::match3
