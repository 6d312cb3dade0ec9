#pragma once
// A flying consumable: the scene object that carries one consumable kind of a granted reward
// from where it was earned into its counter. The persistent inventory has changed already; the
// item decides when the controller's callback runs (the controller credits the interface's copy
// there), the landing effects (sound, burst, the counter's pulse, the haptic hooks), the amount
// text beside it, and when it removes itself.
//
// Six kinds: coins fly a fixed list of turning icons, stars scale in and spin on the way, lives,
// boosters and the two unlimited kinds move as one icon. All share the float flight (fade in on
// the spot, rise, fade out) and the flight-time rule: moveDuration / distance, clamped to
// [minDuration, maxDuration], so a farther counter is reached sooner. Distances are in flight
// units of kPixelsPerUnit canvas pixels, the scale the timings were tuned for.
//
// Every routine runs on the item's own object: destroying it ends them, and tween landings of a
// destroyed item do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutTargets.h"
#include "foundation/audio/AudioController.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIParticle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/tween/Sequence.h"

namespace ombrix::economy::flights {

class IUIHaptics;

// An event that a cloned item gets empty (handlers belong to the original's listeners).
struct InOutEvent {
    InOutEvent() = default;
    InOutEvent(const InOutEvent&) {}
    InOutEvent& operator=(const InOutEvent&) { return *this; }
    platform::Event<> event;
};

// What a flying item takes from the scene when it is made.
struct InOutItemServices {
    std::shared_ptr<audio::AudioController> audio;
    platform::Ref<InOutMapTargetReferenceHolder> holder;
    platform::Ref<BossterInOutTarget> boosterTarget;
    std::shared_ptr<IUIHaptics> haptics;
};

enum class InOutKind { Coins, Stars, Lives, Boosters, UnlimitedBoosters, UnlimitedLives };

class ConsumableItemInOut : public platform::RoutineBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kSoundBank = "InOutSounds";
    static constexpr const char* kSpawnSound = "inoutSpawnSound";
    static constexpr float kPixelsPerUnit = 100.0f;
    // How far the amount text and the floating item rise, in flight units.
    static constexpr float kRiseUnits = 1.5f;
    static constexpr float kDestroyDelaySeconds = 1.0f;
    static constexpr float kKillDestroySeconds = 0.999f;
    static constexpr float kTextFadeInSeconds = 0.7f;
    static constexpr float kTextRiseSeconds = 1.3f;

    explicit ConsumableItemInOut(InOutKind kind) : kind_(kind) {}

    void Construct(InOutItemServices services) { services_ = std::move(services); }

    InOutKind kind() const { return kind_; }

    virtual platform::Routine PlayDefaultAnimation(Callback callback, platform::Ref<platform::Transform> target) = 0;
    // The same for every kind: shown where it was placed, faded in (the routine ends a frame
    // after that), then it rises and fades out by itself, calls back and removes itself.
    virtual platform::Routine PlayFloatAnimation(Callback callback);
    virtual platform::Routine PlaySuccessiveAnimation(Callback callback, int64_t amount, platform::Vector3 target) = 0;
    virtual bool IsMoving() const { return isMoving_; }
    virtual void SetIsMoving(bool moving) { isMoving_ = moving; }
    // Cuts the item short: a burst now, the object gone kKillDestroySeconds later. Moves already
    // in the air go on hidden; a landing due before the removal still runs in full.
    virtual void KillInOut() = 0;

    // The moment of a default flight: moveDuration / distance clamped, maxDuration at no distance.
    static float FlightTime(const InOutAnimationValues& values, float distanceUnits);
    float FlightTimeTo(platform::Vector3 destination) const;

    IInOutTarget* InOutTarget = nullptr;
    platform::Ref<platform::UIText> inoutText;
    platform::Ref<platform::GameObject> inoutTexture;
    // The landing burst of the item (none: landings make no burst).
    platform::Ref<platform::UIParticle> particle;
    // The burst the coins and the star clones copy at each landing.
    platform::Ref<platform::UIParticle> uiParticle;
    int64_t amount = 0;
    InOutEvent OnInOutMoveStart;
    InOutEvent OnInOutMoveFinish;
    std::shared_ptr<InOutAnimationValues> animationValues = std::make_shared<InOutAnimationValues>();

    void onCloned(const platform::CloneMap& map) override;

protected:
    // The amount text: "+" and the amount (the unlimited kinds: a duration).
    virtual std::string AmountText() const { return "+" + std::to_string(amount); }
    void onEnable() override;
    void onDestroy() override;

