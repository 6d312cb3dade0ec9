#pragma once
// The base of the in-level boosters: a consumable tool the player takes from a booster button.
// It joins the board shown last only while it is in use: it takes the board's taps from the swap
// control, waits for the player to choose a target slot its kind accepts, consumes one unit,
// hits the board under a matching ticket, then gives the taps back and reports the end of its use.
//
// A use announces itself in a fixed order: selected, (a unit taken from the stock), target
// selected, the hit, usage aborted, usage completed; the aborted signal ends every use, since the
// booster buttons return to their normal state on it. A unit is consumed only when the stock
// reports that it was taken, and a use whose hit did not land gives it back. Once the target is taken the hit
// runs to its end: a pause then no longer hands the taps back under it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/dataholders/GPBoosterData.h"
#include "match3/model/gameplay/LevelExtension.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class ContentAnimator;
class Field;
class Slot;
class TouchControl;
class TouchStory;

enum class GPBoosterType : int32_t { None = -1, GPBooster1 = 0, GPBooster2 = 1, GPBooster3 = 2, GPBooster4 = 4 };
// "GPBooster1" to "GPBooster4": also the inventory item name of the booster.
std::string ToString(GPBoosterType type);

class GPBooster;

// The scene body of a booster's usage animation; its clip's events come back through Callback.
class BoosterAnimationBody : public SpaceObject, public IPooledObject {
public:
    BoosterAnimationBody() = default;
    // A copy of a template body is a fresh body: no booster, receiver or pool yet.
    BoosterAnimationBody(const BoosterAnimationBody& other) : SpaceObject(other) {}
    BoosterAnimationBody& operator=(const BoosterAnimationBody&) = delete;
    std::unique_ptr<platform::Component> clone() const override {
        return std::make_unique<BoosterAnimationBody>(*this);
    }
    GPBooster* FieldBooster() const { return _fieldBooster; }
    void SetFieldBooster(GPBooster* booster) {
        _fieldBooster = booster;
        OnFieldBoosterAdded.raise();
    }
    // Called by the clip's events with the event's name.
    virtual void Callback(const std::string& name) {
        if (callback) callback(name);
    }

    std::shared_ptr<GenericObjectPool> ParentPool() const override { return parentPool.lock(); }
    bool IsInPool() const override { return isInPool; }
    void SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) override { parentPool = pool; }
    void OnReleaseToPool() override {
        callback = nullptr;
        isInPool = true;
    }
    void OnGetFromPool() override { isInPool = false; }
    // The body goes back to its pool rather than away.
    void Release();

    std::function<void(const std::string&)> callback;
    platform::Event<> OnFieldBoosterAdded;

private:
    GPBooster* _fieldBooster = nullptr;
    std::weak_ptr<GenericObjectPool> parentPool;
    bool isInPool = false;
};

class GPBooster : public LevelContent {
public:
    // A usage clip that runs longer than this is taken as ended, with a log line, so that a
    // hold waiting for its events is released all the same.
    static constexpr float UsageAnimationWatchdog = 10.0f;

    // The scene's bus carries what a use announces and what it hears; the stock answers whether
    // a unit could be taken. Either may be missing: a use then fires nothing, or takes nothing.
    void Construct(std::shared_ptr<GameStateManager> gameStateManager, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<IBoosterStock> boosterStock,
                   std::shared_ptr<LevelContentObjectPoolContainers> objectPoolContainers,
                   std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer,
                   std::shared_ptr<GameplayHapticController> gameplayHapticController);

