#pragma once
// The game scene's play-on bindings. Match3PlayOnInstaller binds the play-on services, each one
// shared and made when the container starts: the controller (as itself), the analytics handler,
// the extra-move controller and the price provider (as IPlayOnPriceProvider).
// PlayOnDataModelInstaller binds the two remote-configurable records, the prices as "pop" /
// "PlayOnPrice" and the moves as "poc" / "PlayOnConfig", and starts loading each as it is made.
//
// PlayOnCommonInstaller binds the play-on counters as the player's saved model: the provider,
// made when the container starts, reads "ponc" (a new player's counters without it), and the
// model, taken from it, saves itself on every change.
//
// What the services need comes from the container: the gameplay data, the game state, the signal
// bus, the sound interface, the popup stack and the play-on counters must be bound; the power-up
// spawner, the store-open sender and the seven-level challenge may be absent.
#include <memory>

#include "foundation/config/IRemoteConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::playon {

class Match3PlayOnInstaller {
public:
    void InstallBindings(platform::DiContainer& container) const;
};

class PlayOnCommonInstaller {
public:
    void InstallBindings(platform::DiContainer& container) const;
};

class PlayOnDataModelInstaller {
public:
    // The loop the records' fetch waits on and the remote configuration they read.
    PlayOnDataModelInstaller(platform::FrameTasks& timers, std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : timers_(&timers), remoteConfig_(std::move(remoteConfig)) {}
    void InstallBindings(platform::DiContainer& container) const;

private:
    platform::FrameTasks* timers_;
    std::shared_ptr<config::IRemoteConfig> remoteConfig_;
};

}  // namespace ombrix::playon
