/*
 * Takes coloured children off a block one at a time and builds bodies made of children alone.
 * Random hits and colour hits both end in TakeChildAt, which drops the child from the list, so the
 * list's length is what the children still have to give. The shelled manager puts isFirstChildHit
 * in front of both routes, so HitFirstLayer has to run before either takes anything. The static
 * helpers rest on the same list: MakeChildrenBody fills it, and ClampLayerToChildren holds the
 * item's layer to its length plus the shell.
 */
#include "match3/obstacles/blocks/layers/ColouredChildren.h"

#include <algorithm>

#include <fmt/format.h>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace ombrix::gameplay::match3 {

void Child::Hit() {
    if (visualBody) visualBody->setActive(false);
    if (!hitEffect) return;
    hitEffect->setActive(true);
    hitEffect->setParent(nullptr);
}

void ChildManager::TakeChildAt(size_t index) {
    if (index >= childs.size()) return;
    // An entry whose object is already gone is skipped here but still erased below, and it still
    // sets the trigger.
    if (childs[index]) childs[index]->Hit();
    if (animator) animator->SetTrigger(HitTrigger);
    childs.erase(childs.begin() + static_cast<std::ptrdiff_t>(index));
}

void ChildManager::HitRandomChild() {
    if (childs.empty()) return;
    TakeChildAt(static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(childs.size()))));
}

bool ChildManager::HitAChild(int32_t ID) {
    for (size_t index = 0; index < childs.size(); ++index) {
        // With ids 3, 5, 3 a match of 3 takes the first entry and leaves 5, 3; the next match of 3
        // takes the last one.
        if (!childs[index] || childs[index]->ID != ID) continue;
        TakeChildAt(index);
        return true;
    }
    return false;
}

void BS_C_Match4_22ChildBehaviour::HitFirstLayer() {
    if (animator) animator->SetTrigger(HitTrigger);
    isFirstChildHit = true;
    if (layer1) layer1->setActive(true);
    if (layer2) layer2->setActive(false);
}

void BS_C_Match4_22ChildBehaviour::HitRandomChild() {
    if (isFirstChildHit) ChildManager::HitRandomChild();
}

// A closed shell gives the same false as a colour no child has, and the list is not searched.
bool BS_C_Match4_22ChildBehaviour::HitAChild(int32_t ID) { return isFirstChildHit && ChildManager::HitAChild(ID); }

std::unique_ptr<platform::GameObject> ColouredChildren::MakeChildrenBody(const std::vector<int32_t>& ids, bool shelled,
                                                                         const std::string& kind) {
    if (ids.empty()) return nullptr;
    if (ids.size() > MaxChildren)
        platform::Log::warning(
            fmt::format("{0}: {1} children listed, the first {2} are kept", kind, ids.size(), MaxChildren));
    auto root = platform::GameObject::createDetached(kind + "Children");
    ChildManager* manager = nullptr;
    if (shelled) {
        // The shelled component is itself a ChildManager, so the loop below fills either kind
        // through one pointer.
        auto& shell = root->addComponent<BS_C_Match4_22ChildBehaviour>();
        shell.layer1 = &root->createChild("opened");
        shell.layer2 = &root->createChild("closed");
        // Starts on the closed look, in step with isFirstChildHit being false.
        shell.layer1->setActive(false);
        manager = &shell;
    } else {
        manager = &root->addComponent<ChildManager>();
    }
    const size_t kept = std::min(ids.size(), MaxChildren);
    for (size_t index = 0; index < kept; ++index) {
        auto& child = root->createChild("child").addComponent<Child>();
        child.ID = ids[index];
        // The child's own object is its look, and no effect is set, so Hit on such a child only
        // hides it.
        child.visualBody = &child.gameObject();
        manager->childs.emplace_back(&child);
    }
    return root;
}

platform::GameObject* ColouredChildren::ChildrenHolder(platform::GameObject* body, platform::GameObject* ownChildren) {
    if (body != nullptr && body->getComponent<ChildManager>() != nullptr) return body;
    return ownChildren;
}

void ColouredChildren::ClampLayerToChildren(ILayered& item, const ChildManager* manager, int32_t shells,
                                            const std::string& kind) {
    if (manager == nullptr) return;
    constexpr int32_t LowestLayer = 1;
    // Three children under one shell allow 4 layers; an empty list without a shell still allows 1.
    const int32_t most = std::max(LowestLayer, static_cast<int32_t>(manager->childs.size()) + shells);
    const int32_t given = item.layer();
    if (given <= most) return;
    platform::Log::warning(
        fmt::format("{0}: layer {1} is above the {2} its children can take; it plays with {2}", kind, given, most));
    item.SetLayer(most);
}

void ColouredChildren::CountGoal(SlotContent& item, ObstacleGoal& goal, int32_t layer, HitContext* hit) {
    constexpr int32_t LowestCountedLayer = 2;
    // Expects the layer before the hit lowers it: from layer 3, the hits at 3 and 2 count here and
    // the hit at 1 does not.
    if (layer < LowestCountedLayer) return;
    if (const auto collecting = goal.Find(item)) collecting->OnStartCollecting(item, hit, {});
}

}  // namespace ombrix::gameplay::match3
