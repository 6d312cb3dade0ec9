#pragma once
// A soil: a layered block of a numbered soil group. Soils of one group that touch along a side
// are drawn as one patch (each picks its sprite by which straight neighbours are of its group)
// and fall together: when any soil loses its last layer, every soil of its group connected to it
// through straight neighbours goes too, one step of the spread every 0.075 s, whatever layers it
// still has. The scene's GroupblockController keeps the groups; seeking pieces may aim only at
// the weakest soils of a group.
//
// The falling rules already know a soil by their own view of it (match3::Groupblock), so the
// soil's types live in a namespace of their own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/obstacles/blocks/blinds/BlindsSeamlessLookingHandler.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/group_blocks/GroupblockController.h"
#include "match3/rules/ports/GroupblockPort.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {
namespace dataholders {
class GroupblockData;
}
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::obstacles {

// The designers' sixteen sprites of a soil, by which straight neighbours are of its group.
class SoilSeamlessSpriteHolder {
public:
    std::vector<std::pair<SideBools, platform::Sprite>> SpriteContainer;

    std::optional<platform::Sprite> Find(const SideBools& sides) const;
};

// On the soil's body: the renderer whose sprite follows the patch.
class SoilSeamlessLookingHandler final : public platform::Cloneable<SoilSeamlessLookingHandler> {
public:
    std::shared_ptr<const SoilSeamlessSpriteHolder> soilSeamlessSpriteHolder;
    platform::Ref<platform::SpriteRenderer> baseSpriteRenderer;

    void onCloned(const platform::CloneMap& map) override { baseSpriteRenderer = map.map(baseSpriteRenderer); }
};

class Groupblock : public LayeredObstacle<match3::Groupblock>, public IGroupblock, public INearHitDestroyable {
public:
    void Construct(std::shared_ptr<GroupblockController> controller) { Constructor(std::move(controller)); }
    void Constructor(std::shared_ptr<GroupblockController> controller) { groupblockController = std::move(controller); }

    std::shared_ptr<const dataholders::GroupblockData> groupblockData;
    platform::Ref<SoilSeamlessLookingHandler> seamlessLookingHandler;
    std::shared_ptr<GroupblockController> groupblockController;
    // A step of the spread has been scheduled for this soil.
    bool Executed = false;
    // The soils of its group beside it, as the look step found them (in the order found).
    std::vector<int2> NeighbourCoordinates;
    SideBools sideBools;

    // The falling rules read the same number through their view of the soil.
    int32_t GroupID() const override { return match3::Groupblock::GroupID; }
    void SetGroupID(int32_t value) override { match3::Groupblock::GroupID = value; }

    // The coordinate of its cell, (0, 0) in none.
    int2 Coordinate() const;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    // A soil has no animator of its own.
    platform::Animator* GetAnimator() override { return nullptr; }
    // Damaged soils rate higher.
    int32_t GetRating(bool isInMission) const override;
    bool CanBeTargeted() const override;
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer();
        return true;
    }
    // Spreads the fall (unless a step of it reached this soil) and leaves the group; ends at once.
    platform::Enumerator Destroying() override;
    // The destroying effect plays as the destruction starts, not after its delay.
    void OnStartDestroyingBeforeDelay() override;
    std::string ClassName() const override { return "Groupblock"; }

    // The look from the soils of its group: flags and neighbours are only ever added, so a
    // second look lists the neighbours again (the spread skips soils already scheduled).
    void SetLooking(const GroupblockController::Soils& group);
    // Waits `waitTime` of field time, spreads the fall on, and starts the soil's own destruction.
    void Destroy(float waitTime);

private:
    void ShowLooking();
    static platform::Routine WaitForModules(std::weak_ptr<Groupblock> self);
    static platform::Routine DelayedDestroy(std::weak_ptr<Groupblock> self, float waitTime);
};

}  // namespace ombrix::gameplay::match3::obstacles
