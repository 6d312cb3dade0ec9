/*
 * Turns platform state and events into a frame rate, a pause signal, scene names and version
 * flags. The components act from their awake or engine callbacks, while the scene and version
 * helpers are static and keep their state in two function-local objects. SubscribeToSceneManager
 * must run before scene names are tracked, and VersionHelper::Init before its flags mean anything.
 */
#include "foundation/utility/AppStateListeners.h"

#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/SystemInfo.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utility {

namespace {

constexpr int ScriptsVariantFps = 45;
constexpr const char* VersionKey = "appVersion";

bool isBlankText(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Both names stay unset until the first scene change after subscribing.
struct SceneNames {
    std::optional<std::string> previous;
    std::optional<std::string> active;
    platform::Connection subscription;
};

SceneNames& sceneNames() {
    static SceneNames names;
    return names;
}

struct VersionState {
    std::string previous;
    bool setFirstTime = false;
    bool changed = false;
};

// Built on first use, so a call during another file's static initialisation still finds it ready.
VersionState& versionState() {
    static VersionState state;
    return state;
}

}  // namespace

void TargetFramerateSetter::awake() {
    const bool lowMemory = platform::SystemInfo::systemMemorySize() < LowMemoryLimitMegabytes;
    SetFramerate(lowMemory ? lowMemoryTargetFramerate : targetFramerate);
}

// Overwrites the configured rate too: once awake has picked the low-memory rate, targetFramerate
// reads 30 with the defaults, not 60.
void TargetFramerateSetter::SetFramerate(int framerate) {
    targetFramerate = framerate;
    platform::SystemInfo::setTargetFrameRate(framerate);
}

// Leaves connection_ out on purpose: its callback holds the original's `this`, so a copy starts
// unconnected and subscribes for itself in awake. A new setting must be added to this list by
// hand, or clones fall back to its default.
LowMemoryHandler::LowMemoryHandler(const LowMemoryHandler& other)
    : Cloneable(other),
      _androidFpsOnLowMemory(other._androidFpsOnLowMemory),
      _iosFpsOnLowMemory(other._iosFpsOnLowMemory),
      _defaultFpsOnLowMemory(other._defaultFpsOnLowMemory),
      _gcCollectOnLowMemory(other._gcCollectOnLowMemory),
      _unloadAssetsOnLowMemory(other._unloadAssetsOnLowMemory),
      scriptsVariant(other.scriptsVariant) {}

void LowMemoryHandler::awake() {
    platform::Log::info("Initializing LowMemoryListener");
    // The callback captures `this`, so the disconnect in onDestroy is what keeps a later warning
    // from reaching a destroyed handler.
    connection_ = platform::SystemInfo::lowMemory().connect([this] { OnLowMemory(); });
    gameObject().dontDestroyOnLoad();
}

// The game frees its memory as it goes: there is no collector to force and no asset cache that
// keeps unreferenced assets, so the rate is the one lever left.
void LowMemoryHandler::OnLowMemory() {
    platform::Log::info("Memory is low, begin clean up...");
    // Takes precedence over the per-platform rates: with the defaults an iPhone gets 45 here, but
    // 60 from the switch below.
    if (scriptsVariant) {
        platform::SystemInfo::setTargetFrameRate(ScriptsVariantFps);
        return;
    }
    switch (platform::Application::platform()) {
        case platform::RuntimePlatform::IPhonePlayer:
            platform::SystemInfo::setTargetFrameRate(_iosFpsOnLowMemory);
            break;
        case platform::RuntimePlatform::Android:
            platform::SystemInfo::setTargetFrameRate(_androidFpsOnLowMemory);
            break;
        default: platform::SystemInfo::setTargetFrameRate(_defaultFpsOnLowMemory);
    }
}

void OnApplicationPauseListener::onApplicationPause(bool paused) {
    // A pause that comes before Construct is dropped, not kept for later. The bus is held by plain
    // pointer and must outlive the last pause callback.
    if (_signalBus) _signalBus->Fire(SignalApplicationPause{paused});
}

void SceneListener::SubscribeToSceneManager() {
    sceneNames().subscription =
        SceneManagerEvents::ActiveSceneChanged().connect([](const std::string&, const std::string& next) {
            auto& names = sceneNames();
            // Must run before `active` is overwritten below. Going from "Map" to "Game" gives
            // previous "Map"; on the first change, or after a blank name, there is nothing usable
            // to carry over and the scene manager is asked instead.
            names.previous = names.active && !isBlankText(*names.active)
                                 ? names.active
                                 : std::optional(SceneManagerEvents::ActiveSceneName());
            names.active = next;
        });
}

// The reference is to the live record, so its content changes at the next scene change or Reset;
// copy it to keep a name.
const std::optional<std::string>& SceneListener::PreviousSceneName() { return sceneNames().previous; }
const std::optional<std::string>& SceneListener::ActiveSceneName() { return sceneNames().active; }
// An unset name compares unequal, so this is false until the first scene change has been seen.
bool SceneListener::IsActiveSceneGame() { return sceneNames().active == GAME_SCENE_NAME; }
bool SceneListener::IsActiveSceneMap() { return sceneNames().active == MAP_SCENE_NAME; }
void SceneListener::Reset() { sceneNames() = SceneNames{}; }

std::string VersionHelper::StoredVersion() { return platform::PlayerPrefs::GetString(VersionKey, ""); }

std::string VersionHelper::CurrentVersion() { return platform::Settings::getOr("build.version", ""); }

// Meant to run once per start. With "1.4" stored and "1.5" running, the first call sets the
// changed flag and stores "1.5"; a second call would find them equal and clear the flag and the
// previous version.
void VersionHelper::Init() {
    auto& state = versionState();
    state = VersionState{};
    const std::string stored = StoredVersion();
    const std::string current = CurrentVersion();
    if (stored.empty()) {
        state.setFirstTime = true;
        platform::Log::info("Version is set for the first time: " + current);
    } else if (stored != current) {
        state.changed = true;
        platform::Log::info("Version is changed: " + stored + " -> " + current);
    }
    state.previous = stored;
    // From here on StoredVersion gives the running version; the older one survives only in
    // PreviousVersion.
    platform::PlayerPrefs::SetString(VersionKey, current);
}

const std::string& VersionHelper::PreviousVersion() { return versionState().previous; }
bool VersionHelper::IsVersionSetFirstTime() { return versionState().setFirstTime; }
bool VersionHelper::IsVersionChanged() { return versionState().changed; }

}  // namespace ombrix::utility
