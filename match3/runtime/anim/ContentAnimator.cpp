/*
 * Plays clips through a single optional state: Play replaces it, each update advances it and
 * removes it once it has ended, and the waiting routines take its absence as the end. A step
 * samples the pose, fires the events it passed and then tells the handlers, which are told again
 * late in the frame while a state remains. The handler list is cached for as long as a state is
 * seen there, and a tree found without handlers is not searched again until its change count
 * moves.
 */
#include "match3/runtime/anim/ContentAnimator.h"

#include <cmath>

#include "match3/runtime/anim/AnimationEventUtilities.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/CachedCast.h"
#include "platform/base/Mathf.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

using platform::Mathf;
using platform::WrapMode;

namespace {

// Walks depth first, an object's own components before its children, and leaves out components
// already being destroyed.
template <class Handler>
void CollectHandlers(platform::GameObject& object, std::vector<Handler>& out) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        platform::Component& component = object.component(i);
        if (component.isDestroying()) continue;
        if (auto* handler = platform::CachedCast<IOnAnimateHandler>(&component)) out.emplace_back(&component, handler);
    }
    for (size_t i = 0; i < object.childCount(); ++i) CollectHandlers(object.child(i), out);
}

// The activity test keeps a waiter from hanging on a hidden object whose state is still set.
platform::Routine WhilePlaying(platform::Ref<ContentAnimator> animator) {
    while (animator && animator->IsPlaying() && animator->gameObject().activeInHierarchy()) co_yield nullptr;
}

// The name and handle are taken by value because the coroutine lives on after the call; a
// reference to the caller's string could dangle between frames.
platform::Routine WhilePlayingClip(platform::Ref<ContentAnimator> animator, std::string name) {
    while (animator && animator->IsPlaying(name)) co_yield nullptr;
}

platform::Routine ReplayAfter(platform::Ref<ContentAnimator> animator, std::string name) {
    auto wait = WhilePlayingClip(animator, name);
    co_yield wait;
    if (animator) animator->Play(name);
}

// t less whole multiples of the span; a span of no length keeps nothing to loop over.
float Remainder(float t, float span) {
    if (span <= 0.0f) return 0.0f;
    return t - span * std::trunc(t / span);
}

}  // namespace

// Length and event flag are read from the member, not from the moved-from parameter. This works
// because clip is declared, and so initialised, before them. The clip pointer must not be null,
// which Find ensures for its callers.
ContentAnimator::State::State(Clip c, WrapMode m)
    : clip(std::move(c)), mode(m), length(clip.clip->length), hasEvents(clip.clip->hasEvents()) {}

// A reversed two-second clip standing at 0.5 s answers 0.75. SetTime is the inverse: 0.75 puts it
// back at 0.5 s.
float ContentAnimator::State::Time() const {
    if (length <= 0.0f) return 0.0f;
    return clip.reverse ? (length - time) / length : time / length;
}

void ContentAnimator::State::SetTime(float v) {
    time = clip.reverse ? Mathf::Clamp01(1.0f - v) * length : Mathf::Clamp01(v) * length;
}

bool ContentAnimator::State::Next(float delta, platform::GameObject* target) {
    if (complete) return false;
    const float d = clip.reverse ? -delta : delta;
    float t = time + d * timeScale;
    switch (mode) {
        case WrapMode::Default:
        case WrapMode::Once:
            if (t < 0.0f || t > length) {
                // Marked as ended, yet the clamped position is still sampled below, so the final
                // pose is shown before false is returned. Landing exactly on the length does not
                // end the clip; the next step beyond it does.
                complete = true;
                t = Mathf::Clamp(t, 0.0f, length);
            }
            break;
        case WrapMode::Loop:
            // With a length of 2 s, a position of 2.5 s wraps to 0.5 s.
            t = Mathf::Min(Remainder(t, length), length);
            if (t < 0.0f) t = 0.0f;
            break;
        case WrapMode::PingPong: {
            float r = Remainder(t, length * 2.0f);
            if (r < 0.0f) r = 0.0f;
            t = length - std::fabs(r - length);
            break;
        }
        default:
            // A mode this player does not know leaves the clip where it is.
            return !complete;
    }
    Sample(t, target);
    // A state with no speed would never reach an end, so it finishes after one sample. ShowStill
    // relies on this.
    if (timeScale == 0.0f) complete = true;
    return !complete;
}

void ContentAnimator::State::Sample(float t, platform::GameObject* target) {
    clip.clip->sampleAnimation(target, t);
    // An unchanged position fires no events, so posing a still stays silent.
    if (hasEvents && t != time && target) {
        for (const auto& event : clip.clip->events()) {
            if (AnimationEventUtilities::IsTimeForEvent(time, t, event.time, clip.reverse)) {
                AnimationEventUtilities::Invoke(*target, event);
            }
        }
    }
    // Updated last, since the event test above needs the previous position as the start of the
    // interval.
    time = t;
}

// The first entry with the name decides: if it has no clip the answer is null, even when a later
// entry of the same name has one. Play calls then leave the current state running.
const ContentAnimator::Clip* ContentAnimator::Find(const std::string& name) const {
    for (const auto& c : clips) {
        if (c.name == name) return c.clip ? &c : nullptr;
    }
    return nullptr;
}

void ContentAnimator::Play(const std::string& name) {
    if (const Clip* c = Find(name)) state.emplace(*c, c->clip->wrapMode);
}

void ContentAnimator::Play(const std::string& name, WrapMode mode) {
    if (const Clip* c = Find(name)) state.emplace(*c, mode);
}

