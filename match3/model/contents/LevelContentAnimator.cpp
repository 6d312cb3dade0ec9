/*
 * Plays a content's clips and sounds through a list of layers sorted by priority. PlayClip and
 * PlayOpenLoopClose insert a layer, and Animate starts QueueRoutine unless logic shows one is
 * already running. That routine plays the front layer and checks between frames whether another
 * has taken its place. Insert, Stop and StopAllAndWait only change the list and set isDirty; the
 * running queue then tells the layer being played that it is broken. Until simulation is set, no
 * clip or sound starts.
 */
#include "match3/model/contents/LevelContentAnimator.h"

#include <algorithm>
#include <utility>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/field/PuzzleSimulation.h"
#include "match3/runtime/routines/CoroutineExtensions.h"

namespace ombrix::gameplay::match3 {

// An owner without a body leaves both references empty: HasClip then answers false, PlayClip
// returns null and PlaySound does nothing.
LevelContentAnimator::LevelContentAnimator(LevelContent& owner) : levelContent(owner) {
    if (SpaceObject* body = owner.body()) {
        animator = body->gameObject().getComponentInChildren<ContentAnimator>(true);
        sound = body->gameObject().getComponentInChildren<ContentSound>(true);
    }
}

bool LevelContentAnimator::AllowAnimations() const { return simulation && simulation->AllowAnimations(); }

bool LevelContentAnimator::HasClip(const std::string& clip) const {
    return animator && !clip.empty() && animator->HasClip(clip);
}

void LevelContentAnimator::PlaySound(const std::string& clip) {
    if (simulation && simulation->AllowSounds() && sound) sound->Play(clip);
}

CoroutineCore& LevelContentAnimator::Scheduler() const { return levelContent.scheduler(); }

bool LevelContentAnimator::Queued(const std::shared_ptr<IAnimationLayer>& layer) const {
    return layer && std::find(layers.begin(), layers.end(), layer) != layers.end();
}

void LevelContentAnimator::Insert(std::shared_ptr<IAnimationLayer> layer) {
    layers.push_back(std::move(layer));
    // The sort must be stable so that layers of equal priority play in the order they were added.
    // With a loop of priority 1000 playing, a one-shot (999) sorts ahead of it and interrupts it;
    // a loop of priority 10 stays in front, and the one-shot waits until that loop is stopped.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
    Animate();
}

std::shared_ptr<LevelContentAnimator::OneShotLayer> LevelContentAnimator::PlayClip(const std::string& clip) {
    PlaySound(clip);
    if (!AllowAnimations() || !animator) return nullptr;
    if (auto same = std::dynamic_pointer_cast<OneShotLayer>(currentlayer); same && same->clip == clip) return same;
    auto layer = std::make_shared<OneShotLayer>(clip);
    Insert(layer);
    return layer;
}

// The clip name is taken by value because the coroutine outlives the call; a reference could
// dangle after the first suspension. A null layer, from a missing animator or a simulation that
// forbids animations, ends the wait at once.
platform::Routine LevelContentAnimator::PlayClipAndWait(std::string clip) {
    const auto layer = PlayClip(clip);
    if (!layer) co_return;
    while (!layer->isComplete()) co_yield nullptr;
}

std::shared_ptr<LevelContentAnimator::OpenLoopCloseLayer> LevelContentAnimator::PlayOpenLoopClose(
    const std::string& open, const std::string& loop, const std::string& close, int priority) {
    if (!AllowAnimations() || !animator) return nullptr;
    auto layer = std::make_shared<OpenLoopCloseLayer>(open, loop, close, priority);
    Insert(layer);
    return layer;
}

void LevelContentAnimator::Stop(const std::shared_ptr<IAnimationLayer>& layer) {
    if (!Queued(layer)) return;
    // Once erased, a layer that has not started never plays. One that is playing is no longer at
    // the front, which the queue sees through isDirty and reports to it as broken.
    std::erase(layers, layer);
    layer->Stop();
    isDirty = true;
}

platform::Routine LevelContentAnimator::StopAndWait(std::shared_ptr<IAnimationLayer> layer) {
    if (!Queued(layer)) co_return;
    Stop(layer);
    // Only the current layer has something left to finish, such as its closing clip; a layer still
    // waiting its turn is simply gone.
    if (layer != currentlayer) co_return;
    auto wait = Wait();
    co_yield wait;
}

platform::Routine LevelContentAnimator::StopAllAndWait() {
    // The loop runs over a copy, so a layer's Stop may change the list without invalidating the
    // iteration. A one-shot ignores Stop, so the wait below lasts until its clip ends.
    for (const auto& layer : std::vector(layers)) layer->Stop();
    layers.clear();
    isDirty = true;
    auto wait = Wait();
    co_yield wait;
}

void LevelContentAnimator::StopAllImmediate() {
    for (const auto& layer : std::vector(layers)) layer->Stop();
    layers.clear();
    if (animator) animator->Stop();
    if (logic) Scheduler().Stop(logic);
    logic.reset();
}

// Reads currentlayer anew at each step, so if the queue has moved on to another unfinished layer
// by then, the wait continues for that one.
platform::Routine LevelContentAnimator::Wait() {
    while (currentlayer && !currentlayer->isComplete()) co_yield nullptr;
}

void LevelContentAnimator::Animate() {
    isDirty = true;
    // One queue at a time: a running one picks up the new layer by itself, while a second would
    // drive the same animator in parallel.
    if (logic) return;
    logic = Scheduler().Run(QueueRoutine(weak_from_this()));
    // A queue that emptied within its first step has already let go of its routine.
    if (logic && logic->IsComplete()) logic.reset();
}

// Starts a clip without waiting for it, and plays its sound too, so callers must not call
// PlaySound as well. PlayClipAndWaitInternal differs on both counts.
void LevelContentAnimator::PlayClipInternal(const std::string& clip, platform::WrapMode mode) {
    PlaySound(clip);
    if (AllowAnimations() && animator) animator->Play(clip, mode);
}

platform::Routine LevelContentAnimator::PlayClipAndWaitInternal(std::string clip) {
    if (!AllowAnimations() || !HasClip(clip)) co_return;
    animator->Play(clip, platform::WrapMode::Once);
    auto wait = animator->WaitPlaying();
    co_yield wait;
}

platform::Routine LevelContentAnimator::QueueRoutine(std::weak_ptr<LevelContentAnimator> weak) {
    struct Progress {
        bool broken = false;
        bool finished = false;
    };
    const auto first = weak.lock();
    if (!first) co_return;
    CoroutineCore* const core = &first->Scheduler();
    const auto progress = std::make_shared<Progress>();
    for (;;) {
        std::shared_ptr<IAnimationLayer> current;
        platform::Routine ending;
        {
            const auto self = weak.lock();
            if (!self) co_return;
            if (self->layers.empty()) {
                // Letting go of logic allows the next Animate to start a new queue; otherwise
                // later layers would be inserted but never played.
                self->logic.reset();
                co_return;
            }
            // A clip still running on the animator is completed and waited for before the next
            // layer starts.
            if (self->animator && self->animator->IsPlaying()) {
                self->animator->Complete();
                ending = self->animator->WaitPlaying();
            }
        }
        if (ending) co_yield ending;
        {
            const auto self = weak.lock();
            if (!self) co_return;
            // Layers may have been stopped during that wait, so the list is checked again; when it
            // is empty, the top of the loop ends the routine.
            if (self->layers.empty()) continue;
            current = self->layers.front();
            self->currentlayer = current;
            if (current->isComplete()) {
                std::erase(self->layers, current);
                continue;
            }
            progress->broken = false;
            progress->finished = false;
            auto play = current->Play(self, [progress] { return progress->broken; });
            // The layer runs as a routine of its own, leaving this one free to watch the list each
            // frame and raise broken while the layer is inside a clip.
            core->Run(CoroutineExtensions::ContinueWith(play.share(), [progress] { progress->finished = true; }));
        }
        while (!progress->finished) {
            const auto self = weak.lock();
            if (!self) co_return;
            // A change alone does not interrupt: adding a layer behind the current one sets
            // isDirty but leaves the front as it was.
            if (self->isDirty && (self->layers.empty() || self->layers.front() != current)) progress->broken = true;
            co_yield nullptr;
        }
        const auto self = weak.lock();
        if (!self) co_return;
        self->isDirty = false;
        // An interrupted loop is not complete, so it stays. From [loop 1000], adding a one-shot
        // gives [one-shot 999, loop 1000]; the loop closes, the one-shot plays and is erased, and
        // the loop opens again.
        if (current->isComplete()) std::erase(self->layers, current);
    }
}

platform::Routine LevelContentAnimator::OneShotLayer::Play(std::shared_ptr<LevelContentAnimator> owner,
                                                           IsBroken isBroken) {
    // The coroutine itself holds only a raw this, so this reference keeps the layer alive even if
    // it is dropped from the list while its clip plays.
    const auto keep = shared_from_this();
    if (!clip.empty()) {
        owner->PlaySound(clip);
        auto playing = owner->PlayClipAndWaitInternal(clip);
        co_yield playing;
    }
    complete = true;
}

platform::Routine LevelContentAnimator::OpenLoopCloseLayer::Play(std::shared_ptr<LevelContentAnimator> owner,
                                                                 IsBroken isBroken) {
    const auto keep = shared_from_this();
    if (owner->HasClip(open)) {
        owner->PlaySound(open);
        auto playing = owner->PlayClipAndWaitInternal(open);
        co_yield playing;
    }
    if (owner->HasClip(loop)) {
        owner->PlayClipInternal(loop, platform::WrapMode::Loop);
        for (;;) {
            // The loop ends when its clip is no longer playing, when another layer takes the
            // front, or when a stop was asked for. The first test also guards the IsPlaying call
            // against a missing animator.
            if (!owner->animator || !owner->animator->IsPlaying(loop) || isBroken() || toComplete) {
                if (owner->animator) {
                    auto ending = owner->animator->CompleteAndWait(loop);
                    co_yield ending;
                }
                break;
            }
            co_yield nullptr;
        }
    } else {
        while (!isBroken() && !toComplete) co_yield nullptr;
    }
    if (owner->HasClip(close)) {
        owner->PlaySound(close);
        auto playing = owner->PlayClipAndWaitInternal(close);
        co_yield playing;
    }
    // Only a requested stop completes the layer; after a mere interruption it must stay incomplete
    // so that the queue plays it again.
    if (toComplete) complete = true;
}

}  // namespace ombrix::gameplay::match3
