#include "platform/scene/Scene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/base/TypeName.h"
#include "platform/loop/FrameLoop.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}

void Scene::attach(FrameLoop& loop) {
    loopSteps_.clear();
    loopSteps_ += loop.insertStep(LoopPhase::FixedUpdate, [this] { fixedUpdate(); });
    loopSteps_ += loop.insertStep(LoopPhase::Update, [this] { update(); });
    loopSteps_ += loop.insertStep(LoopPhase::LateUpdate, [this] { lateUpdate(); });
    // Most frames destroy nothing: the end of such a frame is a look at the two lists alone.
    loopSteps_ += loop.insertStep(
        LoopPhase::LateUpdate,
        [this] {
            if (!pendingComponents_.empty() || !pendingObjects_.empty()) endFrame();
        },
        std::numeric_limits<int>::max());
}

Scene::~Scene() {
    loopSteps_.clear();
    for (auto& root : roots_) tearDownHooks(*root);
    roots_.clear();
}

GameObject& Scene::createGameObject(std::string name, GameObject* parent) {
    if (parent) {
        if (parent->scene_ != this) throw std::invalid_argument("parent");
        return parent->createChild(std::move(name));
    }
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    object->scene_ = this;
    GameObject& added = *object;
    roots_.push_back(std::move(object));
    partsChanged();
    hierarchyChanged();
    return added;
}

GameObject* Scene::find(const std::string& name) const {
    std::vector<GameObject*> pending;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) pending.push_back(it->get());
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        if (object->name() == name && !object->destroying_) return object;
        for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) pending.push_back(it->get());
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::cloneTree(const GameObject& original, CloneMap& map) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(original.name_));
    copy->activeSelf_ = original.activeSelf_;
    const Transform& from = *original.transform_;
    copy->transform_->setLocalPosition(from.localPosition());
    copy->transform_->setLocalRotation(from.localRotation());
    copy->transform_->setLocalScale(from.localScale());
    map.add(&original, copy.get());
    map.add(original.transform_, copy->transform_);
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& component = *original.components_[i];
        if (component.destroying_) continue;
        std::unique_ptr<Component> cloned = component.clone();
        // A class that inherits clone() without deriving Cloneable itself would be cut down to
        // its base here; refuse rather than hand out a different component.
        const Component* made = cloned.get();
        if (made == nullptr || typeid(*made) != typeid(component))
            throw std::logic_error("component does not clone itself: " + readableTypeName(typeid(component)));
        map.add(&component, cloned.get());
        copy->attach(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        if (child->destroying_) continue;
        std::unique_ptr<GameObject> childCopy = cloneTree(*child, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

namespace {

void notifyCloned(GameObject& object, const CloneMap& map) {
    for (size_t i = 0; i < object.componentCount(); ++i) object.component(i).onCloned(map);
    for (size_t i = 0; i < object.childCount(); ++i) notifyCloned(object.child(i), map);
}

}  // namespace

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
    if (parent && parent->scene_ != this) throw std::invalid_argument("parent");
    CloneMap map;
    std::unique_ptr<GameObject> copy = cloneTree(original, map);
    copy->name_ += "(Clone)";
    notifyCloned(*copy, map);
    GameObject& added = *copy;
    adopt(std::move(copy), parent);
    added.refreshTree();
    return added;
}

void Scene::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    hierarchyChanged();
    object->setSceneTree(this);
    object->parent_ = parent;
    if (parent) {
        GameObject& added = *object;
        parent->children_.push_back(std::move(object));
        parent->childAdded(added);
    } else {
        roots_.push_back(std::move(object));
        partsChanged();
    }
}

std::unique_ptr<GameObject> Scene::detach(GameObject& object) {
    hierarchyChanged();
    if (object.parent_) return object.parent_->release(object);
    const auto found =
        std::find_if(roots_.begin(), roots_.end(), [&](const auto& held) { return held.get() == &object; });
    if (found == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*found);
    roots_.erase(found);
    partsChanged();
    return released;
}

