#include "economy/lives/LifeSystemInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"

namespace ombrix::economy::lives {

void LifeSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<LifePlayerDataProvider>([](platform::DiContainer& owner) {
        return std::make_shared<LifePlayerDataProvider>(owner.resolve<data::PlayerData>(),
                                                        owner.resolve<data::PlayerData>(UIPlayerDataId));
    });
    container.bindFactory<IDataProvider<data::PlayerData>>(
        [](platform::DiContainer& owner) { return owner.resolve<LifePlayerDataProvider>(); });
    container.bindFactory<LifeController>([](platform::DiContainer& owner) {
        return std::make_shared<LifeController>(owner.resolve<IDataProvider<data::PlayerData>>(),
                                                owner.resolve<utilities::common::IDateTimeNowProvider>(),
                                                owner.tryResolve<platform::SignalBus>());
    });
    container.bindFactory<gameplay::integration::LifeController>(
        [](platform::DiContainer& owner) { return owner.resolve<LifeController>(); });
    container.bindFactory<ui::timers::ILifeCooldownSource>(
        [](platform::DiContainer& owner) { return owner.resolve<LifeController>(); });
    container.bindFactory<notifications::ILifeNotificationSource>(
        [](platform::DiContainer& owner) { return owner.resolve<LifeController>(); });
}

}  // namespace ombrix::economy::lives
