#include "ui/tweens/UiTween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::ui::tweens {

namespace {

using platform::Color;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

float Normalized(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

}  // namespace

std::shared_ptr<UiTween<Vector3>> LocalMove(platform::Transform& target, Vector3 to, float duration) {
    Ref<platform::Transform> ref(target);
    return std::make_shared<UiTween<Vector3>>(
        [ref] { return ref ? ref->localPosition() : Vector3(); },
        [ref](const Vector3& value) {
            if (ref) ref->setLocalPosition(value);
        },
        to, duration);
}

std::shared_ptr<UiTween<Vector3>> WorldMove(platform::Transform& target, Vector3 to, float duration) {
    Ref<platform::Transform> ref(target);
    return std::make_shared<UiTween<Vector3>>(
        [ref] { return ref ? ref->position() : Vector3(); },
        [ref](const Vector3& value) {
            if (ref) ref->setPosition(value);
        },
        to, duration);
}

std::shared_ptr<UiTween<Vector2>> AnchorMove(platform::RectTransform& target, Vector2 to, float duration) {
    return AnchorJump(target, to, 0.0f, duration);
}

std::shared_ptr<UiTween<Vector2>> AnchorJump(platform::RectTransform& target, Vector2 to, float power,
                                             float duration) {
    Ref<platform::RectTransform> ref(target);
    UiTween<Vector2>::Blend arc;
    if (power != 0.0f) {
        // A parabola over the whole tween: no height at either end, `power` in the middle.
        arc = [power](const Vector2& from, const Vector2& end, float t) {
            const Vector2 straight = from + (end - from) * t;
            return Vector2(straight.x, straight.y + power * 4.0f * t * (1.0f - t));
        };
    }
    return std::make_shared<UiTween<Vector2>>(
        [ref] {
            if (!ref) return Vector2();
            ref->syncPlacement();
            return ref->anchoredPosition;
        },
        [ref](const Vector2& value) {
            if (!ref) return;
            ref->anchoredPosition = value;
            ref->syncPlacement();
        },
        to, duration, std::move(arc));
}

std::shared_ptr<UiTween<Vector3>> Rotate(platform::Transform& target, Vector3 degrees, float duration) {
    Ref<platform::Transform> ref(target);
    return std::make_shared<UiTween<Vector3>>(
        [ref] { return ref ? EulerAngles(ref->localRotation()) : Vector3(); },
        [ref](const Vector3& value) {
            if (ref) ref->setLocalEulerAngles(value);
        },
        degrees, duration);
}

std::shared_ptr<UiTween<Vector3>> Scale(platform::Transform& target, Vector3 to, float duration) {
    Ref<platform::Transform> ref(target);
    return std::make_shared<UiTween<Vector3>>(
        [ref] { return ref ? ref->localScale() : Vector3(); },
        [ref](const Vector3& value) {
            if (ref) ref->setLocalScale(value);
        },
        to, duration);
}

std::shared_ptr<UiTween<Color>> ColorTo(platform::Graphic& target, Color to, float duration) {
    Ref<platform::Graphic> ref(target);
    return std::make_shared<UiTween<Color>>(
        [ref] { return ref ? ref->color() : Color(); },
        [ref](const Color& value) {
            if (ref) ref->setColor(value);
        },
        to, duration);
}

std::shared_ptr<UiTween<float>> FadeTo(platform::Graphic& target, float alpha, float duration) {
    Ref<platform::Graphic> ref(target);
    return std::make_shared<UiTween<float>>(
        [ref] { return ref ? ref->color().a : 0.0f; },
        [ref](const float& value) {
            if (!ref) return;
            Color color = ref->color();
            color.a = value;
            ref->setColor(color);
        },
        alpha, duration);
}

std::shared_ptr<UiTween<Color>> ColorTo(platform::SpriteRenderer& target, Color to, float duration) {
    Ref<platform::SpriteRenderer> ref(target);
    return std::make_shared<UiTween<Color>>(
        [ref] { return ref ? ref->color : Color(); },
        [ref](const Color& value) {
            if (ref) ref->color = value;
        },
        to, duration);
}

std::shared_ptr<UiTween<float>> FadeTo(platform::SpriteRenderer& target, float alpha, float duration) {
    Ref<platform::SpriteRenderer> ref(target);
    return std::make_shared<UiTween<float>>(
        [ref] { return ref ? ref->color.a : 0.0f; },
        [ref](const float& value) {
            if (ref) ref->color.a = value;
        },
        alpha, duration);
}

Vector3 EulerAngles(platform::Quaternion q) {
    const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float x = std::asin(sinX);
    const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return {Normalized(x * platform::Mathf::Rad2Deg), Normalized(y * platform::Mathf::Rad2Deg),
            Normalized(z * platform::Mathf::Rad2Deg)};
}

}  // namespace ombrix::ui::tweens