void Scene::destroy(GameObject& object) {
    if (object.scene_ != this) throw std::invalid_argument("object");
    if (object.destroying_) return;
    object.destroying_ = true;
    pendingObjects_.emplace_back(object);
}

void Scene::destroy(Component& component) {
    if (&component == component.owner_->transform_)
        throw std::invalid_argument("component: a transform goes only with its object");
    if (component.destroying_) return;
    component.destroying_ = true;
    component.owner_->componentSetChanged();
    hierarchyChanged();
    pendingComponents_.emplace_back(component);
}

namespace {

bool isUnder(const GameObject& object, const GameObject& root) {
    for (const GameObject* up = &object; up; up = up->parent())
        if (up == &root) return true;
    return false;
}

}  // namespace

void Scene::moveKeptRootsTo(Scene& next) {
    std::vector<GameObject*> kept;
    for (const auto& root : roots_)
        if (root->keptAcrossScenes_ && !root->destroying_) kept.push_back(root.get());
    for (GameObject* root : kept) {
        next.adopt(detach(*root), nullptr);
        // Destructions asked for earlier in this frame still happen at its end, in the new scene.
        std::erase_if(pendingComponents_, [&](const Ref<Component>& component) {
            if (!component || !isUnder(*component->owner_, *root)) return false;
            next.pendingComponents_.push_back(component);
            return true;
        });
        std::erase_if(pendingObjects_, [&](const Ref<GameObject>& object) {
            if (!object || !isUnder(*object, *root)) return false;
            next.pendingObjects_.push_back(object);
            return true;
        });
    }
}

void Scene::destroyImmediate(GameObject& object) {
    if (object.scene_ != this) throw std::invalid_argument("object");
    object.destroying_ = true;
    tearDown(object);
}

void Scene::tearDownHooks(GameObject& object) {
    std::vector<Ref<Component>> components;
    collect(object, components);
    // Every part of the tree stops taking part before any of them hears onDestroy.
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        component->destroying_ = true;
        component->owner_->componentSetChanged();
        component->refresh();
    }
    for (const Ref<Component>& component : components) {
        if (!component || !component->awoken_) continue;
        component->guarded("OnDestroy", [&] { component->onDestroy(); });
    }
}

void Scene::tearDown(GameObject& object) {
    tearDownHooks(object);
    // Dropping the owner frees the tree; every lifetime record inside it reads dead from here.
    std::unique_ptr<GameObject> owned = detach(object);
    if (owned) noteFreed(*owned);
}

void Scene::noteFreed(const Component& component) {
    if (passDepth_ == 0) return;
    if (passLists_) passLists_->freed.push_back(&component);
    for (const auto& walked : walkedLists_) walked->freed.push_back(&component);
}

void Scene::noteFreed(const GameObject& object) {
    if (passDepth_ == 0) return;
    for (const auto& component : object.components_) noteFreed(*component);
    for (const auto& child : object.children_) noteFreed(*child);
}

void Scene::endFrame() {
    // A hook run by a teardown may destroy further objects; they go in the same frame.
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(pendingComponents_);
        for (const Ref<Component>& component : components) {
            if (!component) continue;
            component->refresh();
            if (component->awoken_) component->guarded("OnDestroy", [&] { component->onDestroy(); });
            GameObject& owner = *component->owner_;
            const auto found = std::find_if(owner.components_.begin(), owner.components_.end(),
                                            [&](const auto& held) { return held.get() == component.get(); });
            if (found != owner.components_.end()) {
                noteFreed(**found);
                owner.components_.erase(found);
                owner.componentsChanged();
            }
            owner.componentSetChanged();
            hierarchyChanged();
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(pendingObjects_);
        for (const Ref<GameObject>& object : objects)
            if (object) tearDown(*object);
    }
}

