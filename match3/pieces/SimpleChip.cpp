/*
 * Gives the plain chip its colour's burst effect and decides which hits, sounds and animations it
 * lets through to B_Match1. The effect is looked up on joining a space and again on a colour
 * change.
 */
#include "match3/pieces/SimpleChip.h"

#include <array>

#include "match3/model/HitContext.h"
#include "match3/model/ports/BombChipBase.h"

namespace ombrix::gameplay::match3 {

namespace {

// Indexed by colour id, so the order is fixed: id 4 gives the pink particle, while -1 and 6 fall
// outside and give an empty name.
constexpr std::array<const char*, 6> destroyParticles{
    "MainChips_Destroy_Particle_Red",  "MainChips_Destroy_Particle_Green", "MainChips_Destroy_Particle_Blue",
    "MainChips_Destroy_Particle_Yellow", "MainChips_Destroy_Particle_Pink", "MainChips_Destroy_Particle_Orange"};

}  // namespace

SimpleChip::SimpleChip() { _gravityFlags = ChipGravityFlags; }

std::string SimpleChip::DestroyingEffectFor(int32_t colorId) {
    if (colorId < 0 || colorId >= static_cast<int32_t>(destroyParticles.size())) return {};
    return destroyParticles[static_cast<size_t>(colorId)];
}

void SimpleChip::OnAddToSpace(Space& joined) {
    B_Match1::OnAddToSpace(joined);
    SetChipForColor();
}

void SimpleChip::SetChipForColor() {
    if (auto effect = DestroyingEffectFor(colorInfo().ID); !effect.empty()) SetDestroyingEffect(std::move(effect));
}

// Looks the effect up directly, not through SetChipForColor, which SpecialChip empties; a special
// chip's effect still follows its colour here.
void SimpleChip::OnColorInfoChanged() {
    B_Match1::OnColorInfoChanged();
    if (auto effect = DestroyingEffectFor(colorInfo().ID); !effect.empty()) SetDestroyingEffect(std::move(effect));
}

bool SimpleChip::CanBeHit(const HitContext& hit) const {
    const bool byPlayer = (static_cast<int32_t>(hit.reason) & static_cast<int32_t>(HitReason::Player)) != 0;
    const auto marked = lastInteractedBombChip.lock();
    // A hit with the Player bit set ignores the mark, and so does one after the marked bomb is
    // gone, since the weak pointer then locks to null.
    if (!byPlayer && hit.driverBomb && marked && hit.driverBomb == marked) return false;
    return B_Match1::CanBeHit(hit);
}

void SimpleChip::TryPlayDestroySound(bool fromPowerUpMerge) {
    if (!fromPowerUpMerge) PlayDestroySound();
}

platform::Routine SimpleChip::TryPlayDestroyAnimAndParticle(bool fromMergeForPowerUp, IDestroyable& destroyable) {
    if (fromMergeForPowerUp) co_return;
    auto shown = B_Match1::TryPlayDestroyAnimAndParticle(false, destroyable);
    co_yield shown;
}

}  // namespace ombrix::gameplay::match3
