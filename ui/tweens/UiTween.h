#pragma once
// The tweens UI code starts on scene objects: moves, rotations, scales, colours, fades and
// jumps, each reading and writing its target through a handle, so a tween whose object was
// destroyed stops touching it. A tween may be shaped by a designer's curve instead of an ease.
// The builders below make tweens that nothing steps yet: put them in a sequence, or hand them
// to Play to run on their own. None snaps to whole units.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/content/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace platform {
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace ombrix::ui::tweens {

// A tween whose progress a designer's curve may shape in place of an ease.
class CurvedTween : public platform::Tween {
public:
    using platform::Tween::Tween;

    // The curve replaces the ease: the tween runs linearly and the curve shapes the progress.
    void setCurve(platform::AnimationCurve curve) {
        curve_ = std::move(curve);
        setEase(platform::Ease::Linear);
    }

protected:
    float Shape(float progress) const { return curve_ ? curve_->Evaluate(progress) : progress; }

private:
    std::optional<platform::AnimationCurve> curve_;
};

// A value tween of one property of a scene object.
template <class T>
class UiTween final : public CurvedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value at an eased progress between a start and an end (a jump adds its arc).
    using Blend = std::function<T(const T& from, const T& to, float progress)>;

    UiTween(Getter getter, Setter setter, T end, float duration, Blend blend = {})
        : CurvedTween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(std::move(end)),
          blend_(std::move(blend)) {}

protected:
    void startup() override {
        if (getter_) start_ = getter_();
    }
    void apply(float progress) override {
        progress = Shape(progress);
        if (!setter_) return;
        setter_(blend_ ? blend_(start_, end_, progress) : platform::tweenLerp(start_, end_, progress));
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    Blend blend_;
};

// Runs a tween on its own on the game's main tween manager, from the next step.
template <class T>
std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
    platform::TweenManager::main().add(tween);
    return tween;
}

std::shared_ptr<UiTween<platform::Vector3>> LocalMove(platform::Transform& target, platform::Vector3 to,
                                                      float duration);
std::shared_ptr<UiTween<platform::Vector3>> WorldMove(platform::Transform& target, platform::Vector3 to,
                                                      float duration);
std::shared_ptr<UiTween<platform::Vector2>> AnchorMove(platform::RectTransform& target, platform::Vector2 to,
                                                       float duration);
// One arc of `power` units above the straight path from the start to `to`.
std::shared_ptr<UiTween<platform::Vector2>> AnchorJump(platform::RectTransform& target, platform::Vector2 to,
                                                       float power, float duration);
// `jumps` arcs of `power` world units above the straight path to `to` (below it when negative).
std::shared_ptr<UiTween<platform::Vector3>> WorldJump(platform::Transform& target, platform::Vector3 to, float power,
                                                      int jumps, float duration);
// Euler angles in degrees, taken literally: a target of 720 about z turns twice.
std::shared_ptr<UiTween<platform::Vector3>> Rotate(platform::Transform& target, platform::Vector3 degrees,
                                                   float duration);
std::shared_ptr<UiTween<platform::Vector3>> Scale(platform::Transform& target, platform::Vector3 to, float duration);
std::shared_ptr<UiTween<platform::Color>> ColorTo(platform::Graphic& target, platform::Color to, float duration);
std::shared_ptr<UiTween<float>> FadeTo(platform::Graphic& target, float alpha, float duration);
std::shared_ptr<UiTween<platform::Color>> ColorTo(platform::SpriteRenderer& target, platform::Color to, float duration);
std::shared_ptr<UiTween<float>> FadeTo(platform::SpriteRenderer& target, float alpha, float duration);

// The Euler angles of a rotation in degrees, each in 0..360, in the engine's z-x-y order.
platform::Vector3 EulerAngles(platform::Quaternion rotation);

}  // namespace ombrix::ui::tweens