void ContentAnimator::Play(const std::string& name, WrapMode mode, float timeScale, float timeOffset) {
    const Clip* c = Find(name);
    if (!c) return;
    state.emplace(*c, mode);
    // Goes through SetTime so that the offset of a reversed clip counts from its end, and comes
    // after emplace, which starts the state at 0.
    state->SetTime(Mathf::Repeat(timeOffset, 1.0f));
    state->timeScale = timeScale;
}

bool ContentAnimator::HasClip(const std::string& name) const { return Find(name) != nullptr; }

bool ContentAnimator::IsPlaying(const std::string& name) const { return state && state->clip.name == name; }

void ContentAnimator::Stop() { state.reset(); }

void ContentAnimator::Stop(const std::string& name) {
    if (IsPlaying(name)) state.reset();
}

// Only the mode changes, so the clip keeps its place: a two-second loop at 1.5 s plays its last
// half second and ends.
void ContentAnimator::Complete() {
    if (state) state->mode = WrapMode::Once;
}

void ContentAnimator::Complete(const std::string& name) {
    if (IsPlaying(name)) state->mode = WrapMode::Once;
}

void ContentAnimator::Rewind(const std::string& name) { ShowStill(name, 0.0f); }

void ContentAnimator::RewindEnd(const std::string& name) { ShowStill(name, 1.0f); }

void ContentAnimator::ShowStill(const std::string& name, float position) {
    const Clip* c = Find(name);
    if (!c) return;
    // Played once, so the end of a looping clip shows the end and not the wrapped start.
    state.emplace(*c, WrapMode::Once);
    state->SetTime(position);
    state->timeScale = 0.0f;
    // Shows the pose at once instead of on the next update. The result is ignored on purpose: the
    // state stays until the next step, so IsPlaying is true until then and the handlers still hear
    // of the new pose.
    state->Next(0.0f, &gameObject());
}

platform::Routine ContentAnimator::WaitPlaying() { return WhilePlaying(platform::Ref<ContentAnimator>(this)); }

platform::Routine ContentAnimator::PlayAndWait(const std::string& name) {
    if (!HasClip(name)) return {};
    Play(name);
    return WaitPlaying();
}

// When another clip or none is playing, Complete changes nothing and the routine ends at its first
// check.
platform::Routine ContentAnimator::CompleteAndWait(const std::string& name) {
    Complete(name);
    return WhilePlayingClip(platform::Ref<ContentAnimator>(this), name);
}

void ContentAnimator::CompleteAndPlay(const std::string& name) {
    if (!IsPlaying(name)) {
        Play(name);
        return;
    }
    Complete(name);
    GlobalCoroutine::Run(ReplayAfter(platform::Ref<ContentAnimator>(this), name));
}

// A space clock takes precedence, and ignoreTimeScale then has no effect. With neither clock nor
// loop the animation stands still.
float ContentAnimator::FrameDelta() const {
    if (time) return time->Delta;
    const auto* loop = platform::FrameLoop::main();
    if (!loop) return 0.0f;
    return ignoreTimeScale ? loop->time().unscaledDeltaTime() : loop->time().deltaTime();
}

void ContentAnimator::Step(float delta) {
    if (!state) return;
    // A negative TimeScale counts as 0 and holds the clip instead of running it backwards. An
    // ended state is removed before the handlers are told, but its last pose has been sampled by
    // then.
    if (!state->Next(delta * Mathf::Max(TimeScale, 0.0f), &gameObject())) state.reset();
    NotifyHandlers();
}

void ContentAnimator::update() {
    if (enabled()) Step(FrameDelta());
}

void ContentAnimator::lateUpdate() {
    if (!state) {
        // Emptied between clips so that the next one searches afresh. While the list is filled it
        // is not searched again, so a handler added during play has to wait for that.
        onAnimateHandlersCache.clear();
        return;
    }
    if (onAnimateHandlersCache.empty()) {
        // Nearly every playing body holds no handler, known from the last search while its tree
        // stands: one look at the count, and nothing to tell.
        if (noHandlersSeen.atChanges == gameObject().treeChanges()) return;
        CollectHandlersUnlessNone(onAnimateHandlersCache);
    }
    NotifyHandlers();
}

void ContentAnimator::CollectHandlersUnlessNone(std::vector<Handler>& out) {
    const uint32_t changes = gameObject().treeChanges();
    if (noHandlersSeen.atChanges == changes) return;
    // The list may already hold entries, so the size before the search tells whether this search
    // found something. Only an empty result is remembered; a find clears the mark.
    const size_t before = out.size();
    CollectHandlers(gameObject(), out);
    noHandlersSeen.atChanges = out.size() == before ? std::optional<uint32_t>(changes) : std::nullopt;
}

void ContentAnimator::NotifyHandlers() {
    if (!onAnimateHandlersCache.empty()) {
        for (const auto& [component, handler] : onAnimateHandlersCache)
            if (component) handler->OnAnimate();
        return;
    }
    // Asked every frame of every playing body, nearly all of them without handlers: the answer
    // known from the last search is read before any list is made.
    if (noHandlersSeen.atChanges == gameObject().treeChanges()) return;
    // Serves steps taken before lateUpdate has filled the cache; this list is used once and not
    // kept.
    std::vector<Handler> fresh;
    CollectHandlersUnlessNone(fresh);
    for (const auto& [component, handler] : fresh)
        if (component) handler->OnAnimate();
}

}  // namespace ombrix::gameplay::match3
