#pragma once
// A game-loop template as made for one level: seven parents whose children are the ticks of
// the seven lists, in child order. The builder checks that every parent is set, gathers each
// parent's ticks into its internal list, and appends those lists to the manager's on request.
// A parent that the template leaves unset is none (not an empty parent): then the template is
// refused and none of its lists is gathered. A child that carries no tick is none as well.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/loop/ITick.h"

namespace ombrix::gameplay::loop {

class GameLoopBuilder {
public:
    using TickList = std::vector<std::shared_ptr<ITick>>;
    using Parent = std::optional<TickList>;

    virtual ~GameLoopBuilder() = default;

    // The template object's name, for the logs.
    std::string name;

    Parent internalLoopsParent;
    Parent internalFTAsParent;
    Parent internalFieldCreationActionsParent;
    Parent internalWinActionsParent;
    Parent internalLoseActionsParent;
    Parent internalPlayOnToGameActionsParent;
    Parent internalNoPossibleMovesActionsParent;

    TickList InternalLoopList;
    TickList InternalFTAList;
    TickList InternalFieldCreationActionsList;
    TickList InternalWinActionsList;
    TickList InternalLoseActionsList;
    TickList InternalPlayOnToGameActionsList;
    TickList InternalNoPossibleMovesActionsList;

    // Checks the parents and, when all are set, gathers the seven internal lists.
    void CheckValidateAndInitializeBuilder();
    bool ValidateInternalParents() const;

    void PopulateInternalLoopList();
    void PopulateInternalFTAsList();
    void PopulateInternalFieldCreationActionsList();
    void PopulateInternalWinActionsList();
    void PopulateInternalLoseActionsList();
    void PopulateInternalPlayOnToGameActionsList();
    void PopulateInternalNoPossibleMovesActionsList();

    // Each appends its internal list to the target, in order; none clears the target.
    virtual void BuildLooper(TickList& target);
    virtual void BuildFirstTimeActions(TickList& target);
    virtual void BuildFieldCreationActions(TickList& target);
    virtual void BuildWinActions(TickList& target);
    virtual void BuildLoseActions(TickList& target);
    virtual void BuildPlayOnToGameActions(TickList& target);
    virtual void BuildNoPossibleMovesActions(TickList& target);

private:
    // Clears the list and appends the parent's ticks; a child without a tick throws, leaving
    // what was gathered before it.
    static void Populate(const Parent& parent, const char* parentName, TickList& list);
};

}  // namespace ombrix::gameplay::loop
