#pragma once
// One part of a run of blinds: an overlay that seals its cell (nothing under it is hit or
// swapped) and belongs to the run of its group id. Any hit on a part (a match beside it, a
// power-up, a booster) steps its whole run once through the scene's CoverController: the part at
// the fixed end goes and the others roll one cell toward it. Seeking pieces aim only at the fixed
// end. The part that is the fixed end carries the run's roller (CoverFixedLooking), a modifier in
// its cell.
//
// The rules already know a cover by the falling rules' view of it (match3::Cover); the obstacle
// builds on that view, so the blinds' types live in a namespace of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/obstacles/blocks/blinds/BlindsSeamlessLookingHandler.h"
#include "match3/obstacles/blocks/blinds/CoverController.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/CoverPort.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {
namespace dataholders {
class CoverData;
}
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::obstacles {

class CoverFixedLooking;

class Cover : public match3::Cover, public INearHitDestroyable, public IOnClickAnimation, public IJumpingBombTarget {
public:
    // The pause between the fixed part's break and its going, so the roll reads as one motion.
    static constexpr float DESTROY_WAIT_OFFSET = 0.1f;
    // How long a part takes to roll one cell.
    static constexpr float MoveDuration = 0.5f;

    void Construct(std::shared_ptr<CoverController> controller) { Constructor(std::move(controller)); }
    void Constructor(std::shared_ptr<CoverController> controller) { coverController = std::move(controller); }

    std::shared_ptr<const dataholders::CoverData> coverData;
    // The run's roller while this part is the fixed end.
    std::shared_ptr<CoverFixedLooking> coverFixedLooking;
    int32_t GroupID = 0;
    bool IsFixedPart = false;
    platform::Ref<BlindsSeamlessLookingHandler> seamlessLookingHandler;
    obstacles::SideBools sideBools;
    // The routine of the last roll; none before the first.
    CoroutineCore::RoutinePtr _moveCoroutine;
    std::shared_ptr<CoverController> coverController;
    bool IsMoveAnimDone = true;

    // The cell the part stands in (its temporary one during a trial swap), zero in none.
    int2 Coordinate() const;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnAddToSpace(Space& space) override;
    // Steps the run one frame later; the part itself earns nothing.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    // The roll plays its own sounds.
    void PlayBreakSound() override {}
    void PlayDestroySound() override {}
    // A blind has no tap animation.
    void DoOnClickAnimation() override {}

    bool CanBeTargeted() const override { return IsFixedPart && !destroying() && !GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const override;

    // The part's look once its run has a direction: turn offset, the run's parts, and its
    // distance to the fixed end. A fixed part makes its roller here.
    void SetLooking(int32_t turnOffset, const CoverContainer::Parts& allParts, int32_t distance);
    // Rolls into the cell at the target; nothing when the board has none there.
    void Move(int2 target);
    // Ends the part, and with the run's last part its roller.
    void StartDestroying(bool destroyFixedLooking);

    std::string ClassName() const override { return "Cover"; }

private:
    void MakeFixedLooking();
    static platform::Routine Rolling(std::weak_ptr<Cover> weak, platform::Vector2 from);
    static platform::Routine Destruction(std::shared_ptr<Cover> self, bool destroyFixedLooking);
    static platform::Routine WaitForSlotAndRegister(std::weak_ptr<Cover> self);
    static platform::Routine HitNextFrame(std::weak_ptr<Cover> self, std::shared_ptr<HitContext> hit);

    int32_t scoreReward_ = 0;
    bool moved_ = false;
};

}  // namespace ombrix::gameplay::match3::obstacles
