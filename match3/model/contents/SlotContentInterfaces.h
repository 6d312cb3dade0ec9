#pragma once
// What a slot content can be besides a slot content: the capabilities the content base, the
// cell and the slot modules read. Content families of the pieces and obstacles implement them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/VariableDataRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/routine/IEnumerator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class HitContext;
class LayerTrigger;
struct int2;

// A content a hit can destroy. Its destroying and destroyed marks and its destroy effect are
// those every slot content keeps (SlotContent); the capability adds its reward and its own
// destroy animation.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    // The content's own destroy animation; none when it has nothing to wait for.
    virtual platform::Enumerator Destroying() = 0;
    virtual int32_t scoreReward() const = 0;
    virtual void SetScoreReward(int32_t value) = 0;
};

class ILayered : public virtual IDestroyable {
public:
    virtual int32_t layersCount() const = 0;
    virtual void SetLayersCount(int32_t value) = 0;
    virtual int32_t layer() const = 0;
    virtual void SetLayer(int32_t value) = 0;
    virtual int32_t layerScoreReward() const = 0;
    virtual void SetLayerScoreReward(int32_t value) = 0;
    virtual std::string layerDownEffect() const = 0;
    virtual void SetLayerDownEffect(std::string value) = 0;
    virtual void OnChangeLayer(int32_t layer) = 0;
    virtual std::vector<platform::Ref<LayerTrigger>>& LayerTriggers() = 0;
};

class INearHitDestroyable : public virtual IDestroyable {
public:
    virtual void OnNearHit(const std::shared_ptr<HitContext>& hit) = 0;
};

// A content that carries a colour. A slot content answers it with its own colorInfo, so an
// implementer overrides both with one pair of functions.
class IColored {
public:
    virtual ~IColored() = default;
    virtual ItemColorInfo colorInfo() const = 0;
    virtual void SetColorInfo(ItemColorInfo value) = 0;
};

// A blocker takes a hit alone: what lies under it keeps all its points.
class IBlock {
public:
    virtual ~IBlock() = default;
};

// A content that explodes while it is destroyed (a power-up piece going off). Its Destroying
// flag is the const overload, beside the destroy animation a destroyable content answers.
class IExplosionable {
public:
    virtual ~IExplosionable() = default;
    virtual bool Destroying() const = 0;
    virtual std::shared_ptr<HitContext> GetHitContext() = 0;
    virtual bool CanExplosionable() = 0;
};

// A modifier that lies under a collected item: only a hit that may reach such items touches it.
class IUnderCollect {
public:
    virtual ~IUnderCollect() = default;
};

class ICanHitUnderCollectOnHit {
public:
    virtual ~ICanHitUnderCollectOnHit() = default;
    virtual bool CanHitUnderCollectOnHit() const = 0;
};

// The cells a big content covers, as offsets from its centre cell.
class BigShape {
public:
    virtual ~BigShape() = default;
    virtual std::vector<int2> GetCoords() const = 0;
    virtual platform::Vector2 GetCenterPosition() const = 0;
};

class IBigSlotContent {
public:
    virtual ~IBigSlotContent() = default;
    virtual std::shared_ptr<BigShape> GetBigShape() = 0;
};

class ISlotRectModifier {
public:
    virtual ~ISlotRectModifier() = default;
    virtual platform::Rect ModifySlotRect(platform::Rect rect) = 0;
};

class ICustomBigBlock {
public:
    virtual ~ICustomBigBlock() = default;
    virtual int32_t CustomBigBlockXSize() const = 0;
    virtual void SetCustomBigBlockXSize(int32_t value) = 0;
    virtual int32_t CustomBigBlockYSize() const = 0;
    virtual void SetCustomBigBlockYSize(int32_t value) = 0;
};

class ISourceObject {
public:
    virtual ~ISourceObject() = default;
    virtual int32_t SourceId() const = 0;
    virtual void SetSourceId(int32_t value) = 0;
};

class ISourceObjectChild {
public:
    virtual ~ISourceObjectChild() = default;
    virtual int32_t SourceParentID() const = 0;
    virtual void SetSourceParentID(int32_t value) = 0;
    virtual int32_t SideID() const = 0;
    virtual void SetSideID(int32_t value) = 0;
};

// A soil block of a group: soils of one group that touch each other collapse together.
class IGroupblock {
public:
    virtual ~IGroupblock() = default;
    virtual int32_t GroupID() const = 0;
    virtual void SetGroupID(int32_t value) = 0;
};

class ICollector {
public:
    virtual ~ICollector() = default;
    virtual int32_t CollectorID() const = 0;
    virtual void SetCollectorID(int32_t value) = 0;
    virtual void OnCollect(int32_t count) = 0;
};

// A piece of a conveyor group: which group, which side it moves to, and whether it leads.
class IConveyorItem {
public:
    virtual ~IConveyorItem() = default;
    virtual int32_t GroupId() const = 0;
    virtual void SetGroupId(int32_t value) = 0;
    virtual dataholders::ConveyorSide ConveyorSide() const = 0;
    virtual void SetConveyorSide(dataholders::ConveyorSide value) = 0;
    virtual bool IsMainObject() const = 0;
    virtual void SetIsMainObject(bool value) = 0;
};

// A part of a shelf-divided group block; its group hears every hit on it.
class IGroupblock_Divided {
public:
    virtual ~IGroupblock_Divided() = default;
    virtual int32_t ShelfId() const = 0;
    virtual void SetShelfId(int32_t value) = 0;
    virtual platform::Event<IGroupblock_Divided&>& OnGetHit() = 0;
};

// A content with a haptic preset of its own special moment (a power-up's launch, say).
class IGameplaySpecialHaptic {
public:
    virtual ~IGameplaySpecialHaptic() = default;
    virtual void PlaySpecialHaptic() = 0;
    virtual void SubscribeToSpecialHaptic() = 0;
    virtual void UnSubscribeToSpecialHaptic() = 0;

    // The preset's asset key; empty plays nothing.
    std::string SpecialGameHapticSo;
};

}  // namespace ombrix::gameplay::match3
