#pragma once
// The stacked group block: one source block with a chain of child blocks laid out from it
// through straight neighbouring cells. Source and children are layered blocks, each hit on its
// own. A child that is destroyed takes with it every child farther along the chain, and the
// child left last shows the chain's end image; the source, destroyed, takes the whole chain. The
// pieces find each other by their source numbers once the board is built: a child carries the
// number of its source and of its chain, and the chain is walked from the source's neighbour.
//
// Each piece's body shows one object per remaining layer; the holders below, on those objects,
// turn the visible part towards the chain's direction and pick the repeated images along it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/geometry/Side.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/Block.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "platform/base/Event.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class GroupBlock_Stacked3Source;

// A chain image per position: the key is the position along the chain modulo the table's size.
using ItemRepeatedImages = std::map<int32_t, platform::Sprite>;

// On a child's layer object; the object's first child is the part that turns.
class PlanePotChildBodyHolder : public platform::Cloneable<PlanePotChildBodyHolder> {
public:
    ItemRepeatedImages itemRepeatedMidImages;
    ItemRepeatedImages itemRepeatedEndImages;
    platform::Ref<platform::SpriteRenderer> itemImage;

    // The images repeat along the chain; an empty table leaves the image as it is.
    void ChangeItemImage(int32_t counter, bool isEnd);
    // A cloned body names its own copies.
    void onCloned(const platform::CloneMap& map) override { itemImage = map.map(itemImage); }
};

// On the source's layer object; the object's first child is the part that turns.
class PlanePotSourceLayerBodyHolder : public platform::Cloneable<PlanePotSourceLayerBodyHolder> {
public:
    platform::Ref<platform::SpriteRenderer> ItemImage;
    platform::Sprite ItemEndSprite;

    void SetItemEndSprite(bool value);
    void onCloned(const platform::CloneMap& map) override { ItemImage = map.map(ItemImage); }
};

// On the source's body.
class PlanePotSourceBodyHolder : public platform::Cloneable<PlanePotSourceBodyHolder> {
public:
    platform::Ref<platform::GameObject> bodyObject;
    void onCloned(const platform::CloneMap& map) override { bodyObject = map.map(bodyObject); }
};

// Turning a piece's visible part towards the chain.
struct StackedChain {
    // The z angle for the chain's direction; x and y stay. Any other side leaves the part.
    static void RotateObject(Side side, platform::Transform& transform);
    // Turns the first child of the holder's object, when it has one.
    static void TurnFirstChild(platform::Component* holder, Side side);
};

class GroupBlock_Stacked3 : public LayeredObstacle<Block>, public ISourceObjectChild, public INearHitDestroyable {
public:
    std::shared_ptr<const dataholders::GroupBlock_Stacked3Data> groupBlockStacked3Data;

    int32_t SourceParentID() const override { return sourceParentID_; }
    void SetSourceParentID(int32_t value) override { sourceParentID_ = value; }
    int32_t SideID() const override { return sideID_; }
    void SetSideID(int32_t value) override { sideID_ = value; }

    int32_t Hit(const std::shared_ptr<HitContext>& given) override;
    void OnNearHit(const std::shared_ptr<HitContext>& given) override { SlotContent::OnNearHit(given); }
    bool CanBeTargeted() const override { return !_isStartDestroying; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer();
        return !_isStartDestroying;
    }
    // Cuts the chain from here on; ends at once.
    platform::Enumerator Destroying() override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "GroupBlock_Stacked3"; }

    // Linked by the source: its place in the chain, counted from 1 next to the source.
    void SetSourceBase(const std::shared_ptr<GroupBlock_Stacked3Source>& source, int32_t counter, Side side);
    // The last of the chain shows the end image.
    void MarkEnd();
    // The holder of the current layer's object, turned towards the chain.
    void SetCurrentSourceBody();

    std::shared_ptr<GroupBlock_Stacked3Source> source() const { return _source.lock(); }
    bool isEnd() const { return _isEnd; }
    int32_t itemDistance() const { return _itemDistance; }
    Side side() const { return _side; }
    PlanePotChildBodyHolder* sourceBody() const { return _sourceBody.get(); }

private:
    int32_t sourceParentID_ = 0;
    int32_t sideID_ = 0;
    std::weak_ptr<GroupBlock_Stacked3Source> _source;
    bool _isEnd = false;
    int32_t _itemDistance = 0;
    platform::Ref<PlanePotChildBodyHolder> _sourceBody;
    bool _isStartDestroying = false;
    Side _side = Side::Null;
};

class GroupBlock_Stacked3Source : public LayeredObstacle<Block>, public ISourceObject, public INearHitDestroyable {
public:
    std::shared_ptr<const dataholders::GroupBlock_Stacked3SourceData> groupBlockStacked3SourceData;

    int32_t SourceId() const override { return sourceId_; }
    void SetSourceId(int32_t value) override { sourceId_ = value; }

    int32_t Hit(const std::shared_ptr<HitContext>& given) override;
    void OnNearHit(const std::shared_ptr<HitContext>& given) override { SlotContent::OnNearHit(given); }
    bool CanBeTargeted() const override { return !_isStartDestroying; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer();
        return !_isStartDestroying;
    }
    // The animator of the body's holder.
    platform::Animator* GetAnimator() override;
    // Takes the whole chain; ends at once.
    platform::Enumerator Destroying() override;
    void OnAddToSpace(Space& space) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "GroupBlock_Stacked3Source"; }

    // Links the chain next to the source; run once the board is built.
    void GetChildObjects();
    // The child has begun its destruction: it and every child after it leave the chain.
    void OnChildStartDestroy(const GroupBlock_Stacked3& child);
    void SetCurrentSourceBody();

    const std::vector<std::shared_ptr<GroupBlock_Stacked3>>& childList() const { return childList_; }
    bool isInEnd() const { return _isInEnd; }
    Side side() const { return _side; }
    PlanePotSourceLayerBodyHolder* sourceLayerBodyHolder() const { return _sourceLayerBodyHolder.get(); }

protected:
    void OnKill() override;

private:
    // The chain from the first child on: each child continues with its first straight neighbour
    // of the same source and chain not yet taken, so the chain never branches.
    std::vector<std::shared_ptr<GroupBlock_Stacked3>> GetChild(const std::shared_ptr<GroupBlock_Stacked3>& first) const;
    void SetLastChildIsEnd();

    int32_t sourceId_ = 0;
    bool _isInEnd = false;
    bool _isStartDestroying = false;
    Side _side = Side::Null;
    std::vector<std::shared_ptr<GroupBlock_Stacked3>> childList_;
    platform::Ref<PlanePotSourceBodyHolder> _sourceBodyHolder;
    platform::Ref<PlanePotSourceLayerBodyHolder> _sourceLayerBodyHolder;
    platform::Connection fieldInitialized_;
};

}  // namespace ombrix::gameplay::match3
