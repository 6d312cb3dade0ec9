#pragma once
// Entities of a space that have a scene body: the base keeps a size and the body; the item adds
// a position, a velocity and a direction, which the space's linker job moves and copies to the
// body every update, but for an item that neither it nor its body changed since the last copy.
// Items live on the main thread with the rest of the board, so their fields are read and
// written without a lock: the board's chips read their positions many times a frame.
// An item that may need a link (it changed, it moved at its last link, its body was written by
// someone else) notes itself to its linker, so a frame in which a few items moved costs the
// linker those few: the item watches its body's transform for writes to that end.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "match3/runtime/context/GameEntity.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/util/SingleCallEvent.h"
#include "platform/base/Vector.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class SpaceLinkerJob;

class SpacePhysicalItemBase : public GameEntity, private platform::PlaceWatcher {
public:
    SpacePhysicalItemBase() = default;
    ~SpacePhysicalItemBase() override;
    float size() const;
    void SetSize(float value);
    std::string bodyName;
    // The body, or null once it was destroyed or dropped.
    SpaceObject* body() const { return body_.get(); }
    // The body's transform, kept when the body is set: valid while body() is not null.
    platform::Transform* bodyTransform() const { return bodyTransform_; }
    void SetBody(SpaceObject* value);
    // Parents the body under the space's root, places it and binds it to this item.
    virtual void OnEmitBody(SpaceObject& body);
    virtual void ApplyTransform(platform::Transform& transform);
    virtual float GetVisibleSize() const { return size(); }
    virtual void OnVisible() { isVisible = true; }
    virtual void OnInvisible() { isVisible = false; }

    template <class SPI>
    static std::shared_ptr<SPI> New(std::string bodyName) {
        auto item = std::make_shared<SPI>();
        item->bodyName = std::move(bodyName);
        return item;
    }

    SingleCallEvent<SpaceObject&> onSetBody;
    bool isVisible = true;
    std::string ClassName() const override { return "SpacePhysicalItemBase"; }

    // How many times an item of this thread got a body or a new place, velocity or direction:
    // the linker leaves a frame out while neither this nor any transform or object changed.
    static uint64_t linkChanges() { return linkChanges_; }

    // The last link left the item still, with a direction its body's rotation reads as, and
    // nothing of the item (its body, place, velocity or direction) changed since: while its body
    // also holds what that link wrote, linking it again would write the same values.
    bool linkHeld() const { return linkHeld_; }
    // The next link is made in full, as after a change of the item.
    void LinkAnew() { LinkChanged(); }

protected:
    void LinkChanged() {
        linkHeld_ = false;
        ++linkChanges_;
        NoteLink();
    }
    void SetLinkHeld(bool value) { linkHeld_ = value; }

    virtual void OnSetBody() {}
    // Gives the space's time to the time-sensitive components of the body and of its children,
    // so the body's animations run on the space's clock and stop while it is paused. A body that
    // got its clock as it was emitted is handed it again as its item joins the space: that second
    // hand is left out while neither the clock nor the body's tree changed since (see HandedTime).
    void HandTimeToBody();
    void OnEnable() override;
    void OnDisable() override;
    void OnKill() override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

private:
    friend class SpaceLinkerJob;

    // Asks the linker for a link at its next work, once until that work.
    void NoteLink() {
        if (!noted_ && linker_) NoteToLinker();
    }
    void NoteToLinker();
    // A write to the body's place or rotation from anywhere: the linker is to mend it.
    void OnPlaceWritten() override { NoteLink(); }
    // Lets go of the body's transform as its watcher, while the body lives.
    void StopWatchingBody();

    float size_ = 1.0f;
    platform::Ref<SpaceObject> body_;
    platform::Transform* bodyTransform_ = nullptr;
    // The linker this item notes itself to (null while it is subscribed to none), and the item's
    // place in the linker's order of subscription: links run in that order.
    SpaceLinkerJob* linker_ = nullptr;
    uint64_t linkOrder_ = 0;
    bool linkHeld_ = false;
    bool noted_ = false;
    // The body's transform tells this item of its writes. A body another item watches already
    // tells that one only, and this item is noted at every work instead.
    bool watchingBody_ = false;
    platform::Ref<platform::Transform> watchedTransform_;
    // What the last hand of the clock reached: the body (by its id, which no other object of the
    // run is given), the clock, and the count of its tree's changes then (GameObject::treeChanges).
    // Every time-sensitive component only keeps the clock it is handed, and the count moves with
    // any change of which components or children the body's tree holds, so while all three read
    // the same the components already hold this clock.
    struct HandedTime {
        int32_t body = 0;
        const void* clock = nullptr;
        uint32_t treeChanges = 0;
        bool operator==(const HandedTime&) const = default;
    };
    HandedTime handed_;
    static inline thread_local uint64_t linkChanges_ = 0;
};

class SpacePhysicalItem : public SpacePhysicalItemBase {
public:
    platform::Vector2 position() const { return position_; }
    // A change below 1e-10 in squared distance is ignored entirely.
    void SetPosition(platform::Vector2 value);
    platform::Vector2 velocity() const;
    void SetVelocity(platform::Vector2 value);
    float direction() const;
    void SetDirection(float value);

    std::function<void(SpacePhysicalItem&)> onChangePosition;
    void ApplyTransform(platform::Transform& transform) override;
    std::string ClassName() const override { return "SpacePhysicalItem"; }

    // The space's linker, every frame: moves the item by its velocity over dt and copies its
    // place and direction to the body's transform, taking the body's direction back as it
    // reads once set. False when the item moved or its place was no number: its next link
    // may differ even when nothing else changes.
    bool LinkTo(platform::Transform& transform, float dt);
    // A link now would set the item's place (it moves, or its place is no number), which calls
    // out to whoever follows the item; any other link writes the item and its body alone.
    bool LinkSetsPlace() const {
        return velocity_.x != 0.0f || velocity_.y != 0.0f || std::isnan(position_.x) || std::isnan(position_.y);
    }
    // No place or rotation was set on the body since a held link wrote them: read only while
    // linkHeld(), whose link wrote the item's own place. A write of the same values counts as a
    // change, and the link that follows writes those values once more.
    bool BodyHoldsLink(const platform::Transform& transform) const {
        return transform.ownPlaceWrites() == linkedWrites_;
    }

private:
    static std::array<uint32_t, 4> LinkedRotationBits(platform::Quaternion rotation) {
        return {std::bit_cast<uint32_t>(rotation.x), std::bit_cast<uint32_t>(rotation.y),
                std::bit_cast<uint32_t>(rotation.z), std::bit_cast<uint32_t>(rotation.w)};
    }

    platform::Vector2 position_;
    platform::Vector2 velocity_;
    float direction_ = 0.0f;
    // The body's rotation, bit for bit, as the last link left it, and the direction it read as
    // then: while both stay, the rotation is not read as an angle again (most bodies never
    // turn, and the angle costs an arc tangent a body a frame).
    std::array<uint32_t, 4> linkedRotation_{};
    float linkedDirection_ = 0.0f;
    // The body's count of place writes right after the last link.
    uint64_t linkedWrites_ = 0;
    bool linked_ = false;
};

}  // namespace ombrix::gameplay::match3
