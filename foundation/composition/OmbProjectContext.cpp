/*
 * Lets every installer add its bindings before the container is attached to the loop and started,
 * so an eager service can resolve a binding made by an installer listed after its own.
 */
#include "foundation/composition/OmbProjectContext.h"

#include "platform/di/SignalBus.h"

namespace ombrix::installers {

OmbProjectContext::OmbProjectContext(platform::FrameLoop& loop, Installers installers)
    : installers_(std::move(installers)), container_(std::make_unique<platform::DiContainer>()) {
    for (const auto& installer : installers_) container_->install(*installer);
    container_->attach(loop);
    container_->start();
}

OmbProjectContext::~OmbProjectContext() { container_->dispose(); }

platform::SignalBus& OmbProjectContext::Bus() { return *container_->resolve<platform::SignalBus>(); }

}  // namespace ombrix::installers
