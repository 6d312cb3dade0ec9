/*
 * Moves a shared time toward its target once per scheduler pass and reports each step through the
 * callback. GoTo starts a routine only when none is running; otherwise the running one picks up
 * the new target.
 */
#include "match3/runtime/anim/Tween.h"

#include "match3/runtime/routines/GlobalCoroutine.h"
#include "platform/base/Mathf.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

namespace {

template <class State>
platform::Routine Moving(std::shared_ptr<State> state, int run) {
    // The run number taken at the start goes stale on Break, which stops an old routine from
    // moving the time of a newer one.
    while (state->run == run && state->currentTime != state->targetTime) {
        const auto* loop = platform::FrameLoop::main();
        const float delta = loop ? loop->time().deltaTime() : 0.0f;
        // MoveTowards lands exactly on the target, so the equality tests are reliable. At speed 2
        // the full range takes half a second.
        state->currentTime = platform::Mathf::MoveTowards(state->currentTime, state->targetTime, delta * state->speed);
        if (state->update) state->update(state->currentTime);
        if (state->currentTime == state->targetTime) break;
        co_yield nullptr;
    }
}

}  // namespace

Tween::Tween(std::function<void(float)> update, float speed) : state_(std::make_shared<State>()) {
    state_->update = std::move(update);
    state_->speed = speed;
}

Tween::~Tween() { Break(); }

void Tween::GoTo(float t) {
    if (state_->currentTime != -1.0f && state_->targetTime == t) return;
    // A first GoTo(1) starts from 0, and a first GoTo(0) from 1.
    if (state_->currentTime == -1.0f) state_->currentTime = 1.0f - t;
    state_->targetTime = t;
    StartMoving();
}

void Tween::SetTime(float t) {
    t = platform::Mathf::Clamp01(t);
    state_->currentTime = state_->targetTime = t;
    if (state_->update) state_->update(t);
}

void Tween::Break() {
    state_->currentTime = -1.0f;
    ++state_->run;
    if (process) GlobalCoroutine::Stop(process);
    process = nullptr;
}

void Tween::StartMoving() {
    if (IsMoving()) return;
    process = GlobalCoroutine::Run(Moving(state_, state_->run));
}

}  // namespace ombrix::gameplay::match3
