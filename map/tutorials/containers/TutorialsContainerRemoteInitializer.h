#pragma once
// The tutorial schedule as the game reads it: loaded from its cache or the shipped resource
// "TutorialsContainerRemote", and replaced once at start-up by the remote record of the same key
// when that one has a higher "version". A remote schedule whose levels go down is refused (the
// local one stays): the meta controller's search for missed tutorials stops at the first entry
// above the player's level and would silently pass over the rest.
#include <memory>
#include <string>

#include "foundation/config/RemoteServiceDataInitializer.h"
#include "map/tutorials/containers/TutorialsContainerRemote.h"
#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}

namespace ombrix::map::tutorials {

class TutorialAbstract;

class TutorialsContainerRemoteInitializer final
    : public config::RemoteServiceDataInitializer<TutorialsContainerRemote> {
public:
    TutorialsContainerRemoteInitializer(platform::FrameTasks& timers, config::PathData pathData,
                                        std::shared_ptr<config::IRemoteConfig> remoteConfig);

    // The level of the schedule's first entry that lists the name, or -1 when none does (or no
    // schedule was loaded): the form the level scene's pre-level power-ups take ("no tutorial
    // level"), where the schedule itself answers 0.
    int TutorialEntryLevel(const std::string& tutorialName) const;
    int TutorialEntryLevel(const TutorialAbstract& tutorial) const;
    // The schedule's own answer: 0 for an absent name, as the features read it.
    int GetTutorialLevel(const std::string& tutorialName) const;

protected:
    bool ValidateRemoteData(const TutorialsContainerRemote& dataFromRemote) override;
};

// Binds the initializer for the whole run, made when the container starts, its load started then
// and awaited by nobody. The remote configuration is the one the container binds; a run that
// binds none keeps the local schedule (one line says so).
class TutorialsContainerRemoteInitializerInstaller final : public platform::Installer {
public:
    explicit TutorialsContainerRemoteInitializerInstaller(platform::FrameTasks& timers) : timers_(timers) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::FrameTasks& timers_;
};

}  // namespace ombrix::map::tutorials
