/*
 * Builds tweens that move, turn, scale or colour scene objects. Each builder hands Bind a getter,
 * a setter and an end value; Bind wraps both functions in a handle check and returns a UiTween
 * that is not yet running. That tween calls the getter in startup to fix its start, then in each
 * apply mixes start and end and passes the result to the setter. The jumps replace the plain mix
 * with their own arc.
 */
#include "ui/tweens/UiTween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::ui::tweens {

namespace {

using platform::Color;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

// A tween of one property of the target, read and written through a handle: once the target is
// destroyed the tween writes nothing and reads the value type's zero.
template <class T, class Target, class Get, class Set>
std::shared_ptr<UiTween<T>> Bind(Target& target, Get get, Set set, T to, float duration,
                                 typename UiTween<T>::Blend blend = {}) {
    Ref<Target> ref(target);
    return std::make_shared<UiTween<T>>([ref, get] { return ref ? get(*ref) : T{}; },
                                        [ref, set](const T& value) {
                                            if (ref) set(*ref, value);
                                        },
                                        std::move(to), duration, std::move(blend));
}

float Normalized(float degrees) {
    // fmod keeps the sign of its input, so negatives need the extra turn: 450 gives 90 and -90
    // gives 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

std::shared_ptr<UiTween<Vector3>> LocalMove(platform::Transform& target, Vector3 to, float duration) {
    return Bind<Vector3>(
        target, [](const platform::Transform& t) { return t.localPosition(); },
        [](platform::Transform& t, const Vector3& v) { t.setLocalPosition(v); }, to, duration);
}

std::shared_ptr<UiTween<Vector3>> WorldMove(platform::Transform& target, Vector3 to, float duration) {
    return Bind<Vector3>(
        target, [](const platform::Transform& t) { return t.position(); },
        [](platform::Transform& t, const Vector3& v) { t.setPosition(v); }, to, duration);
}

std::shared_ptr<UiTween<Vector3>> WorldJump(platform::Transform& target, Vector3 to, float power, int jumps,
                                            float duration) {
    UiTween<Vector3>::Blend arc;
    // Without height or jumps the arc stays empty, and UiTween falls back to tweenLerp, a straight
    // line.
    if (power != 0.0f && jumps > 0) {
        // `jumps` parabolas one after another along the straight path, each `power` high in its
        // middle (below the path for a negative power).
        arc = [power, jumps](const Vector3& from, const Vector3& end, float t) {
            const Vector3 straight = from + (end - from) * t;
            const float scaled = t * static_cast<float>(jumps);
            // The cast drops the jumps already done and leaves the progress within the current
            // one. With power 2 and 3 jumps, t = 0.5 gives scaled 1.5, within 0.5 and a lift of 2
            // * 4 * 0.25 = 2, the top of the second jump.
            const float within = scaled - static_cast<float>(static_cast<int>(scaled));
            // From t = 1 on there is no lift, so a curve or ease that overshoots the end starts no
            // extra jump.
            const float lift = t >= 1.0f ? 0.0f : power * 4.0f * within * (1.0f - within);
            return Vector3(straight.x, straight.y + lift, straight.z);
        };
    }
    return Bind<Vector3>(
        target, [](const platform::Transform& t) { return t.position(); },
        [](platform::Transform& t, const Vector3& v) { t.setPosition(v); }, to, duration, std::move(arc));
}

std::shared_ptr<UiTween<Vector2>> AnchorMove(platform::RectTransform& target, Vector2 to, float duration) {
    // Zero power leaves the blend empty, so this is the plain straight move.
    return AnchorJump(target, to, 0.0f, duration);
}

std::shared_ptr<UiTween<Vector2>> AnchorJump(platform::RectTransform& target, Vector2 to, float power, float duration) {
    UiTween<Vector2>::Blend arc;
    if (power != 0.0f) {
        // A parabola over the whole tween: no height at either end, `power` in the middle.
        arc = [power](const Vector2& from, const Vector2& end, float t) {
            const Vector2 straight = from + (end - from) * t;
            // With power 40, t = 0.25 gives a lift of 30 and t = 0.5 the full 40. Past t = 1 the
            // lift changes sign.
            return Vector2(straight.x, straight.y + power * 4.0f * t * (1.0f - t));
        };
    }
    // The transform may have been moved directly since the last layout: read it in line first.
    return Bind<Vector2>(
        target,
        [](platform::RectTransform& r) {
            r.syncPlacement();
            return r.anchoredPosition;
        },
        [](platform::RectTransform& r, const Vector2& v) {
            r.anchoredPosition = v;
            r.syncPlacement();
        },
        to, duration, std::move(arc));
}

// Each axis runs on its own from the angle EulerAngles reads, with no search for the shorter way:
// from 350 to 10 turns back through 340 degrees, and a start set as -90 reads as 270.
std::shared_ptr<UiTween<Vector3>> Rotate(platform::Transform& target, Vector3 degrees, float duration) {
    return Bind<Vector3>(
        target, [](const platform::Transform& t) { return EulerAngles(t.localRotation()); },
        [](platform::Transform& t, const Vector3& v) { t.setLocalEulerAngles(v); }, degrees, duration);
}

std::shared_ptr<UiTween<Vector3>> Scale(platform::Transform& target, Vector3 to, float duration) {
    return Bind<Vector3>(
        target, [](const platform::Transform& t) { return t.localScale(); },
        [](platform::Transform& t, const Vector3& v) { t.setLocalScale(v); }, to, duration);
}

// The whole colour is written, alpha included, so running this together with FadeTo on one target
// makes both write alpha.
std::shared_ptr<UiTween<Color>> ColorTo(platform::Graphic& target, Color to, float duration) {
    return Bind<Color>(
        target, [](const platform::Graphic& g) { return g.color(); },
        [](platform::Graphic& g, const Color& c) { g.setColor(c); }, to, duration);
}

std::shared_ptr<UiTween<float>> FadeTo(platform::Graphic& target, float alpha, float duration) {
    return Bind<float>(
        target, [](const platform::Graphic& g) { return g.color().a; },
        [](platform::Graphic& g, const float& a) {
            // Reads the colour anew at each step, so changes made meanwhile to red, green and blue
            // are kept.
            Color color = g.color();
            color.a = a;
            g.setColor(color);
        },
        alpha, duration);
}

std::shared_ptr<UiTween<Color>> ColorTo(platform::SpriteRenderer& target, Color to, float duration) {
    return Bind<Color>(
        target, [](const platform::SpriteRenderer& r) { return r.color; },
        [](platform::SpriteRenderer& r, const Color& c) { r.color = c; }, to, duration);
}

std::shared_ptr<UiTween<float>> FadeTo(platform::SpriteRenderer& target, float alpha, float duration) {
    return Bind<float>(
        target, [](const platform::SpriteRenderer& r) { return r.color.a; },
        [](platform::SpriteRenderer& r, const float& a) { r.color.a = a; }, alpha, duration);
}

// Expects a unit quaternion. A quarter turn about z (w = z = 0.7071) gives sinX 0 and atan2(1, 0)
// for z, so (0, 0, 90). asin limits x to -90..90 before wrapping, so a turn of 120 about x reads
// back as (60, 180, 180), the same rotation.
Vector3 EulerAngles(platform::Quaternion q) {
    // Rounding can push the sine slightly past 1, where asin gives NaN; the clamp prevents that.
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float x = std::asin(sinX);
    const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return {Normalized(x * platform::Mathf::Rad2Deg), Normalized(y * platform::Mathf::Rad2Deg),
            Normalized(z * platform::Mathf::Rad2Deg)};
}

}  // namespace ombrix::ui::tweens
