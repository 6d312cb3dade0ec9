#pragma once
// The falling rules' view of group blocks and their controller. A gap under a group block is
// normally filled from the side, but once the block's soil group is gone the block is about to
// open and chips must wait for it. The obstacles implement both.
#include <cstdint>

#include "match3/model/ports/Block.h"

namespace ombrix::gameplay::match3 {

class Groupblock : public Block {
public:
    int32_t GroupID = 0;
    std::string ClassName() const override { return "Groupblock"; }
};

class GroupblockController {
public:
    virtual ~GroupblockController() = default;
    virtual bool IsSoilGroupDestroyed(int32_t groupId) const = 0;
};

}  // namespace ombrix::gameplay::match3
