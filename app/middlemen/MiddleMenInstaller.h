#pragma once
// The middle men's bindings, one eager shared instance each, disposed with their container:
//   MiddleMenInstaller                   the application's (ads and sound, deep links, sign-in,
//                                        user properties, battle pass, piggy bank, quit date);
//   GameSceneAnalyticsMiddleMenInstaller the game scene's analytics bridges and the middle-of-
//                                        level report.
// A middle man is bound only once every feature it joins is bound in the container (or its
// parent): a build without the ads, the store or a live event has none of their bridges, and
// gains each one with no change here when the feature binds its service. A feature a middle man
// takes as optional (the purchase service, the attribution script, the banners) may be missing.
// The user-report popup bridge is the support screens' own; the default analytics parameters
// are bound with the analytics adapters.
#include "platform/audio/AudioEngine.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/loop/Time.h"

namespace velmora::app {

class MiddleMenInstaller final : public platform::Installer {
public:
    // The run's game time and audio middleware, which an ad holds; without a game time the ads
    // have no sound bridge.
    MiddleMenInstaller(platform::Time* time, platform::audio::AudioEngine& engine) : time_(time), engine_(engine) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::Time* time_;
    platform::audio::AudioEngine& engine_;
};

class GameSceneAnalyticsMiddleMenInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace velmora::app
