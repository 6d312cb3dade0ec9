#pragma once
// The installers of the application-wide container, each binding one group of the services
// that live for the whole run. The composition root lists them in the order it runs them: the
// signal bus first, since services subscribe while they are made.
//
// - SignalBusMonoInstaller: the application's signal bus, with every game-wide signal declared
//   on it (DeclaredGameSignals) and a fire that nobody hears reported as a warning.
// - SceneLoaderInstaller: the one scene loader, its steps before a load cut after 5 s.
// - DataCarriersInstaller: the data carriers, one per id, each made at its first request.
// - QALoggerInstaller: the session's log file, made by Initialize before the container is
//   built, the rotation of the log folder that keeps the last three sessions' logs, and the
//   persisted count of sessions that names them.
// - UACustomEventsInstaller: the gameplay duration counter, on an object of the application's
//   own scene.
// - CoroutineRunnerInstaller: the shared runner of routines for plain services, likewise.
// - OnApplicationPauseListenerInstaller: binds nothing; it puts the listener that fires the
//   application-pause signal on the application's scene, with the bus injected.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
class GameObject;
class Scene;
class SceneManager;
}  // namespace platform

namespace ombrix::qa {
class SessionLogger;
}  // namespace ombrix::qa

namespace ombrix::installers {

class SignalBusMonoInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class SceneLoaderInstaller final : public platform::Installer {
public:
    // How long the steps before a scene load may take.
    static constexpr double BeforeLoadLimitSeconds = 5.0;

    SceneLoaderInstaller(platform::SceneManager& scenes, platform::FrameTasks& tasks)
        : scenes_(scenes), tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::SceneManager& scenes_;
    platform::FrameTasks& tasks_;
};

class DataCarriersInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

class QALoggerInstaller final : public platform::Installer {
public:
    // The logs of this many sessions stay in the folder: this one and the two before it.
    static constexpr int KeptSessionLogs = 3;
    // The persisted count of the player's sessions, kept as text as the engine keeps it.
    static constexpr const char* SessionCountKey = "player_sessions";

    // Once per start, before Initialize: one more session in the persisted count, saved with the
    // preferences at once so that a crash later in the run still counts it. A count that is no
    // number starts again from 1. Answers the new count.
    static int CountSession();

    // Once per run, before the application container is built: rotates the folder's logs and
    // makes the session logger for "<session>.log". With no folder given, "Logs" under the
    // persistent data folder. A session count that is no positive number is logged; then no old
    // log is deleted and no session file is written.
    static void Initialize();
    static void Initialize(const std::filesystem::path& logFolder);
    static const std::shared_ptr<qa::SessionLogger>& Logger();
    // The session number read once per run (0 while unknown).
    static int SessionNumber();
    // Forgets the logger and the session number (the end of a run, tests).
    static void Reset();

    // Deletes every file directly in the folder but the logs of the last `keep` sessions
    // ("<session>.log" down to "<session - keep + 1>.log"), with one line naming them; folders
    // inside it stay. Stops at the first failure, which is logged.
    static void DeleteOldLogs(const std::filesystem::path& logFolder, int sessionNumber, int keep);

    void InstallBindings(platform::DiContainer& container) override;
};

// The installers that put their object in the application's scene, which outlives the
// application's container.
class SceneObjectInstaller : public platform::Installer {
public:
    explicit SceneObjectInstaller(platform::Scene& scene) : scene_(scene) {}

protected:
    platform::Scene& scene_;
};

class UACustomEventsInstaller final : public SceneObjectInstaller {
public:
    using SceneObjectInstaller::SceneObjectInstaller;
    void InstallBindings(platform::DiContainer& container) override;
};

class CoroutineRunnerInstaller final : public SceneObjectInstaller {
public:
    using SceneObjectInstaller::SceneObjectInstaller;
    void InstallBindings(platform::DiContainer& container) override;
};

class OnApplicationPauseListenerInstaller final : public SceneObjectInstaller {
public:
    using SceneObjectInstaller::SceneObjectInstaller;
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace ombrix::installers
