#include "match3/model/gameplay/ExternalTask.h"

namespace ombrix::gameplay::match3 {

platform::Routine ExternalTask::Logic() { return Running(std::static_pointer_cast<ExternalTask>(shared_from_this())); }

platform::Routine ExternalTask::WaitAccess() {
    return WaitingForAccess(std::static_pointer_cast<ExternalTask>(shared_from_this()));
}

platform::Routine ExternalTask::Running(std::shared_ptr<ExternalTask> self) {
    // Disposed while it was still queued: its owner is done with the board already. Marking it
    // started here would leave it holding the machine (and every verdict behind it) for ever.
    if (self->state == State::Complete) {
        self->state = State::None;
        co_return;
    }
    self->state = State::Started;
    while (self->state != State::Complete) co_yield nullptr;
    self->state = State::None;
}

platform::Routine ExternalTask::WaitingForAccess(std::shared_ptr<ExternalTask> self) {
    while (self->state != State::Started) co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
