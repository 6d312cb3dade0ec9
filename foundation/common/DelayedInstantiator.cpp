/*
 * Runs the delayed creation as a routine that holds a handle to its component rather than relying
 * on it staying alive.
 */
#include "foundation/common/DelayedInstantiator.h"

#include "foundation/common/BehaviourRoutines.h"
#include "foundation/common/WaitFor.h"
#include "platform/scene/Scene.h"

namespace ombrix::utilities::common {

void DelayedInstantiator::start() {
    auto routine = Run(platform::Ref<DelayedInstantiator>(this));
    BehaviourRoutines::StartCoroutine(*this, routine);
}

platform::Routine DelayedInstantiator::Run(platform::Ref<DelayedInstantiator> self) {
    auto wait = WaitFor::Seconds(self->_delay);
    co_yield wait;
    // The component can be destroyed during the wait, so the handle is tested before any member is
    // read.
    if (!self) co_return;
    platform::Scene* scene = self->gameObject().scene();
    if (self->_template && scene) scene->instantiate(*self->_template);
    if (self->_destroyLater && scene) scene->destroy(self->gameObject());
}

}  // namespace ombrix::utilities::common
