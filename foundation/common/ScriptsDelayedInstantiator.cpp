/*
 * Runs the creation as a routine whose wait is optional, using a handle to the component that is
 * tested again before the scene is touched.
 */
#include "foundation/common/ScriptsDelayedInstantiator.h"

#include "foundation/common/BehaviourRoutines.h"
#include "foundation/common/WaitFor.h"
#include "platform/scene/Scene.h"

namespace ombrix::utilities::scripts {

namespace common = ombrix::utilities::common;

void DelayedInstantiator::start() {
    auto routine = Run(platform::Ref<DelayedInstantiator>(this));
    common::BehaviourRoutines::StartCoroutine(*this, routine);
}

platform::Routine DelayedInstantiator::Run(platform::Ref<DelayedInstantiator> self) {
    // A zero or negative delay skips the yield altogether, so the routine goes straight on to the
    // creation.
    if (self->delay > 0.0f) {
        auto wait = common::WaitFor::Seconds(self->delay);
        co_yield wait;
    }
    // Matters after a wait, during which the component may have been destroyed.
    if (!self) co_return;
    platform::Scene* scene = self->gameObject().scene();
    if (self->prefab && scene) scene->instantiate(*self->prefab);
}

}  // namespace ombrix::utilities::scripts
