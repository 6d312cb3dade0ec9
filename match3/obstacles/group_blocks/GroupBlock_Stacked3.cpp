/*
 * Links a source block to its chain of children and shortens that chain as pieces are destroyed.
 * On joining a space the source subscribes to the board's initialized event, and that event walks
 * the chain, numbers the children from 1 and marks the last one. The source holds its children
 * strongly while each child holds the source weakly, so the two do not keep each other alive. A
 * child that starts its destruction reports to the source, which cuts the list at that child's
 * number; the source's own destruction takes the same path from the first child.
 */
#include "match3/obstacles/group_blocks/GroupBlock_Stacked3.h"

#include <algorithm>

#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/ChainOfChildren.h"
#include "match3/obstacles/framework/LayerTriggers.h"
#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/EulerAngles.h"

namespace ombrix::gameplay::match3 {

namespace {

// The holder on the object of the first trigger of that layer, when that trigger is a
// child-object trigger; none otherwise.
template <class Holder>
Holder* LayerHolder(const std::vector<platform::Ref<LayerTrigger>>& triggers, int32_t layer) {
    const auto first = std::find_if(triggers.begin(), triggers.end(), [&](const platform::Ref<LayerTrigger>& each) {
        return each && each->layer == layer;
    });
    if (first == triggers.end()) return nullptr;
    const auto* child = dynamic_cast<const ChildObjectLayerTrigger*>(first->get());
    if (child == nullptr || !child->LayerGO) return nullptr;
    return child->LayerGO->getComponent<Holder>();
}

}  // namespace

void PlanePotChildBodyHolder::ChangeItemImage(int32_t counter, bool isEnd) {
    const ItemRepeatedImages& table = isEnd ? itemRepeatedEndImages : itemRepeatedMidImages;
    // The empty check also keeps the remainder below from dividing by zero.
    if (table.empty() || !itemImage) return;
    const auto size = static_cast<int32_t>(table.size());
    // The second remainder keeps the key within 0 to size - 1 even for a negative counter. With
    // three images, counter 4 gives 1, and counter -1 gives (-1 + 3) % 3 = 2. A key absent from
    // the table leaves the image as it was.
    const auto image = table.find(((counter % size) + size) % size);
    if (image != table.end()) itemImage->sprite = image->second;
}

void PlanePotSourceLayerBodyHolder::SetItemEndSprite(bool value) {
    // False does nothing; it does not bring an earlier sprite back.
    if (value && ItemImage) ItemImage->sprite = ItemEndSprite;
}

void StackedChain::RotateObject(Side side, platform::Transform& transform) {
    float z = 0.0f;
    switch (side) {
        case Side::Right: z = -90.0f; break;
        case Side::Left: z = 90.0f; break;
        case Side::Top: z = 0.0f; break;
        case Side::Bottom: z = 180.0f; break;
        default: return;
    }
    // The angle is set, not added, so turning the same part again after a hit or on linking does
    // not accumulate.
    const platform::Vector3 kept = platform::EulerAngles(transform.localRotation());
    transform.setLocalEulerAngles({kept.x, kept.y, z});
}

void StackedChain::TurnFirstChild(platform::Component* holder, Side side) {
    if (holder == nullptr || holder->gameObject().childCount() == 0) return;
    RotateObject(side, holder->gameObject().child(0).transform());
}

// The child.

int32_t GroupBlock_Stacked3::Hit(const std::shared_ptr<HitContext>& given) {
    const int32_t points = LayeredObstacle<Block>::Hit(given);
    if (points <= 0) return points;
    // Looked up after the base hit, because the lookup goes by the current layer. The new layer's
    // object has its own image, which then needs the chain picture chosen again.
    SetCurrentSourceBody();
    if (_sourceBody) _sourceBody->ChangeItemImage(_itemDistance, _isEnd);
    return points;
}

platform::Enumerator GroupBlock_Stacked3::Destroying() {
    if (_isStartDestroying) return nullptr;
    // Set before the source is told: the source's cut includes this child, and a second entry must
    // return above instead of cutting again. The flag also stops the child from being targeted.
    _isStartDestroying = true;
    if (const auto linked = _source.lock()) linked->OnChildStartDestroy(*this);
    return nullptr;
}

void GroupBlock_Stacked3::SetSourceBase(const std::shared_ptr<GroupBlock_Stacked3Source>& source, int32_t counter,
                                        Side side) {
    _source = source;
    _itemDistance = counter;
    _side = side;
    // The side has to be stored by now, since the lookup turns the part by _side.
    if (!_sourceBody) SetCurrentSourceBody();
}

void GroupBlock_Stacked3::MarkEnd() {
    // Nothing resets this, as a chain is only ever cut from its far end. The child keeps its
    // number and switches tables: when a chain of five is cut at child 3, child 2 shows the end
    // image for position 2.
    _isEnd = true;
    if (_sourceBody) _sourceBody->ChangeItemImage(_itemDistance, true);
}

void GroupBlock_Stacked3::SetCurrentSourceBody() {
    // When the layer has no such holder, the previous one is kept and turned again.
    if (auto* holder = LayerHolder<PlanePotChildBodyHolder>(LayerTriggers(), layer())) _sourceBody = holder;
    StackedChain::TurnFirstChild(_sourceBody.get(), _side);
}

void GroupBlock_Stacked3::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, groupBlockStacked3Data)) return;
    LoadLayeredParts(*groupBlockStacked3Data);
}

// The source.

