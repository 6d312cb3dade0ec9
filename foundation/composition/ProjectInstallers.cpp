/*
 * Fills the root container with the signal bus, scene loader, data carriers, session log and scene
 * components, and keeps the session count that names the log files. The log is prepared by static
 * steps outside the container: CountSession raises the stored number, Initialize reads it and
 * opens the file, and InstallBindings hands over whatever logger exists by then. Initialize and
 * the accessors share one process-wide state, which Reset clears. Factories given to the container
 * run after their installer has returned, so they capture references to long-lived objects.
 */
#include "foundation/composition/ProjectInstallers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/common/GameplayDurationCounter.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/qa/SessionLogger.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/DeclaredGameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/files/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {
class ScriptableLevel;
}  // namespace ombrix::gameplay::match3

namespace ombrix::installers {

namespace {

// The fold makes one DeclareSignal call per type in the list, in list order; the flag is true for
// the types that OptionalListenerGameSignals contains.
template <class... Signals>
void declareAll(platform::SignalBus& bus, signals::SignalList<Signals...>) {
    (bus.DeclareSignal<Signals>({signals::OptionalListenerGameSignals::template contains<Signals>}), ...);
}

// A number of 0 means not read yet or unreadable. The logger stays null until Initialize has
// opened one.
struct SessionState {
    std::shared_ptr<qa::SessionLogger> logger;
    int number = 0;
};
SessionState& session() {
    static SessionState state;
    return state;
}

// The whole text as a decimal number; 0 when it is not one.
int parseSessionNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12" gives 12, while "12a", " 12", an empty text or a value
    // too large for int gives 0. A minus sign is accepted, so "-3" gives -3 and callers check the
    // sign themselves.
    return error == std::errc() && stop == end ? value : 0;
}

// An eager binding of a component made on its own object of the scene; the scene owns it.
template <class T>
void bindEagerComponent(platform::DiContainer& container, platform::Scene& scene, const char* objectName) {
    // The name is kept as a bare pointer until the factory runs, so callers must pass a string
    // that lives that long, such as a literal.
    container.bindFactory<T>(
        [&scene, objectName](platform::DiContainer&) {
            T& component = scene.createGameObject(objectName).addComponent<T>();
            // The deleter does nothing: releasing the last pointer leaves the component on its
            // object, and a pointer kept after the scene destroys it would dangle.
            return std::shared_ptr<T>(&component, [](T*) {});
        },
        {"", platform::BindLifetime::Single, true});
}

}  // namespace

void SignalBusMonoInstaller::InstallBindings(platform::DiContainer& container) {
    auto bus = std::make_shared<platform::SignalBus>();
    bus->SetMissingSubscriberReport(platform::MissingSubscriberReport::Warning);
    // Declared before the bus is bound, so nobody can resolve a bus that lacks a signal.
    declareAll(*bus, signals::DeclaredGameSignals{});
    container.bindInstance<platform::SignalBus>(std::move(bus));
}

void SceneLoaderInstaller::InstallBindings(platform::DiContainer& container) {
    // The captures refer to the scene manager and the tasks themselves, not to this installer, so
    // the factory does not depend on the installer's lifetime.
    container.bindFactory<systems::SceneLoader>([&scenes = scenes_, &tasks = tasks_](platform::DiContainer&) {
        return std::make_shared<systems::SceneLoader>(BeforeLoadLimitSeconds, scenes, tasks);
    });
}

void DataCarriersInstaller::InstallBindings(platform::DiContainer& container) {
    using Ids = signals::DataCarrierIds;
    using Rewards = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;
    using Number = data::DataCarrier<int>;
    using Flag = data::DataCarrier<bool>;
    using Level = gameplay::match3::DataCarrier<gameplay::match3::ScriptableLevel>;
    // Several carriers share one type and differ only by id, so a request has to name the id to
    // reach the right one.
    container.bind<Rewards>({Ids::GameWinRewardsId});
    container.bind<Rewards>({Ids::CurrentInAppRewardsId});
    container.bind<Number>({Ids::ConceptPreviewIndexId});
    container.bind<Level>({Ids::ScriptableLevelId});
    container.bind<Rewards>({Ids::LevelReachRewardsId});
    container.bind<Number>({Ids::GameWinBattlePassRewardId});
    container.bind<Number>({Ids::GameWinPiggyBankRewardId});
    container.bind<Flag>({Ids::IsMPPowerUpsSpawnedId});
}

int QALoggerInstaller::CountSession() {
    const int counted = parseSessionNumber(platform::PlayerPrefs::GetString(SessionCountKey, "0"));
    // The largest int also restarts the count, because adding 1 to it would overflow. A stored
    // "41" gives 42; "abc", "-3" and "2147483647" all give 1.
    const int sessions = counted < 0 || counted == std::numeric_limits<int>::max() ? 0 : counted;
    platform::PlayerPrefs::SetString(SessionCountKey, std::to_string(sessions + 1));
    platform::PlayerPrefs::Save();
    return sessions + 1;
}

