#pragma once
// When a chip last came to rest in a slot, in the board's absolute time; 0 when it was put
// there ready. A chip that just landed is kept out of matches for a moment, so the chips
// implement this beside the board model's motion view.
namespace ombrix::gameplay::match3 {

class IChipFixTime {
public:
    virtual ~IChipFixTime() = default;
    virtual float lastFixTime() const = 0;
};

}  // namespace ombrix::gameplay::match3
