#pragma once
// The board's and the rules' view of the power-up pieces: chips the shuffle may move, whose
// presence makes it give up building a ready match, and which the player's tap or swap may set
// off. The power-up pieces are chips of the pieces library that also take this view, so the view
// itself is no chip: a content is asked for it by a cast, which its kinds keep.
//
// The move finding rates a power-up by its family and by the cells its blast would reach from a
// given cell; both are asked here, since the rules cannot see the pieces.
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/ports/IShuffled.h"

namespace ombrix::gameplay::match3 {

using dataholders::BombActivationType;

class Slot;
class SlotContent;
class Slots;

// The family of a power-up, fixed by its class: subclasses answer as their family (a propeller
// is a jumping bomb, a colour disco a disco). `Other` is a power-up of none of these families.
enum class PowerUpKind : int32_t { Other = 0, Rocket = 1, Bomb = 2, JumpingBomb = 3, Disco = 4 };

constexpr bool HasAll(BombActivationType value, BombActivationType bits) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(bits)) == static_cast<int32_t>(bits);
}

class BombChipBase : public IShuffled {
public:
    ~BombChipBase() override = default;

    // Which player actions may set the piece off; every action until a record says otherwise.
    BombActivationType activationType = BombActivationType::Everything;

    // The power-up whose swap led to the match that made this one; held weakly, as a piece never
    // keeps another alive.
    std::shared_ptr<BombChipBase> LastInteractedBombChip() const { return lastInteractedBombChip.lock(); }
    void SetLastInteractedBombChip(const std::shared_ptr<BombChipBase>& bomb) { lastInteractedBombChip = bomb; }

    // A blast that reaches a power-up shortens its destroying delay to the chain's, unless the
    // piece keeps its own (the jumping bomb does).
    virtual bool KeepsOwnDestroyingDelay() const { return false; }

    virtual PowerUpKind powerUpKind() const { return PowerUpKind::Other; }
    // The cells the piece's blast would cover if it went off in the cell of `centre`; empty
    // when the piece cannot tell (a blast whose cells are chosen only as it goes off).
    virtual std::vector<std::shared_ptr<Slot>> HitGroupCentredOn(const Slots& allSlots, const SlotContent& centre) {
        return {};
    }

private:
    std::weak_ptr<BombChipBase> lastInteractedBombChip;
};

}  // namespace ombrix::gameplay::match3
