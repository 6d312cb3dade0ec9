#pragma once
// The board's and the rules' view of the power-up pieces: chips the shuffle may move, whose
// presence makes it give up building a ready match, and which the player's tap or swap may set
// off. The power-up pieces are chips of the pieces library that also take this view, so the view
// itself is no chip: a content is asked for it by a cast.
#include <memory>

#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/ports/IShuffled.h"

namespace ombrix::gameplay::match3 {

using dataholders::BombActivationType;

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

private:
    std::weak_ptr<BombChipBase> lastInteractedBombChip;
};

}  // namespace ombrix::gameplay::match3
