#pragma once
// The ordinary coloured chip that forms matches (content id "Chip"). It falls straight and
// diagonally down, bursts in its colour's particle, counts as the board's ordinary piece, and
// ignores the later hits of the power-up it set off by being swapped with it.
#include <memory>
#include <string>

#include "match3/model/SlotContentInterfaces.h"
#include "match3/model/ports/Shuffled.h"
#include "match3/pieces/B_Match1.h"

namespace ombrix::gameplay::match3 {

class BombChipBase;

class SimpleChip : public B_Match1, public IShuffled, public IColored {
public:
    static constexpr Side ChipGravityFlags = Side::Bottom | Side::BottomRight | Side::BottomLeft;

    SimpleChip();

    // The particle a chip of that colour id bursts into; empty for an id without one.
    static std::string DestroyingEffectFor(int32_t colorId);

    ItemColorInfo colorInfo() const override { return SlotContent::colorInfo(); }
    void SetColorInfo(ItemColorInfo value) override { SlotContent::SetColorInfo(value); }
    StorageElementFlags storageElementFlags() const override { return StorageElementFlags::DefaultElement; }
    bool CanHitUnderCollectOnHit() const override { return true; }
    bool CanSwipeableWithDisco() const override { return true; }
    bool CanBeHit(const HitContext& hit) const override;
    void TryPlayDestroySound(bool fromPowerUpMerge) override;
    platform::Routine TryPlayDestroyAnimAndParticle(bool fromMergeForPowerUp, IDestroyable& destroyable) override;
    void OnColorInfoChanged() override;
    virtual void SetChipForColor();

    void SetLastInteractedBombChip(const std::shared_ptr<BombChipBase>& bomb) { lastInteractedBombChip = bomb; }
    std::shared_ptr<BombChipBase> LastInteractedBombChip() const { return lastInteractedBombChip.lock(); }

    std::string ClassName() const override { return "SimpleChip"; }

    void OnAddToSpace(Space& space) override;

private:
    std::weak_ptr<BombChipBase> lastInteractedBombChip;
};

}  // namespace ombrix::gameplay::match3
