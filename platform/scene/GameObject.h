#pragma once
// A node of the scene tree: a name, an active flag, a transform and the components attached
// to it. Objects in a scene are owned by the scene (roots) or by their parent; a prefab template
// belongs to no scene and never runs a hook.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/CachedCast.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;
struct GatheredPart;

class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // An object outside every scene (a prefab template).
    static std::unique_ptr<GameObject> createDetached(std::string name);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene* scene() const { return scene_; }
    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isDestroying() const { return destroying_; }

    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject& child(size_t index) const { return *children_.at(index); }
    // A new active child in the same scene (or in the same template).
    GameObject& createChild(std::string name);
    // Moves the object under another parent (null: a root of its scene). A parent of another
    // scene, or one inside this object's own subtree, is an argument error.
    void setParent(GameObject* parent, bool worldPositionStays = true);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    // The searches below cast every component they pass; the casts are remembered per class
    // (CachedCast), as a body's tree is searched for the same few types each time it is made.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_)
            if (T* found = typedComponent<T>(*component)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        collectOwn(found);
        return found;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        return findBelow<T>(includeInactive);
    }
    // Components of type T on this object and then below it, depth first.
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    // What getComponentsInChildren finds, in its order, each handed to `visit` as it is reached
    // instead of gathered into a list first: for a caller that only passes each on. The visit must
    // leave the tree's components and children as they are.
    template <class T, class Visit>
    void visitComponentsInChildren(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return;
        visitBelow<T>(visit, includeInactive);
    }
    size_t componentCount() const { return components_.size(); }
    // Counts every change to which components the object answers for (one added, one marked for
    // destruction, one removed), so a component can keep a sibling it found and look again only
    // when this number moves, instead of a type search every frame.
    uint32_t componentChanges() const { return componentChanges_; }
    // The same for the object's whole tree: moves with every change of the components on it or on
    // any object below it (one added, marked for destruction or removed), and whenever an object
    // below it is added, removed or put in another place among its siblings. A component that
    // keeps what it found in its own tree looks again only when this number moves; the scene's
    // hierarchy version moves with any change anywhere, nearly every busy frame.
    uint32_t treeChanges() const { return treeChanges_; }
    Component& component(size_t index) const { return *components_.at(index); }

    // Its place among its parent's children, which is the drawing order of UI siblings. A root
    // object answers 0, and setting its index does nothing.
    size_t siblingIndex() const;
    // Moves the object to that place among its siblings (past the end: the last place).
    void setSiblingIndex(size_t index);

    // Destroys the object at the end of the frame (at once outside a scene).
    void destroy();

    // Keeps this root object, with everything under it, when the next scene replaces its scene
    // (the engine's DontDestroyOnLoad): it moves into the new scene as it is, awake and started,
    // without hearing onDestroy. Only a root can be kept; a child is reported and stays with its
    // parent. Placing the object under a parent later gives the mark up.
    void dontDestroyOnLoad();
    bool keptAcrossScenes() const { return keptAcrossScenes_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    explicit GameObject(std::string name);
    // The component as a T, unless it is no T or is marked for destruction.
    template <class T>
    static T* typedComponent(Component& component) {
        if (component.destroying_) return nullptr;
        if constexpr (std::is_base_of_v<T, Component>) {
            return &component;
        } else {
            return CachedCast<T>(&component);
        }
    }
    template <class T>
    void collectOwn(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (T* typed = typedComponent<T>(*component)) found.push_back(typed);
    }
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        collectBelow(found, includeInactive);
    }
    // The walks below an object already known to take part (or searched with the inactive ones):
    // a child's own flag is all that is left to ask, where activeInHierarchy would climb back up
    // to the root at every object.
    template <class T>
    T* findBelow(bool includeInactive) const {
        if (T* own = getComponent<T>()) return own;
        for (const auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* found = child->findBelow<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void collectBelow(std::vector<T*>& found, bool includeInactive) const {
        collectOwn(found);
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_) child->collectBelow(found, includeInactive);
    }
    template <class T, class Visit>
    void visitBelow(Visit& visit, bool includeInactive) const {
        for (const auto& component : components_)
            if (T* typed = typedComponent<T>(*component)) visit(*typed);
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_) child->visitBelow<T>(visit, includeInactive);
    }
    void attach(std::unique_ptr<Component> component);
    // Counts a change of which components the object answers for, here and in every tree that
    // holds it.
    void componentSetChanged() {
        ++componentChanges_;
        treeChanged();
    }
    void treeChanged() {
        for (GameObject* object = this; object; object = object->parent_) ++object->treeChanges_;
    }
    // Re-evaluates every component below this object after an activity change.
    void refreshTree();
    void setSceneTree(Scene* scene);
    std::unique_ptr<GameObject> release(GameObject& child);
    // Mark the part the scene's passes gathered from this object's tree, and every one above it,
    // as to be gathered again (see GatheredPart), each for what changed in it: the object's own
    // components (which there are, or whether one takes part, has started or lacks a hook), or
    // its children. Each parent notes which of its children changed, and a child added or
    // removed at which place, so that a gathering patches those children's shares of its part
    // alone instead of walking every child (a pool's root holds hundreds).
    void componentsChanged();
    void childAdded(GameObject& child);
    void childRemoved(size_t index, GameObject& child);
    void childrenReordered();
    void markStale();
    // Whether the next gathering may patch the part: it has one, and every change since was noted.
    bool patchable() const { return part_ != nullptr && !wholeStale_; }

    std::string name_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keptAcrossScenes_ = false;
    uint32_t componentChanges_ = 0;
    uint32_t treeChanges_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // What the scene's passes last gathered from this object's tree. Stale: it may not hold the
    // tree as it is now; every object above a stale one is stale.
    std::shared_ptr<GatheredPart> part_;
    bool partStale_ = true;
    // What changed since, noted only while the part is patchable: whether the own components'
    // places are to be gathered again; the children added (at the end) or removed (at a place),
    // in their order; and the children, each still one of this object's, whose shares are to be
    // read again. Whole: the children were reordered, and the next gathering walks them all.
    struct ChildEdit {
        uint32_t place;
        bool added;
    };
    bool ownStale_ = false;
    bool wholeStale_ = false;
    std::vector<ChildEdit> childEdits_;
    std::vector<GameObject*> changedChildren_;
};

}  // namespace platform
