#pragma once
// Small application-wide pieces, each on its own:
//   TargetFramerateSetter  - a lower frame rate on devices with less than 3000 MB of memory;
//   LowMemoryHandler       - on the system's low-memory warning, a lower frame rate (and, in the
//                            common variant, the per-platform rates and switches of its scene);
//                            its object is kept across scene changes;
//   OnApplicationPauseListener - the engine's pause callback as the game-wide pause signal;
//   SceneListener          - the active and the previous scene names;
//   VersionHelper          - the first start and a changed app version.
#include <optional>
#include <string>

#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::utility {

class TargetFramerateSetter final : public platform::Cloneable<TargetFramerateSetter> {
public:
    // Devices with less memory than this (in MB) get the low-memory rate.
    static constexpr int64_t LowMemoryLimitMegabytes = 3000;

    int targetFramerate = 60;
    int lowMemoryTargetFramerate = 30;

    void SetFramerate(int framerate);

protected:
    void awake() override;
};

// The common variant; `scriptsVariant` makes the utility scripts' one, which knows only 45 fps.
class LowMemoryHandler final : public platform::Cloneable<LowMemoryHandler> {
public:
    LowMemoryHandler() = default;
    LowMemoryHandler(const LowMemoryHandler& other);

    int _androidFpsOnLowMemory = 45;
    int _iosFpsOnLowMemory = 60;
    int _defaultFpsOnLowMemory = 60;
    bool _gcCollectOnLowMemory = true;
    bool _unloadAssetsOnLowMemory = false;
    bool scriptsVariant = false;

    void OnLowMemory();

protected:
    void awake() override;
    void onDestroy() override { connection_.disconnect(); }

private:
    platform::Connection connection_;
};

class OnApplicationPauseListener final : public platform::Cloneable<OnApplicationPauseListener> {
public:
    // The bus must have SignalApplicationPause declared.
    void Construct(platform::SignalBus& signalBus) { _signalBus = &signalBus; }

protected:
    void onApplicationPause(bool paused) override;

private:
    platform::SignalBus* _signalBus = nullptr;
};

class SceneListener {
public:
    static constexpr const char* GAME_SCENE_NAME = "Game";
    static constexpr const char* MAP_SCENE_NAME = "Map";

    static void SubscribeToSceneManager();
    static const std::optional<std::string>& PreviousSceneName();
    static const std::optional<std::string>& ActiveSceneName();
    static bool IsActiveSceneGame();
    static bool IsActiveSceneMap();
    // Forgets the names and the subscription (tests).
    static void Reset();
};

class VersionHelper {
public:
    // Reads the stored version "appVersion", compares it with the app's and stores the app's.
    static void Init();
    static const std::string& PreviousVersion();
    static bool IsVersionSetFirstTime();
    static bool IsVersionChanged();
    static std::string StoredVersion();
    // The setting "build.version".
    static std::string CurrentVersion();
};

}  // namespace ombrix::utility
