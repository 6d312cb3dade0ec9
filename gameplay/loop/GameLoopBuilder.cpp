/*
 * Gathers the ticks of seven optional parents into seven internal lists, then hands those lists
 * out by appending them to a caller's list. CheckValidateAndInitializeBuilder has to run before
 * the Build methods, which otherwise append whatever the internal lists hold, nothing on a fresh
 * builder. Ticks are shared pointers, so a parent, its internal list and the target refer to the
 * same tick objects.
 */
#include "gameplay/loop/GameLoopBuilder.h"

#include <exception>
#include <stdexcept>

#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

namespace {

// The two lists must be different objects, since a vector may not insert a range of its own
// elements.
void Append(const GameLoopBuilder::TickList& from, GameLoopBuilder::TickList& to) {
    to.insert(to.end(), from.begin(), from.end());
}

// Stops only exceptions derived from std::exception; anything else passes through and ends the
// gathering of the lists that follow.
template <class Fill>
void Guarded(Fill fill) {
    try {
        fill();
    } catch (const std::exception& error) {
        platform::Log::error(error.what());
    }
}

}  // namespace

bool GameLoopBuilder::ValidateInternalParents() const {
    // Tests whether each parent is set, not whether it has children: a set parent with no ticks
    // passes and yields an empty list.
    return internalLoopsParent && internalFTAsParent && internalFieldCreationActionsParent &&
           internalWinActionsParent && internalLoseActionsParent && internalPlayOnToGameActionsParent &&
           internalNoPossibleMovesActionsParent;
}

void GameLoopBuilder::CheckValidateAndInitializeBuilder() {
    if (!ValidateInternalParents()) {
        platform::Log::error("On GameLoop : " + name + ", InternalParents are not set correctly! Please check...");
        return;
    }
    // One faulty list must not keep the others from being gathered.
    Guarded([this] { PopulateInternalLoopList(); });
    Guarded([this] { PopulateInternalFTAsList(); });
    Guarded([this] { PopulateInternalFieldCreationActionsList(); });
    Guarded([this] { PopulateInternalWinActionsList(); });
    Guarded([this] { PopulateInternalLoseActionsList(); });
    Guarded([this] { PopulateInternalPlayOnToGameActionsList(); });
    Guarded([this] { PopulateInternalNoPossibleMovesActionsList(); });
}

void GameLoopBuilder::Populate(const Parent& parent, const char* parentName, TickList& list) {
    // Cleared before the parent is looked at, so a repeated call does not double the ticks and an
    // unset parent leaves an empty list.
    list.clear();
    if (!parent) return;
    for (size_t index = 0; index < parent->size(); ++index) {
        const auto& tick = (*parent)[index];
        // With children {A, none, C} the list ends as {A} and the error names child 1. Guarded
        // logs it, C is not gathered, and the next list is still filled.
        if (!tick)
            throw std::runtime_error(std::string("child ") + std::to_string(index) + " of " + parentName +
                                     " carries no tick");
        list.push_back(tick);
    }
}

void GameLoopBuilder::PopulateInternalLoopList() {
    Populate(internalLoopsParent, "internalLoopsParent", InternalLoopList);
}
void GameLoopBuilder::PopulateInternalFTAsList() {
    Populate(internalFTAsParent, "internalFTAsParent", InternalFTAList);
}
void GameLoopBuilder::PopulateInternalFieldCreationActionsList() {
    Populate(internalFieldCreationActionsParent, "internalFieldCreationActionsParent",
             InternalFieldCreationActionsList);
}
void GameLoopBuilder::PopulateInternalWinActionsList() {
    Populate(internalWinActionsParent, "internalWinActionsParent", InternalWinActionsList);
}
void GameLoopBuilder::PopulateInternalLoseActionsList() {
    Populate(internalLoseActionsParent, "internalLoseActionsParent", InternalLoseActionsList);
}
void GameLoopBuilder::PopulateInternalPlayOnToGameActionsList() {
    Populate(internalPlayOnToGameActionsParent, "internalPlayOnToGameActionsParent", InternalPlayOnToGameActionsList);
}
void GameLoopBuilder::PopulateInternalNoPossibleMovesActionsList() {
    Populate(internalNoPossibleMovesActionsParent, "internalNoPossibleMovesActionsParent",
             InternalNoPossibleMovesActionsList);
}

// Calling this twice on one target adds the ticks twice, so the manager clears its own lists
// before building.
void GameLoopBuilder::BuildLooper(TickList& target) { Append(InternalLoopList, target); }
void GameLoopBuilder::BuildFirstTimeActions(TickList& target) { Append(InternalFTAList, target); }
void GameLoopBuilder::BuildFieldCreationActions(TickList& target) { Append(InternalFieldCreationActionsList, target); }
void GameLoopBuilder::BuildWinActions(TickList& target) { Append(InternalWinActionsList, target); }
void GameLoopBuilder::BuildLoseActions(TickList& target) { Append(InternalLoseActionsList, target); }
void GameLoopBuilder::BuildPlayOnToGameActions(TickList& target) { Append(InternalPlayOnToGameActionsList, target); }
void GameLoopBuilder::BuildNoPossibleMovesActions(TickList& target) {
    Append(InternalNoPossibleMovesActionsList, target);
}

}  // namespace ombrix::gameplay::loop
