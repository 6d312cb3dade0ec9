#pragma once
// Groups of task factories run one group after another, the factories of one group at the same
// time. Append opens a new group, Join adds to the last one (a first group when there is none).
// A run takes the groups as they stand when it starts, so clearing or adding during a run
// changes only the next one. Failed steps never stop a run: each is logged once and the next
// group goes on. Once the token is cancelled every later step is still started, but not
// awaited and reported as timed out, so the run ends in that frame; a caller that must not wait
// past its limit bounds its own wait on the run as well.
#include <functional>
#include <utility>
#include <vector>

#include "platform/task/Task.h"

namespace ombrix::utilities::common {

class TaskGroupSequence {
public:
    // Starts one step and hands back its task.
    using TaskFactory = std::function<platform::Task<>()>;

    void Append(TaskFactory factory);
    void Join(TaskFactory factory);
    void Clear() { _taskFactories.clear(); }
    bool empty() const { return _taskFactories.empty(); }

    // Ends when every group has been dealt with; never fails because a step failed.
    platform::Task<> RunAsync(platform::CancellationToken token = {}) const;
    void Run(platform::CancellationToken token = {}) const { RunAsync(std::move(token)); }

private:
    std::vector<std::pair<TaskFactory, int>> _taskFactories;
};

}  // namespace ombrix::utilities::common
