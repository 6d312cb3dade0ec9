#pragma once
// The application's carriers of the level flow's own records, beside the ones the foundation's
// carriers installer binds: "LevelEndData", the record of the finished level that the level-end
// steps fill and the map reads, and "GameLoopFieldData", the boards of the level in play. Each is
// one carrier for the whole run, made at its first request.
#include "platform/di/Installer.h"

namespace ombrix::installers {

class GameplayDataCarriersInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::installers
