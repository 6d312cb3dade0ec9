#pragma once
// The app-open event's handler in the application container, one made with the container, over
// the analytics SDK's start, the attribution script and the two adapters the SDK installers bound.
#include "platform/di/Installer.h"

namespace ombanalytics {

class AppOpenAndAdIDHandlerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombanalytics
