/*
 * Walks the object hierarchy lazily and edits or looks up children and parents directly. A lazy
 * walk has two stages: an outer function that starts it, testing the argument and setting up fresh
 * state, and a step function that hands out one transform per call until it answers nothing. The
 * three checked child sequences and the unchecked one share a single walker, differing in the
 * argument test and the filter. The direct operations run at once and index into the live child
 * list.
 */
#include "foundation/extensions/TransformExtensions.h"

#include <deque>
#include <memory>
#include <optional>
#include <unordered_set>

namespace ombrix::utilities::common::extensions {

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Transform;

[[noreturn]] void missing(const char* name) {
    throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + name + "')");
}

// Gives the checked entry points one error for a missing transform, raised before it is
// dereferenced.
Transform& require(const Ref<Transform>& transform) {
    if (!transform) missing("transform");
    return *transform;
}

// The direct children by index, the count read once at the first step; `keep` filters.
TransformExtensions::Children childWalk(Ref<Transform> transform, bool checked,
                                        std::function<bool(const GameObject&)> keep) {
    // This outer function runs when a walk starts, not when the sequence is made, so the argument
    // error and the child count belong to that moment.
    return TransformExtensions::Children([transform, checked, keep] {
        if (checked) require(transform);
        // Reached with no transform only in the unchecked form; the count is then 0 and the walk
        // ends at once. The step keeps this plain pointer, so the parent must live as long as the
        // walk.
        const GameObject* parent = transform ? &transform->gameObject() : nullptr;
        const size_t count = parent ? parent->childCount() : 0;
        // Held on the heap because the step function may be copied, and its copies must advance
        // one position. Each start makes a new index, so walks do not disturb each other.
        auto index = std::make_shared<size_t>(0);
        return TransformExtensions::Children::Step([parent, count, index, keep]() -> std::optional<Transform*> {
            // The stored count keeps out children appended during the walk; the live count keeps
            // the index in range if children were removed.
            while (*index < count && *index < parent->childCount()) {
                // The index moves on before the filter is asked, so a rejected child is passed
                // over, not tested again.
                const GameObject& child = parent->child((*index)++);
                if (!keep || keep(child)) return &child.transform();
            }
            return std::nullopt;
        });
    });
}

}  // namespace

TransformExtensions::Children childWalkUnchecked(Ref<Transform> transform) {
    return childWalk(transform, false, nullptr);
}

// With root A, children B and C, and D under B, the queue yields A, B, C, D. After B is handed
// out, D joins behind C, which keeps the levels in order.
TransformExtensions::Children TransformExtensions::GetChildrenAllBreadthFirst(Ref<Transform> transform) {
    return Children([transform] {
        Transform& root = require(transform);
        struct Walk {
            std::deque<Transform*> queue;
            std::unordered_set<const Transform*> visited;
            // The last element returned, whose children are not queued yet; null before the first
            // step.
            Transform* handedOut = nullptr;
        };
        auto walk = std::make_shared<Walk>();
        walk->queue.push_back(&root);
        walk->visited.insert(&root);
        return Children::Step([walk]() -> std::optional<Transform*> {
            // The children of the element handed out last join the queue only when the next
            // element is asked for.
            if (walk->handedOut) {
                // Children are read here, after the caller has handled the element, so changes it
                // made to that element's children are seen by the walk.
                const GameObject& object = walk->handedOut->gameObject();
                for (size_t i = 0; i < object.childCount(); ++i) {
                    Transform* child = &object.child(i).transform();
                    // The insert succeeds only for a transform not met before, so one moved
                    // elsewhere during the walk is not queued twice.
                    if (walk->visited.insert(child).second) walk->queue.push_back(child);
                }
            }
            // Tested after the children are queued; testing earlier would end the walk at the
            // root, whose step leaves the queue empty.
            if (walk->queue.empty()) return std::nullopt;
            walk->handedOut = walk->queue.front();
            walk->queue.pop_front();
            return walk->handedOut;
        });
    });
}

TransformExtensions::Children TransformExtensions::GetChildren(Ref<Transform> transform) {
    return childWalk(transform, true, nullptr);
}

TransformExtensions::Children TransformExtensions::GetActiveSelfChildren(Ref<Transform> transform) {
    return childWalk(transform, true, [](const GameObject& child) { return child.activeSelf(); });
}

TransformExtensions::Children TransformExtensions::GetActiveInHierarchyChildren(Ref<Transform> transform) {
    return childWalk(transform, true, [](const GameObject& child) { return child.activeInHierarchy(); });
}

void TransformExtensions::DestroyChildren(Ref<Transform> transform) {
    const GameObject& object = require(transform).gameObject();
    const size_t count = object.childCount();
    // The index climbs over a list that must not shrink under it, which holds because destruction
    // waits for the end of the frame. The second bound guards the access all the same.
    for (size_t i = 0; i < count && i < object.childCount(); ++i) object.child(i).destroy();
}

void TransformExtensions::DisableChildren(Ref<Transform> transform) {
    const GameObject& object = require(transform).gameObject();
    const size_t count = object.childCount();
    // Changes each child's own flag only; the transform passed in keeps its state.
    for (size_t i = 0; i < count && i < object.childCount(); ++i) object.child(i).setActive(false);
}

Transform& TransformExtensions::GetFirstChild(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    if (object.childCount() == 0) throw std::out_of_range("Transform child out of bounds");
    return object.child(0).transform();
}

Transform& TransformExtensions::GetLastChild(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    if (object.childCount() == 0) throw std::out_of_range("Transform child out of bounds");
    // The empty case is refused above, since 0 - 1 would wrap to a huge unsigned index.
    return object.child(object.childCount() - 1).transform();
}

// Climbs until an object has no parent; a root returns its own transform.
Transform& TransformExtensions::GetTopmostParent(Transform& transform) {
    GameObject* object = &transform.gameObject();
    while (object->parent()) object = object->parent();
    return object->transform();
}

}  // namespace ombrix::utilities::common::extensions

namespace extentionsassembly {

brintel::Sequence<platform::Transform*> TransformExtensions::Children(platform::Ref<platform::Transform> transform) {
    return ombrix::utilities::common::extensions::childWalkUnchecked(transform);
}

void TransformExtensions::DoForEachChildren(platform::Transform* transform,
                                            const std::function<void(platform::Transform&)>& action) {
    if (!transform) throw std::invalid_argument("Value cannot be null. (Parameter 'transform')");
    if (!action) throw std::invalid_argument("Value cannot be null. (Parameter 'action')");
    const platform::GameObject& object = transform->gameObject();
    // No count is stored, so children that the action appends are visited too.
    for (size_t i = 0; i < object.childCount(); ++i) action(object.child(i).transform());
}

}  // namespace extentionsassembly
