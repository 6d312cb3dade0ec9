#pragma once
// The jelly rules as the swap, the matching and the power-ups use them: the obstacles own the
// jelly and implement this. A board without jelly has no controller, or one that answers that
// the board holds none.
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class Slot;

// A piece that may carry jelly into the match it joins.
class IInfectable {
public:
    virtual ~IInfectable() = default;
    virtual bool IsInfected() const = 0;
    virtual void SetIsInfected(bool value) = 0;
};

enum class InfectionType : int32_t {
    Match = 0,
    Bomb = 1,
    LinedBombVertical = 2,
    LinedBombHorizontal = 3,
    NodeBomb = 4,
    JumpingBombLand = 5,
    LolipopBooster = 6,
    NodeBombNodeBombMerge = 7,
    Drill = 8,
};

// What a hit tells the jelly rules. A context is one hit: told twice, it counts once, while a
// new context with the same contents is a new hit. Copies are the same hit.
struct InfectionHitContext {
    InfectionType type = InfectionType::Match;
    std::shared_ptr<Slot> centerSlot;
    std::vector<std::shared_ptr<Slot>> hitGroup;
    bool isInfected = false;
    std::optional<int2> centerCoordinate;
    // The hit whose waves reach the slots a rocket's jelly waits for: only that hit fills them,
    // and they go when it does. None for hits that wait for nothing.
    std::shared_ptr<const void> waitScope{};
    // Who this hit is: made with the context, never reused while anyone remembers it.
    std::shared_ptr<const int> identity_ = std::make_shared<const int>(0);
};

class InfectionController {
public:
    virtual ~InfectionController() = default;
    // The current field holds at least one jelly cell.
    virtual bool HasAnyInfectionInBoard() const = 0;
    // Jelly lies at the coordinate, whatever the cell holds.
    virtual bool SlotHasInfectionNoContentCheck(int2 coordinate) const = 0;
    // Jelly lies at the coordinate and shows over what the cell holds; rules without a look of
    // their own take the jelly as shown.
    virtual bool SlotHasInfection(int2 coordinate) const { return SlotHasInfectionNoContentCheck(coordinate); }
    // No jelly yet, and the cell holds something jelly may spread under: where a seeking piece
    // that carries jelly does the most good.
    virtual bool CanSlotGetInfected(int2) const { return false; }
    // Spreads jelly for a hit: a hit carrying jelly covers its whole group, others follow the
    // rule of their kind. The same hit told twice counts once.
    virtual void CheckInfect(const InfectionHitContext& hit) = 0;
    // Whether jelly lies at the coordinate: whatever the cell holds when ignoreContent is set,
    // else as SlotHasInfection answers.
    bool SlotHasInfection(int2 coordinate, bool ignoreContent) const {
        return ignoreContent ? SlotHasInfectionNoContentCheck(coordinate) : SlotHasInfection(coordinate);
    }
    // A rocket's wave reaches the slot, just before it hits it: jelly the rocket's own hit set
    // aside for the slot is laid now. checkDestroying lets it under a chip-like obstacle that the
    // wave is already destroying.
    virtual void CheckInfectAfterWait(const std::shared_ptr<Slot>&, bool /*checkDestroying*/,
                                      const std::shared_ptr<const void>& /*waitScope*/) {}
    // Between levels: forgets the jelly of every board, the slots waiting for a wave and the
    // jelly goal.
    virtual void ResetInfectionsData() {}
};

// The jelly rules of a board that lays no jelly.
class NoInfectionController final : public InfectionController {
public:
    bool HasAnyInfectionInBoard() const override { return false; }
    bool SlotHasInfectionNoContentCheck(int2) const override { return false; }
    void CheckInfect(const InfectionHitContext&) override {}
};

}  // namespace ombrix::gameplay::match3
