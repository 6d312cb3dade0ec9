/*
 * Ties a chip's look, sound and hits to its colour and to what is happening to it. Joining a space
 * looks up the icon's repaint and highlighter, which the highlight methods then use with the
 * current colour id. The same id picks the destroy particle, on joining and again on each colour
 * change. Merging into a power-up silences the chip's own destruction.
 */
#include "match3/pieces/chips/SimpleChip.h"

#include <array>
#include <optional>

#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/pieces/chips/ContentOverlay.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// Indexed by colour id, so the order matters: id 0 bursts red, id 5 orange.
constexpr std::array<const char*, 6> destroyParticles{
    "MainChips_Destroy_Particle_Red",    "MainChips_Destroy_Particle_Green", "MainChips_Destroy_Particle_Blue",
    "MainChips_Destroy_Particle_Yellow", "MainChips_Destroy_Particle_Pink",  "MainChips_Destroy_Particle_Orange"};

// The trigger a landing plays for the side its cell is fed from first: the body leans away
// from where the chip came; a diagonal feed plays none.
std::optional<int32_t> LandingTrigger(Side incoming) {
    switch (incoming) {
        case Side::Right: return SimpleChip::LeftAnimTrigger;
        case Side::Left: return SimpleChip::RightAnimTrigger;
        case Side::Top: return SimpleChip::DownAnimTrigger;
        case Side::Bottom: return SimpleChip::UpAnimTrigger;
        default: return std::nullopt;
    }
}

}  // namespace

SimpleChip::SimpleChip() { _gravityFlags = ChipGravityFlags; }

std::string SimpleChip::DestroyingEffectFor(int32_t colorId) {
    // An id outside 0 to 5 gives an empty name, and the callers then leave the destroying effect
    // as it was.
    if (colorId < 0 || colorId >= static_cast<int32_t>(destroyParticles.size())) return {};
    return destroyParticles[static_cast<size_t>(colorId)];
}

void SimpleChip::OnAddToSpace(Space& joined) {
    B_Match1::OnAddToSpace(joined);
    // A virtual call: a subclass that overrides it with an empty body gets no repaint from here.
    SetChipForColor();
    platform::GameObject* shown = IconObject();
    _chipHighlighter = shown ? shown->getComponent<SimpleChipHighlighter>() : nullptr;
}

platform::GameObject* SimpleChip::IconObject() const {
    platform::Transform* shown = icon.get();
    return shown ? &shown->gameObject() : nullptr;
}

void SimpleChip::SetChipForColor() {
    platform::GameObject* shown = IconObject();
    _spriteRepaint = shown ? shown->getComponent<SetSpriteRepaint>() : nullptr;
    if (auto effect = DestroyingEffectFor(colorInfo().ID); !effect.empty()) SetDestroyingEffect(std::move(effect));
}

void SimpleChip::OnColorInfoChanged() {
    B_Match1::OnColorInfoChanged();
    if (auto effect = DestroyingEffectFor(colorInfo().ID); !effect.empty()) SetDestroyingEffect(std::move(effect));
}

void SimpleChip::SetOverlay(const platform::Sprite& sprite) {
    const SpaceObject* shown = body();
    if (!shown) return;
    if (auto* overlay = shown->gameObject().getComponentInChildren<ContentOverlay>(true)) overlay->SetOverlay(sprite);
}

void SimpleChip::OnLand() {
    B_Match1::OnLand();
    const Slot* slot = currentCell();
    // Without a cell, or in a cell nothing feeds, the chip plays the base landing alone.
    if (!slot || slot->incoming.empty()) return;
    // Only the first entry counts, so a cell fed from several sides plays one trigger at most: a
    // first entry of Top plays Down.
    const auto trigger = LandingTrigger(slot->incoming.begin()->first);
    if (!trigger) return;
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(*trigger);
}

void SimpleChip::PlayTapHighlight() {
    if (auto* highlighter = _chipHighlighter.get()) highlighter->ShowTapHighlight(colorInfo().ID);
}

void SimpleChip::PlaySwipeHighlight() {
    if (auto* highlighter = _chipHighlighter.get()) highlighter->ShowSwipeHighlight(colorInfo().ID);
}

void SimpleChip::CloseHighlight() {
    if (auto* repaint = _spriteRepaint.get()) repaint->SetSpriteRendererSprite(colorInfo().ID);
}

bool SimpleChip::CanBeHit(const HitContext& hit) const {
    // The reason is tested as a bit mask, so a reason that combines Player with other bits still
    // counts as the player's.
    const bool byPlayer = (static_cast<int32_t>(hit.reason) & static_cast<int32_t>(HitReason::Player)) != 0;
    const auto marked = lastInteractedBombChip.lock();
    // Refuses a hit only when its bomb is the very one remembered and the player did not cause it.
    // The test of `marked` matters once that bomb is gone: the weak pointer then locks to null and
    // blocks nothing.
    if (!byPlayer && hit.driverBomb && marked && hit.driverBomb == marked) return false;
    return B_Match1::CanBeHit(hit);
}

void SimpleChip::TryPlayDestroySound(bool fromPowerUpMerge) {
    if (!fromPowerUpMerge) PlayDestroySound();
}

platform::Routine SimpleChip::TryPlayDestroyAnimAndParticle(bool fromMergeForPowerUp, IDestroyable& destroyable) {
    // The chip is drawn into the power-up, so the routine ends before any burst starts.
    if (fromMergeForPowerUp) co_return;
    auto shown = B_Match1::TryPlayDestroyAnimAndParticle(false, destroyable);
    // Yields the base routine as a nested one, so the burst plays as part of this routine.
    co_yield shown;
}

}  // namespace ombrix::gameplay::match3
