/*
 * Runs queued routines strictly one at a time: a finished routine is released on the step after
 * its last, when the next one is taken, and MoveNext stays true on an empty queue.
 */
#include "match3/runtime/routines/CoroutineThread.h"

namespace ombrix::gameplay::match3 {

void CoroutineThread::AddInQueue(platform::Enumerator routine, CoroutineOptions options) {
    queue.push_back(CoroutineCore::Routine::Create(std::move(routine), options, CoroutineCore::Loop::Update));
}

void CoroutineThread::Clear() {
    current.reset();
    queue.clear();
}

bool CoroutineThread::MoveNext() {
    if (current && current->IsComplete()) current.reset();
    if (!current && !queue.empty()) {
        current = queue.front();
        queue.pop_front();
    }
    if (current) current->Update();
    return true;
}

}  // namespace ombrix::gameplay::match3
