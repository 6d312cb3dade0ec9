/*
 * Keeps a tween's clock and turns it into calls on its target. advance() adds frame time once the
 * delay has passed, while goTo(), restart() and complete() jump; all of them meet in place(),
 * which splits the elapsed time into a loop and a time within it and hands that to applyTime().
 * The first placement runs startup(), so start values are read once. finish() ends a forward run
 * and, with auto-kill on, kills the tween; a killed tween ignores play, jumps and steps.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::setAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::setIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tween& Tween::setId(const void* id) {
    id_ = id;
    return *this;
}
Tween& Tween::onStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::onUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::onComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::onRewind(Callback callback) {
    onRewind_ = std::move(callback);
    return *this;
}
Tween& Tween::onKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::fullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

void Tween::play() {
    if (!killed_) playing_ = true;
}

void Tween::pause() { playing_ = false; }

void Tween::playForward() {
    backwards_ = false;
    play();
}

void Tween::playBackwards() {
    backwards_ = true;
    // advance() returns early on a completed tween, so the flag must be cleared before it can run
    // back.
    complete_ = false;
    play();
}

void Tween::restart() {
    if (killed_) return;
    backwards_ = false;
    complete_ = false;
    // The delay is waited again; started_ is left alone, so a tween that has already run keeps its
    // first start value.
    delayElapsed_ = 0.0f;
    playing_ = true;
    place(0.0f);
}

void Tween::complete() {
    if (killed_ || loops_ < 0) return;
    backwards_ = false;
    place(fullDuration());
    finish();
}

void Tween::kill(bool completeFirst) {
    if (killed_) return;
    if (completeFirst) {
        // Completing may itself kill an auto-killed tween.
        complete();
        if (killed_) return;
    }
    killed_ = true;
    playing_ = false;
    if (onKill_) onKill_();
}

void Tween::goTo(float elapsed) {
    if (killed_) return;
    place(std::clamp(elapsed, 0.0f, fullDuration()));
}

void Tween::advance(float dt) {
    if (!isPlaying() || complete_) return;
    if (!backwards_ && delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // The overshoot carries into the motion: delay 0.5 with 0.4 waited and a step of 0.3 moves
        // the tween by 0.2.
        dt = delayElapsed_ - delay_;
    }
    if (backwards_) {
        const float target = elapsed_ - dt;
        place(std::max(target, 0.0f));
        if (target <= 0.0f) {
            playing_ = false;
            if (onRewind_) onRewind_();
        }
        return;
    }
    const float end = fullDuration();
    place(std::min(elapsed_ + dt, end));
    if (elapsed_ >= end) finish();
}

void Tween::ensureStarted() {
    if (started_) return;
    started_ = true;
    startup();
    if (onStart_) onStart_();
}

void Tween::place(float elapsed) {
    ensureStarted();
    elapsed_ = elapsed;
    float loopTime = elapsed;
    int loop = 0;
    if (duration_ > 0.0f) {
        loop = static_cast<int>(std::floor(elapsed / duration_));
        loopTime = elapsed - static_cast<float>(loop) * duration_;
        // The very end of a loop belongs to that loop, not to the start of the next.
        if (loop > 0 && loopTime == 0.0f && (loops_ < 0 || loop >= loops_)) {
            // With duration 2 and 3 loops, elapsed 6 gives loop 3 at time 0, which becomes loop 2
            // at time 2.
            --loop;
            loopTime = duration_;
        }
    }
    // Stored before applyTime(), where Sequence compares it with the last loop it saw to detect a
    // new one.
    completedLoops_ = loop;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) loopTime = duration_ - loopTime;
    applyTime(loopTime);
    if (onUpdate_) onUpdate_();
}

void Tween::applyTime(float loopTime) {
    // A zero duration counts as finished, which also avoids dividing by zero.
    const float progress = duration_ > 0.0f ? loopTime / duration_ : 1.0f;
    apply(evaluateEase(ease_, progress));
}

void Tween::finish() {
    if (complete_) return;
    // Set before the callback, so a complete() made inside onComplete_ does not fire it again.
    complete_ = true;
    playing_ = false;
    if (onComplete_) onComplete_();
    if (autoKill_) kill();
}

}  // namespace platform
