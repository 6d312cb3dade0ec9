#include "foundation/async/TaskSequence.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/async/TaskHelpers.h"

namespace ombrix::utilities::common {

namespace {

using extensions::async::TaskExtensions;
using Groups = std::vector<std::vector<TaskSequence::TaskFactory>>;

// Waits for every task, then raises as a wait on all of them would: a fault before a
// cancellation, whatever their order in the group.
platform::Task<> whenAllEnded(std::vector<platform::Task<>> tasks) {
    std::exception_ptr fault;
    std::exception_ptr cancellation;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            auto& slot = TaskHelpers::IsCancellation(std::current_exception()) ? cancellation : fault;
            if (!slot) slot = std::current_exception();
        }
    }
    if (fault) std::rethrow_exception(fault);
    if (cancellation) std::rethrow_exception(cancellation);
}

// A factory that throws ends its group: the tasks started before it run on unwatched and the
// factories after it are not called.
platform::Task<> runGroups(Groups groups, platform::CancellationToken token) {
    for (size_t index = 0; index < groups.size(); ++index) {
        std::exception_ptr error;
        try {
            std::vector<platform::Task<>> bound;
            for (const auto& factory : groups[index])
                bound.push_back(TaskExtensions::WithCancellation(factory(), token));
            co_await whenAllEnded(std::move(bound));
        } catch (...) {
            error = std::current_exception();
        }
        if (error) TaskHelpers::LogGroupFailure(static_cast<int>(index), error, token);
    }
}

}  // namespace

void TaskSequence::Append(TaskFactory factory) {
    const int group = _taskFactories.empty() ? 0 : _taskFactories.back().second + 1;
    _taskFactories.emplace_back(std::move(factory), group);
}

void TaskSequence::Join(TaskFactory factory) {
    const int group = _taskFactories.empty() ? 0 : _taskFactories.back().second;
    _taskFactories.emplace_back(std::move(factory), group);
}

// Groups keep the order of their first entry; with Append and Join only, that is their number.
platform::Task<> TaskSequence::RunAsync(platform::CancellationToken token) const {
    if (_taskFactories.empty()) return platform::completedTask();
    Groups groups;
    std::vector<int> numbers;
    for (const auto& [factory, group] : _taskFactories) {
        size_t at = 0;
        while (at < numbers.size() && numbers[at] != group) ++at;
        if (at == numbers.size()) {
            numbers.push_back(group);
            groups.emplace_back();
        }
        groups[at].push_back(factory);
    }
    return runGroups(std::move(groups), std::move(token));
}

void TaskSequence::Run(platform::CancellationToken token) const {
    TaskExtensions::FireAndForget(RunAsync(std::move(token)));
}

}  // namespace ombrix::utilities::common
