#pragma once
// The bubble-plate block: a two-by-two block with one plate per covered slot. A plate wears only
// by hits on its own slot (power-up pieces and the player's own actions) or by matches straight
// beside its slot, one layer per matched chip beside it; one hit context wears each plate it
// reaches once, whichever covered slot delivered it. The block breaks when its last plate goes;
// its hits score nothing, its score reaches the board through its destruction. Its plates are
// those of its body, or, when the body brings none, those its record lists.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/blocks/multi_slot/BubblePlate.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"
#include "match3/pieces/powerups/SeekingTargets.h"

namespace ombrix::gameplay::match3 {

class S_Match2_22 : public BigSimpleBlock, public IJumpingBombTarget {
public:
    platform::Ref<BubblePlateChildManager> childManager;
    std::shared_ptr<const dataholders::S_Match2_22Data> sMatch2_22Data;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    bool CanBeTargeted() const override { return !destroying() && !GetIsDestroyed(); }
    // A slot is a target while its plate lives, for as many flights as the plate has layers.
    bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const override;
    platform::Animator* GetAnimator() override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "S_Match2_22"; }

protected:
    // A body given after the block entered play brings its plates too.
    void OnSetBody() override;

private:
    // Whether the hit, arriving through the group's slot `hitSlot`, reaches the plate on the
    // covered slot `covered`.
    bool ShouldAddToHitChildCoordinates(const HitContext& hit, int2 hitSlot, int2 covered) const;
    void TakeChildManager();
    int2 Anchor() const;

    // Every hit context counts once, whichever covered slot delivers it.
    ObstacleHitGuards guards{ObstacleHitGuards::OncePerHitContext};
    std::vector<int2> hitChildCoordinates;
    // Per mix id, the covered slots whose plates that mix has already worn.
    std::map<int32_t, std::set<int2>> hitSlotsFromNodeBombAndBombHit;
    // The plates the record lists, worn when the body brings none.
    std::unique_ptr<platform::GameObject> ownPlates_;
};

}  // namespace ombrix::gameplay::match3
