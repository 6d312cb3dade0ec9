#pragma once
// A scene owns its root objects and drives their components through the frame: the frame loop
// calls fixedUpdate, update, lateUpdate and endFrame in this order, and objects destroyed during
// a frame are torn down in endFrame, after which their handles read null.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace platform {

class FrameLoop;

// What a scene's passes gather from an object's tree: the components of the object but its
// transform, then its children's parts in their order, which is the tree's order. Beside them,
// in that order, for each frame hook the components of the tree that take part and were neither
// found lacking the hook nor rest from it, and those that take part and have not started. An
// object keeps its part until something in its tree changes what the part holds (its objects,
// their order, their components, or whether one of them takes part, has started, was found
// lacking a hook or rests from one); a part that lists a pass walks still hold is never changed:
// the object patches a copy of it.
struct GatheredPart {
    static constexpr size_t listCount = 4;
    // For each of the four lists below, in their order, how many places.
    using Counts = std::array<uint32_t, listCount>;
    // The places a child's tree holds in the lists, the child by its place among the children.
    struct Share {
        uint32_t child;
        Counts counts;
    };

    std::vector<Component*> own;
    std::vector<std::shared_ptr<const GatheredPart>> children;
    std::vector<Component*> fixedUpdate;
    std::vector<Component*> update;
    std::vector<Component*> lateUpdate;
    std::vector<Component*> unstarted;
    // Whether any of the four lists above holds a component.
    bool listed = false;
    // Where the lists come from: the object's own components first, then the shares of the
    // children that hold any place, in their order. A change of one child replaces its share
    // alone; the children that hold none (a pool's resting bodies) are not visited.
    Counts ownCounts{};
    std::vector<Share> shares;

    // Empties the lists and their shares, keeping the children.
    void clearLists();
    // Adds the lists of a child's part after those the part holds.
    void appendLists(const GatheredPart& child);
};

class Scene {
public:
    explicit Scene(std::string name = "Scene");
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new active object, a root of this scene or a child of `parent` (which must be in it).
    GameObject& createGameObject(std::string name, GameObject* parent = nullptr);
    // Copies the object tree: names (the copy's root gets "(Clone)" appended, as the engine
    // does), active flags, local transforms and every component. The copy is placed under
    // `parent` with the original's local values, or as a root. Its hooks run as for new objects.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);

    size_t rootCount() const { return roots_.size(); }
    GameObject& root(size_t index) const { return *roots_.at(index); }
    // The first object with the name, searching depth first.
    GameObject* find(const std::string& name) const;

    // Moves on whenever the tree's shape, its sibling orders, an active flag, the components of
    // an object or whether one is enabled change: code that keeps a view of the tree (the UI
    // canvas's list of what it draws) reads its view again only when this moved.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    void destroy(GameObject& object);
    void destroy(Component& component);
    // Moves every root marked to be kept across scenes (and not being destroyed) into the scene
    // that replaces this one, in their order, with the destructions already asked for in them.
    void moveKeptRootsTo(Scene& next);
    // Tears the object down now; only for code that knows no hook of it is running.
    void destroyImmediate(GameObject& object);

    // Drives the scene from the loop: its fixed and per-frame steps, the late step, and the end
    // of the frame after every other late step. Replaces an earlier attachment; the scene
    // detaches when it dies.
    void attach(FrameLoop& loop);
    void detach() { loopSteps_.clear(); }

    void fixedUpdate();
    void update();
    void lateUpdate();
    void endFrame();
    void applicationPause(bool paused);
    void applicationQuit();

private:
    friend class GameObject;
    friend class Component;

    void hierarchyChanged() { ++hierarchyVersion_; }
    // A root's gathered part went stale, or the roots changed.
    void partsChanged() { passListsStale_ = true; }

