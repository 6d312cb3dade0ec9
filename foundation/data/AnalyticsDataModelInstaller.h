#pragma once
// The analytics facts for the whole run: the provider, made at once so "als" is read before
// anything asks, and its model.
#include <memory>

#include "foundation/data/AnalyticsDataModel.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace ombrix::data {

class AnalyticsDataModelInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override {
        const auto provider = std::make_shared<AnalyticsDataProvider>();
        container.bindInstance(provider);
        container.bindInstance(provider->Model);
    }
};

}  // namespace ombrix::data
