#include "foundation/async/TaskExtensions.h"

#include <memory>
#include <string>

#include "foundation/async/SyncContextUtil.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common::extensions::async {

void TaskExtensions::FireAndForget(platform::Task<> task) {
    if (!task.valid() || task.isCompleted()) return;
    // The task's own continuation must not hold the task: a task that never ends (its awaited
    // service went away) would keep itself, its frame and its locals alive for ever.
    task.onCompleted([weak = std::weak_ptr<platform::Task<>::State>(task.state())] {
        const auto state = weak.lock();
        if (!state) return;
        const platform::Task<> ended(state);
        if (ended.isCompletedSuccessfully()) return;
        const std::string error = ended.isCanceled() ? std::string() : platform::describeError(ended.error());
        const std::string line =
            "Fire & Forget task was unsuccessful (" + std::string(platform::toString(ended.status())) + "): " + error;
        SyncContextUtil::RunOnMainScheduler([line] { platform::Log::error(line); });
    });
}

}  // namespace ombrix::utilities::common::extensions::async
