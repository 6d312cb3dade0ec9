#include "level_entry/loading/LevelRecordOnLevelChange.h"

#include <memory>
#include <utility>

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "gameplay/loop/OnCurrentLevelChangedLoadScriptableLevel.h"
#include "gameplay/loop/ports/BundlesReadyPort.h"
#include "gameplay/loop/ports/LevelLoadPort.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/loading/LevelLoader.h"
#include "match3/model/level/Match3Initializer.h"
#include "platform/di/DiContainer.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::systems::levels {

namespace {

namespace gl = ombrix::gameplay::loop;

// The game's level loader as the level-record service asks it.
class LevelChangeLoader final : public gl::LevelLoader {
public:
    explicit LevelChangeLoader(std::shared_ptr<ombrix::systems::levels::LevelLoader> loader)
        : loader_(std::move(loader)) {}
    platform::Task<bool> LoadAsync(int32_t levelNumber) override { return loader_->LoadAsync(levelNumber); }

private:
    std::shared_ptr<ombrix::systems::levels::LevelLoader> loader_;
};

// Ready when the content downloads the level loader waits for have started; the levels are
// local, so without a download service they are ready at once. Asked for by its own type: the
// application binds many start-up services, the game server's session among them.
class LevelChangeContentReadiness final : public gl::BundleDownloaderCollection {
public:
    explicit LevelChangeContentReadiness(
        std::shared_ptr<const ombrix::systems::bundles::BundleDownloaderCollection> content)
        : content_(std::move(content)) {}
    bool IsInitialized() const override { return !content_ || content_->IsInitialized(); }

private:
    std::shared_ptr<const ombrix::systems::bundles::BundleDownloaderCollection> content_;
};

}  // namespace

void BindLevelRecordOnLevelChange(platform::DiContainer& project) {
    namespace m3 = ombrix::gameplay::match3;
    if (project.tryResolve<gl::OnCurrentLevelChangedLoadScriptableLevel>()) return;
    const auto unlock = project.tryResolve<ombrix::gameplay::integration::LevelUnlockManager>();
    const auto loader = project.tryResolve<ombrix::systems::levels::LevelLoader>();
    const auto tasks = project.tryResolve<platform::FrameTasks>();
    if (!unlock || !loader || !tasks) return;
    // The engine's contents as the boards find them without a set-up of their own: the shipped
    // prototypes, now loaded once for the run.
    auto match3Initializer = project.tryResolve<m3::Match3Initializer>();
    if (!match3Initializer) {
        match3Initializer = std::make_shared<m3::Match3Initializer>(nullptr);
        project.bindInstance(match3Initializer);
    }
    project.bindInstance(std::make_shared<gl::OnCurrentLevelChangedLoadScriptableLevel>(
        project.resolve<ombrix::data::CoreDataModel>(),
        project.resolve<m3::DataCarrier<m3::ScriptableLevel>>(ombrix::signals::DataCarrierIds::ScriptableLevelId),
        std::move(match3Initializer), std::make_shared<LevelChangeLoader>(loader), unlock,
        std::make_shared<LevelChangeContentReadiness>(
            project.tryResolve<ombrix::systems::bundles::BundleDownloaderCollection>()),
        *tasks));
}

}  // namespace ombrix::systems::levels
