/*
 * Counts scaled game time down to zero, then runs SlowUpdate and arms a single SlowLateUpdate for
 * the late pass; without a main loop the count stands still.
 */
#include "foundation/common/SlowBehaviour.h"

#include <cmath>

#include "platform/loop/FrameLoop.h"

namespace ombrix::utilities::common {

namespace {

const platform::Time* frameTime() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    return loop ? &loop->time() : nullptr;
}

}  // namespace

void SlowBehaviour::onEnable() {
    if (!syncWithOthers || updatePeriod <= 0.0f) return;
    const platform::Time* time = frameTime();
    const double now = time ? time->time() : 0.0;
    // At 7.3 s with a period of 2 s the remainder is 1.3, so the first tick comes 0.7 s later, at
    // 8 s.
    _remaining = updatePeriod - std::fmod(now, static_cast<double>(updatePeriod));
}

void SlowBehaviour::update() {
    const platform::Time* time = frameTime();
    _remaining -= time ? time->deltaTime() : 0.0f;
    if (_remaining > 0.0) return;
    _shouldLateUpdateRun = true;
    _remaining += updatePeriod;
    SlowUpdate();
}

void SlowBehaviour::lateUpdate() {
    if (!_shouldLateUpdateRun) return;
    _shouldLateUpdateRun = false;
    SlowLateUpdate();
}

}  // namespace ombrix::utilities::common
