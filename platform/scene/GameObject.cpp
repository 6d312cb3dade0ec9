#include "platform/scene/GameObject.h"

#include <algorithm>
#include <iterator>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Moves whenever an object's own flag or its parent changes on this thread (scene objects live
// on the main thread): until it does, every object's activity in its hierarchy stands.
thread_local uint64_t activityMoves = 0;

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    attach(std::move(transform));
}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::createDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject& GameObject::createChild(std::string name) {
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    child->parent_ = this;
    child->scene_ = scene_;
    GameObject& added = *child;
    children_.push_back(std::move(child));
    childAdded(added);
    if (scene_) scene_->hierarchyChanged();
    return added;
}

bool GameObject::activeInHierarchy() const { return activeSelf_ && (!parent_ || parent_->activeInHierarchy()); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++activityMoves;
    if (scene_) scene_->hierarchyChanged();
    refreshTree();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    componentSetChanged();
    componentsChanged();
    if (scene_) scene_->hierarchyChanged();
    added.refresh();
}

void GameObject::refreshTree() {
    // A body moved between pools and parents has a dozen components, and a component's refresh
    // asks its object's activity by climbing to the root. The walk reads it once for each object
    // and hands it down; a component whose refresh would then change nothing is passed over. A
    // hook run by a refresh may move or deactivate any object: the activity is read again then.
    const auto walk = [](const auto& self, GameObject& object, bool active) -> void {
        uint64_t moves = activityMoves;
        const auto current = [&] {
            if (activityMoves != moves) {
                moves = activityMoves;
                active = object.activeInHierarchy();
            }
            return active;
        };
        // Iterated by index: a hook may add components or children while this runs.
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            const bool live = !component.destroying_ && object.scene_ && current();
            if ((!live || component.awoken_) && component.inEffect_ == (live && component.enabled_)) continue;
            component.refresh();
        }
        for (size_t i = 0; i < object.children_.size(); ++i) {
            GameObject& child = *object.children_[i];
            const bool parentActive = current();
            self(self, child, parentActive && child.activeSelf_);
        }
    };
    walk(walk, *this, activeInHierarchy());
}

void GameObject::setSceneTree(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->setSceneTree(scene);
}

std::unique_ptr<GameObject> GameObject::release(GameObject& child) {
    // Searched from the last child: a pool's holder has hundreds of resting bodies, and the one
    // taken out is mostly among the latest put back, at the end.
    const auto last =
        std::find_if(children_.rbegin(), children_.rend(), [&](const auto& held) { return held.get() == &child; });
    if (last == children_.rend()) return nullptr;
    const auto found = std::prev(last.base());
    const auto place = static_cast<size_t>(found - children_.begin());
    std::unique_ptr<GameObject> released = std::move(*found);
    children_.erase(found);
    released->parent_ = nullptr;
    ++activityMoves;
    childRemoved(place, *released);
    return released;
}

void GameObject::componentsChanged() {
    ownStale_ = true;
    markStale();
}

void GameObject::childAdded(GameObject& child) {
    ++activityMoves;
    treeChanged();
    // Its share is read whether or not its own part is stale: this part does not hold it yet. (A
    // child noted twice, added and then changed, has its share read twice, to the same effect.)
    if (patchable()) {
        childEdits_.push_back({static_cast<uint32_t>(children_.size() - 1), true});
        changedChildren_.push_back(&child);
    }
    markStale();
}

void GameObject::childRemoved(size_t index, GameObject& child) {
    treeChanged();
    if (patchable()) childEdits_.push_back({static_cast<uint32_t>(index), false});
    // It may be freed before the next gathering.
    std::erase(changedChildren_, &child);
    markStale();
}

void GameObject::childrenReordered() {
    treeChanged();
    wholeStale_ = true;
    childEdits_.clear();
    changedChildren_.clear();
    markStale();
}

void GameObject::markStale() {
    for (GameObject* object = this; !object->partStale_; object = object->parent_) {
        object->partStale_ = true;
        GameObject* parent = object->parent_;
        if (parent == nullptr) {
            if (object->scene_) object->scene_->partsChanged();
            return;
        }
        if (parent->patchable()) parent->changedChildren_.push_back(object);
    }
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (!scene_) throw std::invalid_argument("parent: a template object keeps its place");
    if (parent && parent->scene_ != scene_) throw std::invalid_argument("parent: the new parent is in another scene");
    for (const GameObject* up = parent; up; up = up->parent_)
        if (up == this) throw std::invalid_argument("parent: the new parent lies below the object");

    // The world placement is read only when it is to be kept: each read climbs the old parents.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    if (worldPositionStays) {
        position = transform_->position();
        rotation = transform_->rotation();
        scale = transform_->lossyScale();
    }
    scene_->adopt(scene_->detach(*this), parent);
    // A child lives and dies with its parent's scene.
    if (parent) keptAcrossScenes_ = false;
    if (worldPositionStays) {
        transform_->setPosition(position);
        transform_->setRotation(rotation);
        const Vector3 parentScale = parent ? parent->transform_->lossyScale() : Vector3::one();
        auto ratio = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        transform_->setLocalScale(
            {ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y), ratio(scale.z, parentScale.z)});
    }
    refreshTree();
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const size_t from = siblingIndex();
    const size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    parent_->childrenReordered();
    if (scene_) scene_->hierarchyChanged();
}

void GameObject::dontDestroyOnLoad() {
    if (parent_) {
        Log::warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    keptAcrossScenes_ = true;
}

void GameObject::destroy() {
    if (scene_) {
        scene_->destroy(*this);
        return;
    }
    if (!parent_) throw std::logic_error("a template root is owned by its holder");
    parent_->release(*this);
}

}  // namespace platform
