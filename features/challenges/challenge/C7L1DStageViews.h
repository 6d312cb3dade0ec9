#pragma once
// The pieces the challenge's stage is made of: the timings of the main screen, one avatar and one
// platform. An avatar and a platform each show their picture through a material of their own, so
// that its "_Mask" can rise to hide just that picture; this renderer draws a UI picture from its
// sprite, so the mask is shown as the picture's opacity (1 − mask, kept in 0..1).
#include <memory>

#include "platform/base/Vector.h"
#include "platform/content/AnimationCurve.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class GameObject;
class Image;
class Tween;
}  // namespace platform

namespace ombrix::features::challenges {

// Durations and eases of the main screen (the designer's asset values).
struct C7L1DAnimationSettings {
    // How a motion is eased: by the curve field or by the named ease.
    enum class EaseOption { UseAnimationCurve = 0, UsePresetEase = 1 };

    float topContentAnimationDuration = 0.8f;
    platform::Vector2 topContentOffset{0.0f, 200.0f};
    EaseOption topContentEaseOption = EaseOption::UsePresetEase;
    platform::AnimationCurve topContentEaseCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
    platform::Ease topContentPresetEase = platform::Ease::OutBack;
    float jumpDuration = 1.0f;
    float fallDuration = 0.8f;
    // The ease of a loser's fade; without keys the fade is linear.
    platform::AnimationCurve fallMoveCurve;
    float sinkDepth = 120.0f;
    float stepSinkOffset = -15.0f;
    float stepSinkDuration = 0.5f;
    float stepFadeDuration = 0.5f;
    float loserSinkDuration = 1.5f;
    float loserFadeDuration = 1.6f;
    float squashDuration = 0.1f;
    float stretchDuration = 0.1f;
    float mainToOthersDelay = 0.5f;
    float subsequentWinnerDelay = 0.1f;
    // Canvas units of one hop (the designer's "height 1").
    float jumpHeight = 60.0f;
};

struct C7L1DMaskNames {
    static constexpr const char* Shader = "UI/C7L1DMask";
    static constexpr const char* MainTexture = "_MainTex";
    static constexpr const char* Mask = "_Mask";
};

// An avatar of the stage or the lobby: its picture, the splash it makes in the water and the
// effect hidden as it starts to fade. Enabled with its picture masked, it fades back in.
class C7L1DAvatarUI final : public platform::Cloneable<C7L1DAvatarUI> {
public:
    // The picture shows `sprite` through a new material made from the template (the sprite's own
    // area of its texture); nothing without a picture or a sprite.
    void SetAvatar(const platform::Sprite& sprite);
    // Shows (and plays) the splash.
    void GetParticle();
    // "_Mask" from its present value to `toValue`, eased by the settings' fall curve; hides the
    // avatar's effect as it starts. The caller plays the tween (alone or in a sequence).
    std::shared_ptr<platform::Tween> AnimateMask(float toValue, float duration);

    platform::Ref<platform::Image> avatarImage;
    std::shared_ptr<const platform::Material> avatarMaterial;
    platform::Ref<platform::GameObject> fallParticle;
    C7L1DAnimationSettings animationSettings;
    platform::Ref<platform::GameObject> avatarParticle;

protected:
    void onEnable() override;
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override;
};

// A platform of stages 1 to 7: its picture, which fades as it sinks, and the sink effect.
class C7L1DStepUI final : public platform::Cloneable<C7L1DStepUI> {
public:
    // As the avatar's picture; a second call with the sprite it already shows does nothing.
    void SetStepUI(const platform::Sprite& sprite);
    // Shows (and plays) the sink effect.
    void GetStepParticle();
    // "_Mask" from its present value to `toValue`, in-quad.
    std::shared_ptr<platform::Tween> AnimateMask(float toValue, float duration);

    platform::Ref<platform::Image> stepImage;
    std::shared_ptr<const platform::Material> stepMaterial;
    platform::Ref<platform::GameObject> fallParticle;
    C7L1DAnimationSettings animationSettings;

protected:
    void onDestroy() override;
    void onCloned(const platform::CloneMap& map) override;
};

}  // namespace ombrix::features::challenges
