#pragma once
// The one job every space has: it moves its physical items by their velocity in space time and
// copies position and direction to their bodies, passing over an item whose body holds what its
// last copy wrote while the item did not change. Items whose body is gone are dropped.
#include <cstdint>

#include "match3/runtime/context/Job.h"
#include "match3/runtime/space/SpacePhysicalItem.h"

namespace ombrix::gameplay::match3 {

class SpaceLinkerJob final : public Job<SpacePhysicalItem>, public ISpaceJob {
public:
    Space* space() const override { return space_; }
    void SetSpace(Space* value) override {
        space_ = value;
        still_ = false;
    }
    int GetPriority() const override { return -1000; }

protected:
    void ToWork() override;
    // What the item's body holds is not known here (it may come from another space's linker),
    // so its first link here is made in full. An item that leaves needs no work.
    void OnSubscribe(SpacePhysicalItem& item) override { item.LinkAnew(); }

private:
    Space* space_ = nullptr;
    // The last work moved no item and left every body where its item is. Until an item gets a
    // body, a place, a velocity or a direction, a transform is set or an object dies (the
    // counts below stand), work would copy the same values again and is left out.
    bool still_ = false;
    uint64_t stillPlaceWrites_ = 0;
    uint64_t stillLinkChanges_ = 0;
    uint64_t stillDeaths_ = 0;
};

}  // namespace ombrix::gameplay::match3
