#pragma once
// The jelly of the board-wide blasts (two discos swapped together, the board-wide explosions of
// the collectors): when the centre holds no jelly, jelly shoots out from the centre in rays,
// one through each direction that holds jelly, starting at the jelly cell nearest the centre in
// that direction and running outward up to twelve points. Rays along the axes are three cells
// wide past their jelly cell; diagonal ones climb as a staircase that also takes the two cells
// ahead of each step; the others take the cells on both sides where their line crosses between
// rows or columns.
//
// The tracing sees plain coordinates only and keeps no board objects, so it could run off the
// board's thread; it runs at once, and the rule answers its cells like every other rule.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/obstacles/jelly/InfectionHelper.h"

namespace ombrix::gameplay::match3 {
class Field;
}

namespace ombrix::gameplay::match3::obstacles {

// The direction of a coordinate difference with its larger component scaled to 1 or -1.
std::pair<float, float> GetCoordinateDifferenceOffset(int2 difference);

struct NewJellySlotFinder {
    // Rays stop after the jelly cell and this many further points.
    static constexpr int32_t RaySteps = 12;

    int2 centerCoordinate = int2::zero;
    // The board's width and height.
    int2 boardSize = int2::zero;
    std::vector<int2> hasJellySlotCoordinatesInHitGroup;
    // Every cell found, once, in the order found; cells past the board's edges included.
    std::vector<int2> newJellySlotsSet;

    void Execute();

private:
    void Add(int2 cell);
    std::unordered_set<int2> found_;
};

class NodeBombNodeBombMergeInfectionHelper final : public InfectionHelper {
public:
    std::vector<std::shared_ptr<Slot>> FindInfectionSlots(const std::vector<std::shared_ptr<Slot>>& hitGroup) override;

    // One source per ray: of the sources in one direction from the centre, the one nearest it
    // (of two as near, the later); in the order the directions first appear.
    static std::vector<std::shared_ptr<Slot>> FilterHasJellySlots(const std::vector<std::shared_ptr<Slot>>& sources,
                                                                  int2 center);
    // The cells of the rays through the sources that are slots of the board, in the order found.
    static std::vector<std::shared_ptr<Slot>> NewJellySlotsFinder(const Field& board, int2 center,
                                                                  const std::vector<std::shared_ptr<Slot>>& sources);
};

}  // namespace ombrix::gameplay::match3::obstacles