    void PlaySound(const char* sound) const;
    // The destination of a default flight: a living given transform, else the kind's counter.
    platform::Vector3 Destination(const platform::Ref<platform::Transform>& target) const;
    virtual IInOutTarget* DefaultTarget() const = 0;
    // A copy of the burst at a world position under the item, played.
    void BurstCopyAt(platform::Vector3 position);
    // Moves the burst there and plays it.
    void BurstAt(const platform::Ref<platform::UIParticle>& burst, platform::Vector3 position);
    void StartDelayedDestroy(bool clearMoving);
    void StartKill(platform::Vector3 burstAt, bool completeCoins);
    void SetTextAlpha(float alpha);
    // The icon of the float flight: the first image, depth first, that is not hidden below the
    // item.
    platform::Image* FirstShownImage() const;
    // The amount text fades in over 0.7 s, then the whole item rises while the text fades out
    // over 1.3 s; `risen` runs at the end. Nobody waits for it.
    void AmountTextRise(Callback risen);
    // A successive flight's callback that has not run yet runs when the item goes, so a grant
    // never gets lost to a removal that came first.
    void HoldPending(Callback callback);
    void RunPending();

    InOutItemServices services_;
    bool isMoving_ = false;

private:
    static platform::Routine DelayedDestroy(platform::Ref<ConsumableItemInOut> self, bool clearMoving);
    static platform::Routine KillRoutine(platform::Ref<ConsumableItemInOut> self);

    InOutKind kind_;
    Callback pending_;
};

class CurrencyInOut final : public platform::Cloneable<CurrencyInOut, ConsumableItemInOut> {
public:
    static constexpr const char* kLandingSound = "coinSound";
    CurrencyInOut() : Cloneable(InOutKind::Coins) {}

    platform::Routine PlayDefaultAnimation(Callback callback, platform::Ref<platform::Transform> target) override;
    platform::Routine PlaySuccessiveAnimation(Callback callback, int64_t amount, platform::Vector3 target) override;
    void KillInOut() override;
    void onCloned(const platform::CloneMap& map) override;

    std::vector<platform::Ref<platform::Image>> coinImages;
    std::vector<platform::Sprite> mainImgAnimationFrames;
    float coinTurnAnimationDuration = 1.0f;

protected:
    IInOutTarget* DefaultTarget() const override;

private:
    static platform::Routine Turning(platform::Ref<CurrencyInOut> self);
    static void CoinAmountTextFadeOut(platform::Ref<CurrencyInOut> self, Callback callback);
    void Land(size_t icon, const std::shared_ptr<bool>& landed, const Callback& callback, bool successive);
};

// Stars: the icon scales in, holds, then spins while it moves; the landing comes when both end.
class MetaCurrencyInOut final : public platform::Cloneable<MetaCurrencyInOut, ConsumableItemInOut> {
public:
    static constexpr const char* kLandingSound = "starSound";
    MetaCurrencyInOut() : Cloneable(InOutKind::Stars) {}

    platform::Routine PlayDefaultAnimation(Callback callback, platform::Ref<platform::Transform> target) override;
    platform::Routine PlaySuccessiveAnimation(Callback callback, int64_t amount, platform::Vector3 target) override;
    void KillInOut() override;

protected:
    IInOutTarget* DefaultTarget() const override;

private:
    static void StarAmountTextFadeOut(platform::Ref<MetaCurrencyInOut> self);
};

// Lives, boosters, unlimited boosters and unlimited lives: the whole item moves as one icon.
class SingleIconInOut : public ConsumableItemInOut {
public:
    // Clones of a successive flight: a count kind flies one a unit; an unlimited kind, whose
    // amount is seconds, flies one (one a second would be 3600 for an hour).
    static constexpr float kClonePauseSeconds = 1.0f;

    using ConsumableItemInOut::ConsumableItemInOut;

    platform::Routine PlayDefaultAnimation(Callback callback, platform::Ref<platform::Transform> target) override;
    platform::Routine PlaySuccessiveAnimation(Callback callback, int64_t amount, platform::Vector3 target) override;
    void KillInOut() override;
    int64_t SuccessiveClones(int64_t amount) const;

protected:
    IInOutTarget* DefaultTarget() const override;
    std::string AmountText() const override;
    const char* LandingSound() const;
    bool Unlimited() const { return kind() == InOutKind::UnlimitedBoosters || kind() == InOutKind::UnlimitedLives; }
};

class EnergyInOut final : public platform::Cloneable<EnergyInOut, SingleIconInOut> {
public:
    EnergyInOut() : Cloneable(InOutKind::Lives) {}
};
// A booster never reads as moving, so a killed default flight leaves it to land.
class BoosterInOut final : public platform::Cloneable<BoosterInOut, SingleIconInOut> {
public:
    BoosterInOut() : Cloneable(InOutKind::Boosters) {}
};
class UnlimitedBoosterInOut final : public platform::Cloneable<UnlimitedBoosterInOut, SingleIconInOut> {
public:
    UnlimitedBoosterInOut() : Cloneable(InOutKind::UnlimitedBoosters) {}
};
class UnlimitedLifeInOut final : public platform::Cloneable<UnlimitedLifeInOut, SingleIconInOut> {
public:
    UnlimitedLifeInOut() : Cloneable(InOutKind::UnlimitedLives) {}
};

}  // namespace ombrix::economy::flights
