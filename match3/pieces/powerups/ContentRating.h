#pragma once
// The board's rating of its cells as targets for the seeking pieces. A cell is worth what its
// contents are worth to the level's goals (or their own default rating); a content that refuses
// its cell shuts the cell out. Every target a flight has chosen is reserved with a hit order, so
// that several flights spread over the board instead of piling onto a cell beyond what it takes.
// For a flight that carries a power-up it rates whole shapes, the area the carried blast would
// hit from each cell, and it favours cells where jelly could still spread when the flight
// carries jelly.
//
// One rating lives in each board's context: the first seeking piece makes it, later ones find
// it. Ratings are a snapshot of the last refresh (at most one per board time); reservations
// persist across refreshes. A reservation goes when its target content starts being destroyed,
// moves away, (a generator) stops generating or (a divided group block) is hit, or when its flight
// lets it go.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/runtime/context/GameEntity.h"
#include "platform/base/Event.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class InfectionController;
class LevelEvents;
class LiveContext;
class SlotContent;

class ContentRating : public GameEntity {
public:
    // What the refresh gives a cell: the higher total wins, then the larger capacity.
    struct RatingData {
        int32_t totalRating = 0;
        int32_t maxIncomingJumpingBombCount = 0;
        // Below 0 when this one is smaller; an absent other is smaller than any.
        int CompareTo(const RatingData* other) const;
    };

    // One flight's reservation of one target cell.
    class HitOrder {
    public:
        HitOrder(const HitOrder&) = delete;
        HitOrder& operator=(const HitOrder&) = delete;
        // A flight that lets its order go is not sent to a new target.
        ~HitOrder() {
            onDispose = nullptr;
            Dispose();
        }
        // Leaves the cell's incoming count and runs onDispose; the second call does nothing.
        void Dispose();
        std::shared_ptr<Slot> targetSlot() const { return targetSlot_.lock(); }
        int2 slotCoords() const { return slotCoords_; }
        bool disposed() const { return !live; }

        std::function<void()> onDispose;

    private:
        friend class ContentRating;
        HitOrder(const std::shared_ptr<ContentRating>& rating, const std::shared_ptr<Slot>& target);
        void Watch();
        void OnTargetMoved();

        std::weak_ptr<ContentRating> rating_;
        std::weak_ptr<Slot> targetSlot_;
        int2 slotCoords_{0, -1};
        bool live = true;
        std::vector<platform::Connection> watches;
    };

    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    // The live rating of the context, or a new one made by the container and added to it.
    static std::shared_ptr<ContentRating> CreateOrFind(const std::shared_ptr<LiveContext>& context,
                                                       const std::shared_ptr<platform::Instantiator>& instantiator);

    void Initialize() override;
    void OnKill() override;

    void Refresh();
    // The best targets, every one of equal top rating, in cell-table order.
    std::vector<std::shared_ptr<Slot>> GetTopRated(const IRatingShapeProvider* ratingShapeProvider, bool isInfected);
    // A random cell holding something that may be aimed at and that a reservation allows.
    std::shared_ptr<Slot> GetAny();
    // None when the cell is absent or takes no further flight.
    std::shared_ptr<HitOrder> CreateHitOrder(const std::shared_ptr<Slot>& slot);
    bool AllowedByHitOrder(const Slot& slot) const;
    void IncrementIncomingJumpingBombCount(const Slot* slot);
    void DecrementIncomingJumpingBombCount(const Slot* slot);

    const RatingData* RatingOf(const Slot& slot) const;
    int32_t IncomingCount(const Slot& slot) const;
    size_t HitOrderCount() const { return hitOrders.size(); }

    // A refused cell is worth this, so that no shape through it can win.
    static constexpr int32_t RefusedRating = -9999;

    platform::Event<> onUpdate;

private:
    struct Rated {
        std::weak_ptr<Slot> slot;
        RatingData data;
        int32_t shaped = 0;
    };

    void OnStartDestroying(SlotContent& content);
    void Forget(HitOrder& order);
    // The jelly prototype's bonus for a cell where jelly could still spread.
    int32_t JellyBonus() const;
    bool JellyEligible(const Slot& slot) const;
    std::vector<std::shared_ptr<Slot>> TopRated(bool isInfected);
    std::vector<std::shared_ptr<Slot>> TopShaped(const IRatingShapeProvider& provider, bool isInfected);
    std::shared_ptr<match3::Slots> BoardSlots() const;

    // A slot's place among the ratings of the refresh it was rated in. The places of earlier
    // refreshes stay in the table, so that a refresh finds its slots' entries there and does not
    // build the table anew; only a place of the current refresh counts.
    struct RatedPlace {
        size_t place = 0;
        uint64_t refresh = 0;
    };
    // The place of the slot's rating in the current refresh, or none.
    const Rated* RatedOf(const Slot& slot) const;

    std::vector<Rated> ratings;
    std::unordered_map<const Slot*, RatedPlace> ratingIndex;
    uint64_t refreshes = 0;
    std::unordered_map<const Slot*, int32_t> incomingJumpingBombCounts;
    std::vector<HitOrder*> hitOrders;
    std::shared_ptr<LevelEvents> events;
    std::shared_ptr<InfectionController> _infectionController;
    // The first refresh always runs, even at board time 0.
    float lastRefreshTime = -std::numeric_limits<float>::infinity();
    std::vector<platform::Connection> listening;
};

}  // namespace ombrix::gameplay::match3
