/*
 * Keeps, for each board, a map from cell to jelly piece, and lays new jelly where hits carry it.
 * CheckInfect asks the rule for the hit's type which cells qualify, then lays jelly at once or
 * queues the cells until CheckInfectAfterWait is called for them. Both ways end in
 * CreateNewInfectionItem, which puts a piece in the cell; AddInfectionToHashMap later records that
 * piece and counts it for the goal. Pieces, boards and queued slots are held weakly, so they are
 * locked and checked at each use.
 */
#include "match3/obstacles/jelly/InfectionController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/collectors/M_Collector.h"
#include "match3/obstacles/collectors/P_Gen3_Match2.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/obstacles/jelly/InfectionHelper.h"
#include "match3/obstacles/jelly/Spread.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Exit_LineCollect.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/rules/falling/Portal.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3::obstacles {

namespace {

// True for classes derived from K as well, so the order and the exclusions of the tests that use
// it matter.
template <class K>
bool Is(const SlotContent& content) {
    return dynamic_cast<const K*>(&content) != nullptr;
}

// Chip-like obstacles a rocket's wave may already be destroying when its jelly arrives.
bool ChipLikeObstacle(const SlotContent& content) {
    return Is<Match1>(content) || Is<C_Match3>(content) || (Is<B_Match1>(content) && !Is<SimpleChip>(content));
}

// The same scope of waiting: both none, or the same hit (an expired hit never matches a live one).
bool SameScope(const std::weak_ptr<const void>& waiting, const std::shared_ptr<const void>& scope) {
    // Compares ownership rather than the pointers, which still works once a scope has expired: two
    // empty scopes are equal, but an expired one differs from an empty one.
    return !waiting.owner_before(scope) && !scope.owner_before(waiting);
}

// Looks through everything in the slot, not just its current content, so a piece lying under a
// chip is found too.
bool HoldsJellyPiece(const Slot& slot) {
    for (const auto& content : slot.GetAllContent())
        if (content && content->IsAlive() && Is<Spread>(*content)) return true;
    return false;
}

}  // namespace

// Both are defined here, where InfectionHelperFactory is a complete type, which its unique_ptr
// needs in order to delete it.
InfectionController::InfectionController() : helperFactory_(std::make_unique<InfectionHelperFactory>()) {}
InfectionController::~InfectionController() = default;

void InfectionController::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                                    std::shared_ptr<GameplayPrefabsContainer> gameplayPrefabsContainer,
                                    std::shared_ptr<GameplayItemCreator> gameplayItemCreator) {
    _instantiator = std::move(instantiator);
    _gameplayPrefabsContainer = std::move(gameplayPrefabsContainer);
    _gameplayItemCreator = std::move(gameplayItemCreator);
}

std::shared_ptr<Field> InfectionController::CurrentField() { return PuzzleSpace::CurrentField(); }

// Tells how a cell's content treats jelly: whether jelly shows with it, spreads from it, and may
// be newly laid under it. No content means an empty cell, which allows all three. The answer is
// kept by exact class, so each test here must give the same result for every object of a class; a
// test on an object's changing state would freeze at its first answer.
InfectionController::JellyKind InfectionController::KindOf(const SlotContent* content) const {
    if (!content) return {true, true, true};
    const std::type_index type(typeid(*content));
    if (const auto known = kindsByClass_.find(type); known != kindsByClass_.end()) return known->second;
    JellyKind kind;
    if (Is<Spread>(*content)) {
        kind = {false, true, false};
    } else if (Is<SimpleChip>(*content) || Is<LineCollect>(*content) || content->kinds().powerUp != nullptr ||
               Is<ChipGenerator>(*content) || Is<Portal>(*content) || Is<Exit_LineCollect>(*content) ||
               Is<ThrowingObjectBlocker>(*content)) {
        kind = {true, true, true};
    } else if (!content->kinds().chip && Is<IInfectable>(*content)) {
        // A block that carries jelly itself (the drill collector): its jelly shows and spreads,
        // but nothing lays new jelly under it by the general rule.
        kind = {true, true, false};
    }
    kindsByClass_.emplace(type, kind);
    return kind;
}

