#pragma once
// Declares the console's classes to the class registry: the command base and the quick-command
// marker, the six commands, and the developer tools' marked functions. The console's registry
// asks for this before its first scan; asking again does nothing.
namespace brintel::utilities {
class Assembly;
}

namespace ombrix::devtools {

inline constexpr const char* ConsoleModuleName = "Ombrix.Devtools.Console";

const brintel::utilities::Assembly& RegisterConsoleModules();

}  // namespace ombrix::devtools
