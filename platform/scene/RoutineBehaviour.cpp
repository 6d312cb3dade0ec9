#include "platform/scene/RoutineBehaviour.h"

#include <algorithm>
#include <exception>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

std::shared_ptr<Coroutine> RoutineBehaviour::StartCoroutine(Enumerator routine) {
    if (!routine) return nullptr;
    if (!isActiveAndEnabled()) {
        Log::error("Coroutine couldn't be started because the the game object '" + gameObject().name() +
                   "' is inactive!");
        return nullptr;
    }
    auto handle = std::make_shared<Coroutine>();
    handle->stack_.push_back(std::move(routine));
    running_.push_back(handle);
    advance(*handle);
    return handle;
}

void RoutineBehaviour::StopCoroutine(const std::shared_ptr<Coroutine>& routine) {
    if (!routine) return;
    const auto found = std::find(running_.begin(), running_.end(), routine);
    if (found == running_.end()) return;
    const auto keep = *found;
    running_.erase(found);
    end(*keep);
}

void RoutineBehaviour::StopAllCoroutines() {
    auto running = std::move(running_);
    running_.clear();
    for (const auto& routine : running) end(*routine);
}

void RoutineBehaviour::update() {
    const auto running = running_;
    for (const auto& routine : running)
        if (!routine->done_) advance(*routine);
    std::erase_if(running_, [](const auto& routine) { return routine->done_; });
}

void RoutineBehaviour::advance(Coroutine& routine) {
    while (!routine.done_ && !routine.stack_.empty()) {
        if (routine.waitingOn_) {
            if (!routine.waitingOn_->isDone()) return;
            routine.waitingOn_.reset();
        }
        const Enumerator top = routine.stack_.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& error) {
            Log::error("Coroutine of " + gameObject().name() + " failed: " + error.what());
            end(routine);
            return;
        }
        if (routine.done_) return;  // stopped by its own step
        if (!more) {
            routine.stack_.pop_back();
            continue;
        }
        const Instruction& current = top->Current();
        if (current.routine) {
            routine.stack_.push_back(current.routine);
            continue;
        }
        if (current.operation) routine.waitingOn_ = current.operation;
        return;
    }
    if (routine.stack_.empty()) routine.done_ = true;
}

void RoutineBehaviour::end(Coroutine& routine) {
    routine.done_ = true;
    routine.waitingOn_.reset();
    // Innermost first, as the routines unwind.
    while (!routine.stack_.empty()) routine.stack_.pop_back();
}

}  // namespace platform