void Scene::collect(GameObject& object, std::vector<Ref<Component>>& out) const {
    for (auto& component : object.components_) out.emplace_back(*component);
    for (auto& child : object.children_) collect(*child, out);
}

namespace {

// The four lists of a part, in the order of its counts.
constexpr std::array<std::vector<Component*> GatheredPart::*, GatheredPart::listCount> gatheredLists = {
    &GatheredPart::fixedUpdate, &GatheredPart::update, &GatheredPart::lateUpdate, &GatheredPart::unstarted};

GatheredPart::Counts countsOf(const GatheredPart& part) {
    GatheredPart::Counts counts{};
    for (size_t list = 0; list < GatheredPart::listCount; ++list)
        counts[list] = static_cast<uint32_t>((part.*gatheredLists[list]).size());
    return counts;
}

bool holdsAny(const GatheredPart& part) {
    return !part.fixedUpdate.empty() || !part.update.empty() || !part.lateUpdate.empty() || !part.unstarted.empty();
}

// Puts `with` in the place of the `had` entries from `at`.
void replaceRun(std::vector<Component*>& list, size_t at, size_t had, const std::vector<Component*>& with) {
    const size_t kept = std::min(had, with.size());
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(at);
    std::copy_n(with.begin(), kept, place);
    if (had > kept)
        list.erase(place + static_cast<std::ptrdiff_t>(kept), place + static_cast<std::ptrdiff_t>(had));
    else
        list.insert(place + static_cast<std::ptrdiff_t>(kept), with.begin() + static_cast<std::ptrdiff_t>(kept),
                    with.end());
}

// The first share of a child at `place` or after it.
std::vector<GatheredPart::Share>::iterator shareFrom(GatheredPart& part, size_t place) {
    return std::lower_bound(part.shares.begin(), part.shares.end(), place,
                            [](const GatheredPart::Share& share, size_t at) { return share.child < at; });
}

// Puts the lists of `with` (none when null) where the share at `at` lies in the part's lists,
// `had` long in each.
void replaceShare(GatheredPart& part, std::vector<GatheredPart::Share>::const_iterator at,
                  const GatheredPart::Counts& had, const GatheredPart* with) {
    GatheredPart::Counts start = part.ownCounts;
    for (auto share = part.shares.cbegin(); share != at; ++share)
        for (size_t list = 0; list < GatheredPart::listCount; ++list) start[list] += share->counts[list];
    static const std::vector<Component*> none;
    for (size_t list = 0; list < GatheredPart::listCount; ++list)
        if (had[list] != 0 || (with && !(with->*gatheredLists[list]).empty()))
            replaceRun(part.*gatheredLists[list], start[list], had[list], with ? with->*gatheredLists[list] : none);
}

// Puts the lists of `with` in the place of the share of the child at `place` (none if it had
// none) and keeps that share's counts, or drops it when `with` lists nothing.
void renewShare(GatheredPart& part, size_t place, const GatheredPart& with) {
    auto share = shareFrom(part, place);
    const bool had = share != part.shares.end() && share->child == place;
    replaceShare(part, share, had ? share->counts : GatheredPart::Counts{}, &with);
    if (!with.listed) {
        if (had) part.shares.erase(share);
    } else if (had) {
        share->counts = countsOf(with);
    } else {
        part.shares.insert(share, {static_cast<uint32_t>(place), countsOf(with)});
    }
}

}  // namespace

void GatheredPart::clearLists() {
    fixedUpdate.clear();
    update.clear();
    lateUpdate.clear();
    unstarted.clear();
    ownCounts = {};
    shares.clear();
    listed = false;
}

void GatheredPart::appendLists(const GatheredPart& child) {
    if (!child.listed) return;
    const auto add = [](std::vector<Component*>& to, const std::vector<Component*>& from) {
        if (!from.empty()) to.insert(to.end(), from.begin(), from.end());
    };
    add(fixedUpdate, child.fixedUpdate);
    add(update, child.update);
    add(lateUpdate, child.lateUpdate);
    add(unstarted, child.unstarted);
    listed = true;
}

