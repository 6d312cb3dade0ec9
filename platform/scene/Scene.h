#pragma once
// A scene owns its root objects and drives their components through the frame: the frame loop
// calls fixedUpdate, update, lateUpdate and endFrame in this order, and objects destroyed during
// a frame are torn down in endFrame, after which their handles read null.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace platform {

class FrameLoop;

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

    // What the passes walk: every component of the tree but the transforms, in tree order (the
    // start walk and the application's notices), and for each frame hook the places in that list
    // of the components that take part and were not found lacking the hook. A pool's resting
    // objects hold most of a scene's components, so a pass walks far fewer. Gathered again only
    // when the hierarchy version moved (a component coming to take part or ceasing to moves it)
    // or a component was found to lack a hook since the last gathering. A pass keeps the lists it
    // walks: a pass run from inside one after a change gets fresh lists and leaves the walked ones
    // as they are, until the outermost pass has ended.
    //
    // The lists hold plain pointers: gathering a handle with its lifetime record for each of a
    // few thousand components, every frame the hierarchy moved, was most of a busy frame. A
    // component can be freed only by the scene (a destroyed component at the frame's end, an
    // object torn down), which moves the hierarchy version, so lists gathered after that never
    // hold it; for lists a pass is still walking, the scene notes the freed components in
    // `freed`, and the walk leaves those out (a new component made at a freed one's address is
    // not in the lists a pass began with).
    struct PassLists {
        std::vector<Component*> all;
        std::vector<const Component*> freed;
        std::vector<uint32_t> fixedUpdate;
        std::vector<uint32_t> update;
        std::vector<uint32_t> lateUpdate;
    };
    using PassList = std::vector<uint32_t> PassLists::*;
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
    template <class Call>
    void forEachOfAll(const PassLists& lists, size_t from, uint8_t hook, Call call);
    const PassLists& passLists();
    // A started component that has the hook came to take part again: a pass under way that
    // walks its shorter list does not hold it.
    void tookPartAgain(uint8_t hooks) {
        for (int bit = 0; bit < 3; ++bit)
            if ((hooks & (1u << bit)) != 0) ++tookPartAgain_[bit];
    }
    void hooksLearned() { ++hooksVersion_; }
    void collect(GameObject& object, std::vector<Ref<Component>>& out) const;
    // As collect, without the objects' transforms, into the pass lists.
    void collectHooked(GameObject& object, PassLists& out) const;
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
    // Moves on whenever a component was found to lack a frame hook.
    uint64_t hooksVersion_ = 0;
    // For each frame hook, how many started components having it came to take part again.
    uint64_t tookPartAgain_[3] = {0, 0, 0};
    std::unique_ptr<PassLists> passLists_;
    uint64_t passListsVersion_ = 0;
    uint64_t passListsHooksVersion_ = 0;
    // How many passes are walking now, and the lists they walk that a nested pass replaced.
    int passDepth_ = 0;
    std::vector<std::unique_ptr<PassLists>> walkedLists_;
    // Set when a start walk found every taking-part component of this version started.
    bool allStarted_ = false;
    uint64_t allStartedVersion_ = 0;
};

}  // namespace platform
