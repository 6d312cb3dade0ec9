/*
 * Helpers for vectors, rectangles, the transform hierarchy, object destruction and legacy
 * animation. The vector part is pure arithmetic on values. The hierarchy part gathers children
 * into a list first and then searches or destroys from it, except for path lookup, which descends
 * level by level. Many functions that need an object throw NullReferenceError when given null,
 * while Destroy ignores a null or dead one.
 */
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "match3/runtime/behaviours/UnityUtils.h"
#include "platform/anim/Animation.h"
#include "platform/scene/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

using platform::Vector2;
using platform::Vector3;

// Drops the axis outside the plane; `inverse` swaps the two that remain. For (1, 2, 3) on XZ the
// result is (1, 3), or (3, 1) inverted.
Vector2 ExtensionsUnityEngine::To2D(Vector3 v, Asix3D plane, bool inverse) {
    switch (plane) {
        case Asix3D::XY: return inverse ? Vector2(v.y, v.x) : Vector2(v.x, v.y);
        case Asix3D::XZ: return inverse ? Vector2(v.z, v.x) : Vector2(v.x, v.z);
        case Asix3D::YZ: return inverse ? Vector2(v.z, v.y) : Vector2(v.y, v.z);
    }
    return Vector2::zero();
}

// Undoes To2D when given the same plane and `inverse`, with `depth` filling the dropped axis: (3,
// 1) on inverted XZ with depth 2 gives (1, 2, 3).
Vector3 ExtensionsUnityEngine::To3D(Vector2 v, float depth, Asix3D plane, bool inverse) {
    switch (plane) {
        case Asix3D::XY: return inverse ? Vector3(v.y, v.x, depth) : Vector3(v.x, v.y, depth);
        case Asix3D::XZ: return inverse ? Vector3(v.y, depth, v.x) : Vector3(v.x, depth, v.y);
        case Asix3D::YZ: return inverse ? Vector3(depth, v.y, v.x) : Vector3(depth, v.x, v.y);
    }
    return Vector3();
}

