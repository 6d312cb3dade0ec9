#pragma once
// The map UI's scene objects that the container injects: the step that unlocks the level button
// and the two that lock and unlock the map's buttons. Each given object gets its services
// (`Construct`) from the container and is bound as itself, unowned, so the features that lock
// the map around their own flows reach the same objects. An object left out is skipped.
#include "platform/di/Installer.h"

namespace ombrix::map::sequence {

class LevelButtonActivator;
class MapButtonDeactivator;
class MapButtonsActivator;

class MapUIManagerInstaller final : public platform::Installer {
public:
    MapUIManagerInstaller(MapButtonDeactivator* mapButtonDeactivator, MapButtonsActivator* mapButtonsActivator,
                          LevelButtonActivator* levelButtonActivator)
        : _mapButtonDeactivator(mapButtonDeactivator),
          _mapButtonsActivator(mapButtonsActivator),
          _levelButtonActivator(levelButtonActivator) {}
    // Throws std::runtime_error when the container lacks a service one of them needs.
    void InstallBindings(platform::DiContainer& container) override;

private:
    MapButtonDeactivator* _mapButtonDeactivator;
    MapButtonsActivator* _mapButtonsActivator;
    LevelButtonActivator* _levelButtonActivator;
};

}  // namespace ombrix::map::sequence
