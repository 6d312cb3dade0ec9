/*
 * Holds shared tweens and advances them in the order they were added, from a frame loop's update
 * phase or by direct step() calls. step() and kill() walk a copy of the list, so callbacks can add
 * or kill tweens meanwhile. Both remove the dead ones from the real list afterwards.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/loop/FrameLoop.h"

namespace platform {

TweenManager& TweenManager::main() {
    static TweenManager manager;
    FrameLoop* loop = FrameLoop::main();
    if (loop && loop->id() != manager.attachedLoop_ && loop->queue().isMainThread()) manager.attach(*loop);
    return manager;
}

void TweenManager::attach(FrameLoop& loop) {
    loopStep_ = loop.insertStep(
        LoopPhase::Update, [this, &loop] { step(loop.time().deltaTime(), loop.time().unscaledDeltaTime()); },
        kUpdateOrder);
    attachedLoop_ = loop.id();
}

void TweenManager::detach() {
    loopStep_.disconnect();
    attachedLoop_ = 0;
}

// An empty sequence has zero duration, so a step would complete and auto-kill it: fill it before
// the next one.
std::shared_ptr<Sequence> TweenManager::sequence() {
    auto sequence = std::make_shared<Sequence>();
    add(sequence);
    return sequence;
}

void TweenManager::add(std::shared_ptr<Tween> tween) {
    if (tween && !tween->isKilled()) tweens_.push_back(std::move(tween));
}

void TweenManager::step(float scaledDt, float unscaledDt) {
    // Callbacks may start or kill tweens; the ones started now run from the next step.
    const auto running = tweens_;
    for (const auto& tween : running) {
        // Checked again here because a callback earlier in this step may have killed the tween.
        if (!tween->isKilled()) tween->advance(tween->ignoreTimeScale() ? unscaledDt : scaledDt);
    }
    dropKilled();
}

size_t TweenManager::kill(const void* id, bool complete) {
    size_t killed = 0;
    const auto running = tweens_;
    for (const auto& tween : running) {
        // Tweens already killed by an earlier tween's callback are skipped and not counted.
        if (tween->isKilled() || (id != nullptr && tween->id() != id)) continue;
        tween->kill(complete);
        ++killed;
    }
    dropKilled();
    return killed;
}

size_t TweenManager::killAll(bool complete) { return kill(nullptr, complete); }

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->isKilled(); }));
}

void TweenManager::dropKilled() {
    std::erase_if(tweens_, [](const auto& t) { return t->isKilled(); });
}

}  // namespace platform
