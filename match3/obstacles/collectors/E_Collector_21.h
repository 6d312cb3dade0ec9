#pragma once
// The drill collector: a goal collector two cells long that faces one of the four ways. The
// goal's items fly into it and it shows how many are still missing; once the goal is complete it
// becomes a drill: it draws back onto its rear cell, flies out along its row or column to the
// board's edge, hitting what it passes, carries jelly on from the first jelly cell it crosses,
// flies two cell steps past the last cell and is destroyed. Hits never damage it.
//
// What the drill does to a content it passes depends on the content: a layered item takes one
// hit per layer of its kind (not per layer it has left), a sack one hit, a thrower exactly the
// hits it still needs to throw, a shelf one hit; others are destroyed outright. Ingredients,
// jelly and other drills are passed over.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/Side.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/obstacles/blocks/multi_slot/CustomBigSimpleBlock.h"
#include "match3/rules/ports/JellyPort.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class CollectionGoal;
class CollectorBodyHolder;
class CollectorSlotContentBody;
class ColoredCollectionGoalForCollectorItem;
class ContentCollectionGoalForCollectorItem;
class E_Collector_21ItemSoundContainer;
class HitContext;
class Slot;

class E_Collector_21 : public CustomBigSimpleBlock, public ICollector, public IInfectable {
public:
    static constexpr float DrawBackTime = 1.0f;
    static constexpr float StepTime = 0.1f;
    // The next cell is hit while the drill is still on its way to it.
    static constexpr float StepWait = 0.03f;
    static constexpr float ContentWait = 0.01f;
    static constexpr float PowerUpDestroyingDelay = 0.2f;

    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    int32_t CollectorID() const override { return collectorID_; }
    void SetCollectorID(int32_t value) override { collectorID_ = value; }
    // The bound goal counted an item; `count` are still missing.
    void OnCollect(int32_t count) override;
    bool IsInfected() const override { return isInfected_; }
    void SetIsInfected(bool value) override { isInfected_ = value; }

    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    platform::Animator* GetAnimator() override;
    void OnAddToSpace(Space& space) override;
    // Lets go of the flight's hit, whose cells hold this drill.
    void OnKill() override;
    std::string ClassName() const override { return "E_Collector_21"; }

    // Binds the collector to the goal of its id (logged when there is none).
    void SetUpCollector();
    bool FlyEffectStarted() const { return _flyEffectStarted; }

    // The flight's plan: the cells it hits in order (its own first), the rear cell it draws back
    // to, and where it ends, two cell steps past the last cell.
    struct FlightPlan {
        std::vector<std::shared_ptr<Slot>> hitGroup;
        std::shared_ptr<Slot> backSlot;
        platform::Vector2 lastPosition;
    };
    FlightPlan PlanFlight() const;

    std::shared_ptr<ColoredCollectionGoalForCollectorItem> coloredGoal;
    std::shared_ptr<ContentCollectionGoalForCollectorItem> contentGoal;
    std::weak_ptr<CollectionGoal> activeGoalBase;
    platform::Ref<CollectorSlotContentBody> collectorSlotContentBody;
    int32_t goalCount = 0;
    platform::Ref<CollectorBodyHolder> BodyHolder;
    platform::Ref<E_Collector_21ItemSoundContainer> eCollector21ItemSoundContainer;
    Side side = Side::Right;
    std::shared_ptr<HitContext> hitContextSingle;

private:
    template <class Goal>
    void Bind(const std::shared_ptr<Goal>& goal);
    void TryFlyItem();
    std::shared_ptr<HitContext> MakeDrillHit(const std::vector<std::shared_ptr<Slot>>& group);
    void TryHit(const std::shared_ptr<Slot>& slot, const std::vector<std::shared_ptr<Slot>>& group);
    void CheckInfection(const std::shared_ptr<Slot>& slot);
    static platform::Routine Fly(std::shared_ptr<E_Collector_21> self, FlightPlan plan);
    static platform::Routine MoveTo(std::weak_ptr<E_Collector_21> self, platform::Vector2 target, float duration);
    platform::Routine WaitSeconds(float seconds) const;

    std::shared_ptr<InfectionController> _infectionController;
    int32_t collectorID_ = 0;
    bool _flyEffectStarted = false;
    bool isInfected_ = false;
    platform::Connection fieldInitialized_;
};

}  // namespace ombrix::gameplay::match3
