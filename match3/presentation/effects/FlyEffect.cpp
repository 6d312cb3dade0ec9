/*
 * Flies an effect along a quadratic Bezier curve to a slot that may be swapped for another in
 * mid-air, blending its animator between a take-off and a landing pose. Logic drives it: each
 * frame it pulls the target, advances its own Curve and starts the pose blends through a Flight. A
 * second routine, the watchdog, runs in the global coroutine runner and reaches Logic only through
 * a flag on that shared Flight. Progress uses the effect's own time, while the watchdog counts
 * engine time.
 */
#include "match3/presentation/effects/FlyEffect.h"

#include <algorithm>
#include <cmath>

#include "match3/model/slots/Slot.h"
#include "match3/presentation/effects/BoardEffect.h"
#include "match3/runtime/anim/ContentSound.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/loop/FrameLoop.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::match3 {

namespace {

using platform::Vector2;

constexpr float TakeOffPose = 0.5f;
constexpr float LandingPose = 1.0f;
// Within this squared distance the piece stands on its target.
constexpr float ArrivedSquared = 0.0001f;
// How far ahead of the piece a new curve first runs straight on.
constexpr float RetargetLead = 2.0f;
constexpr float RadToDeg = 57.29578f;

float Between(float min, float max) { return min + (max - min) * platform::Random::value(); }

Vector2 UnitOr0(Vector2 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector2();
}

// The result is in degrees. Rounding can push the cosine slightly past 1, where acos gives NaN,
// hence the clamp; a vector of almost no length counts as angle 0.
float AngleBetween(Vector2 a, Vector2 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-15f) return 0.0f;
    return std::acos(std::clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

// Starts at a for e = 0 and ends on b for e = 1; halfway the weights are 0.25, 0.5 and 0.25.
Vector2 QuadraticBezier(Vector2 a, Vector2 control, Vector2 b, float e) {
    const float u = 1.0f - e;
    return a * (u * u) + control * (2.0f * u * e) + b * (e * e);
}

float EngineDelta() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

// The state of one curve of a flight: where it began, where it bends and where it ends.
struct Curve {
    Vector2 startPos;
    Vector2 checkPoint;
    Vector2 targetPosition;
    float speedMultiplier = 1.0f;
    float elapsed = 0.0f;
    float eta = 0.0f;
};

}  // namespace

void FlyEffectLogic::Flight::LandOrTakeOffTransition(const FlyEffectInfo& info, float endValue, float duration,
                                                     std::function<void()> onComplete) {
    // Two blends writing the same float would fight, so the running one goes first. The lambdas
    // hold the animator through a Ref and test it at each use, since a blend can outlast the
    // flight.
    if (_takeOffOrLandTween) _takeOffOrLandTween->kill(false);
    const platform::Ref<platform::Animator> animator = info.Animator;
    auto tween = platform::TweenManager::main().to<float>(
        [animator] { return animator ? animator->GetFloat(TakeOffLandingTransitionFloat) : 0.0f; },
        [animator](const float& value) {
            if (auto* target = animator.get()) target->SetFloat(TakeOffLandingTransitionFloat, value);
        },
        endValue, duration);
    if (onComplete) tween->onComplete(std::move(onComplete));
    _takeOffOrLandTween = tween;
}

// Clearing both landing flags lets ShouldLand fire again, which a flight sent to a new target
// during its landing depends on.
void FlyEffectLogic::Flight::TakeOff(const FlyEffectInfo& info) {
    _shouldTakeOff = false;
    _isLanding = false;
    _isLanded = false;
    LandOrTakeOffTransition(info, TakeOffPose, info.takeOffDuration, nullptr);
}

void FlyEffectLogic::Flight::Land(const FlyEffectInfo& info) {
    _isLanding = true;
    // The tween may outlast the flight: it holds the flight's state weakly.
    LandOrTakeOffTransition(info, LandingPose, info.landDuration, [self = weak_from_this()] {
        const auto flight = self.lock();
        if (!flight) return;
        flight->_isLanding = false;
        flight->_isLanded = true;
    });
}

platform::Routine FlyEffectLogic::DestroyWatchDog(std::shared_ptr<Flight> flight) {
    float elapsed = 0.0f;
    while (true) {
        co_yield nullptr;
        elapsed += EngineDelta();
        if (elapsed < WatchDogSeconds) continue;
        platform::Log::error(
            "Exception in FlyEffectLogicProvider! Elapsed time of propeller exceeded 10 seconds. Destroying it now...");
        // The flag is all the watchdog changes: Logic sees it at its next check, leaves its loop
        // and still reports completion.
        flight->_watchDogExpired = true;
        co_return;
    }
}

platform::Vector2 FlyEffectLogic::FirstControlPoint(Vector2 start, Vector2 target) {
    const Vector2 moveVector = target - start;
    // The sign keeps the perpendicular's x at or below zero, so the coin flip below alone picks
    // the side. For a move of (0, 4), a sideways factor of 0.4 and k = 0.5 give start + (-1.6, 2)
    // or start + (1.6, 2).
    const float sign = moveVector.y >= 0.0f ? 1.0f : -1.0f;
    Vector2 perpendicular = UnitOr0(Vector2(-moveVector.y * sign, moveVector.x * sign));
    perpendicular = perpendicular * (moveVector.magnitude() * Between(0.2f, 0.6f));
    if (platform::Random::Range(0, 2) == 1) perpendicular = perpendicular * -1.0f;
    const float k = std::clamp(Between(0.3f, 0.7f), 0.0f, 1.0f);
    return start + moveVector * k + perpendicular;
}

platform::Vector2 FlyEffectLogic::RetargetControlPoint(Vector2 position, Vector2 heading, Vector2 target,
                                                       float arcMultiplier) {
    const Vector2 toTarget = target - position;
    Vector2 checkPoint = position + UnitOr0(heading) * RetargetLead;
    // A piece without a heading skips the swing. a and b are the perpendiculars of toTarget, as
    // long as the distance itself. From (0, 0), heading (1, 1), to a target at (-3, 0), b = (0, 3)
    // lies nearer the heading, and a multiplier of 0.7 moves the point from about (1.41, 1.41) to
    // (1.41, 3.51).
    if (heading.magnitude() * toTarget.magnitude() >= 1e-15f && AngleBetween(heading, toTarget) > 90.0f) {
        const Vector2 a(-toTarget.y, toTarget.x), b(toTarget.y, -toTarget.x);
        const Vector2 side = AngleBetween(a, heading) > AngleBetween(b, heading) ? b : a;
        checkPoint += side * arcMultiplier;
    }
    return checkPoint;
}

platform::Vector3 FlyEffectLogic::Clamp(platform::Vector3 v, platform::Vector3 min, platform::Vector3 max) {
    auto one = [](float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); };
    return {one(v.x, min.x, max.x), one(v.y, min.y, max.y), one(v.z, min.z, max.z)};
}

