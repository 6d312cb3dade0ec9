// The map scene's own installers: its data assets get their services in list order, and the map
// as shipped binds its daily event step of the older lists, a scene object listening to the map's
// popup stack, beside the newer step its lists run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "app/map/MapSceneInstallers.h"
#include "features/live_events/daily_event/DailyEventSequenceController.h"
#include "map/sequence/NewSequenceElement.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

class RecordedAsset final : public velmora::app::IQueuedForInject {
public:
    RecordedAsset(std::string name, std::vector<std::string>& injected) : name_(std::move(name)), injected_(injected) {}
    void Inject(platform::DiContainer& container) override {
        injected_.push_back(name_ + (container.tryResolve<int>() ? " with its services" : ""));
    }

private:
    std::string name_;
    std::vector<std::string>& injected_;
};

TEST(MapSceneInstallers, TheDataAssetsGetTheirServicesInListOrder) {
    std::vector<std::string> injected;
    platform::DiContainer scene;
    scene.bindInstance(std::make_shared<int>(3));
    velmora::app::MetaSceneScriptableObjectsInstaller({std::make_shared<RecordedAsset>("second", injected), nullptr,
                                                       std::make_shared<RecordedAsset>("first", injected)})
        .InstallBindings(scene);
    EXPECT_EQ(injected, (std::vector<std::string>{"second with its services", "first with its services"}));
}

TEST(MapSceneInstallers, TheShippedMapBindsTheOlderDailyEventStepBesideTheNewerOne) {
    TempDataFolder data;
    velmora::app::GameOptions options;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    velmora::app::HeadlessGame game(options);
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    auto* scene = game.composition().root->SceneContainer();
    ASSERT_NE(scene, nullptr);
    const auto older = scene->tryResolve<ombrix::features::liveevents::DailyEventSequenceController>();
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->gameObject().name(), "DailyEventSequenceController");
    EXPECT_TRUE(older->isActiveAndEnabled());
    EXPECT_NE(scene->tryResolve<ombrix::map::sequence::NewSequenceElement>("DailyEvent"), nullptr);
}

}  // namespace
}  // namespace velmora_test
