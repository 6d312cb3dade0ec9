#pragma once
// The conveyor belt: a loop of layered blocks whose movable parts travel from cell to cell. The
// pieces of one belt share a group number; each points with its side to the cell of the next
// piece, and one of them is the head. After every move the player makes, once the move has
// settled, the whole loop advances by one cell: each piece into the cell of the next, the last
// into the head's. A hit takes a layer off the piece that stands in the hit cell at that moment;
// a piece without layers is broken, counted for its goal once, and rides on as an empty place;
// when every piece of a loop is broken the whole belt goes, without being counted again.
//
// A piece's body shows its movable part (Child) with one object per layer count; when the belt
// wraps from its last cell to its head's, two short-lived copies of the movable part slide out
// of the one and into the other.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class BombReactionTracker;
class Field;
class Groupblock_ConveyorController;
class IConveyorSeams;
class LevelContentObjectPoolContainers;
class Slot;

// The belt's own four directions and the board's sides.
class ConveyorSideExtensions {
public:
    // Any value outside the four gives Side::Null.
    static Side ToSide(dataholders::ConveyorSide side);
    // The first of Left, Right, Top, Bottom set in the side; a side with none of them throws
    // std::out_of_range ("Side '<side>' does not map to a ConveyorSide").
    static dataholders::ConveyorSide ToConveyorSide(Side side);
};

// The movable part of a piece, and of the wrap-around template "P_ConveyorMovablePart".
class ConveyorMovablePart : public platform::Cloneable<ConveyorMovablePart> {
public:
    // Entry k - 1 shows while k layers are left.
    std::vector<platform::Ref<platform::GameObject>> layerItems;
    // The effect of a hit, by the number of layers it leaves.
    std::vector<std::string> particlePrefabNames;

    void OpenLayerItems(int32_t layerCount);
    // A count without an entry plays nothing.
    void PlayParticle(EffectCreator* effectCreator, Field& field, platform::Vector2 position, int32_t layerCount);

    void onCloned(const platform::CloneMap& map) override {
        for (auto& item : layerItems) item = map.map(item);
    }
};

// A piece's body: the object that travels with the piece and its movable part.
class ConveyorSlotContentBody : public platform::Cloneable<ConveyorSlotContentBody, SlotContentBody> {
public:
    platform::Ref<platform::GameObject> Child;
    platform::Ref<match3::ConveyorMovablePart> ConveyorMovablePart;

    void TriggerLayerItems(int32_t layerCount) {
        if (ConveyorMovablePart) ConveyorMovablePart->OpenLayerItems(layerCount);
    }
    void TriggerParticle(EffectCreator* effectCreator, Field& field, platform::Vector2 position, int32_t layerCount) {
        if (ConveyorMovablePart) ConveyorMovablePart->PlayParticle(effectCreator, field, position, layerCount);
    }

    void onCloned(const platform::CloneMap& map) override {
        SlotContentBody::onCloned(map);
        Child = map.map(Child);
        ConveyorMovablePart = map.map(ConveyorMovablePart);
    }
};

class Groupblock_Conveyor : public LayeredObstacle<Block>, public INearHitDestroyable, public IConveyorItem {
public:
    static constexpr const char* MovablePartTemplate = "P_ConveyorMovablePart";
    // Seconds a movable part (or a wrap-around copy) takes from one cell to the next.
    static constexpr float MoveDuration = 0.2f;
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");
    static constexpr int32_t StopTrigger = platform::Animator::StringToHash("_Stop");

    // The templates container is the one every content receives.
    void Construct(std::shared_ptr<Groupblock_ConveyorController> controller,
                   std::shared_ptr<LevelContentObjectPoolContainers> pools,
                   std::shared_ptr<BombReactionTracker> bombReactionTracker);

    int32_t GroupId() const override { return groupId_; }
    void SetGroupId(int32_t value) override { groupId_ = value; }
    dataholders::ConveyorSide ConveyorSide() const override { return conveyorSide_; }
    void SetConveyorSide(dataholders::ConveyorSide value) override { conveyorSide_ = value; }
    bool IsMainObject() const override { return isMainObject_; }
    void SetIsMainObject(bool value) override { isMainObject_ = value; }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    // Run once the board is built: binds the controller to the board, lets the head build its
    // loop, measures the distance between neighbouring cells and joins the belt's look.
    void InitConveyorController();

    // A node-bomb-and-bomb combination hits a piece once per cell it finds it in.
    bool CanBeHit(const HitContext& hit) const override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { SlotContent::OnNearHit(hit); }
    bool CanBeTargeted() const override { return !isItemBroken && layer() > 0; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer();
        return CanBeTargeted();
    }
    platform::Animator* GetAnimator() override;
    // Leaves the joined look, so its neighbours redraw without it; ends at once.
    platform::Enumerator Destroying() override;
    std::string ClassName() const override { return "Groupblock_Conveyor"; }

    // Moves the piece into the next cell: the movable part slides there, and when the two cells
    // are not neighbours two copies slide out of the one and into the other along the sides given.
    void AnimateMove(const std::shared_ptr<Slot>& next, dataholders::ConveyorSide nextSide,
                     dataholders::ConveyorSide currentSide);

    bool isItemBroken = false;
    // The world distance to a horizontal neighbour cell (x) and to a vertical one (y).
    platform::Vector3 DiffWorldPos;
    std::map<int32_t, std::set<int2>> hitSlotsFromNodeBombAndBombHit;
    std::shared_ptr<const dataholders::Groupblock_ConveyorData> _conveyorData;

    ConveyorSlotContentBody* slotContentBody() const { return _slotContentBody.get(); }
    const std::shared_ptr<Groupblock_ConveyorController>& controller() const { return groupblockConveyorController; }

private:
    void MoveHelperPrefab(const Slot& current, const Slot& next, dataholders::ConveyorSide nextSide,
                          dataholders::ConveyorSide currentSide);
    // The slide of a wrap-around copy along that side; none for a value outside the four.
    std::optional<platform::Vector3> OffsetOf(dataholders::ConveyorSide side) const;
    void MeasureDiffWorldPos();
    void CountForGoal(HitContext* hit);

    int32_t groupId_ = 0;
    dataholders::ConveyorSide conveyorSide_ = dataholders::ConveyorSide::Left;
    bool isMainObject_ = false;
    std::shared_ptr<Groupblock_ConveyorController> groupblockConveyorController;
    std::shared_ptr<LevelContentObjectPoolContainers> pools_;
    platform::Ref<ConveyorSlotContentBody> _slotContentBody;
    ObstacleGoal goal;
    platform::Connection fieldInitialized_;
    // The joined look the piece stands in, while it does.
    std::weak_ptr<IConveyorSeams> joined_;
};

}  // namespace ombrix::gameplay::match3
