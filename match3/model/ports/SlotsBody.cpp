/*
 * Slides and fades the sprite of one cell's gravity arrow through tween sequences, and offers
 * chainable setters for its place, scale, turn and colour. SetLoopData stores the settings; each
 * pass reads them while its sequence is being built, so a later change leaves running sequences as
 * they are. DoStartAnimation plays a single pass. DoLoopAnimation plays a wave whose completion
 * runs ChangeRepeatData, which picks the next wave and calls DoLoopAnimation again, so the loop
 * goes on until its sequence is killed.
 */
#include "match3/model/ports/SlotsBody.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

// The running sequence, the settings and the wave counter are left at their defaults, so a copy
// needs its own SetLoopData. If animSequence were shared, disabling the copy would kill the
// original's animation.
GravityHintUI::GravityHintUI(const GravityHintUI& other)
    : platform::Component(other),
      SlotCoordinates(other.SlotCoordinates),
      spriteTransform(other.spriteTransform),
      sprite(other.sprite),
      startColor(other.startColor),
      endColor(other.endColor),
      tweens(other.tweens) {}

void GravityHintUI::onCloned(const platform::CloneMap& map) {
    spriteTransform = map.map(spriteTransform);
    sprite = map.map(sprite);
}

GravityHintUI& GravityHintUI::SetActive(bool active) {
    gameObject().setActive(active);
    return *this;
}

GravityHintUI& GravityHintUI::SetParent(platform::Transform* parent) {
    transform().setParent(parent);
    return *this;
}

GravityHintUI& GravityHintUI::SetLocalPosition(platform::Vector3 position) {
    transform().setLocalPosition(position);
    return *this;
}

GravityHintUI& GravityHintUI::SetScale(platform::Vector3 scale) {
    transform().setLocalScale(scale);
    return *this;
}

GravityHintUI& GravityHintUI::SetSpriteColor(platform::Color color) {
    if (auto* renderer = sprite.get()) renderer->color = color;
    return *this;
}

GravityHintUI& GravityHintUI::RotateZ(float z) {
    auto& own = transform();
    const platform::Vector3 angles = own.rotation().eulerAngles();
    own.setRotation(platform::Quaternion::Euler(angles.x, angles.y, z));
    return *this;
}

void GravityHintUI::Destroy() { gameObject().destroy(); }

void GravityHintUI::SetLoopData(const GravityHintAnimationSettings& settings) {
    _gravityHintAnimationSettings = settings;
    // With no waves listed the one in force stays, at first the default of one pass without delay.
    if (!settings.repeatData.empty()) _repeatData = settings.repeatData.front();
}

// A sequence must be started and killed through the same manager: if tweens changed while one ran,
// the kill by id in onDestroy would miss it.
platform::TweenManager& GravityHintUI::Tweens() const { return tweens ? *tweens : platform::TweenManager::main(); }

void GravityHintUI::Rest() {
    SetSpriteColor(endColor);
    if (auto* moved = spriteTransform.get()) moved->setLocalPosition(platform::Vector3());
}

// Every pass starts from rest, as a restarted pass does: the sprite is back at zero between them.
void GravityHintUI::AppendPass(platform::Sequence& sequence) {
    const float duration = _gravityHintAnimationSettings.Duration;
    const platform::Vector3 end(0.0f, -_gravityHintAnimationSettings.MoveOffset, 0.0f);
    auto move = std::make_shared<platform::ValueTween<platform::Vector3>>(
        [this] { return spriteTransform ? spriteTransform->localPosition() : platform::Vector3(); },
        [this](const platform::Vector3& value) {
            if (auto* moved = spriteTransform.get()) moved->setLocalPosition(value);
        },
        end, duration);
    move->setStart(platform::Vector3());
    move->setEase(platform::Ease::Linear);
    auto fade = std::make_shared<platform::ValueTween<platform::Color>>(
        [this] { return sprite ? sprite->color : startColor; },
        [this](const platform::Color& value) { SetSpriteColor(value); }, endColor, duration);
    // The previous pass leaves the sprite in endColor, so a fade from the current colour would
    // show nothing.
    fade->setStart(startColor);
    fade->setEase(platform::Ease::Linear);
    sequence.append(move);
    sequence.join(fade);
}

void GravityHintUI::DoStartAnimation() {
    auto sequence = Tweens().sequence();
    sequence->setId(this);
    AppendPass(*sequence);
    sequence->onComplete([this] { Rest(); });
    animSequence = sequence;
}

void GravityHintUI::DoLoopAnimation() {
    int32_t count = _repeatData.RepeatCount;
    // A count of 0 is played as 1 and 250 as 100. Unclamped, 0 would give a wave of nothing but
    // its delay, repeated without end.
    if (count < 1 || count > MaxRepeatCount) {
        platform::Log::warning(fmt::format("GravityHintUI: wave of {0} passes played as {1}", count,
                                           std::clamp(count, 1, MaxRepeatCount)));
        count = std::clamp(count, 1, MaxRepeatCount);
    }
    auto sequence = Tweens().sequence();
    sequence->setId(this);
    // The delay comes once per wave, not between passes: delay 1, three passes and duration 0.5
    // make 2.5.
    sequence->appendInterval(_repeatData.RepeatDelay);
    for (int32_t pass = 0; pass < count; ++pass) {
        AppendPass(*sequence);
        sequence->appendCallback([this] { SetSpriteColor(endColor); });
    }
    sequence->onComplete([this] { ChangeRepeatData(); });
    animSequence = sequence;
}

void GravityHintUI::ChangeRepeatData() {
    ++_repeatDataCount;
    const auto& waves = _gravityHintAnimationSettings.repeatData;
    // The last wave repeats: with two waves the counter goes 1, 2, 3 while the index stays at 1.
    if (!waves.empty()) _repeatData = waves[std::min(static_cast<size_t>(_repeatDataCount), waves.size() - 1)];
    // The finished sequence completes once and is dropped, so its handler, running now, stays.
    Rest();
    DoLoopAnimation();
}

void GravityHintUI::onDisable() {
    // Enabling the arrow again does not resume the animation; a caller has to start it.
    if (animSequence) animSequence->kill();
}

// A sequence started before the last one may still run; none may outlive the arrow it moves.
void GravityHintUI::onDestroy() {
    if (animSequence) animSequence->kill();
    Tweens().kill(this);
}

}  // namespace ombrix::gameplay::match3
