#pragma once
// The flight of a piece through the air to a target slot along a curved path, following the
// target when it changes mid-flight: the propeller's flight and its combinations'. The body's
// animator blends from a take-off pose to a landing pose, and a watchdog ends a flight that
// lasts more than 10 seconds. Every flight keeps its blend and its watchdog to itself, so
// overlapping flights never end or re-blend one another.
#include <functional>
#include <memory>

#include "match3/presentation/effects/EffectBody.h"
#include "platform/anim/Animator.h"
#include "platform/content/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace ombrix::gameplay::match3 {

class Slot;

class FlyEffectInfo : public platform::Cloneable<FlyEffectInfo> {
public:
    // Evaluated at the straight distance to the target: the flight's progress per second.
    platform::AnimationCurve moveDuration{{{0.0f, 1.0f}, {16.0f, 1.0f}}};
    platform::Vector3 MaxScale{1.25f, 1.25f, 1.25f};
    float MaxSpeedMultiplier = 1.0f;
    platform::Vector3 MinScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 ScaleOffset{0.05f, 0.05f, 0.05f};
    std::shared_ptr<void> jumpingBomb;
    // Its float "_Transition" shows take-off at 0.5 and landing at 1.
    platform::Ref<platform::Animator> Animator;
    float retargetSpeedMultiplier = 1.5f;
    float retargetArcMultiplier = 0.7f;
    float landDuration = 0.33f;
    float startLandingAtRemainingTime = 0.5f;
    float takeOffDuration = 0.5f;

    void onCloned(const platform::CloneMap& map) override { Animator = map.map(Animator); }
};

// Flies an effect as its FlyEffectLogicProvider::Callback asks (the board's port holds that record).
class FlyEffectLogic final : public IEffectLogicProvider {
public:
    using Callback = FlyEffectLogicProvider::Callback;

    // The blend and watchdog of one flight.
    struct Flight : std::enable_shared_from_this<Flight> {
        bool _isLanding = false;
        bool _isLanded = false;
        bool _shouldTakeOff = true;
        bool _watchDogExpired = false;
        std::shared_ptr<platform::Tween> _takeOffOrLandTween;

        void TakeOff(const FlyEffectInfo& info);
        void Land(const FlyEffectInfo& info);
        bool ShouldLand(const FlyEffectInfo& info, float eta) const {
            return !_isLanding && eta < info.startLandingAtRemainingTime;
        }
        // Kills the running blend and tweens "_Transition" to the end value.
        void LandOrTakeOffTransition(const FlyEffectInfo& info, float endValue, float duration,
                                     std::function<void()> onComplete);
    };

    static constexpr float WatchDogSeconds = 10.0f;
    static constexpr const char* TakeOffLandingTransitionFloat = "_Transition";

    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks callbacks,
                            std::weak_ptr<BoardEffect> effect) override;
    // Sets the flight's watchdog flag once 10 s of engine time have passed.
    static platform::Routine DestroyWatchDog(std::shared_ptr<Flight> flight);
    // The control point of a flight's first curve: 30 to 70 % of the way, swung sideways by 0.2
    // to 0.6 of the distance to either side, drawn from the engine's random generator.
    static platform::Vector2 FirstControlPoint(platform::Vector2 start, platform::Vector2 target);
    // The control point of the curve a flight takes on when its target changes: 2 units ahead
    // along the piece's heading, swung out by arcMultiplier times the distance to the target, on
    // the side the piece already heads to, when the target lies behind it.
    static platform::Vector2 RetargetControlPoint(platform::Vector2 position, platform::Vector2 heading,
                                                  platform::Vector2 target, float arcMultiplier);
    // The progress per second of that curve: the rate of its distance, quickened.
    static float RetargetRate(const FlyEffectInfo& info, float distance) {
        return info.moveDuration.Evaluate(distance) * info.retargetSpeedMultiplier;
    }
    // Component-wise, between the minimum and the maximum.
    static platform::Vector3 Clamp(platform::Vector3 value, platform::Vector3 min, platform::Vector3 max);
};

class FlyEffectBodyUtil : public platform::Cloneable<FlyEffectBodyUtil, GenericEffectBodyUtil<FlyEffectInfo>> {
public:
    bool IsSuitable() const override { return !suitables.empty(); }
    IEffectLogicProvider* GetLogicProvider() const override;
};

}  // namespace ombrix::gameplay::match3