float ExtensionsUnityEngine::FastMagnitude(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float ExtensionsUnityEngine::FastMagnitude(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vector2 ExtensionsUnityEngine::FastNormalized(Vector2 v) {
    // An empty vector has no direction, and this return keeps it from reaching the division by its
    // length.
    if (IsEmpty(v)) return Vector2::zero();
    const float m = FastMagnitude(v);
    return {v.x / m, v.y / m};
}

Vector3 ExtensionsUnityEngine::FastNormalized(Vector3 v) {
    const float m = FastMagnitude(v);
    return {v.x / m, v.y / m, v.z / m};
}

Vector2 ExtensionsUnityEngine::ClampMagnitude(Vector2 v, float min, float max) {
    // Limits given in the wrong order are accepted. With a maximum of 2, (3, 4) has length 5 and
    // becomes (1.2, 1.6).
    if (min > max) std::swap(min, max);
    if (min > 0.0f && UnityUtils::MagnitudeIsLessThan(v, min)) return FastNormalized(v) * min;
    // The largest float stands for no upper limit and skips the test.
    if (max < std::numeric_limits<float>::max() && UnityUtils::MagnitudeIsGreaterThan(v, max))
        return FastNormalized(v) * max;
    return v;
}

// Positive angles turn from x toward y: (1, 0) by 90 degrees becomes (0, 1), up to rounding.
Vector2 ExtensionsUnityEngine::Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const double a = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Measures degrees from the x axis. Without `full` the result is 0 to 180 and does not tell up
// from down; with it, (0, -1) gives 360 - 90 = 270.
float ExtensionsUnityEngine::Angle(Vector2 v, bool full) {
    const float denominator = std::sqrt(v.x * v.x + v.y * v.y);  // times |(1, 0)|
    float angle = 0.0f;
    if (denominator >= 1e-15f) {
        // Rounding can push the quotient just past 1, where acos would return NaN.
        const float cosine = std::clamp(v.x / denominator, -1.0f, 1.0f);
        angle = static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
    }
    return full && v.y < 0.0f ? 360.0f - angle : angle;
}

bool ExtensionsUnityEngine::IsNaN(float v) { return std::isnan(v); }

// Keeps the centre fixed: a 4 by 2 rectangle at (0, 0) resized to 2 by 2 moves to (1, 0).
platform::Rect ExtensionsUnityEngine::Resize(Rect rect, Vector2 size) {
    const Vector2 centre = rect.center();
    return Rect(centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y);
}

namespace {

// Lists each child before its own descendants, and GetChildByName relies on this depth-first order
// to choose among equal names.
void collectChildren(const platform::GameObject& object, bool deep, std::vector<platform::Transform*>& out) {
    for (size_t i = 0; i < object.childCount(); ++i) {
        platform::GameObject& child = object.child(i);
        out.push_back(&child.transform());
        if (deep) collectChildren(child, deep, out);
    }
}

const platform::Transform& required(const platform::Transform* transform) {
    if (!transform) throw brintel::NullReferenceError();
    return *transform;
}

// Finds the state named after the animation's default clip, and throws when the animation, clip or
// state is absent.
platform::Animation::State& defaultState(platform::Animation* animation) {
    if (!animation || !animation->clip()) throw brintel::NullReferenceError();
    platform::Animation::State* state = animation->state(animation->clip()->name);
    if (!state) throw brintel::NullReferenceError();
    return *state;
}

}  // namespace

std::vector<platform::Transform*> ExtensionsUnityEngine::AllChild(const Transform* transform, bool deep) {
    std::vector<Transform*> all;
    collectChildren(required(transform).gameObject(), deep, all);
    return all;
}

std::vector<platform::Transform*> ExtensionsUnityEngine::AndAllChild(Transform* transform, bool deep) {
    // The cast only restores the mutability the caller's pointer already had, as `required`
    // returns a const reference.
    std::vector<Transform*> all{&const_cast<Transform&>(required(transform))};
    collectChildren(transform->gameObject(), deep, all);
    return all;
}

platform::Transform* ExtensionsUnityEngine::GetChildByName(const Transform* transform, const std::string& name) {
    for (Transform* child : AllChild(transform, true))
        if (child->gameObject().name() == name) return child;
    return nullptr;
}

// Both slashes separate names and empty parts are skipped, so "a//b/" equals "a/b" and an empty
// path returns the starting transform. At each level the first child with the name is followed,
// without trying a later namesake if the rest of the path fails.
platform::Transform* ExtensionsUnityEngine::GetChildByPath(const Transform* transform, const std::string& path) {
    const GameObject* at = &required(transform).gameObject();
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find_first_of("/\\", begin);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(begin, end - begin);
        begin = end + 1;
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (size_t i = 0; i < at->childCount() && !next; ++i)
            if (at->child(i).name() == part) next = &at->child(i);
        if (!next) return nullptr;
        at = next;
    }
    return &at->transform();
}

void ExtensionsUnityEngine::DestroyChilds(const Transform* transform, bool immediate) {
    // The children are collected first because destroying them can change the list being walked.
    // The references let the loop skip a child that died along with an earlier one.
    std::vector<platform::Ref<GameObject>> children;
    const GameObject& object = required(transform).gameObject();
    for (size_t i = 0; i < object.childCount(); ++i) children.emplace_back(object.child(i));
    for (const auto& child : children) {
        if (!child) continue;
        // Immediate destruction goes through the scene, so an object without one falls back to the
        // ordinary destroy.
        if (immediate && child->scene())
            child->scene()->destroyImmediate(*child);
        else
            child->destroy();
    }
}

void ExtensionsUnityEngine::Reset(Transform* transform) {
    if (!transform) throw brintel::NullReferenceError();
    transform->setLocalRotation(platform::Quaternion::identity());
    transform->setLocalPosition(Vector3());
    transform->setLocalScale(Vector3::one());
}

// Places the transform at a fraction of the parent's rectangle and keeps its z. With x = -50 and
// width 100, a relative 0.5 gives 0. Without a parent rectangle nothing moves.
void ExtensionsUnityEngine::SetRelPosition(Transform* transform, Vector2 relative) {
    if (!transform) throw brintel::NullReferenceError();
    const platform::RectTransform* parent = UnityUtils::rect(transform->parent());
    if (!parent) return;
    const Rect area = parent->rect();
    transform->setLocalPosition(
        {area.x + area.width * relative.x, area.y + area.height * relative.y, transform->localPosition().z});
}

void ExtensionsUnityEngine::Maximize(platform::RectTransform* rect) {
    if (!rect) throw brintel::NullReferenceError();
    Reset(&rect->transform());
    // Anchors at the parent's opposite corners with zero offsets make the rectangle fill its
    // parent. The offsets are measured from the anchors, so they are set last.
    rect->anchorMin = Vector2(0.0f, 0.0f);
    rect->anchorMax = Vector2(1.0f, 1.0f);
    rect->setOffsetMin(Vector2());
    rect->setOffsetMax(Vector2());
}

ExtensionsUnityEngine::Rect ExtensionsUnityEngine::GetWorldRect(const platform::RectTransform* rect) {
    if (!rect) throw brintel::NullReferenceError();
    // Corners 0 and 2 are diagonally opposite, so their difference is the size.
    const auto corners = rect->GetWorldCorners();
    return {To2D(corners[0]), To2D(corners[2] - corners[0])};
}

ExtensionsUnityEngine::Rect ExtensionsUnityEngine::GetViewportRect(const platform::RectTransform* rect,
                                                                   const platform::Camera* camera) {
    if (!rect || !camera) throw brintel::NullReferenceError();
    const auto corners = rect->GetWorldCorners();
    const Vector3 from = camera->WorldToViewportPoint(corners[0]);
    const Vector3 to = camera->WorldToViewportPoint(corners[2]);
    return {To2D(from), To2D(to - from)};
}

void ExtensionsUnityEngine::Destroy(platform::Object* object) {
    if (!object || !object->isAlive()) return;
    // A transform stands for its whole object, so it is handled before the component case, which
    // removes just the one component.
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        transform->gameObject().destroy();
    } else if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->destroy();
    } else if (auto* component = dynamic_cast<platform::Component*>(object)) {
        platform::Scene* scene = component->gameObject().scene();
        if (!scene) throw std::logic_error("a template's component goes only with its template");
        scene->destroy(*component);
    }
}

void ExtensionsUnityEngine::Break(platform::Animation* animation) {
    // Fetched before anything changes, so a missing clip throws with the animation untouched.
    platform::Animation::State& state = defaultState(animation);
    animation->setEnabled(false);
    animation->play();
    state.enabled = false;
}

void ExtensionsUnityEngine::Sample(platform::Animation* animation, float t) {
    platform::Animation::State& state = defaultState(animation);
    state.enabled = true;
    // `t` is a fraction of the clip: 0.5 of a two-second clip samples at one second. The state is
    // enabled just for the sample, so the pose is applied without leaving the clip playing.
    state.time = t * state.length();
    animation->sample();
    state.enabled = false;
}

}  // namespace ombrix::gameplay::match3
