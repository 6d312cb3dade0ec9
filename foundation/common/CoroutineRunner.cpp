/*
 * Starts a routine owned by this component and reports failure by a null handle, so callers test
 * the result instead of catching.
 */
#include "foundation/common/CoroutineRunner.h"

#include <exception>
#include <string>

#include "foundation/common/BehaviourRoutines.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common {

std::shared_ptr<platform::Coroutine> CoroutineRunner::TryStartCoroutine(platform::Enumerator routine) {
    try {
        // Thrown only to reach the handler below, which logs both failures in one place.
        if (!routine) throw std::invalid_argument("routine");
        auto handle = BehaviourRoutines::StartCoroutine(*this, std::move(routine));
        if (!handle) throw std::logic_error("no frame loop runs routines");
        return handle;
    } catch (const std::exception& error) {
        platform::Log::info(std::string("Coroutine Start Exception ") + error.what());
        return nullptr;
    }
}

}  // namespace ombrix::utilities::common
