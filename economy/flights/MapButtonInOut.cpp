/*
 * Builds the pop-in of a map button as one tween sequence and runs it inside a coroutine on the
 * animator's object. The small tween makers at the top each drive one property of the icon, and
 * `InOutRoutine` chains them in playing order. The sequence's end action does the landing, while
 * the routine itself only waits for the end and then calls back.
 */
#include "economy/flights/MapButtonInOut.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "platform/routine/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::economy::flights {

namespace {

using ombrix::ui::tweens::UiTween;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

enum class Axis { X, Y };

// One axis of the icon's scale, so the squash and the narrowing leave the other axis alone.
std::shared_ptr<UiTween<float>> ScaleAxis(Ref<Transform> target, Axis axis, float to, float duration) {
    // The getter and the setter each check the target again, so a tween that outlives its icon
    // reads 0 and writes nothing.
    return std::make_shared<UiTween<float>>(
        [target, axis]() {
            if (!target) return 0.0f;
            const Vector3 scale = target->localScale();
            return axis == Axis::X ? scale.x : scale.y;
        },
        [target, axis](const float& value) {
            if (!target) return;
            Vector3 scale = target->localScale();
            (axis == Axis::X ? scale.x : scale.y) = value;
            target->setLocalScale(scale);
        },
        to, duration);
}

// One jump in world space: the straight path to `to` with an arc of `power` over it.
std::shared_ptr<UiTween<Vector3>> WorldJump(Ref<Transform> target, Vector3 to, float power, float duration) {
    return std::make_shared<UiTween<Vector3>>([target]() { return target ? target->position() : Vector3{}; },
                                              [target](const Vector3& value) {
                                                  if (target) target->setPosition(value);
                                              },
                                              to, duration,
                                              [power](const Vector3& from, const Vector3& end, float t) {
                                                  Vector3 at = from + (end - from) * t;
                                                  // The factor 4 makes the arc peak at exactly `power`
                                                  // halfway and vanish at both ends, so the icon lands
                                                  // precisely on `to`. With a power of 0.8 the lift is
                                                  // 0.6 at t = 0.25 and 0.8 at t = 0.5.
                                                  at.y += power * 4.0f * t * (1.0f - t);
                                                  return at;
                                              });
}

template <class T>
std::shared_ptr<T> Eased(std::shared_ptr<T> tween, platform::Ease ease) {
    // Handing the same tween back in its own type lets the easing be set inside an `append` or
    // `join` call.
    tween->setEase(ease);
    return tween;
}

}  // namespace

float MapButtonInOut::GetInOutTime() {
    // A plain sum, although the narrowing runs during the jump and the first squash during the
    // fade: 0.1167 + 0.35 + 0.6 + 0.2 + 0.1 = 1.3667.
    return jumpDuration / 3.0f + jumpDuration + 2.0f * stretchDuration + kFadeSeconds + kPauseSeconds;
}

void MapButtonInOut::StartInOut(std::function<void()> callBack) { StartCoroutine(InOutRoutine(std::move(callBack))); }

void MapButtonInOut::PlaySound(const char* sound) const {
    if (_audioController) _audioController->PlayOneShot(kSoundBank, sound);
}

platform::Routine MapButtonInOut::InOutRoutine(std::function<void()> callBack) {
    const Ref<Transform> icon = _inOutObjectTransform;
    icon->gameObject().setActive(true);
    auto sequence = platform::TweenManager::main().sequence();
    PlaySound(kPopSound);

    const float half = stretchDuration / 2.0f;
    sequence->append(ombrix::ui::tweens::FadeTo(*_inOutObjectImage, 1.0f, kFadeSeconds));
    sequence->join(Eased(ScaleAxis(icon, Axis::Y, stretchYValue, half), platform::Ease::OutQuad));
    sequence->join(Eased(ScaleAxis(icon, Axis::Y, 1.0f, half), platform::Ease::Linear));
    sequence->appendInterval(kPauseSeconds);
    sequence->append(Eased(ScaleAxis(icon, Axis::Y, stretchYValue, half), platform::Ease::OutQuad));
    sequence->append(Eased(ScaleAxis(icon, Axis::Y, 1.0f, half), platform::Ease::OutQuart));
    sequence->append(ScaleAxis(icon, Axis::X, kLandedScaleX, jumpDuration / 3.0f));
    // The landing point is read once, while the sequence is being built, so a button that moves
    // during the pop-in is not followed.
    sequence->join(Eased(WorldJump(icon, transform().position(), jumpPower, jumpDuration), platform::Ease::InOutSine));

    // The end action captures copies and not `this`, so it does not depend on the animator still
    // being there.
    const Ref<platform::UIParticle> particle = _particle;
    const auto audio = _audioController;
    sequence->onComplete([icon, particle, audio]() {
        if (particle) particle->Play();
        if (audio) audio->PlayOneShot(kSoundBank, kTouchSound);
        if (icon) icon->gameObject().setActive(false);
    });

    // Named waits: a temporary holding a capture inside the yield itself is destroyed twice by
    // this compiler's coroutines.
    const auto landed = platform::waitUntil([sequence]() { return sequence->isComplete() || sequence->isKilled(); });
    // A killed sequence ends the wait as well, so the callback still comes if something else stops
    // the tweens.
    co_yield landed;
    const auto afterLanding = ombrix::utilities::common::WaitFor::Seconds(kAfterLandingSeconds);
    co_yield afterLanding;
    if (callBack) callBack();
}

}  // namespace ombrix::economy::flights
