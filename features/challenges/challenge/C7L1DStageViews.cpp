/*
 * Hides and reveals the stage's pictures by moving a mask value kept in each picture's own
 * material and repeated as the picture's opacity. Setting a sprite gives the picture that material
 * and carries the old mask over; the fades then start from whatever mask the picture has. Avatars
 * and platforms share these helpers and differ in easing and in what they do when enabled. Each
 * fade carries its view as id, which is how the view's destruction stops it.
 */
#include "features/challenges/challenge/C7L1DStageViews.h"

#include <algorithm>

#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace ombrix::features::challenges {

namespace {

using Names = C7L1DMaskNames;

// Without a picture or a material the answer is 0, which callers take as fully shown.
float MaskOf(const platform::Image* image) {
    return image && image->material ? image->material->GetFloat(Names::Mask) : 0.0f;
}

// The mask as this renderer shows it: the picture's opacity.
void SetMask(platform::Image* image, float mask) {
    if (!image) return;
    if (image->material) image->material->SetFloat(Names::Mask, mask);
    auto colour = image->color();
    // Clamped because an overshooting ease can take the mask out of range: a mask of -0.1 would
    // give an opacity of 1.1. The material keeps the unclamped value.
    colour.a = std::clamp(1.0f - mask, 0.0f, 1.0f);
    image->setColor(colour);
}

// A material of the picture's own from the template, showing the sprite's area of its texture.
// The mask the picture had stays, so that a new picture does not change how hidden it is.
void ShowThroughMaterial(platform::Image& image, const std::shared_ptr<const platform::Material>& templateMaterial,
                         const platform::Sprite& sprite) {
    // Read before the material is replaced below; afterwards the old mask would be lost.
    const float mask = MaskOf(&image);
    auto material = templateMaterial ? templateMaterial->instantiate()
                                     : std::make_shared<platform::Material>(Names::Shader, Names::Shader);
    // At least 1 each way, so that a sprite without a texture size does not divide by zero. A
    // sprite 64 wide at x 128 of a 256 texture gets offset 0.5 and scale 0.25.
    const platform::Vector2 size{std::max(sprite.textureSize.x, 1.0f), std::max(sprite.textureSize.y, 1.0f)};
    material->mainTexture = sprite.texture.empty() ? sprite.name : sprite.texture;
    material->setTextureOffset(Names::MainTexture,
                               {sprite.textureRectPosition.x / size.x, sprite.textureRectPosition.y / size.y});
    material->setTextureScale(Names::MainTexture, {sprite.size.x / size.x, sprite.size.y / size.y});
    material->SetFloat(Names::Mask, mask);
    image.material = std::move(material);
    image.sprite = sprite;
}

// "_Mask" of the picture to `to` over `duration`, eased by `curve` when it has keys, else by `ease`.
std::shared_ptr<platform::Tween> MaskTween(const platform::Ref<platform::Image>& image, float to, float duration,
                                           platform::Ease ease, const platform::AnimationCurve* curve,
                                           const void* owner) {
    // Shared by the two lambdas, which outlive this call. The tween itself runs from 0 to 1 and
    // the mask is blended from this start: from 0.2 to 1, an eased 0.5 gives 0.6.
    auto from = std::make_shared<float>(0.0f);
    const bool curved = curve && !curve->keys.empty();
    // A copy, so the tween does not depend on the caller's curve staying alive.
    const platform::AnimationCurve shape = curved ? *curve : platform::AnimationCurve{};
    auto tween = std::make_shared<platform::ValueTween<float>>(
        [image, from] {
            *from = MaskOf(image.get());
            return 0.0f;
        },
        [image, from, to, curved, shape](const float& t) {
            const float eased = curved ? shape.Evaluate(t) : t;
            SetMask(image.get(), *from + (to - *from) * eased);
        },
        1.0f, duration);
    // Linear under a curve, since the curve already shapes t and a second ease would distort it.
    tween->setEase(curved ? platform::Ease::Linear : ease).setId(owner);
    return tween;
}

void Show(const platform::Ref<platform::GameObject>& effect) {
    if (!effect) return;
    effect->setActive(true);
    if (auto* particle = effect->getComponent<platform::UIParticle>()) particle->Play();
}

}  // namespace

// --- Avatar ---

void C7L1DAvatarUI::SetAvatar(const platform::Sprite& sprite) {
    if (!avatarImage || sprite.name.empty()) return;
    ShowThroughMaterial(*avatarImage, avatarMaterial, sprite);
}

void C7L1DAvatarUI::GetParticle() { Show(fallParticle); }

std::shared_ptr<platform::Tween> C7L1DAvatarUI::AnimateMask(float toValue, float duration) {
    auto tween =
        MaskTween(avatarImage, toValue, duration, platform::Ease::Linear, &animationSettings.fallMoveCurve, this);
    // Captured by itself so that the callback does not hold this view.
    const platform::Ref<platform::GameObject> effect = avatarParticle;
    tween->onStart([effect] {
        if (effect) effect->setActive(false);
    });
    return tween;
}

// Plays its own fade, unlike AnimateMask, which leaves that to the caller.
void C7L1DAvatarUI::onEnable() {
    // Only a picture left masked has anything to fade back in.
    if (MaskOf(avatarImage.get()) > 0.0f)
        platform::TweenManager::main().add(MaskTween(avatarImage, 0.0f, 1.0f, platform::Ease::OutBack, nullptr, this));
}

// The id covers both the fade-in and the tweens handed out by AnimateMask.
void C7L1DAvatarUI::onDestroy() { platform::TweenManager::main().kill(this); }

// Points the copy at its own objects, or its fades would act on the original's picture. The
// template material is only instantiated from, so it can stay shared.
void C7L1DAvatarUI::onCloned(const platform::CloneMap& map) {
    avatarImage = map.map(avatarImage);
    fallParticle = map.map(fallParticle);
    avatarParticle = map.map(avatarParticle);
}

// --- Platform ---

void C7L1DStepUI::SetStepUI(const platform::Sprite& sprite) {
    if (!stepImage || sprite.name.empty()) return;
    // Already shown through its own material: nothing more to make.
    if (stepImage->material && stepImage->sprite == sprite &&
        stepImage->material->mainTexture == (sprite.texture.empty() ? sprite.name : sprite.texture))
        return;
    ShowThroughMaterial(*stepImage, stepMaterial, sprite);
}

void C7L1DStepUI::GetStepParticle() { Show(fallParticle); }

// No curve is passed, so the in-quad ease holds: halfway through a fade from 0 to 1 the mask is
// 0.25 and the opacity 0.75.
std::shared_ptr<platform::Tween> C7L1DStepUI::AnimateMask(float toValue, float duration) {
    return MaskTween(stepImage, toValue, duration, platform::Ease::InQuad, nullptr, this);
}

void C7L1DStepUI::onDestroy() { platform::TweenManager::main().kill(this); }

void C7L1DStepUI::onCloned(const platform::CloneMap& map) {
    stepImage = map.map(stepImage);
    fallParticle = map.map(fallParticle);
}

}  // namespace ombrix::features::challenges
