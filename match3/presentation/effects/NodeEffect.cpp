/*
 * Sends an effect, or the tip of a line drawn from it, towards a target that may move or be
 * replaced on the way. The callbacks supply a target provider, an optional completion callback and
 * an interpolator, with a constant-speed one as fallback. Each frame keeps a fixed order:
 * HasTarget, which may swap the target, then GetPosition, OnFrame and GetNextPosition. The loop
 * ends on arrival or when no target is left; then completion is reported and the "Destroying" clip
 * and sound are played.
 */
#include "match3/presentation/effects/NodeEffect.h"

#include <algorithm>

#include "match3/presentation/effects/BoardEffect.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/ContentSound.h"
#include "match3/runtime/behaviours/ExtensionsUnityEngine.h"
#include "match3/runtime/mesh/QLine2D.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderers.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;

float NodeEngineDelta() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

struct NodeSetup {
    std::shared_ptr<EffectTargetProvider> target;
    std::shared_ptr<CompleteCallback> complete;
    // Keeps the progress of one effect in itself, so two effects given the same object would
    // advance it twice a frame.
    std::shared_ptr<NodeEffectInterpolator> interpolator;
};

// The records a node effect runs by; no target means nothing to do.
std::optional<NodeSetup> Setup(const EffectCreator::Callbacks& callbacks) {
    if (callbacks.empty()) return std::nullopt;
    NodeSetup setup{CastOne<EffectTargetProvider>(callbacks), CastOne<CompleteCallback>(callbacks),
                    CastOne<NodeEffectInterpolator>(callbacks)};
    if (!setup.target) return std::nullopt;
    if (!setup.interpolator)
        setup.interpolator = std::make_shared<NodeEffectLinearInterpolator>(
            FloatRange(NodeEffect::DefaultSpeed, NodeEffect::DefaultSpeed), 0.0f);
    return setup;
}

void Complete(const NodeSetup& setup) {
    if (setup.complete && setup.complete->onComplete) setup.complete->onComplete();
}

// The lock ends on return, so the pointer is for use at once, not across a yield.
template <class T>
T* OnBody(const std::weak_ptr<BoardEffect>& effect) {
    const auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    return body ? body->gameObject().getComponent<T>() : nullptr;
}

}  // namespace

platform::Vector2 EffectTransformProvider::GetPosition() {
    auto* object = transform.get();
    if (!object) return {};
    const auto p = object->transform().position();
    return {p.x, p.y};
}

// A replacement is asked for only once the present object is gone. Without a target GetPosition
// returns the origin, which is why the loops call this first.
bool EffectTransformProvider::HasTarget() {
    if (transform) return true;
    transform = getNewTarget ? getNewTarget() : nullptr;
    return static_cast<bool>(transform);
}

platform::Vector2 NodeEffectItemProvider::GetPosition() {
    const auto held = item.lock();
    return held && held->IsAlive() ? held->position() : Vector2();
}

bool NodeEffectItemProvider::HasTarget() {
    if (const auto held = item.lock(); held && held->IsAlive()) return true;
    // The replacement must be alive as well; a dead one counts as no target and ends the loop.
    item = getNewTarget ? getNewTarget() : nullptr;
    const auto replaced = item.lock();
    return replaced && replaced->IsAlive();
}

// GetNextPosition already uses the new speed: from 5, with acceleration 10 and a frame of 0.1 s,
// the speed becomes 6 if the range allows it, and the step 0.6.
void NodeEffectLinearInterpolator::OnFrame() { speed = speedRange.Clamp(speed + acceleration * NodeEngineDelta()); }

platform::Vector2 NodeEffectLinearInterpolator::GetNextPosition(Vector2 current, Vector2 target) {
    return Vector2::MoveTowards(current, target, speed * NodeEngineDelta());
}

NodeEffectCurveInterpolator::NodeEffectCurveInterpolator(float duration, float offsetLength, float angle)
    : duration(duration), offset(ExtensionsUnityEngine::Rotate(Vector2(offsetLength, 0.0f), angle)) {}

void NodeEffectCurveInterpolator::OnFrame() {
    // A duration of 0 or less arrives at once.
    const float step = duration > 0.0f ? NodeEngineDelta() / duration : 1.0f;
    time = std::clamp(time - step, 0.0f, 1.0f);
}

