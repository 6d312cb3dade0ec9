#pragma once
// An item on a shelf (a jar): a one-cell block that shares a shelf number with its neighbours.
// An item takes exactly one hit: it breaks, counts for its collection goal at once and is marked
// hit, but stays in its cell and keeps blocking it (untargetable, silent when tapped, rated 0).
// When the last unhit item of a shelf is hit, the whole shelf goes together 0.3 s later, without
// counting again. Items join their look with their neighbours of the same shelf.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/group_blocks/Groupblock_DividedController.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class Groupblock_DividedData;
}

class Groupblock_Divided : public Block,
                           public IGroupblock_Divided,
                           public INearHitDestroyable,
                           public IJumpingBombTarget,
                           public IOnClickAnimation,
                           public ISeamlessable {
public:
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");
    static constexpr const char* HitParticle = "P_Shelf_Jar_Explode_Particle";

    void Construct(std::shared_ptr<Groupblock_DividedController> shelves,
                   std::shared_ptr<SeamlessController> seamlessController) {
        Constructor(std::move(shelves), std::move(seamlessController));
    }
    void Constructor(std::shared_ptr<Groupblock_DividedController> shelves,
                     std::shared_ptr<SeamlessController> seamlessController) {
        groupblockDividedController = std::move(shelves);
        _seamlessController = std::move(seamlessController);
    }

    std::shared_ptr<const dataholders::Groupblock_DividedData> groupblockDividedData;
    platform::Event<IGroupblock_Divided&> onGetHit_;
    bool IsGetHit = false;
    std::shared_ptr<Groupblock_DividedController> groupblockDividedController;
    std::shared_ptr<SeamlessController> _seamlessController;
    // The item's delayed destruction has begun.
    bool executed = false;
    SeamlessSideBools seamlessSideBools;
    SeamlessCrossSideBools seamlessCrossSideBools;
    platform::Ref<SeamlessBehaviour> seamlessBehaviour;

    int32_t ShelfId() const override { return shelfId_; }
    void SetShelfId(int32_t value) override { shelfId_ = value; }
    // Raised when the item takes its one hit.
    platform::Event<IGroupblock_Divided&>& OnGetHit() override { return onGetHit_; }
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    // Registers the item for its joined look and with its shelf, once the board is built.
    void PrepareShelfItem();
    // Always 0: an item earns no score of its own.
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    bool CanBeTargeted() const override;
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = IsGetHit ? 0 : 1;
        return !IsGetHit;
    }
    int32_t GetRating(bool isInMission) const override { return IsGetHit ? 0 : SlotContent::GetRating(isInMission); }
    bool CanPlayOnClickSound() const override { return !IsGetHit; }
    // None for a hit item.
    platform::Animator* GetAnimator();
    void DoOnClickAnimation() override {
        if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
    }
    // Leaves its shelf; ends at once.
    platform::Enumerator Destroying() override;
    // Waits `waitTime` of field time, leaves the joined look and goes without counting again.
    void Destroy(float waitTime);

    std::type_index GetType() const override { return typeid(Groupblock_Divided); }
    int2 Coordinate() const override;
    int32_t GroupID() const override { return shelfId_; }
    const Field* GetField() const override { return field.lock().get(); }
    void SetSeamlessLooking(const SeamlessPieces& sameKind) override;

    std::string ClassName() const override { return "Groupblock_Divided"; }

protected:
    // A killed item leaves the joined look, which holds it only by address.
    void OnKill() override;

private:
    static platform::Routine DelayedDestroy(std::weak_ptr<Groupblock_Divided> self, float waitTime);
    void LeaveSeamless();

    int32_t shelfId_ = 0;
    int32_t scoreReward_ = 0;
    // Where the joined look filed the item, so it leaves exactly its own entry even once its
    // cell or board is gone.
    bool inSeamless_ = false;
    const Field* seamlessField_ = nullptr;
    int2 seamlessAt_;
    ObstacleGoal goal;
    platform::Ref<platform::Animator> animator_;
    platform::Connection fieldInitialized_;
};

}  // namespace ombrix::gameplay::match3
