#pragma once
// The analytics rows of the composition. The scene handlers are eager singles of their scene's
// container, disposed with it; the level statistics holder and the engine analytics' start are
// the application's. A handler whose service is not bound in the container (no ads service in
// the map scene, no daily event, no purchase service yet) is not made: it would have nothing to
// hear.
#include "platform/di/Installer.h"

namespace ombanalytics {

// Map scene: the ad-mediation, currency, popup and daily-event handlers, and the store's open
// event on first use.
class MapSceneAnalyticsEventHandlerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Map scene: "booster_usage" of the pre-level power-ups.
class MapSceneMenuPlayPowerUpUsageEventSenderInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Game scene: the ad-mediation, currency, in-level booster and popup handlers, and the store's
// open event on first use.
class GameSceneAnalyticsEventHandlerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Game scene: the level-design sender and then its counter.
class GameSceneLevelDesignEventSenderInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Application: the per-level statistics holder.
class NormalLevelDataHolderInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Application: the engine vendor's analytics start.
class UnityAnalyticsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Application: the purchase analytics, beside the purchase service it hears.
class IAPAnalyticsEventHandlerInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombanalytics
