#pragma once
// The coloured children a block carries on its body, one per layer: a match of a child's colour
// beside the block takes that child, a power-up piece or booster takes one at random, and each
// child taken costs the block a layer. `Child` is one of them (its colour id, its look and the
// effect it leaves behind); `ChildManager` keeps the children still present and plays the
// block's "_Hit"; `BS_C_Match4_22ChildBehaviour` adds the shell over them, which must be opened
// before any child can be reached. A board whose items have no bodies (the headless game) gives
// each item a body of its children alone, made from the colour ids its record lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class Child : public platform::Cloneable<Child> {
public:
    // The colour id a match must carry to take this child.
    int32_t ID = 0;
    platform::Ref<platform::GameObject> visualBody;
    platform::Ref<platform::GameObject> hitEffect;

    // Hides the child and lets its effect play on where it stood, even once the block is gone.
    void Hit();
    // A cloned body names its own copies.
    void onCloned(const platform::CloneMap& map) override {
        visualBody = map.map(visualBody);
        hitEffect = map.map(hitEffect);
    }
};

class ChildManager : public platform::Cloneable<ChildManager> {
public:
    static constexpr int32_t HitTrigger = platform::Animator::StringToHash("_Hit");

    // The children still present.
    std::vector<platform::Ref<Child>> childs;
    platform::Ref<platform::Animator> animator;

    // Takes a child at a uniformly random place of the list (the engine's generator); callers
    // make sure one is left.
    virtual void HitRandomChild();
    // Takes the first child of that colour id; false when none has it.
    virtual bool HitAChild(int32_t ID);
    bool HasChilds() const { return !childs.empty(); }
    void onCloned(const platform::CloneMap& map) override {
        for (auto& child : childs) child = map.map(child);
        animator = map.map(animator);
    }

protected:
    void TakeChildAt(size_t index);
};

class BS_C_Match4_22ChildBehaviour : public platform::Cloneable<BS_C_Match4_22ChildBehaviour, ChildManager> {
public:
    // Whether the shell is open.
    bool isFirstChildHit = false;
    // The opened look and the closed look.
    platform::Ref<platform::GameObject> layer1;
    platform::Ref<platform::GameObject> layer2;

    // Opens the shell.
    void HitFirstLayer();
    // The children cannot be reached while the shell is closed.
    void HitRandomChild() override;
    bool HitAChild(int32_t ID) override;
    void onCloned(const platform::CloneMap& map) override {
        ChildManager::onCloned(map);
        layer1 = map.map(layer1);
        layer2 = map.map(layer2);
    }
};

class ILayered;
class HitContext;
class ObstacleGoal;
class SlotContent;

// What the three kinds with children share.
struct ColouredChildren {
    // A record listing more children than any block could show is damaged; the rest are left off.
    static constexpr size_t MaxChildren = 64;

    // A body of children alone, outside every scene: one child per colour id, in order, under a
    // closed shell when `shelled`. None for an empty list.
    static std::unique_ptr<platform::GameObject> MakeChildrenBody(const std::vector<int32_t>& ids, bool shelled,
                                                                  const std::string& kind);
    // The object whose children the item plays with: its body when the body carries a manager,
    // otherwise the body made of children alone (may be none).
    static platform::GameObject* ChildrenHolder(platform::GameObject* body, platform::GameObject* ownChildren);
    // A level that gives the item more layers than it has children (and shell) would leave a
    // layer no hit can take: the item could never be finished. Brings the layer down to what the
    // body holds, with a log line; an item without a manager keeps its layer.
    static void ClampLayerToChildren(ILayered& item, const ChildManager* manager, int32_t shells,
                                     const std::string& kind);
    // One goal item per child taken above the last layer; the last is counted by the
    // destruction.
    static void CountGoal(SlotContent& item, ObstacleGoal& goal, int32_t layer, HitContext* hit);
};

}  // namespace ombrix::gameplay::match3