    std::type_index GetContentBaseType() const override { return typeid(GPBooster); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    // Loads the record of GetBoosterID.
    void Init();
    // Starts a use on the board shown last; false when it cannot (a use under way, no board).
    bool Select();
    bool IsRunning() const { return _isRunning; }
    bool IsActive() const { return _isActive; }
    void PlayDestroyHaptic();

    virtual GPBoosterType BoosterType() const = 0;
    virtual std::string GetBoosterID() const = 0;
    virtual bool FilterSlot(const Slot& slot) const = 0;
    // The booster's hit on the target; it calls MarkHitLanded once its hit has reached the board.
    virtual platform::Routine HitLogic(std::shared_ptr<Slot> target) = 0;
    virtual void AbortUse();
    virtual void FinishUsage();
    virtual void OnClick(const std::shared_ptr<TouchStory>& touch);
    virtual void ForceSetTargetSlot() {}
    virtual bool ShouldAbortOnNullSlotPicked() const { return true; }
    // Whether the use may go on: a unit of the player's stock was taken, or the booster takes
    // none (its tutorial forms).
    virtual bool DecrementCount();

    std::string ClassName() const override { return "GPBooster"; }

    // Raised with the booster type's name when a target has been taken.
    static inline platform::Event<const std::string&> OnBoosterUsed;
    platform::Event<> OnFieldBoosterHit;
    std::shared_ptr<Slot> TargetSlot;
    std::string DestroyGameHapticSo;

protected:
    void MarkHitLanded() { hitLanded = true; }
    // The board of the current or last use; it stays known after the booster has left it.
    const std::shared_ptr<Field>& Board() const { return currentField; }
    // The usage clip "Redeem" on a body from the animation's pool, its events passed to the
    // receiver. The clip's end counts as its event: when no event came (no body, no clip, a clip
    // that ended early or ran past the watchdog) the receiver is called once with no name.
    platform::Routine PlayUsageAnimation(std::function<void(const std::string&)> receiver);
    // The usage clip started side by side with the hit on the board's scheduler, and the moment
    // of the hit announced. The hits wait on the clip's events; a clip that has ended sends none
    // more, so they stop waiting once the returned routine is complete.
    CoroutineCore::RoutinePtr StartUsageAnimation(std::function<void(const std::string&)> receiver);
    // The clip of a booster that strikes once and is then released: "ReleaseLock" releases it
    // and any other event strikes. It ends once both have come or the clip has ended; a clip
    // that ended without a strike strikes at its end, so no use waits on a clip for ever.
    platform::Routine StrikeOnClip(std::function<void()> strike);
    // The hit's sound from the board's sound bank.
    void PlayHitSound(const std::string& sound) const;
    // The selection and the hit; a booster that prepares the board before the player aims runs
    // its preparation first, then this.
    virtual platform::Routine Logic();

    std::shared_ptr<const dataholders::GPBoosterData> _gpBoosterData;
    std::string _animationName;
    std::string _descriptionText;
    std::shared_ptr<match3::GameplayPrefabsContainer> PrefabsContainer;
    std::shared_ptr<platform::SignalBus> SignalBus;
    std::shared_ptr<IBoosterStock> BoosterStock;
    std::shared_ptr<TouchControl> control;

private:
    static platform::Routine InternalLogic(std::shared_ptr<GPBooster> self);
    void Deactivation();
    void Subscribe();
    void Unsubscribe();
    // Fires on the scene's bus when the game declared the signal there.
    template <class S>
    void Announce(const S& signal) const {
        if (SignalBus) SignalBus->TryFire(signal);
    }
    // A pause or a forced abort: heard only while the player chooses a target.
    void OnAbortSignal();
    void HandTapsBack();
    std::shared_ptr<LevelGameplay> Mode() const { return gameplay.lock(); }

    std::shared_ptr<GameStateManager> _gameStateManager;
    std::shared_ptr<LevelContentObjectPoolContainers> _objectPoolContainers;
    std::shared_ptr<GameplayHapticController> _gameplayHapticController;
    std::shared_ptr<Field> currentField;
    bool _isActive = false;
    bool _isRunning = false;
    bool hitLanded = false;
    // Only a unit that was taken is given back.
    bool unitTaken = false;
    platform::SignalSubscription onPause;
    platform::SignalSubscription onForceAbort;
    platform::SignalSubscription onForceTarget;
    platform::Connection onTap;
};

// Which boosters a level admits. A level record may place the set, but no step asks it yet.
class GPBoosterSetBase : public LevelExtension {
public:
    virtual bool Filter(const GPBooster& booster) const = 0;
    std::string ClassName() const override { return "GPBoosterSetBase"; }
};

class GPBoosterSetAll : public GPBoosterSetBase {
public:
    bool Filter(const GPBooster&) const override { return true; }
    std::string ClassName() const override { return "GPBoosterSetAll"; }
};

}  // namespace ombrix::gameplay::match3
