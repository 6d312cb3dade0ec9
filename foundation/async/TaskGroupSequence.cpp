#include "foundation/async/TaskGroupSequence.h"

#include "foundation/async/TaskHelpers.h"

namespace ombrix::utilities::common {

namespace {

using FactoryGroups = std::vector<std::vector<TaskGroupSequence::TaskFactory>>;

// A factory that fails before it hands back its task ends its group: the tasks started before
// it run on unobserved and the later factories of the group are not called.
platform::Task<> runGroupsSettled(FactoryGroups groups, platform::CancellationToken token) {
    int counter = 0;
    for (const auto& group : groups) {
        std::exception_ptr error;
        try {
            std::vector<platform::Task<>> started;
            for (const auto& factory : group) started.push_back(factory());
            co_await TaskHelpers::WhenAllSettled(std::move(started), token);
        } catch (...) {
            error = std::current_exception();
        }
        if (error) TaskHelpers::LogGroupFailure(counter, error, token);
        ++counter;
    }
}

}  // namespace

void TaskGroupSequence::Append(TaskFactory factory) {
    const int group = _taskFactories.empty() ? 0 : _taskFactories.back().second + 1;
    _taskFactories.emplace_back(std::move(factory), group);
}

void TaskGroupSequence::Join(TaskFactory factory) {
    const int group = _taskFactories.empty() ? 0 : _taskFactories.back().second;
    _taskFactories.emplace_back(std::move(factory), group);
}

platform::Task<> TaskGroupSequence::RunAsync(platform::CancellationToken token) const {
    if (_taskFactories.empty()) return platform::completedTask();
    FactoryGroups groups;
    int last = -1;
    for (const auto& [factory, group] : _taskFactories) {
        if (group != last) groups.emplace_back();
        last = group;
        groups.back().push_back(factory);
    }
    return runGroupsSettled(std::move(groups), std::move(token));
}

}  // namespace ombrix::utilities::common
