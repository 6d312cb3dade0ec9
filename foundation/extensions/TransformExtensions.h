#pragma once
// Walks and edits of the object hierarchy. The child sequences are lazy: they test their
// argument on the first step of a walk (a missing or destroyed transform is an argument error
// naming "transform"), read the child count once, and so never visit children added during the
// walk. Destruction takes effect at the end of the frame, so the loops over children stay valid.
#include <functional>
#include <stdexcept>

#include "core/collections/Sequence.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::utilities::common::extensions {

class TransformExtensions {
public:
    using Children = brintel::Sequence<platform::Transform*>;

    // The transform itself, then all its descendants, breadth first.
    static Children GetChildrenAllBreadthFirst(platform::Ref<platform::Transform> transform);
    static Children GetChildren(platform::Ref<platform::Transform> transform);
    // Children whose own active flag is set (their parents may be inactive).
    static Children GetActiveSelfChildren(platform::Ref<platform::Transform> transform);
    // Children active in the hierarchy (they and all their parents).
    static Children GetActiveInHierarchyChildren(platform::Ref<platform::Transform> transform);
    static void DestroyChildren(platform::Ref<platform::Transform> transform);
    static void DisableChildren(platform::Ref<platform::Transform> transform);
    // Out-of-range errors on a transform without children.
    static platform::Transform& GetFirstChild(const platform::Transform& transform);
    static platform::Transform& GetLastChild(const platform::Transform& transform);
    static platform::Transform& GetTopmostParent(platform::Transform& transform);

    // Component T of the first sibling (never the object itself) that has one; none for a root.
    template <class T>
    static T* GetComponentInSibling(const platform::GameObject& object) {
        const platform::GameObject* parent = object.parent();
        if (!parent) return nullptr;
        for (size_t i = 0; i < parent->childCount(); ++i) {
            const platform::GameObject& sibling = parent->child(i);
            if (&sibling == &object) continue;
            if (T* found = sibling.getComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static T* GetComponentInSibling(const platform::Component& component) {
        return GetComponentInSibling<T>(component.gameObject());
    }
    template <class T>
    static bool TryGetComponentInChildren(const platform::GameObject& object, T*& component) {
        component = object.getComponentInChildren<T>();
        return component != nullptr;
    }
    template <class T>
    static bool TryGetComponentInParent(const platform::GameObject& object, T*& component) {
        component = nullptr;
        for (const platform::GameObject* at = &object; at && !component; at = at->parent())
            if (at->activeInHierarchy()) component = at->getComponent<T>();
        return component != nullptr;
    }
    template <class T>
    static bool TryGetComponentInSibling(const platform::GameObject& object, T*& component) {
        component = GetComponentInSibling<T>(object);
        return component != nullptr;
    }
};

// The direct children without the argument test (a missing transform walks nothing).
TransformExtensions::Children childWalkUnchecked(platform::Ref<platform::Transform> transform);

}  // namespace ombrix::utilities::common::extensions

namespace extentionsassembly {

class TransformExtensions {
public:
    // The direct children, lazily; the argument is not tested.
    static brintel::Sequence<platform::Transform*> Children(platform::Ref<platform::Transform> transform);
    // The child count is read again before each call, so children the action removes shorten
    // the walk. Argument errors name "transform" and "action".
    static void DoForEachChildren(platform::Transform* transform,
                                  const std::function<void(platform::Transform&)>& action);
    template <class A>
    static void DoForEachChildren(platform::Transform* transform,
                                  const std::function<void(platform::Transform&, const A&)>& action,
                                  const A& argument) {
        if (!action) throw std::invalid_argument("Value cannot be null. (Parameter 'action')");
        DoForEachChildren(transform, [&](platform::Transform& child) { action(child, argument); });
    }
    static platform::Transform& GetTopmostParent(platform::Transform& transform) {
        return ombrix::utilities::common::extensions::TransformExtensions::GetTopmostParent(transform);
    }
};

}  // namespace extentionsassembly
