#pragma once
// A routine that never ends and runs queued routines one after another.
#include <deque>
#include <string>

#include "match3/runtime/routines/CoroutineCore.h"

namespace ombrix::gameplay::match3 {

class CoroutineThread final : public platform::IEnumerator {
public:
    explicit CoroutineThread(std::string name) : name(std::move(name)) {}

    // Queues a per-frame routine of the body; with Immediate its first step runs now.
    void AddInQueue(platform::Enumerator routine, CoroutineOptions options = CoroutineOptions::Default);
    size_t Count() const { return queue.size(); }
    void Clear();
    // Steps the current routine (taking the next queued one first when there is none).
    bool MoveNext() override;

    const std::string name;

private:
    std::deque<CoroutineCore::RoutinePtr> queue;
    CoroutineCore::RoutinePtr current;
};

}  // namespace ombrix::gameplay::match3
