#include "match3/runtime/space/SpacePhysicalItem.h"

#include <bit>
#include <cmath>
#include <limits>

#include "match3/runtime/anim/ITimeSensitiveComponent.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceLinkerJob.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// The rotation's angle about z as zAngle reads it, without the arc tangent for a rotation that
// does not turn about z (z a zero of either sign, w above zero), whose angle is that zero: most
// bodies join unturned. The zero's sign is dropped: the size of the difference from another
// angle, the one use made of it, reads the same for either zero.
float ZAngle(platform::Quaternion rotation) {
    if (rotation.z == 0.0f && rotation.w > 0.0f) return 0.0f;
    return rotation.zAngle();
}

}  // namespace

SpacePhysicalItemBase::~SpacePhysicalItemBase() { StopWatchingBody(); }

float SpacePhysicalItemBase::size() const { return size_; }

void SpacePhysicalItemBase::SetSize(float value) {
    size_ = value;
    if (SpaceObject* current = body()) current->transform().setLocalScale({value, value, value});
}

void SpacePhysicalItemBase::SetBody(SpaceObject* value) {
    StopWatchingBody();
    body_ = platform::Ref<SpaceObject>(value);
    bodyTransform_ = value ? &value->transform() : nullptr;
    if (bodyTransform_ && !bodyTransform_->placeWatcher()) {
        bodyTransform_->setPlaceWatcher(this);
        watchedTransform_ = platform::Ref<platform::Transform>(bodyTransform_);
        watchingBody_ = true;
    }
    LinkChanged();
    HandTimeToBody();
    OnSetBody();
}

void SpacePhysicalItemBase::NoteToLinker() {
    noted_ = true;
    // Only a linker of SpacePhysicalItems takes an item on.
    linker_->Note(static_cast<SpacePhysicalItem&>(*this));
}

void SpacePhysicalItemBase::StopWatchingBody() {
    // The transform may have died with its object, or outlived the body's component.
    if (platform::Transform* watched = watchedTransform_.get()) watched->setPlaceWatcher(nullptr);
    watchedTransform_ = nullptr;
    watchingBody_ = false;
}

void SpacePhysicalItemBase::HandTimeToBody() {
    SpaceObject* current = body();
    if (!current || !space || !space->time) return;
    const HandedTime handing{current->GetInstanceID(), space->time.get(), current->gameObject().treeChanges()};
    if (handing == handed_) return;
    // Every such component only keeps the clock, so the tree is walked once, with no list made.
    current->gameObject().visitComponentsInChildren<ITimeSensitiveComponent>(
        true, [&](ITimeSensitiveComponent& component) { component.OnChangeTime(space->time); });
    handed_ = handing;
}

void SpacePhysicalItemBase::OnEmitBody(SpaceObject& emitted) {
    if (space && space->root) emitted.transform().setParent(space->root.get());
    ApplyTransform(emitted.transform());
    emitted.item = std::static_pointer_cast<SpacePhysicalItemBase>(shared_from_this());
    SetBody(&emitted);
    onSetBody.Invoke(emitted);
}

void SpacePhysicalItemBase::ApplyTransform(platform::Transform& transform) {
    const float s = size();
    transform.setLocalScale({s, s, s});
}

void SpacePhysicalItemBase::OnEnable() {
    GameEntity::OnEnable();
    if (SpaceObject* current = body()) current->gameObject().setActive(true);
}

void SpacePhysicalItemBase::OnDisable() {
    GameEntity::OnDisable();
    if (SpaceObject* current = body()) current->gameObject().setActive(false);
}

void SpacePhysicalItemBase::OnAddToSpace(Space& target) {
    GameEntity::OnAddToSpace(target);
    target.Subscribe(shared_from_this());
    HandTimeToBody();
}

void SpacePhysicalItemBase::OnRemoveFromSpace(Space& target) {
    onRemoveFromSpace.raise();
    GameEntity::OnRemoveFromSpace(target);
    if (SpaceObject* current = body()) current->Kill();
}

void SpacePhysicalItemBase::OnKill() {
    StopWatchingBody();
    if (SpaceObject* current = body()) current->Destroying();
    body_ = nullptr;
    bodyTransform_ = nullptr;
    SetLinkHeld(false);
    // The linker drops an item without a body at its next work.
    NoteLink();
    GameEntity::OnKill();
}

void SpacePhysicalItem::SetPosition(platform::Vector2 value) {
    if ((value - position_).sqrMagnitude() < 1e-10f) return;
    position_ = value;
    LinkChanged();
    PlaceChanged();
    if (onChangePosition) onChangePosition(*this);
}

platform::Vector2 SpacePhysicalItem::velocity() const { return velocity_; }

void SpacePhysicalItem::SetVelocity(platform::Vector2 value) {
    if (value.x == velocity_.x && value.y == velocity_.y) return;
    velocity_ = value;
    LinkChanged();
}

float SpacePhysicalItem::direction() const { return direction_; }

void SpacePhysicalItem::SetDirection(float value) {
    // Bit for bit: a turn from 0 to -0 reads as another angle.
    if (std::bit_cast<uint32_t>(value) == std::bit_cast<uint32_t>(direction_)) return;
    direction_ = value;
    LinkChanged();
}

bool SpacePhysicalItem::LinkTo(platform::Transform& transform, float dt) {
    platform::Vector2 at = position_;
    const bool moving = velocity_.x != 0.0f || velocity_.y != 0.0f;
    if (moving) at += velocity_ * dt;
    const bool lost = std::isnan(at.x) || std::isnan(at.y);
    if (lost) at = platform::Vector2::zero();
    // Unmoved and a number, the place is the one the item has: setting it would change nothing.
    if (moving || lost) SetPosition(at);
    // The body goes where the item was moved to, even by a step too small to change the item.
    transform.setLocalPosition({at.x, at.y, 0.0f});
    const std::array<uint32_t, 4> rotation = LinkedRotationBits(transform.localRotation());
    // The angle is a function of the rotation's bits, and the last link found it equal to the
    // direction kept: the same bits and an equal direction read equal again.
    const bool settled = !moving && !lost;
    if (!linked_ || rotation != linkedRotation_ || direction_ != linkedDirection_) {
        if (transform.localRotation().zAngle() != direction_) {
            transform.setLocalEulerAngles({0.0f, 0.0f, direction_});
            SetDirection(transform.localRotation().zAngle());
        }
        linkedRotation_ = LinkedRotationBits(transform.localRotation());
        linkedDirection_ = direction_;
        // A direction that is no number equals no angle: it is read again the next time.
        linked_ = !std::isnan(direction_);
    }
    // Set last: a direction taken back above changed the item, but the next link would only
    // write again what this one wrote.
    SetLinkHeld(settled && linked_);
    linkedWrites_ = transform.ownPlaceWrites();
    return settled;
}

void SpacePhysicalItem::ApplyTransform(platform::Transform& transform) {
    SpacePhysicalItemBase::ApplyTransform(transform);
    const platform::Vector2 at = position();
    transform.setPosition({at.x, at.y, 0.0f});
    const float wanted = direction();
    if (std::fabs(ZAngle(transform.rotation()) - wanted) >= std::numeric_limits<float>::denorm_min())
        transform.setRotation(platform::Quaternion::Euler(0.0f, 0.0f, wanted));
}

}  // namespace ombrix::gameplay::match3
