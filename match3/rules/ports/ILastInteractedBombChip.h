#pragma once
// An ordinary chip remembers the power-up the player set off beside it, so that a power-up its
// match creates can inherit it.
#include <memory>

namespace ombrix::gameplay::match3 {

class BombChipBase;

class ILastInteractedBombChip {
public:
    virtual ~ILastInteractedBombChip() = default;
    virtual void SetLastInteractedBombChip(const std::shared_ptr<BombChipBase>& bomb) = 0;
    virtual std::shared_ptr<BombChipBase> LastInteractedBombChip() const = 0;
};

}  // namespace ombrix::gameplay::match3
