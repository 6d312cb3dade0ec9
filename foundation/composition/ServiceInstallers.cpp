/*
 * Registers sound, connectivity, clock, day-change and play-time services in a dependency
 * container. Services built by a factory are eager singles, while objects that already live in a
 * scene are bound through pointers that do not own them. The day-change listener resolves the
 * clock interface, which the network installer binds only when it finds a time manager. The
 * settings adapter at the end passes volume reads through to the settings model and relays its
 * change event without arguments.
 */
#include "foundation/composition/ServiceInstallers.h"

#include "foundation/audio/BankAudioController.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/time/DayChangeListenerUtc.h"
#include "foundation/time/NetworkTimeManager.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace ombrix::installers {

namespace {

constexpr const char* networkSystemsLog = "NetworkSystemsInstaller | ";

// A handle on an object the run owns elsewhere (a scene, the boot): the container only points
// at it.
template <class T>
std::shared_ptr<T> pointAt(T& object) {
    // The aliasing constructor pairs an empty owner with the object's address, so the result has a
    // use count of zero and never deletes. Copies stay non-null even after the object is
    // destroyed, so the object must outlive them.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

void AudioManagerInstaller::InstallBindings(platform::DiContainer& container) {
    // The shared audio data is captured by value and lives as long as the factory; engine and
    // settings are references that must still exist when it runs.
    container.bindFactory<audio::AudioController>(
        [gameAudio = _gameAudio, &engine = engine_, &settings = settings_](platform::DiContainer&) {
            return std::make_shared<audio::BankAudioController>(gameAudio, engine, settings);
        },
        {"", platform::BindLifetime::Single, true});
}

void NetworkSystemsInstaller::InstallBindings(platform::DiContainer& container) {
    if (auto* listener = utilities::connectivity::InternetConnectionListener::Instance()) {
        container.bindInstance<utilities::connectivity::InternetConnectionListener>(pointAt(*listener));
        // Both bindings point at the same listener, so users of either type see one state.
        container.bindInstance<utilities::connectivity::INetworkConnectionChecker>(pointAt(*listener));
    } else {
        platform::Log::warning(std::string(networkSystemsLog) + "no InternetConnectionListener in the loaded scenes");
    }
    auto* manager = utilities::common::NetworkTimeManager::Instance();
    if (!manager) {
        platform::Log::warning(std::string(networkSystemsLog) + "no NetworkTimeManager in the loaded scenes");
        // Leaves both clock types unbound, while the listener bindings made above stay in place.
        return;
    }
    // Asked at each call, so the flag may change after the install.
    const auto progress = container.tryResolve<data::CoreDataModel>();
    // Without a progress model the answer is false. The model is looked up once, during the
    // install, so one bound later is not picked up; only its flag is read afresh.
    manager->SetIsTestUser([progress] { return progress && progress->isTestUser(); });
    container.bindInstance<utilities::common::NetworkTimeManager>(pointAt(*manager));
    container.bindInstance<utilities::common::IDateTimeNowProvider>(pointAt(*manager));
}

void DayChangeListenerUtcInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<utilities::common::DayChangeListenerUtc>(
        [&scene = scene_](platform::DiContainer& owner) {
            auto& listener =
                scene.createGameObject("DayChangeListenerUtc").addComponent<utilities::common::DayChangeListenerUtc>();
            // Hands over a raw pointer that shares no ownership, and null when no clock interface
            // is resolved.
            listener.DateTimeNowProvider = owner.tryResolve<utilities::common::IDateTimeNowProvider>().get();
            return pointAt(listener);
        },
        {"", platform::BindLifetime::Single, true});
}

void GameTimeSpentInstaller::InstallBindings(platform::DiContainer& container) {
    // The level name is copied into the factory, so it does not depend on the installer staying
    // alive; the scene and scene manager are references and do.
    container.bindFactory<utilities::common::GamePlaySessionTimeSpentCounter>(
        [&scene = scene_, &scenes = scenes_, name = levelSceneName_](platform::DiContainer&) {
            auto& parent = scene.createGameObject("GameTimeSpent");
            return std::make_shared<utilities::common::GamePlaySessionTimeSpentCounter>(
                &parent, name, scenes.activeSceneChanged, scenes.sceneUnloading);
        },
        {"", platform::BindLifetime::Single, true});
}

SettingsAudioSettings::SettingsAudioSettings(data::SettingsDataModel& settings) : settings_(settings) {
    // The handler captures this, so the adapter must stay at its address while subscribed. The
    // connection is declared after the event and is therefore destroyed before it.
    modelChanged_ = settings_.OnChanged().connect(
        [this](data::SettingsDataModel&, const data::SettingsDataModel&) { changed_.raise(); });
}

float SettingsAudioSettings::MusicVolume() const { return settings_.music(); }

float SettingsAudioSettings::SoundVolume() const { return settings_.sound(); }

}  // namespace ombrix::installers
