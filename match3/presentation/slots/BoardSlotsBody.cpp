/*
 * Lays out one background sprite per board cell and plays clips on them. Rebuild is the throttled
 * way into ForceRebuild, which refreshes the slot and border renderers, hides the old sprites and
 * takes one from EmitSlot for each coordinate. Sprites are reused by list index, not by cell, so a
 * sprite may stand for another cell after a rebuild. The animate flag ties the two halves
 * together: while Hiding runs, rebuilds are refused.
 */
#include "match3/presentation/slots/BoardSlotsBody.h"

#include <string>

#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

namespace {

int64_t CurrentFrame() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().frameCount() : 0;
}

// Cells are addressed by their lower corner, hence the half step: cell (2, -1) has its centre at
// 2.5 and -0.5 pitches.
platform::Vector3 SlotCentre(int2 c) {
    constexpr float pitch = RoundedSlotMesh::SlotSize;
    return {(static_cast<float>(c._x) + 0.5f) * pitch, (static_cast<float>(c._y) + 0.5f) * pitch, 0.0f};
}

}  // namespace

void BoardSlotsBody::Initialize() {
    SlotsBody::Initialize();
    animator = gameObject().getComponent<ContentAnimator>();
    animateSlots = false;
    if (!slotBackground) return;
    const auto* player = slotBackground->gameObject().getComponent<ContentAnimator>();
    // The template is asked once on behalf of its copies. The show clip decides for PlaySlots
    // whatever clip is played later, the hide clip included.
    animateSlots = player && player->HasClip(showClip);
}

void BoardSlotsBody::Rebuild(const std::vector<int2>& coordinates) {
    const int64_t frame = CurrentFrame();
    // At most one rebuild per frame passes, and an empty list is ignored; ForceRebuild has neither
    // limit, so it can also empty the board.
    if (_lastRebuildFrame == frame || coordinates.empty()) return;
    ForceRebuild(coordinates);
    _lastRebuildFrame = frame;
}

void BoardSlotsBody::ForceRebuild(const std::vector<int2>& coordinates) {
    if (animate) return;
    if (slotRenderer) slotRenderer->RebuildImmediate(coordinates);
    if (borderRenderer) borderRenderer->RebuildImmediate(coordinates);
    if (!slotBackground) return;
    // Hiding all sprites first takes care of a shrinking board: going from 5 cells to 3
    // reactivates indices 0 to 2 and leaves 3 and 4 hidden for later use.
    ClearSlots();
    // Returning here keeps _shouldInitSlotBodies set, so an empty first rebuild does not use up
    // the binding of slot bodies.
    if (coordinates.empty()) return;
    const auto grid = slotsClass.lock();
    for (size_t i = 0; i < coordinates.size(); ++i) {
        const int2 c = coordinates[i];
        auto* sprite = EmitSlot(c, i);
        if (!sprite) continue;
        // Two's complement: a sum of -1 counts as odd.
        sprite->color = ((c._x + c._y) & 1) == 0 ? evenSlotColor : oddSlotColor;
        sprite->gameObject().transform().setLocalPosition(SlotCentre(c));
        if (!grid) continue;
        if (const auto* slot = grid->all.tryGet(c); slot && *slot) (*slot)->SpriteRenderer = sprite;
    }
    _shouldInitSlotBodies = false;
}

void BoardSlotsBody::ClearSlots() {
    for (auto& sprite : slots)
        if (sprite) sprite->gameObject().setActive(false);
}