// A transform has none of the hooks a pass calls (its class is final and overrides none), so the
// passes leave every object's transform out: calling it would run the empty hooks of its base.
void Scene::gatherOwn(GameObject& object, GatheredPart& part) {
    // Whether a component taking part holds a place in the list with that number.
    const auto heldBy = [](const Component& component, size_t list) {
        static constexpr Component::Hook hooks[] = {Component::FixedUpdateHook, Component::UpdateHook,
                                                    Component::LateUpdateHook};
        return list < 3 ? !component.skips(hooks[list]) : !component.started_;
    };
    part.own.clear();
    GatheredPart::Counts counts{};
    for (auto& held : object.components_) {
        Component& component = *held;
        if (&component == object.transform_) continue;
        part.own.push_back(&component);
        if (!component.inEffect_) continue;
        for (size_t list = 0; list < GatheredPart::listCount; ++list)
            if (heldBy(component, list)) ++counts[list];
    }
    // The own places come first in each list: make room for as many as there are now, then fill.
    for (size_t list = 0; list < GatheredPart::listCount; ++list) {
        std::vector<Component*>& places = part.*gatheredLists[list];
        const uint32_t had = part.ownCounts[list];
        if (counts[list] > had)
            places.insert(places.begin(), counts[list] - had, nullptr);
        else if (counts[list] < had)
            places.erase(places.begin(), places.begin() + (had - counts[list]));
    }
    GatheredPart::Counts filled{};
    for (Component* component : part.own) {
        if (!component->inEffect_) continue;
        for (size_t list = 0; list < GatheredPart::listCount; ++list)
            if (heldBy(*component, list)) (part.*gatheredLists[list])[filled[list]++] = component;
    }
    part.ownCounts = counts;
}

void Scene::gatherWhole(GameObject& object, bool walking) {
    GatheredPart& part = *object.part_;
    part.clearLists();
    gatherOwn(object, part);
    const size_t count = object.children_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& child = *object.children_[i];
        if (child.partStale_) {
            const bool inPlace = i < part.children.size() && part.children[i] == child.part_;
            gather(child, inPlace ? 2 : 1, walking);
        }
        if (i == part.children.size())
            part.children.push_back(child.part_);
        else if (part.children[i] != child.part_)
            part.children[i] = child.part_;
        const GatheredPart& childPart = *child.part_;
        if (!childPart.listed) continue;
        part.shares.push_back({static_cast<uint32_t>(i), countsOf(childPart)});
        part.appendLists(childPart);
    }
    part.children.resize(count);
}

size_t Scene::placeOf(const GameObject& parent, const GameObject& child) {
    // Changes come mostly to the latest children: bodies put back into a pool go last.
    for (size_t place = parent.children_.size(); place-- > 0;)
        if (parent.children_[place].get() == &child) return place;
    throw std::logic_error("a changed child is no child of its parent");
}

void Scene::patch(GameObject& object, bool walking) {
    GatheredPart& part = *object.part_;
    if (object.ownStale_) gatherOwn(object, part);
    // The children removed leave their places and shares; those added get an empty place, filled
    // as a changed child below.
    for (const GameObject::ChildEdit& edit : object.childEdits_) {
        if (edit.added) {
            part.children.emplace_back();
            continue;
        }
        auto share = shareFrom(part, edit.place);
        if (share != part.shares.end() && share->child == edit.place) {
            replaceShare(part, share, share->counts, nullptr);
            share = part.shares.erase(share);
        }
        for (; share != part.shares.end(); ++share) --share->child;
        part.children.erase(part.children.begin() + edit.place);
    }
    for (GameObject* changed : object.changedChildren_) {
        GameObject& child = *changed;
        const size_t place = placeOf(object, child);
        std::shared_ptr<const GatheredPart>& held = part.children[place];
        if (child.partStale_) gather(child, held == child.part_ ? 2 : 1, walking);
        held = child.part_;
        renewShare(part, place, *child.part_);
    }
}

