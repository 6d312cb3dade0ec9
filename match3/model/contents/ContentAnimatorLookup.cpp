#include "match3/model/contents/ContentAnimatorLookup.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// The bodies last found holding no animator anywhere in their trees, switched off or not, with
// the count of their trees' changes then: while it stands, no component came into the tree, so
// the search would find none again however its objects are switched on or off since. Nearly
// every chip's body holds none, and each landing asks. Kept by the body object's instance id,
// which no other object of the run is given, so a body made where a dead one stood is searched
// afresh; two bodies that fall in one place take turns, each searched again as it returns.
struct NoAnimatorSeen {
    int32_t body = 0;
    uint32_t treeChanges = 0;
};
constexpr size_t NoAnimatorPlaces = 128;

NoAnimatorSeen& NoAnimatorPlaceOf(int32_t body) {
    thread_local constinit std::array<NoAnimatorSeen, NoAnimatorPlaces> seen{};
    return seen[static_cast<uint32_t>(body) % NoAnimatorPlaces];
}

}  // namespace

platform::Animator* ContentAnimatorLookup::SimpleKind(platform::Ref<platform::Animator>& remembered,
                                                      const SpaceObject* body) {
    if (remembered) return remembered.get();
    if (!body) return nullptr;
    const platform::GameObject& object = body->gameObject();
    const NoAnimatorSeen now{object.GetInstanceID(), object.treeChanges()};
    NoAnimatorSeen& seen = NoAnimatorPlaceOf(now.body);
    if (seen.body == now.body && seen.treeChanges == now.treeChanges) return nullptr;
    platform::Animator* found = nullptr;
    const auto* holder = object.getComponent<AnimatorHolder>();
    if (holder) found = holder->GetAnimator();
    if (!found) found = object.getComponent<platform::Animator>();
    // A holder may be handed its animator at any time, which no count of the tree's changes
    // moves by; nor does switching on an object that holds one, so the search that tells there
    // is none passes over no object.
    if (!found && !holder && !object.getComponentInChildren<platform::Animator>(true)) {
        seen = now;
        remembered = nullptr;
        return nullptr;
    }
    if (!found) found = object.getComponentInChildren<platform::Animator>();
    remembered = found;
    if (seen.body == now.body) seen = {};
    return found;
}

}  // namespace ombrix::gameplay::match3
