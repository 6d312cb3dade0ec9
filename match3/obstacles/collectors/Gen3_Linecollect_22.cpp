/*
 * Turns the destruction of a layered block into a throw of emitCount pieces of one configured
 * content. Destroying calls Throw, which picks the target cells and starts one Emitting routine
 * per cell; each waits for its flight effect, if there is one, and then lets Land put the piece
 * into the cell. The board is remembered in startField, which the later steps use instead of
 * field. For dynamic kinds throwingCount ties the landings together, and the last one clears the
 * board state set by Throw; for the others, pieces that found no cell are made and destroyed on
 * the spot.
 */
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"

#include <algorithm>
#include <utility>

#include "match3/model/contents/Effect.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/collectors/EmitterCells.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/goals/CountController.h"
#include "match3/rules/ports/TransitionEffect.h"
#include "platform/base/Log.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

namespace {

bool Contains(const std::vector<std::shared_ptr<Slot>>& list, const std::shared_ptr<Slot>& slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

// The first cell pieces fall into from this one; none at the end of its chain.
std::shared_ptr<Slot> NextInChain(const Slot& slot) {
    // Only the first way is followed where a cell feeds several, so a chain never branches.
    const auto falling = slot.GetFallingSlots();
    return falling.empty() ? nullptr : falling.front();
}

}  // namespace

int32_t Gen3_Linecollect_22::Hit(const std::shared_ptr<HitContext>& hit) {
    // The guards get the inherited hit as a callback, so damage is done only when they call it.
    return guards.Hit(*this, hit, [this](const std::shared_ptr<HitContext>& accepted) {
        return LayeredObstacle<BigSimpleBlockBase>::Hit(accepted);
    });
}

void Gen3_Linecollect_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LayeredObstacle<BigSimpleBlockBase>::LoadData(data);
    if (!ValidateData(data, gen3Linecollect22Data)) return;
    LoadLayeredParts(*gen3Linecollect22Data);
}

// Needs a context to find the count controller, so OnAddToSpace calls it again with the stored id.
// An unknown id leaves the content info null, and CreatePiece then makes nothing.
void Gen3_Linecollect_22::SetEmitContent(std::string contentId) {
    emitContentID = std::move(contentId);
    const auto prototype = LevelContent::storage().GetItemByID(emitContentID);
    emitContentInfo = prototype ? std::make_shared<ContentInfo>(prototype) : nullptr;
    const auto owner = context();
    countController = owner ? CountController::CreateOrFind(*owner, emitContentID) : nullptr;
}

void Gen3_Linecollect_22::OnAddToSpace(Space& space) {
    LayeredObstacle<BigSimpleBlockBase>::OnAddToSpace(space);
    SetEmitContent(emitContentID);
    startField = field;
    // Drops an earlier subscription, so a generator added again does not announce its item twice
    // for one event.
    fieldInitialized_.disconnect();
    if (const auto board = field.lock()) {
        const std::weak_ptr<Gen3_Linecollect_22> self =
            std::static_pointer_cast<Gen3_Linecollect_22>(shared_from_this());
        // Read when the board is ready: a kind built on this one sets its own item afterwards.
        fieldInitialized_ = board->OnFieldInitialized.connect([self] {
            const auto generator = self.lock();
            if (generator && generator->events) generator->events->OnDynamicObjectAdded(generator->emitContentID);
        });
    }
}

platform::Enumerator Gen3_Linecollect_22::Destroying() {
    Throw();
    // The destruction has no routine to wait for; the throws run on by themselves.
    return nullptr;
}

void Gen3_Linecollect_22::Throw() {
    const auto targets = GetTargetChip();
    const auto board = startField.lock();
    // With nowhere to throw, nothing would land to clear the flag, and no count goal could end.
    if (IsDynamic() && !targets.empty()) {
        // Set before the first Emit, because ThrowEnded counts down from it: with 3 targets it
        // goes 2, 1, 0, and the third landing clears the state.
        throwingCount = static_cast<int32_t>(targets.size());
        if (board && board->gameplay) board->gameplay->SetState(LevelGameplay::State::DynamicObjectAdding, true);
    }
    for (const auto& target : targets) Emit(target);
    if (events) events->OnDynamicObjectRemoved(emitContentID);
    CollectMissingContents();
}

