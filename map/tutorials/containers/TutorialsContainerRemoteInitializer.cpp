/*
 * Answers level questions from the schedule currently held by the base class, checks a remote
 * schedule's order before it may be used, and binds the object with its load already started.
 * Lookups read the current data on each call, so a replaced schedule shows at the next question.
 */
#include "map/tutorials/containers/TutorialsContainerRemoteInitializer.h"

#include "foundation/async/TaskExtensions.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/UnfetchedRemoteConfig.h"
#include "map/tutorials/TutorialAbstract.h"
#include "platform/di/DiContainer.h"

namespace ombrix::map::tutorials {

TutorialsContainerRemoteInitializer::TutorialsContainerRemoteInitializer(
    platform::FrameTasks& timers, config::PathData pathData, std::shared_ptr<config::IRemoteConfig> remoteConfig)
    : RemoteServiceDataInitializer<TutorialsContainerRemote>(timers, std::move(pathData), std::move(remoteConfig)) {}

int TutorialsContainerRemoteInitializer::GetTutorialLevel(const std::string& tutorialName) const {
    // With no schedule held, the answer is the same 0 as for an unlisted name.
    const auto& schedule = CurrentData();
    return schedule ? schedule->GetTutorialLevel(tutorialName) : 0;
}

// Turns 0 into -1 and passes other levels on: an entry at 7 gives 7, an unlisted name gives -1.
int TutorialsContainerRemoteInitializer::TutorialEntryLevel(const std::string& tutorialName) const {
    const int level = GetTutorialLevel(tutorialName);
    return level == 0 ? -1 : level;
}

int TutorialsContainerRemoteInitializer::TutorialEntryLevel(const TutorialAbstract& tutorial) const {
    return TutorialEntryLevel(tutorial.tutorialName);
}

bool TutorialsContainerRemoteInitializer::ValidateRemoteData(const TutorialsContainerRemote& dataFromRemote) {
    return dataFromRemote.IsInLevelOrder();
}

void TutorialsContainerRemoteInitializerInstaller::InstallBindings(platform::DiContainer& container) {
    // The capture refers to the FrameTasks object itself, not to the installer's member, so the
    // factory does not need the installer to stay alive.
    container.bindFactory<TutorialsContainerRemoteInitializer>(
        [&timers = timers_](platform::DiContainer& owner) {
            auto remote = config::RemoteConfigOrUnfetched(owner);
            auto made = std::make_shared<TutorialsContainerRemoteInitializer>(
                timers, config::MakePathData(config::ConfigRecordRows::TutorialsContainerRemote), std::move(remote));
            // The object is returned without waiting for this load, so callers must cope with a
            // schedule that is not there yet.
            utilities::common::extensions::async::TaskExtensions::FireAndForget(made->InitializeAsync());
            return made;
        },
        platform::BindOptions{{}, platform::BindLifetime::Single, true});
}

}  // namespace ombrix::map::tutorials
