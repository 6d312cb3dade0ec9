#pragma once
// The scene body that draws a board's tiles and borders. The board presentation implements it;
// the grid hands itself over and asks for a rebuild whenever it bakes.
#include <memory>
#include <vector>

#include "core/int2.h"
#include "match3/runtime/SpaceObject.h"
#include "platform/routine/IEnumerator.h"

namespace ombrix::gameplay::match3 {

class Slots;

class SlotsBody : public SpaceObject {
public:
    // Rebuilds the tiles of those cells (at most once a frame, never for none) and gives every
    // cell of the grid its tile.
    virtual void Rebuild(const std::vector<int2>& coordinates) = 0;
    // Animates the board's tiles away.
    virtual platform::Enumerator Hide() = 0;

    std::weak_ptr<Slots> slotsClass;
};

}  // namespace ombrix::gameplay::match3