std::vector<std::shared_ptr<Slot>> Gen3_Linecollect_22::BoardSlots() const {
    std::vector<std::shared_ptr<Slot>> all;
    const auto board = startField.lock() ? startField.lock() : field.lock();
    if (!board || !board->slots) return all;
    // The order of this container decides which cells are preferred where GetTargetChip cuts its
    // list.
    for (const auto& [coordinate, slot] : board->slots->all) all.push_back(slot);
    return all;
}

bool Gen3_Linecollect_22::IsReplaceableSlot(const Slot& slot) const {
    // CanThrowable is false while a piece is flying to the cell, so another generator does not
    // choose it meanwhile.
    return slot.CanThrowable && !slot.GetContent<ThrowingObjectBlocker>() && emitter_cells::HoldsGiveWayPiece(slot);
}

// Collects candidates in order of preference: free generator cells, then the cells below them row
// by row, then cells with power-ups. A later group is tried only while the list is still short of
// emitCount.
std::vector<std::shared_ptr<Slot>> Gen3_Linecollect_22::GetTargetChip() {
    const auto all = BoardSlots();
    std::vector<std::shared_ptr<Slot>> generators;
    std::vector<std::shared_ptr<Slot>> list;
    for (const auto& slot : all) {
        if (!slot->HasBaseContent<ChipGenerator>()) continue;
        // Noted even if its own cell cannot be replaced, since the cells below it may still serve.
        generators.push_back(slot);
        if (IsReplaceableSlot(*slot)) list.push_back(slot);
    }
    if (static_cast<int32_t>(list.size()) > emitCount) {
        list.resize(emitCount);
        return list;
    }
    if (static_cast<int32_t>(list.size()) < emitCount) {
        // Row by row below the generators: each chain walked one step further per depth. A
        // chain ends where pieces fall no further, or where it comes back on itself.
        std::vector<std::vector<std::shared_ptr<Slot>>> chains;
        for (const auto& generator : generators) {
            std::vector<std::shared_ptr<Slot>> chain{generator};
            for (auto next = NextInChain(*generator); next && !Contains(chain, next); next = NextInChain(*next))
                chain.push_back(next);
            chains.push_back(std::move(chain));
        }
        // Starts at 1 because index 0 is the generator cell, already considered above. The walk
        // does not stop at emitCount: the surplus stands in for marked cells dropped later. With
        // emitCount 5 and three free chains of four cells the list grows to 12; if the first cell
        // below is marked, the other two of that row still complete the five.
        for (size_t depth = 1;; ++depth) {
            bool anyChainThatDeep = false;
            for (const auto& chain : chains) {
                if (depth >= chain.size()) continue;
                anyChainThatDeep = true;
                // Two chains that meet reach the same cell: it takes one piece, not two, or the
                // second would push the first out of its cell alive.
                if (IsReplaceableSlot(*chain[depth]) && !Contains(list, chain[depth])) list.push_back(chain[depth]);
            }
            if (!anyChainThatDeep) break;
        }
    }
    if (static_cast<int32_t>(list.size()) < emitCount) {
        // Power-ups fill only the gap: with emitCount 5 and 3 cells found, at most 2 are taken.
        int32_t missing = emitCount - static_cast<int32_t>(list.size());
        for (const auto& slot : all) {
            if (missing <= 0) break;
            if (!slot->CanThrowable || !emitter_cells::HoldsPowerUp(*slot) || Contains(list, slot)) continue;
            list.push_back(slot);
            --missing;
        }
    }
    // Must come before the cut, or a marked cell could use up a place that a spare cell further
    // down the list would have filled.
    DropMarkedAndCountMissing(list);
    if (static_cast<int32_t>(list.size()) > emitCount) list.resize(std::max(emitCount, 0));
    return list;
}

