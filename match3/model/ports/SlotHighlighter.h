#pragma once
// What the slot highlight effect is told: the slots to light, the slot it centres on and the
// colour to light them in. The board presentation draws it.
#include <memory>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/ports/EffectCreator.h"

namespace ombrix::gameplay::match3 {

class Slot;

struct SlotHighlighterLogicProvider {
    struct Callback final : IEffectCallback {
        Callback(std::vector<std::shared_ptr<Slot>> slots, std::shared_ptr<Slot> center, ItemColorInfo color)
            : slots(std::move(slots)), center(std::move(center)), color(color) {}
        std::vector<std::shared_ptr<Slot>> slots;
        std::shared_ptr<Slot> center;
        ItemColorInfo color;
    };
};

}  // namespace ombrix::gameplay::match3
