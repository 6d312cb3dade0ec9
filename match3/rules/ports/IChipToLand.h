#pragma once
// A chip that owes a landing for its current fall. The portals mark it when they carry a chip
// to its new column, so it lands where it comes out; the chips of the pieces implement it.
namespace ombrix::gameplay::match3 {

class IChipToLand {
public:
    virtual ~IChipToLand() = default;
    virtual void MarkToLand() = 0;
};

}  // namespace ombrix::gameplay::match3
