#pragma once
// The debug panel's module in the class registry: its message kinds, view builders and variable
// editors, in the order the panel asks them. A kind added to the game is declared here and takes
// part without any other change.
#include "core/utilities/TypeRegistry.h"

namespace ombrix::gameplay::match3 {

inline constexpr const char* kDebugPanelModuleName = "Ombrix.Gameplay.Match3.DebugPanel";

// Registers the module on the first call; every call answers it.
const brintel::utilities::Assembly& DebugPanelModule();

}  // namespace ombrix::gameplay::match3
