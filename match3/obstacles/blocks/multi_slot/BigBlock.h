#pragma once
// The base of every obstacle that covers a rectangle of slots. The level places it on its
// anchor slot (the lower left of the rectangle); when it is put there, its multi-slot module
// links it into every other slot its shape covers that the board has, so each covered slot holds
// it in its block list and a hit or a match beside any of them reaches the one item.
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"

namespace ombrix::gameplay::match3 {

class BigBlock : public Block, public IBigSlotContent {
public:
    std::string ClassName() const override { return "BigBlock"; }
};

}  // namespace ombrix::gameplay::match3
