#pragma once
// The one job every space has: it moves its physical items by their velocity in space time and
// copies position and direction to their bodies. Items whose body is gone are dropped.
#include "match3/runtime/context/Job.h"
#include "match3/runtime/space/SpacePhysicalItem.h"

namespace ombrix::gameplay::match3 {

class SpaceLinkerJob final : public Job<SpacePhysicalItem>, public ISpaceJob {
public:
    Space* space() const override { return space_; }
    void SetSpace(Space* value) override { space_ = value; }
    int GetPriority() const override { return -1000; }

protected:
    void ToWork() override;

private:
    Space* space_ = nullptr;
};

}  // namespace ombrix::gameplay::match3
