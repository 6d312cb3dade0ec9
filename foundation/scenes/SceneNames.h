#pragma once
// The scenes of a run, by the names the scene loader and the load-scene signal use: the boot
// scene, the map, the match-3 scene and its light form.
namespace ombrix::systems {

struct SceneNames {
    static constexpr const char* Boot = "Main";
    static constexpr const char* Map = "Map";
    static constexpr const char* Game = "Game";
    static constexpr const char* GameLite = "GameLite";
};

}  // namespace ombrix::systems
