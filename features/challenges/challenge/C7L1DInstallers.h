#pragma once
// The challenge's composition.
// - C7L1DProjectInstaller (application-wide, each an eager single): the date-time helper, the
//   activation controller (its construction brings the stored run up to date), the system data
//   provider with the two designer assets, the rules, the record's initializer (its load started
//   with nobody awaiting it), the model's provider and the model ("c7l1ddm"), the draw generator
//   seeded from the game's seed, and the analytics handler, made at once so that it hears every
//   level quit from the start. The rules also answer the level events' stage parameter.
// - C7L1DGameInstaller (game scene, each an eager single of the scene): the play-state controller
//   (disposed with the scene: a started level left unfinished loses the run), the while-active
//   timer on an object of its own, the gameplay listener (the play flag at the first input, cleared
//   at a quit) and the level flow the five level steps ask.
#include <cstdint>
#include <memory>
#include <optional>

#include "features/challenges/challenge/C7L1DData.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class GameInputManager;
}  // namespace ombrix::gameplay::integration

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}  // namespace ombrix::systems::analytics::analyticsevent

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::features::challenges {

class C7L1DSystemController;
class C7L1DGamePlayStateController;

class C7L1DProjectInstaller final : public platform::Installer {
public:
    // Without a seed the challenge's draws take the device's.
    explicit C7L1DProjectInstaller(std::optional<int64_t> seed,
                                   C7L1DLocalizationKeySO localizationKeySo = C7L1DLocalizationKeySO::Shipped(),
                                   C7L1DPopupNamesSO popupNamesSo = C7L1DPopupNamesSO::Shipped())
        : _seed(seed), _localizationKeySo(std::move(localizationKeySo)), _popupNamesSo(std::move(popupNamesSo)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::optional<int64_t> _seed;
    C7L1DLocalizationKeySO _localizationKeySo;
    C7L1DPopupNamesSO _popupNamesSo;
};

// Turns the rules' events into analytics, and a level quit that was not a win into a lost run.
class C7L1DEventHandler final : public platform::IDisposable {
public:
    static constexpr const char* EarnSource = "Challenge7Level1D";
    static constexpr const char* FinishEvent = "Challenge7Level1DFinishEvent";
    static constexpr const char* LoseEvent = "Challenge7Level1DLoseEvent";

    C7L1DEventHandler(std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<C7L1DSystemController> controller,
                      std::shared_ptr<data::CoreDataModel> coreDataModel,
                      std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analyticsEvent);
    ~C7L1DEventHandler() override { Dispose(); }
    void Dispose() override;

private:
    void SendLevelEvent(const char* name) const;

    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<C7L1DSystemController> _controller;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _analyticsEvent;
    std::vector<platform::Connection> connections_;
    platform::SignalSubscription levelQuit_;
};

// The play flag of the game scene: set at the first input, cleared when the level is quit.
class C7L1DGameplayEventHandler final : public platform::IDisposable {
public:
    C7L1DGameplayEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                              std::shared_ptr<C7L1DGamePlayStateController> gamePlayStateController,
                              std::shared_ptr<gameplay::integration::GameInputManager> gameInputManager);
    ~C7L1DGameplayEventHandler() override { Dispose(); }
    void Dispose() override;

private:
    std::shared_ptr<C7L1DGamePlayStateController> _gamePlayStateController;
    platform::SignalSubscription levelQuit_;
    platform::Connection firstInput_;
};

class C7L1DGameInstaller final : public platform::Installer {
public:
    // The timer is a component of `timerOwner`, an object that lives as long as the scene; none
    // without one.
    explicit C7L1DGameInstaller(platform::GameObject* timerOwner) : _timerOwner(timerOwner) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::GameObject* _timerOwner;
};

}  // namespace ombrix::features::challenges
