#include "match3/model/contents/ContentAnimatorLookup.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/ActivityChanges.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// The bodies last found holding no animator, with the stamps their trees had then: while those
// stand, the search would find none again. Nearly every chip's body holds none, and each landing
// asks. Kept by the body object's instance id, which no other object of the run is given, so a
// body made where a dead one stood is searched afresh; two bodies that fall in one place take
// turns, each searched again as it returns.
struct NoAnimatorSeen {
    int32_t body = 0;
    uint32_t treeChanges = 0;
    uint64_t activityChanges = 0;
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
    const NoAnimatorSeen now{object.GetInstanceID(), object.treeChanges(), platform::ActivityChanges()};
    NoAnimatorSeen& seen = NoAnimatorPlaceOf(now.body);
    if (seen.body == now.body && seen.treeChanges == now.treeChanges && seen.activityChanges == now.activityChanges)
        return nullptr;
    platform::Animator* found = nullptr;
    const auto* holder = object.getComponent<AnimatorHolder>();
    if (holder) found = holder->GetAnimator();
    if (!found) found = object.getComponent<platform::Animator>();
    if (!found) found = object.getComponentInChildren<platform::Animator>();
    remembered = found;
    // A holder may be handed its animator at any time, which no stamp counts.
    if (!found && !holder)
        seen = now;
    else if (seen.body == now.body)
        seen = {};
    return found;
}

}  // namespace ombrix::gameplay::match3
