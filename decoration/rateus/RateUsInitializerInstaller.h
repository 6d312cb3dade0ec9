#pragma once
// The rating record's loader ("rateus" cache, "RateUs" key and shipped resource) as one eager
// single of the application, made (and its load started) when the application container is
// built; a container that has one keeps it.
#include "foundation/config/ConfigRecordRecipe.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace ombrix::decoration {

class RateUsInitializerInstaller final : public platform::Installer {
public:
    static constexpr config::ConfigRecordRow RateUsRow = config::ConfigRecordRows::RateUs;
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::decoration
