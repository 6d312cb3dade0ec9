#pragma once
// Binds the level-result history for the whole run: its provider, made when the container
// starts, and the one model under its own type and under the port the level's end writes to.
#include "platform/di/Installer.h"

namespace ombrix::features::liveevents {

class LevelResultsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::liveevents
