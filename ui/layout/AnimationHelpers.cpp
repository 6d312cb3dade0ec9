/*
 * Three components that act on parts of their own screen: one runs a button's press scaling, one
 * restarts an animation at a random point, and one replays particle systems in pairs. The pointer
 * handlers all end in ScaleTo, which relies on the button found in awake. References set on a
 * component go through the clone map when it is copied.
 */
#include "ui/layout/AnimationHelpers.h"

#include <cstdint>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/canvas/Button.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::ui::layout {

void ButtonAnimationsController::onCloned(const platform::CloneMap& map) {
    buttonBackground = map.map(buttonBackground);
}

void ButtonAnimationsController::awake() { _button = gameObject().getComponent<platform::Button>(); }

// A scale may still be running when the object goes; killing it keeps the tween from writing to
// the background afterwards.
void ButtonAnimationsController::onDestroy() {
    if (tween_) tween_->kill();
}

void ButtonAnimationsController::ScaleTo(float scale) {
    if (!_button || !_button->IsInteractable() || !buttonBackground) return;
    // Two tweens running at once would both write the same transform's scale, so the old one ends
    // first.
    if (tween_) tween_->kill();
    auto tween = tweens::Scale(*buttonBackground, {scale, scale, scale}, animationDuration);
    tween->setEase(ease);
    tween_ = tweens::Play(tween);
}

void ButtonAnimationsController::OnPointerDown(const platform::PointerEventData&) { ScaleTo(scaleSize); }
void ButtonAnimationsController::OnPointerUp(const platform::PointerEventData&) { ScaleTo(1.0f); }
void ButtonAnimationsController::OnPointerExit(const platform::PointerEventData&) { ScaleTo(1.0f); }

void AnimRandomFrame::start() {
    _anim = gameObject().getComponent<platform::Animator>();
    if (!_anim) return;
    const auto state = _anim->GetCurrentAnimatorStateInfo(0);
    if (state.name.empty()) return;
    // A draw of 0.25 starts the state a quarter of the way through.
    _anim->Play(state.name, 0, platform::Random::value());
}

void ParticleShadowSeed::onCloned(const platform::CloneMap& map) {
    for (auto& system : particles) system = map.map(system);
    for (auto& system : shadowParticles) system = map.map(system);
}

void ParticleShadowSeed::onEnable() {
    if (particles.empty() || particles.size() != shadowParticles.size()) return;
    for (size_t i = 0; i < particles.size(); ++i) {
        // Drawn once per index, outside Reseed, so both halves of a pair share it.
        const auto seed = static_cast<uint32_t>(platform::Random::Range(0, std::numeric_limits<int32_t>::max()));
        _particle = particles[i];
        _shadowParticle = shadowParticles[i];
        if (_particle) Reseed(*_particle, seed);
        if (_shadowParticle) Reseed(*_shadowParticle, seed);
    }
}

void ParticleShadowSeed::Reseed(platform::ParticleSystem& system, uint32_t seed) {
    // The seed may change only on a stopped system.
    system.Stop(true);
    // Particles left from the previous seed would differ between effect and shadow.
    system.Clear(true);
    system.setRandomSeed(seed);
    system.useAutoRandomSeed = false;
    system.Play();
}

}  // namespace ombrix::ui::layout
