#pragma once
// A one-hit cover over the piece of a cell, fixed to its cell. It is the cell's current content,
// so a hit on the cell reaches it alone and no swap goes towards it; a match beside it hits it
// too. Which hit reasons may break it is its record's mask: a reason with a bit outside the mask
// is refused (an overlay of mask 1 goes only by matches and by hits that give no reason).
//
// Overlays join their neighbours' look: those that matches can break join only each other, and
// those that matches cannot break join only each other. As it goes, an overlay leaves its cell
// and keeps the cell locked until the next frame, so nothing falls in while it disappears.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/hits/HitReason.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/obstacles/framework/IMultiHitWiths.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class OverlayData;
}

class Field;
class IOverlaySeams;

class Overlay : public SlotOverlay,
                public IBlock,
                public INearHitDestroyable,
                public IJumpingBombTarget,
                public IOnClickAnimation {
public:
    // The joining kind of overlays that matches cannot break.
    class B_Overlay {};

    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

    std::shared_ptr<const dataholders::OverlayData> overlayData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    // An overlay taken off the board any other way than by its hit leaves the joined look too.
    void OnRemoveFromSpace(Space& space) override;
    bool CanBeHit(const HitContext& hit) const override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    platform::Enumerator Destroying() override;

    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    // The accepted reasons as HitReason bits; every bit until a record says otherwise.
    int32_t hitMask() const { return hitMask_; }
    void SetHitMask(int32_t value) { hitMask_ = value; }

    platform::Animator* animator() const { return animator_.get(); }
    virtual platform::Animator* GetAnimator();
    void DoOnClickAnimation() override;

    bool CanBeTargeted() const override { return !destroying() && !GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }

    // The joinable identity: kind (by whether matches may break it), group, board and cell.
    virtual std::type_index GetType() const;
    virtual int32_t GroupID() const { return 0; }
    virtual const match3::Field* GetField() const;
    // The cell's coordinate, (0, 0) while it stands in none.
    virtual int2 Coordinate() const;

    std::string ClassName() const override { return "Overlay"; }

private:
    static platform::Routine Joining(std::weak_ptr<Overlay> weak);
    static platform::Routine Going(std::shared_ptr<Overlay> self);
    std::shared_ptr<IOverlaySeams> Seams() const;
    void LeaveSeams();

    int32_t scoreReward_ = 0;
    int32_t hitMask_ = HitReasonMask::Any;
    platform::Ref<platform::Animator> animator_;
    // The registry it joined, so it leaves the one it joined.
    std::weak_ptr<IOverlaySeams> joined_;
};

}  // namespace ombrix::gameplay::match3
