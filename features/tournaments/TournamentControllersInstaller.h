#pragma once
// Binds the fifteen-level, the two-dimensional and the one-day tournament controllers, each under
// its own type with its fixed id and its designed tier list ("tournament15LevelUnlimitedConfig",
// "tournamentEndless2DConfig", "tournamentTimeOneDayConfig"), the two-dimensional and one-day
// ones also as the level's win step ports, and starts them; each start waits for the cloud save's
// start, which writes a new account's first server copy. It runs once the game-server session's
// start-up has ended: without a session (the start-up failed) none of them is made.
#include <memory>
#include <string>

#include "features/tournaments/common/TournamentController.h"
#include "features/tournaments/common/TournamentRecords.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/task/FrameTasks.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::features::tournaments {

class TournamentControllersInstaller final : public platform::Installer {
public:
    static constexpr const char* Endless2DConfigKey = "tournamentEndless2DConfig";
    static constexpr const char* FifteenLevelConfigKey = "tournament15LevelUnlimitedConfig";
    static constexpr const char* OneDayConfigKey = "tournamentTimeOneDayConfig";

    // The store holds the configs; none (or a missing one) leaves that kind's list empty.
    TournamentControllersInstaller(platform::FrameTasks& timers, std::shared_ptr<const platform::ContentStore> store)
        : timers_(timers), store_(std::move(store)) {}
    void InstallBindings(platform::DiContainer& container) override;

    // The designed tier list under the key; empty (logged) when it is missing or unreadable.
    static TournamentClientConfig ReadConfig(const platform::ContentStore* store, const std::string& key);

private:
    // The one-day controller over the one-day model, with the level flow's port of it; none when
    // the one-day data services are not bound.
    void InstallOneDay(platform::DiContainer& container, const TournamentController::Services& services);

    platform::FrameTasks& timers_;
    std::shared_ptr<const platform::ContentStore> store_;
};

}  // namespace ombrix::features::tournaments