void Gen3_Linecollect_22::DropMarkedAndCountMissing(std::vector<std::shared_ptr<Slot>>& list) {
    std::erase_if(list, [](const std::shared_ptr<Slot>& slot) { return slot->IsMarkedForPowerUpOrItemSpawn(); });
    if (static_cast<int32_t>(list.size()) < emitCount) {
        platform::Log::exception("Level da " + emitContentID + " atacak hiç bir slot yok");
        isAnyContentMissing = true;
        // With emitCount 5 and 3 cells left, 2 pieces are recorded as missing for
        // CollectMissingContents.
        missingContentCount = emitCount - static_cast<int32_t>(list.size());
    }
}

void Gen3_Linecollect_22::GeneratingObjectSettings(SlotContent& piece) const {
    // A layered piece starts with its full number of layers.
    if (auto* layered = piece.kinds().layered) layered->SetLayer(layered->layersCount());
}

std::shared_ptr<SlotContent> Gen3_Linecollect_22::CreatePiece() const {
    if (!emitContentInfo || !emitContentInfo->Reference || !GameplayItemCreator) return nullptr;
    const auto& prototype = *emitContentInfo->Reference;
    // The type is taken from the prototype object itself, so the creator is asked for its run-time
    // class.
    auto piece = std::dynamic_pointer_cast<SlotContent>(
        GameplayItemCreator->CreateItem(std::type_index(typeid(prototype)), emitContentInfo->ID()));
    if (!piece) return nullptr;
    piece->ApplyDesign(*emitContentInfo);
    // Runs after the design is applied, so the layer set here is not overwritten by it.
    GeneratingObjectSettings(*piece);
    return piece;
}

// Looks for another content with the piece's id in the cell. If there is one, it is returned for
// Land to remove and no throw is announced, as the new piece merely takes its place; otherwise the
// throw is announced and null returned. Kinds that are not dynamic do neither.
std::shared_ptr<SlotContent> Gen3_Linecollect_22::TryIncreaseGoal(const std::shared_ptr<SlotContent>& piece,
                                                                  const std::shared_ptr<Slot>& slot) {
    if (!IsDynamic() || !piece || !slot) return nullptr;
    std::shared_ptr<SlotContent> same;
    for (const auto& held : slot->GetAllContent())
        if (held != piece && held->ID() == piece->ID()) same = held;
    if (same) return same;
    if (events) events->OnDynamicObjectThrowing(*piece);
    return nullptr;
}

void Gen3_Linecollect_22::Emit(const std::shared_ptr<Slot>& slot) {
    if (!slot) return;
    RunRoutine(Emitting(std::static_pointer_cast<Gen3_Linecollect_22>(shared_from_this()), slot));
}

// The routine holds the generator: it is killed as soon as its throw is under way, and its
// pieces land after it has gone.
platform::Routine Gen3_Linecollect_22::Emitting(std::shared_ptr<Gen3_Linecollect_22> self, std::shared_ptr<Slot> slot) {
    const auto board = self->startField.lock();
    if (!board) co_return;
    // Without an effect name there is no flight, so the piece lands straight away and the cell
    // needs no reservation.
    if (!self->nodeEffect.empty()) {
        const auto lock = board->slots ? board->slots->Lock(slot) : nullptr;
        // Reserves the cell for the length of the flight; Land lifts both marks again on each of
        // its two paths.
        slot->CanThrowable = false;
        slot->MarkForPowerUpOrItemSpawn();
        std::shared_ptr<void> ticket;
        if (const auto pool = board->fieldContext->GetArgument<IMatchingPool>()) ticket = pool->Use(EmitTicket);
        // Shared with the callback, so a completion that comes after this routine has ended still
        // writes to valid memory. The loop also watches the effect, so one that dies without
        // completing does not leave the routine waiting.
        auto flying = std::make_shared<bool>(true);
        auto flight = std::make_shared<TransitionEffectLogicProvider::Callback>();
        flight->destinationPoint = slot->position();
        flight->onComplete = [flying] { *flying = false; };
        std::shared_ptr<Effect> effect;
        if (self->effectCreator)
            effect = self->effectCreator->Emit(*board, self->nodeEffect, self->position(), {flight});
        while (*flying && Alive(effect)) co_yield nullptr;
        // The lock and the ticket are given up by hand before landing; as locals they would
        // otherwise last until the routine ends.
        if (lock) lock->Dispose();
        ticket.reset();
    }
    self->Land(slot);
}

