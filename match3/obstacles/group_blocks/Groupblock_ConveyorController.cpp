/*
 * Keeps one entry per live board with its loops, its event bindings and a flag for a pending
 * advance. SetLevelEvents creates the entry and has to run before CrateConveyorData, which fills
 * in a loop by following the pieces from the head. A successful move starts a routine that waits
 * for the board to settle and then calls MoveItem to shift each loop. TryDestroyConveyorGroup
 * drops a loop once none of its live pieces has a layer left. Boards and pieces are held weakly,
 * so each use locks them again.
 */
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"

#include <algorithm>
#include <utility>

#include "match3/model/field/Field.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/MoveSettleWait.h"
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/runtime/routines/CoroutineExtensions.h"

namespace ombrix::gameplay::match3 {

namespace {

bool Gone(const Groupblock_ConveyorController::BoardConveyors& board) {
    const auto field = board._field.lock();
    return !field || field->isKilled();
}

// Returns the first live belt piece in the slot, or null when the slot is missing or holds none.
std::shared_ptr<Groupblock_Conveyor> ConveyorIn(const std::shared_ptr<Slot>& slot) {
    if (!slot) return nullptr;
    for (const auto& content : slot->GetAllContent())
        if (auto piece = std::dynamic_pointer_cast<Groupblock_Conveyor>(content); piece && Alive(piece)) return piece;
    return nullptr;
}

bool InLoop(const ConveyorListData& loop, const Groupblock_Conveyor& piece) {
    // Pieces are compared by address; an expired entry locks to null and so never matches.
    return std::any_of(loop.ConveyorItemsLinkedList.begin(), loop.ConveyorItemsLinkedList.end(),
                       [&](const std::weak_ptr<Groupblock_Conveyor>& each) { return each.lock().get() == &piece; });
}

}  // namespace

void Groupblock_ConveyorController::Constructor(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
    _bombReactionTracker = std::move(bombReactionTracker);
}

Groupblock_ConveyorController::BoardConveyors* Groupblock_ConveyorController::Find(const Field& field) {
    const auto found = boards_.find(&field);
    // The key is only an address, which a new board may reuse after an old one is freed. Comparing
    // it with the locked owner keeps the new board from inheriting the old one's loops.
    if (found == boards_.end() || found->second->_field.lock().get() != &field) return nullptr;
    return found->second.get();
}

const Groupblock_ConveyorController::BoardConveyors* Groupblock_ConveyorController::Find(const Field& field) const {
    // The cast lets both overloads share one lookup, which changes nothing in the controller.
    return const_cast<Groupblock_ConveyorController*>(this)->Find(field);
}

void Groupblock_ConveyorController::ForgetGoneBoards() {
    std::erase_if(boards_, [](const auto& entry) { return Gone(*entry.second); });
}

void Groupblock_ConveyorController::SetLevelEvents(const std::shared_ptr<Field>& field) {
    if (!field || field->isKilled()) return;
    ForgetGoneBoards();
    // Each piece of a board calls this. Replacing an existing entry would throw away the loops
    // already built in it.
    if (Find(*field) != nullptr) return;
    auto bound = std::make_unique<BoardConveyors>();
    bound->_field = field;
    bound->_levelEvents = field->events;
    bound->isLevelEventsSetted = true;
    const std::weak_ptr<Field> board = field;
    // The controller must be owned by a shared_ptr; otherwise this reference is empty and the
    // callbacks do nothing.
    const std::weak_ptr<Groupblock_ConveyorController> self = weak_from_this();
    if (field->events) {
        bound->moveSuccess_ = field->events->onMoveSuccess.Add([self, board] {
            const auto controller = self.lock();
            if (const auto moved = board.lock(); controller && moved) controller->WaitAndChangeState(moved);
        });
    }
    // A board that goes takes its loops with it: the next board of the level starts with none of
    // them, and no advance of its moves reaches pieces of the board before.
    const Field* key = field.get();
    bound->boardKilled_ = field->onKill.connect([self, key] {
        // The raw pointer serves only as a map key here and is never dereferenced.
        if (const auto controller = self.lock()) controller->boards_.erase(key);
    });
    boards_[key] = std::move(bound);
}

void Groupblock_ConveyorController::CrateConveyorData(int32_t groupId,
                                                      const std::shared_ptr<Groupblock_Conveyor>& head) {
    if (!head) return;
    const auto field = head->field.lock();
    BoardConveyors* board = field ? Find(*field) : nullptr;
    // The first loop built for a group stays; a second head with the same number changes nothing.
    if (board == nullptr || board->groupblockConveyorDictionary.count(groupId) != 0) return;
    ConveyorListData loop;
    // The path from the head, each piece pointing at the next; it ends where a side points at no
    // piece of the group, or back at one already taken (a closed loop).
    for (auto current = head; current;) {
        loop.ConveyorItemsLinkedList.push_back(current);
        // Sides are stored in step with the pieces, so the front is the head's side and the back
        // is the last piece's.
        loop.ConveyorSides.push_back(current->ConveyorSide());
        const auto slot = current->currentSlot();
        const auto next = slot ? ConveyorIn((*slot)[ConveyorSideExtensions::ToSide(current->ConveyorSide())]) : nullptr;
        // If A points right to B, B down to C, C left to D and D up to A, the walk stops at D
        // because A is already taken. Without that test a closed belt would never end the loop.
        if (!next || next->GroupId() != groupId || InLoop(loop, *next)) break;
        current = next;
    }
    board->groupblockConveyorDictionary.emplace(groupId, std::move(loop));
}

// Takes the whole belt away once no live piece has a layer. With counts 0, 2 and 0 it returns at
// the second piece and the loop stays; pieces that are already gone don't hold it back.
void Groupblock_ConveyorController::TryDestroyConveyorGroup(const Groupblock_Conveyor& piece) {
    const auto field = piece.field.lock();
    BoardConveyors* board = field ? Find(*field) : nullptr;
    if (board == nullptr) return;
    const auto found = board->groupblockConveyorDictionary.find(piece.GroupId());
    if (found == board->groupblockConveyorDictionary.end()) return;
    std::vector<std::shared_ptr<Groupblock_Conveyor>> pieces;
    for (const auto& each : found->second.ConveyorItemsLinkedList) {
        const auto live = each.lock();
        // A piece at no layer is broken, whatever took it there.
        if (live && live->layer() >= 1) return;
        if (live) pieces.push_back(live);
    }
    // The loop is erased before the routines start, so a later advance can't move these pieces and
    // another call finds no group to destroy. The vector keeps the pieces alive meanwhile.
    board->groupblockConveyorDictionary.erase(found);
    for (const auto& each : pieces) each->RunRoutine(each->DestroyingBase(false, false));
}

void Groupblock_ConveyorController::WaitAndChangeState(const std::shared_ptr<Field>& field) {
    if (!field) return;
    CoroutineExtensions::Run(WaitAndChangeStateCor(weak_from_this(), field, _bombReactionTracker));
}

// The parameters are weak and taken by value because the routine outlives the call that starts it.
platform::Routine Groupblock_ConveyorController::WaitAndChangeStateCor(
    std::weak_ptr<Groupblock_ConveyorController> self, std::weak_ptr<Field> board,
    std::weak_ptr<BombReactionTracker> tracker) {
    {
        // The inner block releases these strong references before the wait, so a pending advance
        // keeps neither the controller nor the board alive.
        const auto controller = self.lock();
        const auto field = board.lock();
        BoardConveyors* bound = controller && field ? controller->Find(*field) : nullptr;
        // Only one advance can be pending per board: a second successful move during the wait ends
        // here, and both moves together shift the belt by one cell.
        if (bound == nullptr || bound->waitingStateChange) co_return;
        bound->waitingStateChange = true;
    }
    auto settling = MoveSettleWait::Wait(board, tracker, StateChangeDelay);
    co_yield settling;
    const auto controller = self.lock();
    const auto field = board.lock();
    // The entry is looked up again because it may have been erased during the wait, which would
    // leave the earlier pointer dangling.
    BoardConveyors* bound = controller && field ? controller->Find(*field) : nullptr;
    if (bound == nullptr) co_return;
    // The flag is cleared before the move, so the next successful move can start a new wait.
    bound->waitingStateChange = false;
    if (!field->isKilled()) controller->MoveItem(*field);
}

void Groupblock_ConveyorController::MoveItem(const Field& field) {
    BoardConveyors* board = Find(field);
    if (board == nullptr) return;
    // The moves are worked out before any piece moves: each goes to where the next one stands now.
    struct Step {
        std::shared_ptr<Groupblock_Conveyor> piece;
        std::shared_ptr<Slot> next;
        dataholders::ConveyorSide nextSide;
        dataholders::ConveyorSide currentSide;
    };
    std::vector<Step> steps;
    for (const auto& [groupId, loop] : board->groupblockConveyorDictionary) {
        std::vector<std::shared_ptr<Groupblock_Conveyor>> pieces;
        // Dead pieces are left out and the rest close up: if B in A, B, C is gone, A heads for C's
        // cell. Broken pieces that are still alive keep their place.
        for (const auto& each : loop.ConveyorItemsLinkedList)
            if (auto live = each.lock(); live && live->IsAlive()) pieces.push_back(live);
        // A single piece would only be sent to its own cell.
        if (pieces.size() < 2 || loop.ConveyorSides.empty()) continue;
        const auto headSide = loop.ConveyorSides.front();
        const auto lastSide = loop.ConveyorSides.back();
        for (size_t i = 0; i < pieces.size(); ++i) {
            // The remainder closes the ring: with three pieces, index 2 goes to index 0. The slot
            // is read now, since after the head had moved the last piece would be sent to the
            // head's new cell.
            const auto& next = pieces[(i + 1) % pieces.size()];
            // Each step carries the end sides, but AnimateMove uses them only when the two cells
            // aren't neighbours.
            steps.push_back({pieces[i], next->currentSlot(), headSide, lastSide});
        }
    }
    for (const auto& step : steps)
        if (step.next) step.piece->AnimateMove(step.next, step.nextSide, step.currentSide);
}

// A routine still waiting finds no entry afterwards and ends without moving anything.
void Groupblock_ConveyorController::ClearConveyors() { boards_.clear(); }

// The pointer leads into the board's map, so it is valid only until that loop is erased or the
// board's entry goes.
const ConveyorListData* Groupblock_ConveyorController::Loop(const Field& field, int32_t groupId) const {
    const BoardConveyors* board = Find(field);
    if (board == nullptr) return nullptr;
    const auto found = board->groupblockConveyorDictionary.find(groupId);
    return found == board->groupblockConveyorDictionary.end() ? nullptr : &found->second;
}

}  // namespace ombrix::gameplay::match3
