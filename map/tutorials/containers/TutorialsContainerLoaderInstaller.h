#pragma once
// Binds the two tutorial containers for the whole run: "GameTutorialsContainer" as the
// TutorialsContainerBase of the id "Game" and "MetaTutorialsContainer" as that of the id "Meta".
// The shipped containers are local content and are bound inside the binding call. A container
// the device does not hold yet can only come with the remote content: it is waited for while the
// content path is not chosen, at most RemoteWaitSeconds of game time, then loaded or given up
// with one line. A container that does not load leaves its id unbound, which the controllers
// read as none: they then offer nothing (the container cannot bind a null object).
//
// Also binds the tutorial assets (and the step kinds they are read with) that the containers and
// every other holder of a tutorial's key share.
#include <functional>
#include <memory>
#include <string>

#include "map/tutorials/TutorialAssets.h"
#include "map/tutorials/containers/TutorialsContainerLoader.h"
#include "platform/di/Installer.h"

namespace platform {
class FrameTasks;
}

namespace ombrix::map::tutorials {

class TutorialsContainerLoaderInstaller final : public platform::Installer {
public:
    static constexpr const char* GameContainerKey = "GameTutorialsContainer";
    static constexpr const char* MetaContainerKey = "MetaTutorialsContainer";
    static constexpr const char* GameId = "Game";
    static constexpr const char* MetaId = "Meta";
    // As long as the remote configuration waits for its fetch: past it the run goes on without.
    static constexpr double RemoteWaitSeconds = 10.0;

    // `remotePathAvailable` tells whether the content system has chosen its remote path.
    TutorialsContainerLoaderInstaller(std::shared_ptr<const platform::ContentStore> store,
                                      std::shared_ptr<const TutorialStepKinds> kinds, platform::FrameTasks& timers,
                                      std::function<bool()> remotePathAvailable);
    void InstallBindings(platform::DiContainer& container) override;

private:
    void BindContainer(platform::DiContainer& container, const std::shared_ptr<TutorialAssets>& assets,
                       const std::string& key, const std::string& id);

    std::shared_ptr<const platform::ContentStore> store_;
    std::shared_ptr<const TutorialStepKinds> kinds_;
    platform::FrameTasks& timers_;
    std::function<bool()> remotePathAvailable_;
};

// Binds the text of the id "DailyRewardTutorialName": the daily-reward tutorial's tutorialName,
// read from its asset. An asset that does not load binds nothing, with the loader's line.
class DailyRewardTutorialNameInstaller final : public platform::Installer {
public:
    static constexpr const char* Id = "DailyRewardTutorialName";

    explicit DailyRewardTutorialNameInstaller(std::string dailyRewardTutorial)
        : dailyRewardTutorial_(std::move(dailyRewardTutorial)) {}
    // Needs the tutorial assets bound (TutorialsContainerLoaderInstaller).
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::string dailyRewardTutorial_;
};

}  // namespace ombrix::map::tutorials
