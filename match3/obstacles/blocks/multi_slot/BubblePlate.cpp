/*
 * Keeps the plates of a multi-slot block, each found by its offset within the block and worn down
 * layer by layer. HitAChild finds the plate, has it close the look of its current layer, plays the
 * feedback and drops the plate from the list once it is no longer alive. IsAllChildsDestroyed
 * reads that same list to tell when nothing is left. MakePlatesBody builds a body of plates from a
 * record, numbering the looks so that they match the countdown in BubblePlateChild::Hit.
 */
#include "match3/obstacles/blocks/multi_slot/BubblePlate.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

void BubblePlateChildLayer::Close() {
    if (visualObject) visualObject->setActive(false);
    if (particleObject) particleObject->setActive(true);
}

void BubblePlateChildLayer::onCloned(const platform::CloneMap& map) {
    visualObject = map.map(visualObject);
    particleObject = map.map(particleObject);
}

void BubblePlateChild::onCloned(const platform::CloneMap& map) {
    // Without the mapping, a hit on the cloned body would close looks on the body it was copied
    // from.
    for (auto& look : ChildLayers) look = map.map(look);
}

void BubblePlateChildManager::onCloned(const platform::CloneMap& map) {
    for (auto& child : childs) child = map.map(child);
    animator = map.map(animator);
}

bool BubblePlateChild::Hit() {
    if (Layer <= 0) return false;
    // Compared before the layer drops: a plate at layer 3 closes the look numbered 3 and goes to
    // 2.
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
    // An empty list counts as destroyed, and so does one whose entries all point at objects
    // already gone.
    return std::none_of(childs.begin(), childs.end(),
                        [](const platform::Ref<BubblePlateChild>& child) { return static_cast<bool>(child); });
}

bool BubblePlateChildManager::HitAChild(int2 localCoordinate, const std::function<void()>& onBreak) {
    BubblePlateChild* plate = Find(localCoordinate);
    if (plate == nullptr || plate->Layer < 1) return false;
    plate->Hit();
    if (slotSound && audio_) audio_->PlayOneShot(BoardSoundBank, slotSound->breakSound);
    // The plate is still in the list here, so a callback that asks IsAllChildsDestroyed still sees
    // it. The callback must not destroy the plate, which is used again below.
    if (onBreak) onBreak();
    if (animator) animator->SetTrigger(HitTrigger);
    // Only the list entry goes; the plate's object stays under the body, so a break effect on it
    // can play on.
    if (!plate->IsAlive())
        std::erase_if(childs, [plate](const platform::Ref<BubblePlateChild>& child) { return child.get() == plate; });
    return true;
}

std::unique_ptr<platform::GameObject> BubblePlateChildManager::MakePlatesBody(const std::vector<PlateSpec>& plates,
                                                                              const std::string& kind) {
    // A plate of more layers than this is a record's mistake, not a design.
    constexpr int32_t MostLayers = 8;
    // One plate a covered slot; a block covers a few slots, never this many.
    constexpr size_t MostPlates = 16;
    if (plates.empty()) return nullptr;
    if (plates.size() > MostPlates)
        platform::Log::warning(kind + ": " + std::to_string(plates.size()) + " plates listed, the first " +
                               std::to_string(MostPlates) + " are kept");
    auto root = platform::GameObject::createDetached(kind + "Plates");
    auto& manager = root->addComponent<BubblePlateChildManager>();
    // The limit applies to listed entries, so a repeated offset uses up a place: 16 entries with
    // one repeat give 15 plates.
    for (size_t index = 0; index < std::min(plates.size(), MostPlates); ++index) {
        const PlateSpec& spec = plates[index];
        // Find returns the first plate at an offset, so a second one there could not be hit until
        // the first was gone.
        if (manager.Find(spec.offset) != nullptr) {
            platform::Log::warning(kind + ": a second plate at one offset is left out");
            continue;
        }
        // A record's 0 layers becomes 1 and 12 becomes 8, so each plate takes at least one hit.
        const int32_t layers = std::clamp(spec.layers, 1, MostLayers);
        if (layers != spec.layers)
            platform::Log::warning(kind + ": a plate of " + std::to_string(spec.layers) + " layers plays with " +
                                   std::to_string(layers));
        auto& plateObject = root->createChild("plate");
        auto& plate = plateObject.addComponent<BubblePlateChild>();
        plate.ChildLocalCoordinate = spec.offset;
        plate.Layer = layers;
        for (int32_t id = 1; id <= layers; ++id) {
            auto& look = plateObject.createChild("layer").addComponent<BubblePlateChildLayer>();
            look.LayerID = id;
            // The look's own object is what Close hides; no particle object is set on plates built
            // here.
            look.visualObject = &look.gameObject();
            plate.ChildLayers.emplace_back(&look);
        }
        manager.childs.emplace_back(&plate);
    }
    return root;
}

}  // namespace ombrix::gameplay::match3