std::shared_ptr<Slot> InfectionController::SlotAt(const Field& field, int2 coordinate) {
    if (!field.slots || coordinate.isNull) return nullptr;
    const auto* found = field.slots->all.tryGet(coordinate);
    return found ? *found : nullptr;
}

// An entry whose board is gone locks to null and so cannot match the board asked for. The result
// points into allFieldInfections and must not be kept past ResetInfectionsData.
InfectionController::JellyMap* InfectionController::InfectionsOf(const std::shared_ptr<Field>& field, bool create) {
    if (!field) return nullptr;
    for (auto& entry : allFieldInfections)
        if (entry.field.lock() == field) return &entry.infections;
    if (!create) return nullptr;
    return &allFieldInfections.emplace_back(FieldInfections{field, {}}).infections;
}

const InfectionController::JellyMap* InfectionController::InfectionsOf(const Field& field) const {
    for (const auto& entry : allFieldInfections)
        if (entry.field.lock().get() == &field) return &entry.infections;
    return nullptr;
}

const InfectionController::JellyMap* InfectionController::CurrentInfections() const {
    const auto board = CurrentField();
    return board ? InfectionsOf(*board) : nullptr;
}

bool InfectionController::HasAnyInfectionInBoard() const {
    const JellyMap* jelly = CurrentInfections();
    return jelly && !jelly->empty();
}

bool InfectionController::SlotHasInfectionNoContentCheck(int2 coordinate) const {
    const JellyMap* jelly = CurrentInfections();
    return jelly && !coordinate.isNull && jelly->contains(coordinate);
}

// Stricter than SlotHasInfectionNoContentCheck: the recorded piece must still be alive and in a
// slot, and that slot's current content must let jelly show.
bool InfectionController::SlotHasInfection(int2 coordinate) const {
    const JellyMap* jelly = CurrentInfections();
    if (!jelly || coordinate.isNull) return false;
    const auto* piece = jelly->tryGet(coordinate);
    if (!piece) return false;
    const auto spread = piece->lock();
    const auto slot = spread ? spread->currentSlot() : nullptr;
    if (!slot) return false;
    return KindOf(slot->GetCurrentContent().get()).shows;
}

// Jelly that does not show passes the first test, so the content decides. A slot whose current
// content is a Spread does not count as showing jelly, but it is refused because a Spread does not
// receive.
bool InfectionController::CanSlotGetInfected(int2 coordinate) const {
    if (SlotHasInfection(coordinate)) return false;
    const auto board = CurrentField();
    const auto slot = board ? SlotAt(*board, coordinate) : nullptr;
    return slot && KindOf(slot->GetCurrentContent().get()).receives;
}

// Picks the cells of the hit that jelly can spread from. Content with a slot module is represented
// by the module's own slot, so the same slot can appear more than once when such content covers
// several cells of the hit.
std::vector<std::shared_ptr<Slot>> InfectionController::GetHasInfectionSlots(
    const std::vector<std::shared_ptr<Slot>>& hitGroup) const {
    std::vector<std::shared_ptr<Slot>> sources;
    const JellyMap* jelly = CurrentInfections();
    if (!jelly) return sources;
    for (const auto& slot : hitGroup) {
        if (!slot || !jelly->contains(slot->coordinate)) continue;
        const auto current = slot->GetCurrentContent();
        if (!KindOf(current.get()).isSource) continue;
        const SlotModule* module = current ? current->slotModule() : nullptr;
        const auto anchor = module ? module->Slot() : nullptr;
        sources.push_back(anchor ? anchor : slot);
    }
    return sources;
}

