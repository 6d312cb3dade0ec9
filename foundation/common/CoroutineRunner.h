#pragma once
// A behaviour that plain services start their routines on. Routines stop when its object is
// destroyed; a routine that cannot start is logged and answered with none, and the caller goes
// on without a handle.
#include <memory>

#include "platform/routine/IEnumerator.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"

namespace ombrix::utilities::common {

class CoroutineRunner final : public platform::Cloneable<CoroutineRunner> {
public:
    std::shared_ptr<platform::Coroutine> TryStartCoroutine(platform::Enumerator routine);
};

}  // namespace ombrix::utilities::common
