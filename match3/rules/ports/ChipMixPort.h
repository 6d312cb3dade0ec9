#pragma once
// The combination of two swapped power-up pieces, as the player's swap creates it: made through
// the container as the class its record names, loaded from that record, handed the two pieces
// (the swap's target first) and added to the board, where it plays itself out. The pieces build
// each combination's preparation and logic on this base.
#include <array>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/rules/ports/JellyPort.h"

namespace ombrix::gameplay::match3 {

class Slot;
class SlotContent;
class Slots;

class ChipMix : public LevelContent, public IInfectable {
public:
    std::type_index GetContentBaseType() const override { return typeid(ChipMix); }

    bool IsInfected() const override { return isInfected; }
    void SetIsInfected(bool value) override { isInfected = value; }

    virtual void SetChips(std::shared_ptr<Chip> centerChip, std::shared_ptr<Chip> secondChip) {
        mixedChips = {std::move(centerChip), std::move(secondChip)};
    }

    // The cells the combination's blast would cover if it stood in the cell of `centre`, for the
    // move finding to weigh; empty for a combination without a blast of its own.
    virtual std::vector<std::shared_ptr<Slot>> HitGroupCentredOn(const Slots& allSlots, const SlotContent& centre) {
        return {};
    }

    std::string ClassName() const override { return "ChipMix"; }

    // The swap's target slot, where the combination stands.
    std::weak_ptr<Slot> slot;
    std::array<std::weak_ptr<Chip>, 2> mixedChips;

private:
    bool isInfected = false;
};

}  // namespace ombrix::gameplay::match3
