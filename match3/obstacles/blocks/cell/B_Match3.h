#pragma once
// A layered chip-like obstacle that matches cannot hurt: neither a match beside it nor one that
// reaches its cell takes a layer. Power-up pieces, boosters and reactions wear it as usual.
#include <string>

#include "match3/obstacles/blocks/cell/Match2.h"

namespace ombrix::gameplay::match3 {

class B_Match3 : public Match2 {
public:
    bool CanBeHit(const HitContext& hit) const override;
    std::string ClassName() const override { return "B_Match3"; }
};

}  // namespace ombrix::gameplay::match3