    // What the passes walk: the roots' parts one after another (see GatheredPart). The start
    // walk and the frame hooks' passes walk their short lists; the whole tree is walked, in tree
    // order, only by the application's notices and by a pass that must go on through it. A
    // pool's resting objects hold most of a scene's components, so a pass walks far fewer. A
    // change gathers again only the parts above it, and takes the other parts as they are. A pass
    // keeps the lists it walks: a pass run from inside one after a change gets fresh lists and
    // leaves the walked ones as they are, until the outermost pass has ended.
    //
    // The lists hold plain pointers: gathering a handle with its lifetime record for each of a
    // few thousand components, every frame the hierarchy moved, was most of a busy frame. A
    // component can be freed only by the scene (a destroyed component at the frame's end, an
    // object torn down), which marks its object's part, or its parent's, stale, so lists gathered
    // after that never hold it; for lists a pass is still walking, the scene notes the freed
    // components in `freed`, and the walk leaves those out (a new component made at a freed one's
    // address is not in the lists a pass began with).
    struct PassLists : GatheredPart {
        std::vector<const Component*> freed;
    };
    using PassList = std::vector<Component*> GatheredPart::*;
    // The component at a place of walked lists, or null when it was freed since they were gathered.
    static Component* walkable(const PassLists& lists, Component* component) {
        if (!lists.freed.empty() && std::find(lists.freed.begin(), lists.freed.end(), component) != lists.freed.end())
            return nullptr;
        return component;
    }
    // Notes the components of `object`'s tree, about to be freed, in the lists passes walk now.
    void noteFreed(const GameObject& object);
    void noteFreed(const Component& component);

    template <class Call>
    void forEachTakingPart(bool startFirst, PassList walked, uint8_t hook, Call call);
    // Visits the components of the part in tree order, those after `after` only unless it is
    // null (it reads null once passed).
    template <class Visit>
    static void visitAfter(const GatheredPart& part, const Component*& after, Visit& visit);
    template <class Call>
    void forEachOfAll(const PassLists& lists, const Component* after, uint8_t hook, Call call);
    // Starts the component if it takes part and has not started.
    static void startIfDue(Component& component);
    // Asked at the start of every pass, and gathered again only after a change: the check stays
    // inline, the gathering does not.
    const PassLists& passLists() {
        if (passLists_ && !passListsStale_) return *passLists_;
        return gatherPassLists();
    }
    const PassLists& gatherPassLists();
    // A started component that has the hook came to take part again, or woke from resting: a pass
    // under way that walks its shorter list does not hold it.
    void tookPartAgain(uint8_t hooks) {
        for (int bit = 0; bit < 3; ++bit)
            if ((hooks & (1u << bit)) != 0) ++tookPartAgain_[bit];
    }
    void collect(GameObject& object, std::vector<Ref<Component>>& out) const;
    // Brings the object's gathered part, and the stale ones below it, in line with its tree.
    // `holders` counts the holders of the part that may see it change: the object, and its
    // parent's part when that is being refilled and holds it in the place it keeps. `walking`:
    // a pass is under way, whose lists may reach the part through another holder; with none
    // under way no holder reads a part's lists before it is gathered again itself, and every
    // part is changed in place.
    static void gather(GameObject& object, long holders, bool walking);
    // The ways of doing it: patching the places of what was noted to have changed, or walking
    // every child (the first time, or after the children were reordered).
    static void patch(GameObject& object, bool walking);
    static void gatherWhole(GameObject& object, bool walking);
    // Puts the places of the object's own components first in the part's lists.
    static void gatherOwn(GameObject& object, GatheredPart& part);
    static size_t placeOf(const GameObject& parent, const GameObject& child);
    void tearDown(GameObject& object);
    void tearDownHooks(GameObject& object);
    std::unique_ptr<GameObject> cloneTree(const GameObject& original, CloneMap& map);
    void adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> detach(GameObject& object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    ConnectionList loopSteps_;
    uint64_t hierarchyVersion_ = 0;
    // For each frame hook, how many started components having it came to take part again.
    uint64_t tookPartAgain_[3] = {0, 0, 0};
    std::unique_ptr<PassLists> passLists_;
    bool passListsStale_ = true;
    // How many passes are walking now, and the lists they walk that a nested pass replaced.
    int passDepth_ = 0;
    std::vector<std::unique_ptr<PassLists>> walkedLists_;
};

}  // namespace platform
