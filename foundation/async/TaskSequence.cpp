#include "foundation/async/TaskSequence.h"

#include <string>

#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common {

namespace {

using extensions::async::TaskExtensions;
using Groups = std::vector<std::vector<TaskSequence::TaskFactory>>;

bool isCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Waits for every task, then raises as a wait on all of them would: a fault before a
// cancellation, whatever their order in the group.
platform::Task<> whenAllEnded(std::vector<platform::Task<>> tasks) {
    std::exception_ptr fault;
    std::exception_ptr cancellation;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            auto& slot = isCancellation(std::current_exception()) ? cancellation : fault;
            if (!slot) slot = std::current_exception();
        }
    }
    if (fault) std::rethrow_exception(fault);
    if (cancellation) std::rethrow_exception(cancellation);
}

void logGroupFailure(int group, const std::exception_ptr& error, const platform::CancellationToken& token) {
    const bool timedOut = isCancellation(error) && token.isCancellationRequested();
    const std::string head = timedOut ? "Operation(s) timed out for task group #" : "Caught exception for task group #";
    platform::Log::error(head + std::to_string(group) + ": " + platform::describeError(error));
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
        if (error) logGroupFailure(static_cast<int>(index), error, token);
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

void TaskSequence::Run(platform::CancellationToken token) const { TaskExtensions::FireAndForget(RunAsync(std::move(token))); }

}  // namespace ombrix::utilities::common