void QALoggerInstaller::Initialize() { Initialize(platform::files::persistentDataPath() / "Logs"); }

void QALoggerInstaller::Initialize(const std::filesystem::path& logFolder) {
    SessionState& state = session();
    // Read only while unknown, so a second call in the same run keeps its number even if the
    // stored count has changed since.
    if (state.number < 1) state.number = parseSessionNumber(platform::PlayerPrefs::GetString(SessionCountKey));
    if (state.number < 1) {
        platform::Log::warning("The session count is not a positive number; no session log is kept this run");
        return;
    }
    std::error_code error;
    const bool existed = std::filesystem::is_directory(logFolder, error);
    if (!existed && !platform::files::ensureFolder(logFolder)) return;
    // A second call may name the same file again, so the earlier logger is disposed before the new
    // one is made.
    if (state.logger) state.logger->Dispose();
    // The session's own file is one of the kept names, so the logger opens first: the lines
    // naming what the clean-up removed, or what it could not, belong to this session's log.
    state.logger = std::make_shared<qa::SessionLogger>(logFolder / (std::to_string(state.number) + ".log"));
    // A folder created just now has no old logs, so the clean-up runs only when it was there
    // before.
    if (existed) DeleteOldLogs(logFolder, state.number, KeptSessionLogs);
}

void QALoggerInstaller::DeleteOldLogs(const std::filesystem::path& logFolder, int sessionNumber, int keep) {
    // The folder holds this session's log and the logs of the sessions just before it; any other
    // file in it goes, whatever its name (a log left from before the count restarted, a crash
    // dump). Folders inside it are not entered.
    std::vector<std::string> kept;
    // For session 7 and a keep of 3 the names are 7.log, 6.log and 5.log. Session 1 also yields
    // 0.log and -1.log, which no counted session writes. The subtraction is done in 64 bits so
    // that it cannot overflow.
    for (int back = 0; back < keep; ++back)
        kept.push_back(std::to_string(static_cast<int64_t>(sessionNumber) - back) + ".log");
    // Paths are gathered first and deleted later, since whether a running directory iterator
    // notices a removal is unspecified.
    std::vector<std::filesystem::path> old;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(logFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
        std::error_code kindError;
        // An entry whose kind cannot be read is left alone, like a folder.
        if (!entry->is_directory(kindError) && !kindError) old.push_back(entry->path());
    }
    // A listing that fails midway deletes nothing, not even the files already gathered.
    if (error) {
        platform::Log::error("The session logs could not be listed: " + error.message());
        return;
    }
    // Directory order is unspecified; sorting makes the deletion order and the logged names
    // repeatable. The order is textual, so 10.log comes before 9.log.
    std::sort(old.begin(), old.end());
    std::vector<std::string> removed;
    for (const auto& path : old) {
        // A file that has vanished meanwhile makes remove return false without an error, and it
        // counts as removed.
        if (std::filesystem::remove(path, error) || !error) {
            removed.push_back(path.filename().string());
            continue;
        }
        platform::Log::error("The old session log " + path.filename().string() +
                             " could not be deleted: " + error.message());
        // Leaves the loop, not the method, so the files removed before the failure are still
        // reported.
        break;
    }
    if (removed.empty()) return;
    std::string names;
    for (const auto& name : removed) names += (names.empty() ? "" : ", ") + name;
    platform::Log::info("Removed the old session logs " + names);
}

const std::shared_ptr<qa::SessionLogger>& QALoggerInstaller::Logger() { return session().logger; }

int QALoggerInstaller::SessionNumber() { return session().number; }

void QALoggerInstaller::Reset() {
    SessionState& state = session();
    // The container may hold a share of the logger too, so it is disposed explicitly instead of
    // relying on the last pointer going away.
    if (state.logger) state.logger->Dispose();
    state = SessionState{};
}

void QALoggerInstaller::InstallBindings(platform::DiContainer& container) {
    // Without a successful Initialize nothing is bound, so users of the logger must allow for its
    // absence.
    if (Logger()) container.bindInstance<qa::SessionLogger>(Logger());
}

void UACustomEventsInstaller::InstallBindings(platform::DiContainer& container) {
    bindEagerComponent<utilities::common::GameplayDurationCounter>(container, scene_, "GameplayDurationCounter");
}

void CoroutineRunnerInstaller::InstallBindings(platform::DiContainer& container) {
    bindEagerComponent<utilities::common::CoroutineRunner>(container, scene_, "CoroutineRunner");
}

void OnApplicationPauseListenerInstaller::InstallBindings(platform::DiContainer& container) {
    auto& listener =
        scene_.createGameObject("OnApplicationPauseListener").addComponent<utility::OnApplicationPauseListener>();
    // The bus is resolved during installation, not in a factory, so the signal-bus installer must
    // have run already.
    listener.Construct(*container.resolve<platform::SignalBus>());
}

}  // namespace ombrix::installers
