#pragma once
// Binds the one-day tournament's data services, each one eager single of the container, in this
// order: the record's initializer ("te1ddj", "TE1DData", "TE1DData", its load started without
// anyone awaiting it), the data controller, the multiplier controller (also the play-on bar's
// view of the streak), the level-quit middle man, the model's provider and the model ("te1ddm").
// The middle man is then made at once, so it hears every level quit from the start. The
// tournament controller itself comes with the other tournament controllers, once the game-server
// session has started.
#include "platform/di/Installer.h"

namespace ombrix::features::tournaments::endless1d {

class TE1DInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::features::tournaments::endless1d
