// The life shop on the map with the real default flight: a rewarded life flies one life icon
// from the world origin into the lives target, and the on-screen copy gains the life when it
// lands, not before.
#include <gtest/gtest.h>

#include <memory>

#include "economy/lives/LifeScreens.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "tests/economy/FlightScene.h"
#include "tests/economy/LivesRig.h"

namespace velmora_test {
namespace {

using ombrix::economy::lives::ICampaignSystem;
using ombrix::economy::lives::LifeShopPopupUI;

// The shop is wired to two inventories: the rig's model, which receives the life at once, and the
// scene's on-screen copy, which the flight credits. The checks read the scene's copy.
TEST(LifeShopFlight, ARewardedLifeOnTheMapLandsInTheLivesTarget) {
    ombrix::utility::SceneManagerEvents::LoadedAndActivated("Map");
    FlightScene scene;
    LivesRig lives;
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ICampaignSystem::OnRewardedBannerLifeWatched>();
    bus->DeclareSignal<ICampaignSystem::OnRewardedBannerLifeDurationTimerFinished>();
    // No lives out of five, with the refill period begun 100 seconds ago.
    lives.make({0, 5, 100});
    scene.Set("Energy", 0);
    // The rig's unique_ptr stays the owner; the empty deleter keeps this second handle from
    // deleting the controller again.
    std::shared_ptr<ombrix::economy::lives::LifeController> controller(lives.controller.get(), [](auto*) {});

    auto& object = scene.ui.Rect("LifeShop");
    // Inactive until the dependencies and the default flight are set, so the shop first becomes
    // active fully wired.
    object.setActive(false);
    auto& shop = object.addComponent<LifeShopPopupUI>();
    shop.Construct(scene.uiCopy->playerData, controller, nullptr, scene.references, bus, nullptr, nullptr, lives.model);
    shop.defaultTInOutController = scene.assets.Default();
    object.setActive(true);
    scene.ui.Step();

    lives.controller->AddLife(int64_t{1});
    bus->Fire(ICampaignSystem::OnRewardedBannerLifeWatched{});
    EXPECT_TRUE(scene.references->HasAnyInOutActive());
    EXPECT_EQ(scene.Ui("Energy"), 0) << "the copy waits for the landing";
    bool reached = false;
    // Positions are sampled every frame because the icon is gone once the flight ends. The
    // 400-frame cap turns a stuck flight into a failed check instead of a hang.
    for (int frame = 0; frame < 400 && scene.references->HasAnyInOutActive(); ++frame) {
        scene.ui.Step();
        for (auto* item : scene.Items()) {
            reached = reached || platform::Vector3::Distance(item->transform().position(),
                                                             scene.lifeTarget->transform().position()) < 1.0f;
        }
    }
    EXPECT_FALSE(scene.references->HasAnyInOutActive());
    EXPECT_TRUE(reached) << "no life icon came to the lives target";
    EXPECT_EQ(scene.Ui("Energy"), 1);
    // The loaded scene is set through a static call, so it is undone here for later tests.
    ombrix::utility::SceneManagerEvents::Reset();
}

}  // namespace
}  // namespace velmora_test