int32_t GroupBlock_Stacked3Source::Hit(const std::shared_ptr<HitContext>& given) {
    const int32_t points = LayeredObstacle<Block>::Hit(given);
    if (points <= 0) return points;
    SetCurrentSourceBody();
    // Each layer's holder has an image of its own, so a source already at the end must apply the
    // end sprite again after losing a layer.
    if (_sourceLayerBodyHolder) _sourceLayerBodyHolder->SetItemEndSprite(_isInEnd);
    return points;
}

platform::Animator* GroupBlock_Stacked3Source::GetAnimator() {
    // Only a found animator is kept; while there is no body or holder, each call searches again.
    if (animator_) return animator_.get();
    const SpaceObject* shown = body();
    const auto* holder = shown ? shown->gameObject().getComponent<AnimatorHolder>() : nullptr;
    animator_ = holder ? holder->GetAnimator() : nullptr;
    return animator_.get();
}

platform::Enumerator GroupBlock_Stacked3Source::Destroying() {
    if (!_isStartDestroying) _isStartDestroying = true;
    // The first child has number 1, so cutting there empties the list. On a repeated call the list
    // is already empty and nothing happens.
    if (!childList_.empty() && childList_.front()) OnChildStartDestroy(*childList_.front());
    return nullptr;
}

void GroupBlock_Stacked3Source::OnAddToSpace(Space& joined) {
    LayeredObstacle<Block>::OnAddToSpace(joined);
    const SpaceObject* shown = body();
    _sourceBodyHolder = shown ? shown->gameObject().getComponent<PlanePotSourceBodyHolder>() : nullptr;
    // At the first joining the side is still Null, which RotateObject ignores; the part is turned
    // once the chain is linked.
    SetCurrentSourceBody();
    const auto board = field.lock();
    if (!board) return;
    // A weak pointer, so the subscription does not keep the source alive.
    std::weak_ptr<GroupBlock_Stacked3Source> self =
        std::static_pointer_cast<GroupBlock_Stacked3Source>(shared_from_this());
    fieldInitialized_ = board->OnFieldInitialized.connect([self] {
        if (const auto source = self.lock()) source->GetChildObjects();
    });
}

void GroupBlock_Stacked3Source::SetCurrentSourceBody() {
    if (auto* holder = LayerHolder<PlanePotSourceLayerBodyHolder>(LayerTriggers(), layer()))
        _sourceLayerBodyHolder = holder;
    StackedChain::TurnFirstChild(_sourceLayerBodyHolder.get(), _side);
}

void GroupBlock_Stacked3Source::GetChildObjects() {
    // Top is the fallback when no neighbour qualifies: the part then stands at z = 0.
    _side = Side::Top;
    if (const auto slot = currentSlot()) {
        for (const Side side : Sides::straight) {
            const auto first = ChildOfKindIn<GroupBlock_Stacked3>((*slot)[side]);
            if (!first || first->SourceParentID() != sourceId_) continue;
            // A source links one chain: the last neighbour that qualifies.
            _side = side;
            childList_ = GetChild(first);
        }
    }
    StackedChain::TurnFirstChild(_sourceLayerBodyHolder.get(), _side);
    const auto self = std::static_pointer_cast<GroupBlock_Stacked3Source>(shared_from_this());
    int32_t counter = 1;
    // A child's number is its list index plus one. OnChildStartDestroy relies on this, and it
    // stays true because cuts remove only the tail.
    for (const auto& child : childList_) child->SetSourceBase(self, counter++, _side);
    SetLastChildIsEnd();
    fieldInitialized_.disconnect();
}

std::vector<std::shared_ptr<GroupBlock_Stacked3>> GroupBlock_Stacked3Source::GetChild(
    const std::shared_ptr<GroupBlock_Stacked3>& first) const {
    return WalkChainOfKind<std::vector<std::shared_ptr<GroupBlock_Stacked3>>>(first, sourceId_);
}

void GroupBlock_Stacked3Source::SetLastChildIsEnd() {
    // Runs after linking and after each cut. With no children left, the source itself is the end
    // of the chain and shows the end sprite.
    if (!childList_.empty()) {
        childList_.back()->MarkEnd();
        return;
    }
    _isInEnd = true;
    if (_sourceLayerBodyHolder) _sourceLayerBodyHolder->SetItemEndSprite(true);
}

void GroupBlock_Stacked3Source::OnChildStartDestroy(const GroupBlock_Stacked3& child) {
    const int32_t from = child.itemDistance();
    std::vector<std::shared_ptr<GroupBlock_Stacked3>> cut;
    // Number 0 belongs to a child that was never linked, and a number beyond the list to one
    // already cut off; neither cuts anything. In a chain of five, child 3 starts at index 2:
    // children 3, 4 and 5 go, 1 and 2 stay.
    if (from >= 1 && static_cast<size_t>(from) <= childList_.size()) {
        const auto start = childList_.begin() + (from - 1);
        // The copy keeps the removed children alive until their routines are started. The list is
        // shortened before that, so when a cut child reports back, its number is already past the
        // end.
        cut.assign(start, childList_.end());
        childList_.erase(start, childList_.end());
    }
    // The child that cut the chain is already on its way; its second start does nothing.
    for (const auto& each : cut) each->RunRoutine(each->DestroyingBase(true, false));
    SetLastChildIsEnd();
}

void GroupBlock_Stacked3Source::OnKill() {
    fieldInitialized_.disconnect();
    childList_.clear();
    LayeredObstacle<Block>::OnKill();
}

void GroupBlock_Stacked3Source::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    // The typed data is dereferenced only after this check; if it fails, the layered parts stay
    // unloaded.
    if (!ValidateData(data, groupBlockStacked3SourceData)) return;
    LoadLayeredParts(*groupBlockStacked3SourceData);
}

}  // namespace ombrix::gameplay::match3
