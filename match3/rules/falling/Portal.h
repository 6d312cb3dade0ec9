#pragma once
// A portal carries chips from the bottom of one column to the top of another. It sits in its
// target cell and takes every chip that has come to rest at its source cell, as soon as the
// target is free and not locked; the chip then falls on from the target. A visual at each end
// shows where chips go in and come out.
#include <memory>
#include <string>
#include <typeindex>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContent.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class PortalData;
}

class LevelContentPools;
class SpaceObject;

class Portal : public SlotContent {
public:
    std::shared_ptr<const dataholders::PortalData> portalData;
    std::weak_ptr<Slot> sourceSlot;
    int2 sourceCoord = int2::Null;
    SpaceObject* sourceBody = nullptr;
    std::string sourceBodyName;
    std::shared_ptr<LevelContentPools> _levelContentObjectPoolContainers;

    bool IsUniqueContent() const override { return true; }
    std::type_index GetContentBaseType() const override { return typeid(Portal); }
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnChangeSlot() override;
    // The target cell holds no chip and no block.
    bool IsTargetEmpty() const;
    // Turns the two visuals to the falling directions at their cells.
    void RotateTeleportsAndSetScale();

    std::string ClassName() const override { return "Portal"; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    // One look at both ends: carries a resting chip over when it may. Whether it did.
    bool TryCarry();

private:
    static platform::Routine Logic(std::weak_ptr<Portal> self);

    platform::Connection onLevelStart;
    platform::Connection onAddGravitation;
    bool started = false;
};

}  // namespace ombrix::gameplay::match3
