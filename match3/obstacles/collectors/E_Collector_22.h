#pragma once
// The two-by-two goal collector: it stands on the board for the collection goal that shares its
// collector id. The goal's items fly into it and it shows how many are still missing; once the
// goal is complete it plays its finishing animation and leaves with a blast over the whole
// board. Hits never damage it: it leaves only through its goal.
//
// It binds to its goal when the board raises its initialised event, so every goal of the level
// exists by then. A colour goal with its id wins over a content goal with the same id.
#include <cstdint>
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class BombHit;
class CollectionGoal;
class CollectorSlotContentBody;
class CollectorSoundContainer;
class ColoredCollectionGoalForCollectorItem;
class ContentCollectionGoalForCollectorItem;

class E_Collector_22 : public BigSimpleBlock, public ITrackableBomb, public ICollector, public IExplosionable {
public:
    // The finishing blast reaches this far, every slot of any board.
    static constexpr int32_t ExplosionDistance = 99;

    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    int32_t CollectorID() const override { return collectorID_; }
    void SetCollectorID(int32_t value) override { collectorID_ = value; }
    // The bound goal counted an item; `count` are still missing.
    void OnCollect(int32_t count) override;

    // While it is being destroyed its own blast passes through its slots to what lies under it.
    bool Destroying() const override { return destroying(); }
    std::shared_ptr<HitContext> GetHitContext() override;
    bool CanExplosionable() override { return true; }

    // The blast over the board, run inside the standard destruction.
    platform::Enumerator Destroying() override;
    // Matches, matches beside it and pieces never damage it.
    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    platform::Animator* GetAnimator() override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "E_Collector_22"; }

    // Binds the collector to the goal of its id (logged when there is none).
    void SetUpCollector();

    std::shared_ptr<ColoredCollectionGoalForCollectorItem> coloredGoal;
    std::shared_ptr<ContentCollectionGoalForCollectorItem> contentGoal;
    std::weak_ptr<CollectionGoal> activeGoalBase;
    platform::Ref<CollectorSlotContentBody> collectorSlotContentBody;
    platform::Ref<CollectorSoundContainer> _collectorSoundContainer;
    int32_t goalCount = 0;
    std::shared_ptr<BombHit> _hit;
    bool _animationStarted = false;

private:
    template <class Goal>
    void Bind(const std::shared_ptr<Goal>& goal);
    static platform::Routine TryDestroyItem(std::shared_ptr<E_Collector_22> self);
    static platform::Routine Explosion(std::shared_ptr<E_Collector_22> self);

    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
    int32_t collectorID_ = 0;
    platform::Connection fieldInitialized_;
};

}  // namespace ombrix::gameplay::match3
