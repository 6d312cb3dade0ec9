#pragma once
// The class registry's module of the board's slot-content families: the content base and the
// ranked family bases with their filing ranks. The pieces and obstacles register their classes
// in modules that use this one, so the filing order and the slot layouts find them.
#include "core/utilities/TypeRegistry.h"

namespace ombrix::gameplay::match3 {

struct SlotContentFamilies {
    static constexpr const char* ModuleName = "Ombrix.Gameplay.Match3.SlotContents";

    // Registers the module on first call (from the main thread, at start-up); answers it.
    static const brintel::utilities::Assembly& Module();
};

}  // namespace ombrix::gameplay::match3