platform::SpriteRenderer* BoardSlotsBody::EmitSlot(int2 c, size_t index) {
    // The template itself serves as the sprite at index 0, so a board of n cells needs n - 1
    // copies.
    if (slots.empty()) slots.push_back(slotBackground);
    platform::SpriteRenderer* sprite = nullptr;
    if (index < slots.size()) {
        sprite = slots[index].get();
        if (sprite && _shouldInitSlotBodies) InitSlotBody(sprite->gameObject().getComponent<SlotBody>(), c);
    } else {
        auto& original = slotBackground->gameObject();
        auto* scene = original.scene();
        if (!scene) return nullptr;
        auto& copy = scene->instantiate(original, original.parent());
        copy.setName(original.name() + "_" + std::to_string(index));
        auto* body = copy.getComponent<SlotBody>();
        sprite = copy.getComponent<platform::SpriteRenderer>();
        // Added even when the copy has no sprite renderer, so that list positions keep matching
        // the caller's indices.
        slots.emplace_back(sprite);
        if (_shouldInitSlotBodies) InitSlotBody(body, c);
    }
    if (!sprite) return nullptr;
    auto& object = sprite->gameObject();
    object.setActive(true);
    auto& transform = object.transform();
    // A reused sprite may carry an earlier pose, so it is reset; ForceRebuild then sets the final
    // position.
    transform.setLocalPosition(platform::Vector3());
    transform.setLocalRotation(platform::Quaternion::identity());
    transform.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    return sprite;
}

// Binds only during the first rebuild with cells: later ones recolour and move the sprites but
// leave the cells' bodies as they are.
void BoardSlotsBody::InitSlotBody(SlotBody* body, int2 c) {
    if (!body) return;
    if (const auto grid = slotsClass.lock()) {
        if (const auto* slot = grid->all.tryGet(c); slot && *slot) (*slot)->SetBody(body);
    }
    SlotReferences[c] = body;
    body->Coordinates = c;
    if (auto* hint = body->GravityHint.get()) hint->SlotCoordinates = c;
}

platform::Enumerator BoardSlotsBody::Hide() { return Hiding(); }

platform::Routine BoardSlotsBody::Hiding() {
    // A second hide during a running one ends at once. The slots' clip is waited for before the
    // body's own clip starts.
    if (animate) co_return;
    animate = true;
    co_yield PlaySlots(hideClip);
    if (auto* own = animator.get()) co_yield own->PlayAndWait(hideClip);
    animate = false;
}

// The clip name is taken by value because the routine keeps its own copy across suspension.
platform::Routine BoardSlotsBody::PlaySlots(std::string clip) {
    if (!animateSlots) co_return;
    platform::Ref<ContentAnimator> last;
    for (auto& sprite : slots) {
        if (!sprite || !sprite->gameObject().activeSelf()) continue;
        auto* player = sprite->gameObject().getComponent<ContentAnimator>();
        if (!player) continue;
        player->Play(clip);
        last = player;
    }
    // Only the last player started is waited for, which relies on the clip taking equally long on
    // each slot.
    if (auto* player = last.get()) co_yield player->WaitPlaying();
}

void BoardSlotsBody::AnimateSlots(const std::function<void(ContentAnimator&)>& action) {
    for (auto& sprite : slots) {
        if (!sprite || !sprite->gameObject().activeSelf()) continue;
        if (auto* player = sprite->gameObject().getComponent<ContentAnimator>()) action(*player);
    }
}

void BoardSlotsBody::OnReleaseToPool() {
    for (auto& sprite : slots) {
        if (!sprite) continue;
        // Hidden sprites are stopped too, before the base class handles the release.
        if (auto* player = sprite->gameObject().getComponent<ContentAnimator>()) player->Stop();
    }
    PooledBody::OnReleaseToPool();
}

void BoardSlotsBody::onCloned(const platform::CloneMap& map) {
    SlotsBody::onCloned(map);
    slotRenderer = map.map(slotRenderer);
    borderRenderer = map.map(borderRenderer);
    slotBackground = map.map(slotBackground);
    animator = map.map(animator);
    // The list holds the template at index 0 as well, so it needs remapping along with
    // slotBackground to keep both naming the same object.
    for (auto& sprite : slots) sprite = map.map(sprite);
}

void BoardSlotsBody::OnKill() {
    // The base class's kill runs only when ReleaseToParentPool returns false.
    if (!ReleaseToParentPool(*this)) SlotsBody::OnKill();
}

}  // namespace ombrix::gameplay::match3
