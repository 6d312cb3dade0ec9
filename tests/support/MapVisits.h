#pragma once
// What the map writes at each visit: its run of steps starts ("... start session sequence" after
// the boot, "... start map sequence" after a level), so a count of it is a count of map visits.
namespace velmora_test {

inline constexpr const char* MapSceneLoadedLine = "Sequence: Map loaded start";

}  // namespace velmora_test
