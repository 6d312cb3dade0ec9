#pragma once
// The blinds of a level, run by run. Each run of blind parts (one group id) rolls back toward its
// fixed end one cell per hit: the part at the fixed end goes, every other part moves one cell
// toward it, and the part that arrives there becomes the new fixed part. The controller gives
// each run its direction from where its first fixed part stands, sets every part's look once the
// boards are built, performs the steps, and is emptied between levels.
//
// The runs hold their parts weakly: a part holds the controller, and a destroyed part simply
// reads as gone.
#include <cstdint>
#include <memory>

#include "core/geometry/int2.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3 {
class HitContext;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::obstacles {

class Cover;

enum class CoverDirection : int32_t { None = 0, LeftToRight = 1, RightToLeft = 2, UpToDown = 3, DownToUp = 4 };

// One run of blinds.
class CoverContainer {
public:
    using Parts = platform::InsertionMap<int2, std::weak_ptr<Cover>>;

    CoverDirection Direction = CoverDirection::None;
    // Keyed by the coordinate each part had when it registered; a part that becomes fixed is
    // also entered here under the cell it arrived at.
    Parts FixedParts;
    Parts MovingParts;
    Parts AllParts;
    // The hit that last moved the run, known by its id so the run keeps no board alive.
    int32_t LastHitContent = 0;
    int32_t DeletedBlindsCount = 0;

    // The first fixed part that still exists; none without one.
    std::shared_ptr<Cover> FirstFixedPart() const;
};

class CoverController {
public:
    platform::InsertionMap<int32_t, CoverContainer> blindsContainers;

    void AddBlindsToContainer(const std::shared_ptr<Cover>& cover);
    // Once the boards are built: every run's direction, then every part's look.
    void SetLookings();
    // One step of the cover's run.
    void BlinsHit(const std::shared_ptr<Cover>& cover, const std::shared_ptr<HitContext>& hit);
    bool AllMoveAnimsDone(const Cover& cover) const;
    // How many seeking pieces the run's fixed end may draw: its parts per fixed part.
    int32_t GetMissileHitCount(const Cover& cover) const;
    void ClearBlinds() { blindsContainers = {}; }

    static int32_t GetDirectionTurnOffset(CoverDirection direction);
    static int2 CalculateDirectionCoordinateOffset(CoverDirection direction);
    static int32_t FindDistanceToFixedPart(const CoverContainer& container, const Cover& cover);

    const CoverContainer* ContainerOf(const Cover& cover) const;

private:
    void SetDirection();
    CoverContainer* ContainerOf(const Cover& cover);
};

}  // namespace ombrix::gameplay::match3::obstacles