void InfectionController::CheckInfect(const InfectionHitContext& hit) {
    // Leaves before the hit is remembered, so the same hit can still act if it is reported again
    // once the board has jelly.
    if (!HasAnyInfectionInBoard()) return;
    // Stops a hit reported twice in a row from spreading twice. Just the latest identity is kept,
    // and hits without an identity are not filtered.
    if (hit.identity_ && hit.identity_ == lastHitContext) return;
    lastHitContext = hit.identity_;
    InfectionHelper* rule = nullptr;
    try {
        rule = &helperFactory_->CreateInfectionHelper(hit.type, hit.centerSlot, *this,
                                                      hit.centerCoordinate.value_or(int2::zero), _instantiator.lock());
    } catch (const std::invalid_argument& refused) {
        platform::Log::error(std::string("InfectionController.CheckInfect: ") + refused.what());
        return;
    }
    // An infected hit lays jelly on its whole group without asking the rule. Otherwise the rule
    // works on its own copy, which leaves the hit's group unchanged.
    const std::vector<std::shared_ptr<Slot>> candidates =
        hit.isInfected ? hit.hitGroup : rule->FindInfectionSlots(std::vector<std::shared_ptr<Slot>>(hit.hitGroup));
    // The shared rule must not keep the hit's centre alive past the hit.
    rule->centerSlot.reset();
    if (candidates.empty()) return;
    // A rule with a wait time lays nothing yet: each cell is queued with the hit's scope and
    // filled when CheckInfectAfterWait names the same slot and scope.
    if (rule->addInfectionWaitTime > 0.0f) {
        DropUnreachable();
        for (const auto& slot : candidates) waitCheckInfectCanInfectSlots.push_back({slot, hit.waitScope});
        return;
    }
    const bool drill = hit.type == InfectionType::Drill;
    for (const auto& slot : candidates) {
        if (drill)
            CheckCanInfectSlotDrill(slot);
        else
            CheckCanInfectSlot(slot, false);
    }
}

// Fills a queued cell once its hit gets there. Slot and scope must both match, so a cell queued by
// one hit is not filled by another. Each call uses up one entry, and a slot that was not queued is
// ignored.
void InfectionController::CheckInfectAfterWait(const std::shared_ptr<Slot>& slot, bool checkDestroying,
                                               const std::shared_ptr<const void>& waitScope) {
    if (!slot) return;
    DropUnreachable();
    const auto waiting = std::find_if(
        waitCheckInfectCanInfectSlots.begin(), waitCheckInfectCanInfectSlots.end(),
        [&](const WaitingSlot& entry) { return entry.slot.lock() == slot && SameScope(entry.scope, waitScope); });
    if (waiting == waitCheckInfectCanInfectSlots.end()) return;
    // Removed before the cell is tested, so a refused cell does not stay in the queue.
    waitCheckInfectCanInfectSlots.erase(waiting);
    CheckCanInfectSlot(slot, checkDestroying);
}

// Cells a finished hit never reached are dropped: no later hit fills them.
void InfectionController::DropUnreachable() {
    std::erase_if(waitCheckInfectCanInfectSlots, [](const WaitingSlot& waiting) {
        // An empty weak pointer also reports itself expired, so the scope is first compared with
        // null. Entries queued without a scope therefore stay until their slot is gone, while
        // those of a finished hit are dropped.
        return waiting.slot.expired() || (!SameScope(waiting.scope, nullptr) && waiting.scope.expired());
    });
}

// Works on the slot's own board, which need not be the one in play. A board with no jelly map gets
// no jelly, and neither does a cell already in the map.
void InfectionController::CheckCanInfectSlot(const std::shared_ptr<Slot>& slot, bool checkDestroying) {
    if (!slot) return;
    const JellyMap* jelly = InfectionsOf(slot->field.lock(), false);
    if (!jelly || jelly->contains(slot->coordinate)) return;
    if (const auto current = slot->GetCurrentContent(); current && !KindOf(current.get()).receives) {
        // The exception for content that does not receive jelly: with checkDestroying set, a
        // chip-like obstacle already being destroyed no longer protects its cell. The same
        // obstacle still standing does.
        const bool dyingChipLike = checkDestroying && ChipLikeObstacle(*current) && current->destroying();
        if (!dyingChipLike) return;
    }
    CreateNewInfectionItem(slot);
}

// The drill's looser rule: it does not ask KindOf, so jelly goes under content that would refuse
// it elsewhere. Just the two collector classes tested here keep it out.
void InfectionController::CheckCanInfectSlotDrill(const std::shared_ptr<Slot>& slot) {
    if (!slot) return;
    const JellyMap* jelly = InfectionsOf(slot->field.lock(), false);
    if (!jelly || jelly->contains(slot->coordinate)) return;
    if (const auto current = slot->GetCurrentContent();
        current && (Is<P_Gen3_Match2>(*current) || Is<M_Collector>(*current)))
        return;
    CreateNewInfectionItem(slot);
}

