#pragma once
// Small operations over the engine's vectors and rectangles, its scene tree and components, and
// the legacy clip player. Angles are degrees, counter-clockwise from the x axis, y up. A missing
// transform, object or clip player raises the null-reference failure.
#include <functional>
#include <string>
#include <vector>

#include "core/ranges/FloatRange.h"
#include "core/utilities/NullReferenceError.h"
#include "match3/runtime/space/Asix3D.h"
#include "platform/base/Rect.h"
#include "platform/base/UnityEvent.h"
#include "platform/base/Vector.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animation;
class Camera;
class RectTransform;
}  // namespace platform

namespace ombrix::gameplay::match3 {

struct ExtensionsUnityEngine {
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    using Rect = platform::Rect;

    static Vector2 To2D(Vector3 v, Asix3D plane = Asix3D::XY, bool inverse = false);
    static Vector3 To3D(Vector2 v, float depth = 0.0f, Asix3D plane = Asix3D::XY, bool inverse = false);

    static Vector3 Scale(Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
    static Vector2 Scale(Vector2 v, float x, float y) { return {v.x * x, v.y * y}; }
    static Vector3 Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

    static float FastMagnitude(Vector2 v);
    static float FastMagnitude(Vector3 v);
    static Vector2 FastNormalized(Vector2 v);
    // No zero guard: the zero vector gives non-finite components.
    static Vector3 FastNormalized(Vector3 v);
    static Vector2 WithMagnitude(Vector2 v, float magnitude) { return FastNormalized(v) * magnitude; }
    static Vector2 ChangeMagnitude(Vector2 v, const std::function<float(float)>& change) {
        return FastNormalized(v) * change(FastMagnitude(v));
    }
    static Vector2 ClampMagnitude(Vector2 v, float min, float max);
    static Vector2 ClampMagnitude(Vector2 v, const FloatRange& range) {
        return FastNormalized(v) * range.Clamp(FastMagnitude(v));
    }

    static Vector2 Rotate(Vector2 v, float degrees);
    // 0..180 from the x axis; with `full`, 360 minus that below the x axis.
    static float Angle(Vector2 v, bool full = false);
    static Vector2 Perpendicular(Vector2 v, bool clockwise) {
        return clockwise ? Vector2(v.y, -v.x) : Vector2(-v.y, v.x);
    }
    // The perpendicular on the side of `up`.
    static Vector2 Perpendicular(Vector2 v, Vector2 up) {
        return v.y * up.x - v.x * up.y < 0.0f ? Vector2(-v.y, v.x) : Vector2(v.y, -v.x);
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static bool IsEmpty(Vector2 v) { return v.x == 0.0f && v.y == 0.0f; }
    static bool IsEmpty(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
    // True when any component is not a number.
    static bool IsNaN(float v);
    static bool IsNaN(Vector2 v) { return IsNaN(v.x) || IsNaN(v.y); }
    static bool IsNaN(Vector3 v) { return IsNaN(v.x) || IsNaN(v.y) || IsNaN(v.z); }

    static Vector2 ChangeX(Vector2 v, float x) { return {x, v.y}; }
    static Vector2 ChangeY(Vector2 v, float y) { return {v.x, y}; }
    static Vector3 ChangeX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 ChangeY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 ChangeZ(Vector3 v, float z) { return {v.x, v.y, z}; }

    // The same centre, a new size.
    static Rect Resize(Rect rect, Vector2 size);
    static Rect Resize(Rect rect, float width, float height) { return Resize(rect, Vector2(width, height)); }
    static Rect Resize(Rect rect, float side) { return Resize(rect, Vector2(side, side)); }
    static Rect GrowSize(Rect rect, Vector2 delta) {
        return Resize(rect, Vector2(rect.width + delta.x, rect.height + delta.y));
    }
    static Rect GrowSize(Rect rect, float dw, float dh) { return GrowSize(rect, Vector2(dw, dh)); }
    static Rect GrowSize(Rect rect, float offset) { return GrowSize(rect, Vector2(offset, offset)); }

    using Transform = platform::Transform;
    using GameObject = platform::GameObject;

    // The children in index order; with `deep` each child is followed by all its descendants.
    static std::vector<Transform*> AllChild(const Transform* transform, bool deep = false);
    // The transform itself, then AllChild.
    static std::vector<Transform*> AndAllChild(Transform* transform, bool deep = false);
    // The first descendant of that name, each child tested before its own descendants.
    static Transform* GetChildByName(const Transform* transform, const std::string& name);
    // Each part of the path (split at slashes and backslashes, empty parts skipped) picks the
    // first direct child of that name; null as soon as a part is missing.
    static Transform* GetChildByPath(const Transform* transform, const std::string& path);
    // Every child object, torn down now or at the end of the frame.
    static void DestroyChilds(const Transform* transform, bool immediate = false);
    // Identity rotation, zero position, unit scale (all local).
    static void Reset(Transform* transform);
    // Places the transform at that relative point of its parent's layout rectangle ((0, 0) the
    // lower-left corner, (1, 1) the upper-right), keeping its depth; nothing when the parent
    // has no layout rectangle.
    static void SetRelPosition(Transform* transform, Vector2 relative);
    static void SetRelPosition(Transform* transform, float relX, float relY) {
        SetRelPosition(transform, Vector2(relX, relY));
    }
    // Reset, then stretched over the whole parent: anchors (0, 0) to (1, 1), both offsets zero.
    static void Maximize(platform::RectTransform* rect);
    // The rectangle spanned by the first and third world corners (lower-left to upper-right).
    static Rect GetWorldRect(const platform::RectTransform* rect);
    // The same two corners as the camera's viewport points.
    static Rect GetViewportRect(const platform::RectTransform* rect, const platform::Camera* camera);
    // The action becomes the event's only listener.
    template <class... Args>
    static void SetSingleListner(platform::UnityEvent<Args...>* event,
                                 typename platform::UnityEvent<Args...>::Action action) {
        if (!event) throw brintel::NullReferenceError();
        event->RemoveAllListeners();
        event->AddListener(std::move(action));
    }
    // Nothing for a missing object; a transform takes its whole object with it.
    static void Destroy(platform::Object* object);

    // The component of type C on the object; false (and null) when the object is missing or has
    // none.
    template <class C>
    static bool SetupComponent(const GameObject* object, C*& reference) {
        reference = object ? object->getComponent<C>() : nullptr;
        return reference != nullptr;
    }
    template <class C>
    static bool SetupComponent(const platform::Component* component, C*& reference) {
        return SetupComponent(component ? &component->gameObject() : nullptr, reference);
    }
    // The object and then its children, inactive ones included.
    template <class C>
    static bool SetupChildComponent(const GameObject* object, C*& reference) {
        reference = object ? object->getComponentInChildren<C>(true) : nullptr;
        return reference != nullptr;
    }
    template <class C>
    static bool SetupChildComponent(const platform::Component* component, C*& reference) {
        return SetupChildComponent(component ? &component->gameObject() : nullptr, reference);
    }
    // The object and then its parents, inactive ones included.
    template <class C>
    static bool SetupParentComponent(const GameObject* object, C*& reference) {
        reference = nullptr;
        for (const GameObject* at = object; at && !reference; at = at->parent()) reference = at->getComponent<C>();
        return reference != nullptr;
    }
    template <class C>
    static bool SetupParentComponent(const platform::Component* component, C*& reference) {
        return SetupParentComponent(component ? &component->gameObject() : nullptr, reference);
    }
    template <class C>
    static C& GetOrAddComponent(GameObject* object) {
        if (!object) throw brintel::NullReferenceError();
        if (C* found = object->getComponent<C>()) return *found;
        return object->addComponent<C>();
    }
    template <class C>
    static C& GetOrAddComponent(platform::Component* component) {
        return GetOrAddComponent<C>(component ? &component->gameObject() : nullptr);
    }

    // Stops the player and leaves the object at the default clip's start pose.
    static void Break(platform::Animation* animation);
    // Shows the default clip at t times its length, leaving its state as it was disabled.
    static void Sample(platform::Animation* animation, float t);
};

}  // namespace ombrix::gameplay::match3