void Scene::gather(GameObject& object, long holders, bool walking) {
    // A part that lists a pass walks may reach stays as it is: the object patches a copy of it,
    // or gathers a new one. Any other is patched or refilled in place: one held elsewhere when
    // no pass is under way is held only by the part of a parent the object left, which is
    // gathered again before any pass walks it and reads none of the child's lists meanwhile.
    const bool walked = walking && object.part_ && object.part_.use_count() > holders;
    if (object.patchable()) {
        if (walked) object.part_ = std::make_shared<GatheredPart>(*object.part_);
        patch(object, walking);
    } else {
        if (!object.part_ || walked) object.part_ = std::make_shared<GatheredPart>();
        gatherWhole(object, walking);
    }
    object.part_->listed = holdsAny(*object.part_);
    object.partStale_ = false;
    object.ownStale_ = false;
    object.wholeStale_ = false;
    object.childEdits_.clear();
    object.changedChildren_.clear();
}

const Scene::PassLists& Scene::gatherPassLists() {
    // The old lists are refilled unless a running pass may still walk them.
    const bool walking = passDepth_ > 0;
    // Most changes leave the roots as they were, in their order, and change the parts of one or
    // two: the lists then take those roots' new places in the place of their old ones and keep
    // the rest (the roots are the same while each holds the part the lists hold at its place: a
    // new root has none gathered, and the lists keep every part they hold alive).
    const bool sameRoots = passLists_ && passLists_->children.size() == roots_.size() &&
                           std::equal(roots_.begin(), roots_.end(), passLists_->children.begin(),
                                      [](const auto& root, const auto& held) { return root->part_ == held; });
    if (sameRoots) {
        if (walking) {
            walkedLists_.push_back(std::move(passLists_));
            passLists_ = std::make_unique<PassLists>(*walkedLists_.back());
        }
        PassLists& lists = *passLists_;
        // The components freed since sit in stale roots' places alone, which are all replaced.
        lists.freed.clear();
        for (size_t place = 0; place < roots_.size(); ++place) {
            GameObject& root = *roots_[place];
            if (!root.partStale_) continue;
            gather(root, 2, walking);
            lists.children[place] = root.part_;
            renewShare(lists, place, *root.part_);
        }
        lists.listed = holdsAny(lists);
        passListsStale_ = false;
        return lists;
    }
    if (passLists_ && walking) walkedLists_.push_back(std::move(passLists_));
    if (!passLists_) passLists_ = std::make_unique<PassLists>();
    // Let go of the roots' old parts first, so that the roots can refill them.
    passLists_->children.clear();
    passLists_->clearLists();
    passLists_->freed.clear();
    for (size_t place = 0; place < roots_.size(); ++place) {
        GameObject& root = *roots_[place];
        if (root.partStale_) gather(root, 1, walking);
        passLists_->children.push_back(root.part_);
        if (!root.part_->listed) continue;
        passLists_->shares.push_back({static_cast<uint32_t>(place), countsOf(*root.part_)});
        passLists_->appendLists(*root.part_);
    }
    passListsStale_ = false;
    return *passLists_;
}

template <class Visit>
void Scene::visitAfter(const GatheredPart& part, const Component*& after, Visit& visit) {
    for (Component* component : part.own) {
        if (after == nullptr)
            visit(component);
        else if (component == after)
            after = nullptr;
    }
    for (const auto& child : part.children) visitAfter(*child, after, visit);
}

void Scene::startIfDue(Component& component) {
    if (!component.inEffect_ || component.started_) return;
    component.started_ = true;
    component.owner_->componentsChanged();
    component.guarded("Start", [&] { component.start(); });
}

