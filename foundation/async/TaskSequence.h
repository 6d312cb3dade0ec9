#pragma once
// Task factories run in ordered groups: the factories of one group are called together when
// their group starts, the groups one after another. Append opens a new group, Join adds to the
// last one (a first group when there is none). Every task is bound by the run's token, so a
// cancelled token ends the wait on it at once even while the task runs on.
//
// A group that fails or is cancelled never stops the run: one error line names the group's
// number ("Operation(s) timed out for task group #1: ..." when the token was cancelled, "Caught
// exception for task group #0: ..." otherwise) and the next group starts. Running does not clear
// the list; a second run calls every factory again.
#include <functional>
#include <utility>
#include <vector>

#include "platform/task/Task.h"

namespace ombrix::utilities::common {

class TaskSequence {
public:
    // Starts one step and hands back its task.
    using TaskFactory = std::function<platform::Task<>()>;

    void Append(TaskFactory factory);
    void Join(TaskFactory factory);
    void Clear() { _taskFactories.clear(); }
    size_t size() const { return _taskFactories.size(); }

    // Ends when every group has ended; never fails because a group did.
    platform::Task<> RunAsync(platform::CancellationToken token = {}) const;
    // The same run, not awaited: an unsuccessful end is logged.
    void Run(platform::CancellationToken token = {}) const;

private:
    std::vector<std::pair<TaskFactory, int>> _taskFactories;
};

}  // namespace ombrix::utilities::common
