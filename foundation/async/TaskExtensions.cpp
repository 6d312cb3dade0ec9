#include "foundation/async/TaskExtensions.h"

#include <string>

#include "foundation/async/SyncContextUtil.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common::extensions::async {

void TaskExtensions::FireAndForget(platform::Task<> task) {
    if (!task.valid() || task.isCompleted()) return;
    task.onCompleted([task] {
        if (task.isCompletedSuccessfully()) return;
        const std::string error = task.isCanceled() ? std::string() : platform::describeError(task.error());
        const std::string line =
            "Fire & Forget task was unsuccessful (" + std::string(platform::toString(task.status())) + "): " + error;
        SyncContextUtil::RunOnMainScheduler([line] { platform::Log::error(line); });
    });
}

}  // namespace ombrix::utilities::common::extensions::async