platform::Routine FlyEffectLogic::Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                                        std::weak_ptr<BoardEffect> effect) {
    auto held = effect.lock();
    auto* body = held ? held->effectBody() : nullptr;
    const platform::Ref<FlyEffectInfo> infoRef = body ? body->gameObject().getComponent<FlyEffectInfo>() : nullptr;
    const auto record = CastOne<Callback>(callbacks);
    if (!infoRef || !record) co_return;
    const FlyEffectInfo& info = *infoRef;

    auto flight = std::make_shared<Flight>();
    const platform::Enumerator watchdog = DestroyWatchDog(flight).share();
    GlobalCoroutine::Run(watchdog);
    if (record->setupBody) record->setupBody(*body);

    std::shared_ptr<Slot> targetCache = record->pullTarget ? record->pullTarget() : nullptr;
    Curve curve;
    curve.targetPosition = targetCache ? targetCache->position() : Vector2();
    curve.startPos = held->position();
    const Vector2 moveVector = curve.targetPosition - curve.startPos;
    curve.checkPoint = FirstControlPoint(curve.startPos, curve.targetPosition);
    Vector2 previousPosCache;
    // The rate is progress per second, so its inverse is the flight's length in seconds: a rate of
    // 2 gives an eta of 0.5.
    curve.speedMultiplier = info.moveDuration.Evaluate(moveVector.magnitude());
    curve.eta = 1.0f / curve.speedMultiplier;
    // No strong reference is kept across a yield, so the flight does not prolong the effect's
    // life; each step locks it anew.
    held.reset();

    auto arrived = [&] {
        const auto now = effect.lock();
        return flight->_watchDogExpired || !Alive(now) ||
               (curve.targetPosition - now->position()).sqrMagnitude() <= ArrivedSquared;
    };

    // Without a first target the flight is skipped and goes straight to the hit sound and
    // completion.
    if (targetCache && !flight->_watchDogExpired) {
        while (!arrived()) {
            co_yield nullptr;
            held = effect.lock();
            if (!Alive(held) || !infoRef) break;
            const float delta = held->time() ? held->time()->Delta : 0.0f;
            if (auto pulled = record->pullTarget ? record->pullTarget() : nullptr;
                Alive(pulled) && pulled != targetCache) {
                targetCache = pulled;
                curve.targetPosition = targetCache->position();
                // A new target: the curve starts where the piece is, runs straight on first, and
                // swings out on the side the piece already heads to when the target lies behind.
                curve.startPos = held->position();
                const Vector2 toTarget = curve.targetPosition - curve.startPos;
                curve.checkPoint = RetargetControlPoint(curve.startPos, curve.startPos - previousPosCache,
                                                        curve.targetPosition, info.retargetArcMultiplier);
                curve.speedMultiplier = RetargetRate(info, toTarget.magnitude());
                curve.elapsed = 0.0f;
                curve.eta = 1.0f / curve.speedMultiplier;
                // A piece already settling to land is lifted again; one still in its take-off
                // blend carries on with it.
                if (flight->_isLanding || flight->_isLanded) flight->TakeOff(info);
            }
            // This is progress, not seconds. The clamp at 1 puts the last step on the target
            // however long the frame was, so arrived() can end the loop.
            curve.elapsed = std::clamp(curve.elapsed + delta * curve.speedMultiplier, 0.0f, 1.0f);
            curve.eta -= delta;
            if (flight->_shouldTakeOff) flight->TakeOff(info);
            if (flight->ShouldLand(info, curve.eta)) flight->Land(info);
            // Taken before the move, so that next frame the difference to the position is the last
            // step, which serves as the heading on a retarget.
            previousPosCache = held->position();
            held->SetPosition(QuadraticBezier(curve.startPos, curve.checkPoint, curve.targetPosition, curve.elapsed));
            held.reset();
        }
    }

    held = effect.lock();
    if (auto* flown = held ? held->effectBody() : nullptr)
        if (auto* sound = flown->gameObject().getComponent<ContentSound>()) sound->Play("Hit");
    held.reset();
    // Left running, the watchdog would still log its error for a flight that had already ended.
    GlobalCoroutine::GetCore().Stop(watchdog);
    // Reached on arrival, on expiry, without a target, and when the effect dies in flight.
    if (record->onComplete) record->onComplete();
}

IEffectLogicProvider* FlyEffectBodyUtil::GetLogicProvider() const {
    static FlyEffectLogic provider;
    return &provider;
}

}  // namespace ombrix::gameplay::match3