// The sideways shift counts as time * (1 - time), so it vanishes at both ends. From (0, 0) to (4,
// 0) with offset (0, 2) and time 0.5, q is (4, 1) and the result (2, 0.5). At time 0 the result is
// the target itself.
platform::Vector2 NodeEffectCurveInterpolator::GetNextPosition(Vector2, Vector2 target) {
    const Vector2 q = target + offset * time;
    return q + (initialPosition - q) * std::clamp(time, 0.0f, 1.0f);
}

platform::Routine NodeEffect::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                                    std::weak_ptr<BoardEffect> effect) {
    const auto setup = Setup(callbacks);
    auto held = effect.lock();
    if (!setup || !held) co_return;
    setup->interpolator->SetInitialPosition(held->position());
    held.reset();
    while (setup->target->HasTarget()) {
        held = effect.lock();
        if (!held) break;
        const Vector2 target = setup->target->GetPosition();
        setup->interpolator->OnFrame();
        const Vector2 next = setup->interpolator->GetNextPosition(held->position(), target);
        held->SetPosition(next);
        held.reset();
        // Arrival is this comparison, so an interpolator has to end on the target, not merely come
        // near it.
        if (next != target) {
            co_yield nullptr;
            continue;
        }
        if (setup->target->onReachTarget) setup->target->onReachTarget();
        break;
    }
    // Reached also when the target or the effect is lost, whereas onReachTarget is for arrival
    // only.
    Complete(*setup);
    if (auto* animator = OnBody<ContentAnimator>(effect)) animator->Play("Destroying");
    if (auto* sound = OnBody<ContentSound>(effect)) sound->Play("Destroying");

    held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    // The -1 tells a body without trails, which skips the wait, from one whose trails last 0 s.
    float longest = -1.0f;
    if (body)
        for (const auto* trail : body->gameObject().getComponentsInChildren<platform::TrailRenderer>(true))
            longest = std::max(longest, trail->time);
    auto* time = held ? held->time() : nullptr;
    held.reset();
    if (longest < 0.0f || !time) co_return;
    co_yield time->Wait(longest);
}

platform::Routine FeedLineEffect::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                                        std::weak_ptr<BoardEffect> effect) {
    const auto setup = Setup(callbacks);
    auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    const platform::Ref<QLine2D> line = body ? body->gameObject().getComponentInChildren<QLine2D>(true) : nullptr;
    // A line can only come from a locked effect, so this check also covers the use of held below.
    if (!setup || !line) co_return;
    const Vector2 origin = held->position();
    setup->interpolator->SetInitialPosition(origin);
    Vector2 tip = origin;
    line->SetPoints({Vector2(), Vector2()});
    held.reset();
    while (setup->target->HasTarget() && line) {
        const Vector2 target = setup->target->GetPosition();
        setup->interpolator->OnFrame();
        tip = setup->interpolator->GetNextPosition(tip, target);
        // The points are relative to the body, which stays put: with origin (2, 1) and tip (2, 5),
        // point 1 is (0, 4) and tileY is 4.
        line->tileY = Vector2::Distance(origin, tip);
        line->ChangePoint(1, tip - origin);
        if (tip != target) {
            co_yield nullptr;
            continue;
        }
        if (setup->target->onReachTarget) setup->target->onReachTarget();
        break;
    }
    Complete(*setup);
    // The finished line stays until the record's hold is cleared; without such a record it goes on
    // to its end at once.
    if (const auto hold = CastOne<Callback>(callbacks))
        while (hold->hold) co_yield nullptr;
    if (auto* sound = OnBody<ContentSound>(effect)) sound->Play("Destroying");
    if (auto* animator = OnBody<ContentAnimator>(effect))
        if (auto destroying = animator->PlayAndWait("Destroying")) co_yield destroying;
}

IEffectLogicProvider* NodeEffectBodyUtil::GetLogicProvider() const {
    static NodeEffect provider;
    return &provider;
}

IEffectLogicProvider* FeedLineEffectBodyUtil::GetLogicProvider() const {
    static FeedLineEffect provider;
    return &provider;
}

}  // namespace ombrix::gameplay::match3
