/*
 * Wears down a set of plates, each found by its local coordinate and each with its own layer
 * count. The manager's HitAChild checks the plate, takes a layer, plays the feedback and drops a
 * plate that is no longer alive.
 */
#include "match3/obstacles/blocks/BubblePlate.h"

#include <algorithm>

namespace ombrix::gameplay::match3 {

void BubblePlateChildLayer::Close() {
    if (visualObject) visualObject->setActive(false);
    if (particleObject) particleObject->setActive(true);
}

bool BubblePlateChild::Hit() {
    if (Layer <= 0) return false;
    // The look is matched before the count drops: at Layer 3 the looks with LayerID 3 close, then
    // Layer becomes 2.
    for (const auto& look : ChildLayers)
        if (look && look->LayerID == Layer) look->Close();
    --Layer;
    return true;
}

BubblePlateChild* BubblePlateChildManager::Find(int2 localCoordinate) const {
    for (const auto& child : childs)
        if (child && child->ChildLocalCoordinate == localCoordinate) return child.get();
    return nullptr;
}

bool BubblePlateChildManager::IsAllChildsDestroyed() const {
    // Destroyed plates left in the list count as gone, and an empty list answers true.
    return std::none_of(childs.begin(), childs.end(),
                        [](const platform::Ref<BubblePlateChild>& child) { return static_cast<bool>(child); });
}

bool BubblePlateChildManager::HitAChild(int2 localCoordinate, const std::function<void()>& onBreak) {
    BubblePlateChild* plate = Find(localCoordinate);
    if (plate == nullptr || plate->Layer < 1) return false;
    plate->Hit();
    if (slotSound && audio_) audio_->PlayOneShot(BoardSoundBank, slotSound->breakSound);
    if (onBreak) onBreak();
    if (animator) animator->SetTrigger(HitTrigger);
    if (!plate->IsAlive())
        std::erase_if(childs, [plate](const platform::Ref<BubblePlateChild>& child) { return child.get() == plate; });
    return true;
}

}  // namespace ombrix::gameplay::match3
