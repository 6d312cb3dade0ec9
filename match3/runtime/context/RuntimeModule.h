#pragma once
// The runtime's own module in the class registry: the classes its scans look for (the job kinds
// every space gets one of). A library above it that adds such classes registers its own module,
// naming this one among the modules it uses, after calling RuntimeModule().
#include "core/utilities/TypeRegistry.h"

namespace ombrix::gameplay::match3 {

inline constexpr const char* kRuntimeModuleName = "Ombrix.Gameplay.Match3.Runtime";

// Registers the module in the process-wide registry on the first call; every call answers it.
const brintel::utilities::Assembly& RuntimeModule();

}  // namespace ombrix::gameplay::match3
