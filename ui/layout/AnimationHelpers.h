#pragma once
// Small components that liven up an animation: a press animation for buttons, a random start
// frame for copies of one looping animation, and matching random seeds for particle effects and
// their shadows. Their randomness comes from the engine's seeded source.
#include <memory>
#include <vector>

#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class Animator;
class Button;
class ParticleSystem;
class Transform;
class Tween;
}  // namespace platform

namespace ombrix::ui::layout {

// A press scales the background to scaleSize, a release or the pointer leaving scales it back
// to 1, each over animationDuration with the ease; a button that is not interactable does not
// react at all. A new scale replaces one still running.
class ButtonAnimationsController final : public platform::Cloneable<ButtonAnimationsController>,
                                         public platform::IPointerDownHandler,
                                         public platform::IPointerUpHandler,
                                         public platform::IPointerExitHandler {
public:
    ButtonAnimationsController() = default;
    ButtonAnimationsController(const ButtonAnimationsController& other)
        : Cloneable(other),
          scaleSize(other.scaleSize),
          animationDuration(other.animationDuration),
          ease(other.ease),
          buttonBackground(other.buttonBackground) {}

    float scaleSize = 0.9f;
    float animationDuration = 0.1f;
    platform::Ease ease = platform::Ease::OutQuad;
    platform::Ref<platform::Transform> buttonBackground;

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;
    void OnPointerExit(const platform::PointerEventData& data) override;
    void onCloned(const platform::CloneMap& map) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void ScaleTo(float scale);

    platform::Ref<platform::Button> _button;
    std::shared_ptr<platform::Tween> tween_;
};

// At its start, plays layer 0's current state again from a normalized time drawn uniformly from
// 0 to 1, so copies of one looping animation run out of step.
class AnimRandomFrame final : public platform::Cloneable<AnimRandomFrame> {
public:
    AnimRandomFrame() = default;
    AnimRandomFrame(const AnimRandomFrame& other) : Cloneable(other) {}

protected:
    void start() override;

private:
    platform::Ref<platform::Animator> _anim;
};

// On every enable, when both lists have the same non-zero length: each pair of effect and shadow
// gets one new seed, so the shadow emits exactly the effect's particles. Lists of different
// lengths do nothing.
class ParticleShadowSeed final : public platform::Cloneable<ParticleShadowSeed> {
public:
    std::vector<platform::Ref<platform::ParticleSystem>> particles;
    std::vector<platform::Ref<platform::ParticleSystem>> shadowParticles;
    void onCloned(const platform::CloneMap& map) override;

protected:
    void onEnable() override;

private:
    static void Reseed(platform::ParticleSystem& system, uint32_t seed);

    platform::Ref<platform::ParticleSystem> _particle;
    platform::Ref<platform::ParticleSystem> _shadowParticle;
};

}  // namespace ombrix::ui::layout
