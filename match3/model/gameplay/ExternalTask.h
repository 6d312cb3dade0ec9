#pragma once
// Exclusive work on a board from outside it (level-flow steps, tutorials, level-script nodes).
// The owner queues one with NewExternalTask, yields WaitAccess, has the board to itself until
// it disposes the task; while an outside task runs, no internal task starts.
#include <cstdint>

#include "match3/model/gameplay/LevelGameplayTask.h"

namespace ombrix::gameplay::match3 {

class ExternalTask : public LevelGameplayTask {
public:
    enum class State : int32_t { None = 0, Started = 1, Complete = 2 };

    State state = State::None;

    std::string ToString() const override { return "ExternalTask"; }
    // Lasts from the machine reaching the task until the task is disposed. A task disposed
    // before the machine reached it ends at once, so it cannot hold the board.
    platform::Routine Logic() override;
    void Dispose() { state = State::Complete; }
    // Ends once the machine has started the task (tested before the first frame).
    platform::Routine WaitAccess();

private:
    static platform::Routine Running(std::shared_ptr<ExternalTask> self);
    static platform::Routine WaitingForAccess(std::shared_ptr<ExternalTask> self);
};

}  // namespace ombrix::gameplay::match3
