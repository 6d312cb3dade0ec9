// The analytics rows of the composition: what each scene's container makes, and that a scene's
// handlers stop hearing when the scene ends.
#include <gtest/gtest.h>

#include <memory>

#include "analytics/AnalyticsInstallers.h"
#include "analytics/ads/MediationEventHandler.h"
#include "analytics/currency/BoosterUsageEventSenders.h"
#include "analytics/currency/DailyEventAnalyticsEventHandler.h"
#include "analytics/currency/VirtualCurrencyEventHandler.h"
#include "analytics/level/LevelDesignEventSender.h"
#include "analytics/level/LevelStatistics.h"
#include "analytics/popups/PopupEventsHandler.h"
#include "economy/store/StoreRoute.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/GameplayDataCarriersInstaller.h"
#include "gameplay/loop/ports/AdsController.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "platform/di/DiContainer.h"
#include "tests/analytics/RecordedAnalytics.h"

namespace velmora_test {
namespace {

namespace signals = ombrix::signals;

// Tests the analytics installers by building a project container and a scene container under it,
// firing signals and reading the events that come out. The project holds the bus, the analytics
// adapters and the level data, while each scene adds its own handlers. A scene has to be started
// before signals are fired, and disposing it must end its handlers' listening although the bus
// lives on.
class InstallersTestAds final : public ombrix::gameplay::loop::AdsController {
public:
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        // Reports a failure at once and never calls the first callback, so no ad result is left
        // pending when the scene ends.
        failed();
    }
};

struct AnalyticsRows : RecordedAnalytics {
    // The signals are declared before anything is installed or started, so they are known by the
    // time a handler subscribes or a test fires one. The project starts last, once its bindings
    // are complete.
    AnalyticsRows() {
        bus->DeclareSignal<signals::ISendLevelDesignEvents::SendLevelDesignWinEvents>();
        bus->DeclareSignal<signals::ISendLevelDesignEvents::SendLevelDesignLoseEvents>();
        bus->DeclareSignal<signals::OmbSignalOnFieldChanged>();
        bus->DeclareSignal<signals::OmbSignalOnFieldWin>();
        bus->DeclareSignal<signals::IPowerUpSpawnerEvents::OnPowerUpSpawn>();
        bus->DeclareSignal<signals::IAnalyticPopupEvents::PopupOpen>();
        bus->DeclareSignal<signals::IAnalyticPopupEvents::PopupClick>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        bus->DeclareSignal<signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency>();
        bus->DeclareSignal<signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed>();
        project.bindInstance(bus);
        project.bindInstance(core);
        project.bindInstance(analytics);
        // The attribution adapter is bound under an id, which keeps it apart from the analytics
        // adapter bound just above.
        project.bindInstance(attribution, ombrix::systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId);
        ombrix::installers::GameplayDataCarriersInstaller().InstallBindings(project);
        ombanalytics::NormalLevelDataHolderInstaller().InstallBindings(project);
        project.start();
    }

    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::DiContainer project;
};

// Fires the same pair, a win and a booster use, once while the scene runs and once after its end.
// Two logged lines out of four triggers show that only the first pair was heard.
TEST_F(AnalyticsRows, TheGameSceneSendsTheLevelDesignEventUntilItEnds) {
    {
        platform::DiContainer scene(&project);
        // The ads service is bound before the installers run; the handler checked below is absent
        // in the map scene, which binds no such service.
        scene.bindInstance<ombrix::gameplay::loop::AdsController>(std::make_shared<InstallersTestAds>());
        ombanalytics::GameSceneAnalyticsEventHandlerInstaller().InstallBindings(scene);
        ombanalytics::GameSceneLevelDesignEventSenderInstaller().InstallBindings(scene);
        scene.start();
        EXPECT_TRUE(project.tryResolve<ombanalytics::NormalLevelDataHolder>());
        EXPECT_TRUE(scene.hasLocalBinding<ombanalytics::MediationEventHandler>());
        bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
        // This event is static and belongs to no container, so a handler has to disconnect from it
        // itself when the scene is disposed.
        ombrix::gameplay::match3::GPBooster::OnBoosterUsed.raise("GPBooster2");
        scene.dispose();
    }
    bus->Fire(signals::ISendLevelDesignEvents::SendLevelDesignWinEvents{});
    ombrix::gameplay::match3::GPBooster::OnBoosterUsed.raise("GPBooster2");
    const auto lines = Logged();
    // An ASSERT, since the lines below index both entries. A handler still listening after the
    // scene's end would raise the count above 2.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].at("name"), "LevelDesign");
    EXPECT_EQ(lines[1].at("name"), "booster_usage");
    EXPECT_EQ(Attributed().size(), 1u) << "one LevelCount";
}

TEST_F(AnalyticsRows, TheMapSceneMakesNoHandlerForAServiceItLacks) {
    platform::DiContainer scene(&project);
    ombanalytics::MapSceneAnalyticsEventHandlerInstaller().InstallBindings(scene);
    ombanalytics::MapSceneMenuPlayPowerUpUsageEventSenderInstaller().InstallBindings(scene);
    scene.start();
    EXPECT_FALSE(scene.hasBinding<ombanalytics::MediationEventHandler>());
    EXPECT_FALSE(scene.hasBinding<ombanalytics::DailyEventAnalyticsEventHandler>());
    EXPECT_TRUE(scene.hasLocalBinding<ombanalytics::VirtualCurrencyMapSceneEventHandler>());
    // Compares the resolved pointers: two separate senders would differ even if they behaved
    // alike.
    EXPECT_EQ(scene.resolve<ombrix::economy::store::IStoreOpenEventSender>(),
              scene.resolve<ombrix::economy::store::StoreOpenEventSender>())
        << "the store's open event is one sender under both names";
    // The scene is still alive here, so its handlers answer in firing order. A power-up used from
    // the menu is logged under the same name, booster_usage, as a booster used in the game scene.
    bus->Fire(signals::IAnalyticPopupEvents::PopupOpen{});
    bus->Fire(signals::ISendMenuPlayPowerUpUsageEvent::OnMenuPlayPowerUpUsed{"Bomb"});
    ASSERT_EQ(Logged().size(), 2u);
    EXPECT_EQ(Logged()[0].at("name"), "popup_open");
    EXPECT_EQ(Logged()[1].at("name"), "booster_usage");
}

}  // namespace
}  // namespace velmora_test
