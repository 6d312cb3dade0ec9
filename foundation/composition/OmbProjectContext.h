#pragma once
// The application-wide context: the root container of the run and the installers that fill it.
// It is made once, before the first scene's container; it runs its installers in the order
// listed, makes the eager bindings (they exist before any scene starts) and ticks what it made
// with the loop. Every scene container is its child, so a scene finds the application's
// services through it. When it ends, its container disposes what it made in reverse order.
#include <memory>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace platform {
class FrameLoop;
class SignalBus;
}  // namespace platform

namespace ombrix::installers {

class OmbProjectContext {
public:
    using Installers = std::vector<std::unique_ptr<platform::Installer>>;

    OmbProjectContext(platform::FrameLoop& loop, Installers installers);
    OmbProjectContext(const OmbProjectContext&) = delete;
    OmbProjectContext& operator=(const OmbProjectContext&) = delete;
    ~OmbProjectContext();

    platform::DiContainer& Container() { return *container_; }
    // The bus that the signal-bus installer bound; std::runtime_error when none did.
    platform::SignalBus& Bus();

private:
    Installers installers_;
    std::unique_ptr<platform::DiContainer> container_;
};

}  // namespace ombrix::installers