template <class Call>
void Scene::forEachOfAll(const PassLists& lists, const Component* after, uint8_t hook, Call call) {
    auto visit = [&](Component* held) {
        Component* component = walkable(lists, held);
        if (component && component->inEffect_ && component->started_ && !component->skips(Component::Hook(hook)))
            call(*component);
    };
    visitAfter(lists, after, visit);
}

template <class Call>
void Scene::forEachTakingPart(bool startFirst, PassList walked, uint8_t hook, Call call) {
    // What the tree held when the pass began (a hook may change the tree meanwhile).
    const PassLists& lists = passLists();
    // Most passes of most scenes find nothing listed (no component takes part with the hook, none
    // waits to start): such a pass would start and call none, and is left at once.
    if (walked != nullptr && (lists.*walked).empty() && (!startFirst || lists.unstarted.empty())) return;
    struct Walking {
        Scene& scene;
        explicit Walking(Scene& s) : scene(s) { ++scene.passDepth_; }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
        ~Walking() {
            if (--scene.passDepth_ == 0 && !scene.walkedLists_.empty()) scene.walkedLists_.clear();
        }
    } walking(*this);
    // The application's notices (no hook) walk the whole tree.
    static constexpr uint64_t noneCame = 0;
    const uint64_t& cameBack = hook != 0 ? tookPartAgain_[std::countr_zero(hook)] : noneCame;
    const uint64_t cameBackBefore = cameBack;
    // Components that take part and have not started yet start before any of them updates, in
    // tree order, each when its turn comes in a walk of the whole tree. The lists hold the places
    // of those that took part unstarted when they were gathered; a component comes to take part,
    // or into the tree, only through a change of the hierarchy version, so until a start moves
    // the version no other one can be due, and from there on the walk goes through the whole
    // tree as it stood when the pass began.
    if (startFirst && !lists.unstarted.empty()) {
        const uint64_t version = hierarchyVersion_;
        auto start = [&](Component* held) {
            if (Component* component = walkable(lists, held)) startIfDue(*component);
        };
        for (Component* listed : lists.unstarted) {
            start(listed);
            if (hierarchyVersion_ == version) continue;
            const Component* after = listed;
            visitAfter(lists, after, start);
            break;
        }
    }
    // The walk calls every component of the tree as it stood at the pass's beginning that takes
    // part and has started when its turn comes; one left out of the short list lacks the hook,
    // rested from it or did not take part then. Should a started one with the hook come to take
    // part again, or wake, before its turn, the rest of the pass walks the whole tree, as it would
    // have been walked anyway.
    if (walked == nullptr || cameBack != cameBackBefore) return forEachOfAll(lists, nullptr, hook, call);
    for (Component* listed : lists.*walked) {
        Component* component = walkable(lists, listed);
        if (component && component->inEffect_ && component->started_) call(*component);
        if (cameBack != cameBackBefore) return forEachOfAll(lists, listed, hook, call);
    }
}

void Scene::fixedUpdate() {
    forEachTakingPart(true, &PassLists::fixedUpdate, Component::FixedUpdateHook,
                      [](Component& c) { c.guarded("FixedUpdate", [&] { c.fixedUpdate(); }); });
}

void Scene::update() {
    forEachTakingPart(true, &PassLists::update, Component::UpdateHook,
                      [](Component& c) { c.guarded("Update", [&] { c.update(); }); });
}

void Scene::lateUpdate() {
    forEachTakingPart(false, &PassLists::lateUpdate, Component::LateUpdateHook,
                      [](Component& c) { c.guarded("LateUpdate", [&] { c.lateUpdate(); }); });
}

void Scene::applicationPause(bool paused) {
    forEachTakingPart(false, nullptr, 0, [paused](Component& c) {
        c.guarded("OnApplicationPause", [&] { c.onApplicationPause(paused); });
    });
}

void Scene::applicationQuit() {
    forEachTakingPart(false, nullptr, 0,
                      [](Component& c) { c.guarded("OnApplicationQuit", [&] { c.onApplicationQuit(); }); });
}

}  // namespace platform
