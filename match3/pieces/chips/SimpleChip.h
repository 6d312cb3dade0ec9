#pragma once
// The ordinary coloured chip that forms matches (content id "Chip"). It falls straight and
// diagonally down, bursts in its colour's particle, counts as the board's ordinary piece, and
// ignores the later hits of the power-up it set off by being swapped with it. Its icon shows the
// sprite of its colour, lit while it is touched or swiped; on landing its body leans away from
// the side it came in from.
#include <memory>
#include <string>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/IContentWithOverlay.h"
#include "match3/model/ports/IShuffled.h"
#include "match3/pieces/chips/B_Match1.h"
#include "match3/pieces/chips/SimpleChipHighlighter.h"
#include "match3/rules/ports/ILastInteractedBombChip.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class BombChipBase;

class SimpleChip : public B_Match1,
                   public IShuffled,
                   public IColored,
                   public IContentWithOverlay,
                   public ILastInteractedBombChip {
public:
    static constexpr Side ChipGravityFlags = Side::Bottom | Side::BottomRight | Side::BottomLeft;
    static constexpr int32_t LeftAnimTrigger = platform::Animator::StringToHash("Left");
    static constexpr int32_t RightAnimTrigger = platform::Animator::StringToHash("Right");
    static constexpr int32_t UpAnimTrigger = platform::Animator::StringToHash("Up");
    static constexpr int32_t DownAnimTrigger = platform::Animator::StringToHash("Down");

    // The icon's sprite per colour and its highlight look; none when the body lacks them.
    platform::Ref<SetSpriteRepaint> _spriteRepaint;
    platform::Ref<SimpleChipHighlighter> _chipHighlighter;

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
    // Takes the icon's sprite repaint and the particle of the chip's colour.
    virtual void SetChipForColor();
    // Hands the overlay to the first overlay component of the body (inactive ones included).
    void SetOverlay(const platform::Sprite& sprite) override;
    // The landing shock, then the lean away from the side the cell is fed from.
    void OnLand() override;
    void PlayTapHighlight() override;
    void PlaySwipeHighlight() override;
    // The normal sprite of the chip's colour.
    void CloseHighlight() override;

    void SetLastInteractedBombChip(const std::shared_ptr<BombChipBase>& bomb) override {
        lastInteractedBombChip = bomb;
    }
    std::shared_ptr<BombChipBase> LastInteractedBombChip() const override { return lastInteractedBombChip.lock(); }

    std::string ClassName() const override { return "SimpleChip"; }

    void OnAddToSpace(Space& space) override;

protected:
    // The icon object of the body, or none.
    platform::GameObject* IconObject() const;

private:
    std::weak_ptr<BombChipBase> lastInteractedBombChip;
};

}  // namespace ombrix::gameplay::match3
