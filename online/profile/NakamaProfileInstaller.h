#pragma once
// The online profile's bindings, one of the game-server installer's after-sign-in steps: the
// saved profile's provider ("nkm") and its model, and the profile service, all made at once; the
// service then starts (reads the account) without anyone waiting for it. It needs the client,
// the session, the account service and the avatar lists bound before it; the connection checker
// and the scene loader are used when bound.
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::nakama {

class NakamaProfileInstaller final : public platform::Installer {
public:
    // `timers` must outlive the container.
    explicit NakamaProfileInstaller(platform::FrameTasks& timers) : timers_(timers) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& timers_;
};

}  // namespace ombrix::nakama