// A piece laid in this step enters the map only once it stands in its cell, a step later: a cell
// that already holds a jelly piece takes no second one meanwhile, whichever hit asks.
void InfectionController::CreateNewInfectionItem(const std::shared_ptr<Slot>& slot) {
    const auto board = slot->field.lock();
    if (!board || HoldsJellyPiece(*slot)) return;
    // Looked up once and then reused for later pieces. When the prototype is missing nothing is
    // stored, so the next call tries again and logs again.
    if (!contentInfo) {
        const auto prototype = LevelContent::storage().GetItemByID(EMIT_CONTENT_ID);
        if (!prototype) {
            platform::Log::error("InfectionController: no jelly prototype \"Spread\" in the content storage");
            return;
        }
        contentInfo = std::make_shared<ContentInfo>(prototype);
    }
    if (!_gameplayItemCreator) return;
    const auto piece = _gameplayItemCreator->CreateItem<Spread>(contentInfo->ID());
    if (!piece) return;
    piece->ApplyDesign(*contentInfo);
    board->AddContent(piece);
    slot->AddContent(piece, false);
    piece->SetLocalPosition(platform::Vector2::zero());
    piece->SetPlayAddParticle(true);
}

// Records a piece under its cell and creates the board's map if this is its first. A cell already
// recorded returns early, so a second piece there is neither stored nor counted.
void InfectionController::AddInfectionToHashMap(int2 key, const std::shared_ptr<Spread>& piece) {
    if (!piece || key.isNull) return;
    JellyMap* jelly = InfectionsOf(piece->field.lock(), true);
    if (!jelly || jelly->contains(key)) return;
    // Added before counting, because GetGoal reads the goal's content id from the first piece in
    // the map; for a board's first piece, that is this one.
    jelly->add(key, piece);
    CollectInfection(*piece);
}

std::shared_ptr<ContentCollectionGoal> InfectionController::GetGoal() { return GetGoal(CurrentField()); }

// Returns the remembered goal while it is alive. Otherwise it takes the id of the first recorded
// piece and searches that piece's board for the goal with the same content id. If that piece is
// gone, or the board has no jelly, the remembered goal comes back as it is, possibly null or dead,
// so callers must check it.
std::shared_ptr<ContentCollectionGoal> InfectionController::GetGoal(const std::shared_ptr<Field>& board) {
    const JellyMap* jelly = board ? InfectionsOf(*board) : nullptr;
    if (!jelly || jelly->empty()) return goal.lock();
    const auto first = jelly->begin()->second.lock();
    auto known = goal.lock();
    if ((!known || !known->IsAlive()) && first && first->IsAlive()) {
        const auto home = first->field.lock();
        const std::string& id = first->ID();
        known = home && home->fieldContext
                    ? home->fieldContext->Get<ContentCollectionGoal>(
                          [&](const ContentCollectionGoal& candidate) { return candidate.contentID == id; })
                    : nullptr;
        goal = known;
    }
    return known;
}

// The piece's own board: the level's jelly registers while its board is still being built, before
// it is the board in play.
void InfectionController::CollectInfection(Spread& piece) {
    const auto counting = GetGoal(piece.field.lock());
    if (!counting || !counting->IsAlive()) return;
    // Refreshed before the completeness test so that the test does not work from an old count, and
    // again after collecting so that the new piece shows.
    counting->Refresh();
    if (counting->IsComplete()) return;
    counting->OnStartCollecting(piece, nullptr, nullptr);
    counting->Refresh();
}

// Drops what belongs to the boards played so far: maps, queued cells and the remembered goal. The
// jelly prototype and the answers kept by class stay for reuse.
void InfectionController::ResetInfectionsData() {
    helperFactory_->Clear();
    allFieldInfections.clear();
    waitCheckInfectCanInfectSlots.clear();
    goal.reset();
}

}  // namespace ombrix::gameplay::match3::obstacles
