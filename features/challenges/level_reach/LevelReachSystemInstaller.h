#pragma once
// Binds the level-reach feature for the whole run: the record's loader ("lr", "LevelReach",
// "LevelReach"), made when the container starts with its load started and nobody awaiting it,
// and the one controller, made when first asked for. The level's win list pays the chest through
// that controller and the win screen's bar and chest screen read it.
#include "platform/di/Installer.h"

namespace ombrix::features::challenges {

class LevelReachSystemInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::challenges
