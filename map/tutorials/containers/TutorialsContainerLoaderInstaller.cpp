/*
 * Puts the game and meta tutorial containers into the dependency container under their ids: at
 * once when the content store holds the key or the remote path is already chosen, otherwise
 * through a waiting object that polls for that path until a deadline. Both are loaded through one
 * TutorialAssets, which is bound before them. The daily-reward installer resolves those same
 * assets to read one tutorial's name, so it has to run later on the same container.
 */
#include "map/tutorials/containers/TutorialsContainerLoaderInstaller.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::map::tutorials {

namespace {

// The wait for a container that only the remote content holds. It belongs to the container it
// binds into: once that container lets go of it, the wait ends with it and binds nothing.
class RemoteTutorialsContainerWait final {
public:
    RemoteTutorialsContainerWait(platform::DiContainer& owner, std::unique_ptr<TutorialsContainerLoader> loader,
                                 std::string id, platform::FrameTasks& timers, std::function<bool()> available,
                                 double seconds)
        : owner_(owner), loader_(std::move(loader)), id_(std::move(id)), available_(std::move(available)) {
        deadline_ = timers.schedule(seconds, platform::DelayType::DeltaTime, [this, seconds] {
            platform::Log::error(fmt::format("Failed to load {0}. The remote content path was not chosen within {1} s.",
                                             loader_->key(), seconds));
            End();
        });
        // Whichever comes first, this poll or the deadline, calls End, which stops the other, so
        // the wait has a single outcome.
        poll_ = timers.loop().insertStep(platform::LoopPhase::Update, [this] {
            if (available_ && available_()) Load();
        });
    }

private:
    // Both connections are dropped before loading, so there is one attempt: a load that returns
    // null is not repeated on the next frame, and the deadline no longer reports.
    void Load() {
        End();
        if (auto container = loader_->LoadContainer()) owner_.bindInstance(std::move(container), id_);
    }
    void End() {
        deadline_.disconnect();
        poll_.disconnect();
    }

    platform::DiContainer& owner_;
    std::unique_ptr<TutorialsContainerLoader> loader_;
    std::string id_;
    std::function<bool()> available_;
    // The connections are declared last and so destroyed first, ahead of the loader and the
    // predicate their callbacks use.
    platform::Connection deadline_;
    platform::Connection poll_;
};

}  // namespace

TutorialsContainerLoaderInstaller::TutorialsContainerLoaderInstaller(
    std::shared_ptr<const platform::ContentStore> store, std::shared_ptr<const TutorialStepKinds> kinds,
    platform::FrameTasks& timers, std::function<bool()> remotePathAvailable)
    : store_(std::move(store)),
      kinds_(std::move(kinds)),
      timers_(timers),
      remotePathAvailable_(std::move(remotePathAvailable)) {}

void TutorialsContainerLoaderInstaller::InstallBindings(platform::DiContainer& container) {
    const auto assets = std::make_shared<TutorialAssets>(store_, kinds_);
    container.bindInstance(assets);
    BindContainer(container, assets, GameContainerKey, GameId);
    BindContainer(container, assets, MetaContainerKey, MetaId);
}

void TutorialsContainerLoaderInstaller::BindContainer(platform::DiContainer& container,
                                                      const std::shared_ptr<TutorialAssets>& assets,
                                                      const std::string& key, const std::string& id) {
    auto loader = std::make_unique<TutorialsContainerLoader>(key, assets);
    const bool local = store_->locate(key).has_value();
    // A chosen remote path is enough to load now even when the key is not local. An empty
    // predicate counts as not chosen.
    if (local || (remotePathAvailable_ && remotePathAvailable_())) {
        if (auto loaded = loader->LoadContainer()) container.bindInstance(std::move(loaded), id);
        // The loader stays with the container, so the container stays loaded with it.
        container.bindInstance(std::shared_ptr<TutorialsContainerLoader>(std::move(loader)), key);
        return;
    }
    // The wait takes the key, where the loader is bound otherwise; the id stays unbound until a
    // load succeeds.
    container.bindInstance(std::make_shared<RemoteTutorialsContainerWait>(container, std::move(loader), id, timers_,
                                                                          remotePathAvailable_, RemoteWaitSeconds),
                           key);
}

void DailyRewardTutorialNameInstaller::InstallBindings(platform::DiContainer& container) {
    const auto assets = container.resolve<TutorialAssets>();
    std::string error;
    const auto tutorial = assets->LoadTutorial(dailyRewardTutorial_, error);
    if (!tutorial) {
        platform::Log::error(fmt::format("Failed to load {0}. {1}", dailyRewardTutorial_, error));
        return;
    }
    // The name is copied into a string of its own, so the binding does not depend on the tutorial
    // object.
    container.bindInstance(std::make_shared<std::string>(tutorial->tutorialName), Id);
}

}  // namespace ombrix::map::tutorials
