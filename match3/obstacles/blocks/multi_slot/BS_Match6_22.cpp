/*
 * Wears down a shelled crate whose layers each have their own hit mask. Hit refuses first, then
 * counts the goal, then lets the guards run the layered hit, so the count sees the layer as it was
 * before the loss. The mask list has to cover the current layer, which is why OnAddToSpace clamps
 * the layer before the base takes the item in. The constructor supplies a default list that
 * SetHitWiths can replace.
 */
#include "match3/obstacles/blocks/multi_slot/BS_Match6_22.h"

#include <fmt/format.h>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

// Six layers open to anything under a shell that only power-ups open.
const std::vector<int32_t> ShellOverSixLayers{HitReasonMask::Any,
                                              HitReasonMask::Any,
                                              HitReasonMask::Any,
                                              HitReasonMask::Any,
                                              HitReasonMask::Any,
                                              HitReasonMask::Any,
                                              HitReasonMask::PowerUpsAndPlayer};
// The last layer is counted by the destruction, not by the hit that takes it.
constexpr int32_t LowestCountedLayer = 2;
// Layers count from 1, so the seven default masks serve layers 1 to 7, the shell being 7.
constexpr int32_t LowestLayer = 1;

}  // namespace

BS_Match6_22::BS_Match6_22() : hitWiths_(ShellOverSixLayers) {}

bool BS_Match6_22::CanBeHit(const HitContext& hit) const {
    return CanHitLayer(layer(), hit.reason) && LayeredObstacle<BigSimpleBlockBase>::CanBeHit(hit);
}

int32_t BS_Match6_22::Hit(const std::shared_ptr<HitContext>& hit) {
    // Refused hits leave before the goal is touched; otherwise one blast reaching several slots
    // could count several items for a single lost layer.
    if (!hit || guards.Refuses(hit) || !CanBeHit(*hit)) return 0;
    // The shell is no goal item: only the layers under it are.
    if (const auto collecting = goal.Find(*this);
        collecting && layer() >= LowestCountedLayer && layer() != layersCount())
        collecting->OnStartCollecting(*this, hit.get(), {});
    return guards.Hit(*this, hit, [this](const std::shared_ptr<HitContext>& accepted) {
        return LayeredObstacle<BigSimpleBlockBase>::Hit(accepted);
    });
}

void BS_Match6_22::PlayBreakSound() {
    if (!SlotContentSoundContainer || !AudioController) return;
    // The layer must already be lowered when this runs: 7 layers with 6 left means the shell has
    // just opened.
    const bool shellOpened = layersCount() == layer() + 1;
    AudioController->PlayOneShot(
        BoardSoundBank, shellOpened ? SlotContentSoundContainer->itemOpenSound : SlotContentSoundContainer->breakSound);
}

void BS_Match6_22::OnAddToSpace(Space& joined) {
    ClampLayerToMasks();
    LayeredObstacle<BigSimpleBlockBase>::OnAddToSpace(joined);
}

void BS_Match6_22::ClampLayerToMasks() {
    const auto masks = static_cast<int32_t>(HitWiths().size());
    // An empty list has no layer to clamp to, so the item keeps the one it was given.
    if (masks < LowestLayer) return;
    const int32_t given = layer();
    // With 7 masks, layer 9 becomes 7 and layer 0 becomes 1.
    if (given > masks) {
        platform::Log::warning(
            fmt::format("BS_Match6_22: layer {0} is above its {1} hit masks; it plays with {1}", given, masks));
        SetLayer(masks);
    } else if (given < LowestLayer) {
        platform::Log::warning(
            fmt::format("BS_Match6_22: layer {0} has no hit mask; it plays with {1}", given, LowestLayer));
        SetLayer(LowestLayer);
    }
}

void BS_Match6_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LayeredObstacle<BigSimpleBlockBase>::LoadData(data);
    // The typed record is dereferenced below, so a record that fails the check must stop here.
    if (!ValidateData(data, bS_Match6_22Data)) return;
    LoadLayeredParts(*bS_Match6_22Data);
}

}  // namespace ombrix::gameplay::match3
