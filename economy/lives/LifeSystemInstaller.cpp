/*
 * Registers factories for the lives services, which look up their dependencies when they are first
 * asked for, not while InstallBindings runs. The interface bindings don't build anything of their
 * own: they resolve the concrete type again, so the level flow, timers and notifications reach the
 * same LifeController and share its state. The inventories must be bound before the first request,
 * while a clock, bus or ad record may be absent.
 */
#include "economy/lives/LifeSystemInstaller.h"

#include <memory>

#include "economy/lives/IRewardedAdLifeShopRecord.h"
#include "economy/lives/RewardedAdLifeShop.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"

namespace ombrix::economy::lives {

void LifeSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<LifePlayerDataProvider>([](platform::DiContainer& owner) {
        return std::make_shared<LifePlayerDataProvider>(
            owner.resolve<data::PlayerData>(),
            owner.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId));
    });
    container.bindFactory<IDataProvider<data::PlayerData>>(
        [](platform::DiContainer& owner) { return owner.resolve<LifePlayerDataProvider>(); });
    container.bindFactory<LifeController>([](platform::DiContainer& owner) {
        // The clock is chosen once, when the controller is made; a game clock bound after that is
        // not picked up.
        std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock =
            owner.tryResolve<utilities::common::IDateTimeNowProvider>();
        // A run without the network clock's object (a bare headless start) times lives on the
        // device clock, as the inventory then does.
        if (!clock) {
            platform::Log::warning("LifeSystemInstaller | no game clock bound: lives follow the device clock");
            // The deleter does nothing because Instance() owns the provider; the shared pointer
            // only lends it out and must not delete it.
            clock = std::shared_ptr<const utilities::common::IDateTimeNowProvider>(
                &utilities::common::DefaultDateTimeNowProvider::Instance(), [](const auto*) {});
        }
        return std::make_shared<LifeController>(owner.resolve<IDataProvider<data::PlayerData>>(), clock,
                                                owner.tryResolve<platform::SignalBus>());
    });
    container.bindFactory<gameplay::integration::LifeController>(
        [](platform::DiContainer& owner) { return owner.resolve<LifeController>(); });
    container.bindFactory<ui::timers::ILifeCooldownSource>(
        [](platform::DiContainer& owner) { return owner.resolve<LifeController>(); });
    container.bindFactory<notifications::ILifeNotificationSource>(
        [](platform::DiContainer& owner) { return owner.resolve<LifeController>(); });
    // The shop's rewarded life; its record and count come with the ads when they are bound.
    container.bindFactory<RewardedAdLifeShop>([](platform::DiContainer& owner) {
        // Receives the persistent inventory, not the interface's copy. Without a record the
        // placement is still made and reports a count of 0.
        return std::make_shared<RewardedAdLifeShop>(owner.resolve<data::PlayerData>(),
                                                    owner.tryResolve<platform::SignalBus>(),
                                                    owner.tryResolve<IRewardedAdLifeShopRecord>());
    });
}

}  // namespace ombrix::economy::lives