void Gen3_Linecollect_22::Land(const std::shared_ptr<Slot>& slot) {
    const auto board = startField.lock();
    // The piece is made before the cell is touched, so a failed creation costs the cell nothing
    // but its reservation, which is lifted below.
    const auto piece = board ? CreatePiece() : nullptr;
    if (!piece) {
        slot->CanThrowable = true;
        slot->RemoveMarkForPowerUpOrItemSpawn();
        // A throw that makes no piece still ends, or the flag would stay set for good.
        ThrowEnded(board);
        return;
    }
    content = piece;
    if (destroyThrowingSlot) emitter_cells::ClearForThrownPiece(slot);
    // Asked after the clearing, so only a twin that survived it is found, and before the piece
    // enters the cell. The twin goes uncollected, so replacing it earns no goal progress.
    if (const auto same = TryIncreaseGoal(piece, slot)) {
        same->BreakParent(false);
        same->DestroyWithoutCollect();
    }
    board->AddContent(piece);
    slot->AddContent(piece, false);
    slot->CanThrowable = true;
    slot->RemoveMarkForPowerUpOrItemSpawn();
    // Set once the piece is in the cell, to place it at zero in local coordinates.
    piece->SetLocalPosition(platform::Vector2::zero());
    if (auto* motion = piece->kinds().motion) motion->StartSimulation(-1.0f);
    ThrowEnded(board);
}

void Gen3_Linecollect_22::ThrowEnded(const std::shared_ptr<Field>& board) {
    --throwingCount;
    // Throw sets the count only for dynamic kinds; for others it just runs below zero, and the
    // IsDynamic test keeps them from touching the board state.
    if (throwingCount <= 0 && IsDynamic() && board && board->gameplay)
        board->gameplay->SetState(LevelGameplay::State::DynamicObjectAdding, false);
}

std::shared_ptr<ContentCollectionGoal> Gen3_Linecollect_22::FindGoal() {
    // The goal is remembered weakly, so it is searched for by content id only the first time or
    // after the remembered one has gone.
    if (auto found = goal.lock()) return found;
    const auto board = startField.lock();
    if (!board || !board->fieldContext || !emitContentInfo) return nullptr;
    const std::string id = emitContentInfo->ID();
    auto found = board->fieldContext->Get<ContentCollectionGoal>(
        [&id](const ContentCollectionGoal& candidate) { return candidate.contentID == id; });
    goal = found;
    return found;
}

// The pieces are made and collected where nothing stands in their way: in no cell. Putting one
// into an occupied cell would push that cell's chip out alive and untold, and hitting the cell
// would take whatever else lies there and credit its goals; the goal only needs the piece's
// destruction to count it.
void Gen3_Linecollect_22::CollectMissingContents() {
    // Relies on GetTargetChip having run just before in Throw, as that is where the shortage is
    // recorded.
    if (IsDynamic() || !isAnyContentMissing) return;
    if (!FindGoal()) return;
    const auto board = startField.lock();
    const auto all = BoardSlots();
    // The hits need a cell for their context, and any will do, since the piece is never put into
    // it.
    const std::shared_ptr<Slot> first = all.empty() ? nullptr : all.front();
    for (int32_t i = 0; i < missingContentCount; ++i) {
        const auto piece = CreatePiece();
        if (!piece || !board) break;
        content = piece;
        board->AddContent(piece);
        piece->SetPosition(position());
        // Has to precede the hits, as they may already destroy the piece.
        if (auto* ingredient = dynamic_cast<LineCollect*>(piece.get())) ingredient->MarkAsCollected();
        emitter_cells::HitUntilGone(piece, first);
    }
    // Cleared so that another call does not collect the same shortage again.
    isAnyContentMissing = false;
    missingContentCount = 0;
}

}  // namespace ombrix::gameplay::match3
