// The play-on installers in a scene container: the two records under their cache names, loaded as
// they are made, and the four services built from what the container binds, the analytics handler
// hearing the controller it was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "offers/playon/PlayOnContinue.h"
#include "offers/playon/PlayOnInstallers.h"
#include "platform/di/DiContainer.h"
#include "tests/offers/playon/PlayOnFixture.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;

// Takes the place of the real sender and keeps each source text, which lets the test see that an
// event went the whole way from the controller through the handler.
class InstallersTestStoreOpen final : public ombrix::ui::slider::IStoreOpenEventSender {
public:
    void SendStoreOpenEvent(const std::string& source) override { sources.push_back(source); }
    std::vector<std::string> sources;
};

TEST(PlayOnInstallers, BindTheRecordsUnderTheirNamesAndTheServicesFromTheContainer) {
    PlayOnServices services;
    PopupStack stack;
    platform::DiContainer container;
    const auto storeOpen = std::make_shared<InstallersTestStoreOpen>();
    container.bindInstance(services.counts);
    container.bindInstance(services.bus);
    // The explicit type arguments here and for the store sender bind the test's objects under the
    // base types, not under the recording types they really are.
    container.bindInstance<ombrix::audio::AudioController>(services.audio);
    container.bindInstance(stack.manager);
    container.bindInstance(std::make_shared<integration::Match3GameplayDataController>());
    container.bindInstance(std::make_shared<integration::GameStateManager>());
    container.bindInstance<ombrix::ui::slider::IStoreOpenEventSender>(storeOpen);
    // Both installers run before start(), and only now are all the instances bound that their
    // services are built from.
    ombrix::playon::PlayOnDataModelInstaller(services.timers, services.remote).InstallBindings(container);
    ombrix::playon::Match3PlayOnInstaller{}.InstallBindings(container);
    container.start();

    // These records are the installer's own, made from the timers and the remote config alone.
    // They are not the prices and configs the fixture holds, though they read the same shipped
    // texts.
    const auto prices = container.resolve<integration::PlayOnInitializer>();
    const auto moves = container.resolve<integration::PlayOnConfigInitializer>();
    // The names are spelled out here, so a renamed cache file or remote key fails the test.
    EXPECT_EQ(prices->pathData().PersistentFileName, "pop");
    EXPECT_EQ(prices->pathData().RemoteConfigKey, "PlayOnPrice");
    EXPECT_EQ(moves->pathData().PersistentFileName, "poc");
    EXPECT_EQ(moves->pathData().RemoteConfigKey, "PlayOnConfig");
    // No frame is stepped between start() and this line, so the load must finish within the start
    // or the resolve.
    ASSERT_TRUE(prices->CurrentData()) << "loaded as it was made";
    // The counters are untouched, so the first price applies: 900 from _playOn1Price.
    EXPECT_EQ(container.resolve<integration::IPlayOnPriceProvider>()->GetPlayOnPrice(), 900);
    EXPECT_EQ(container.resolve<integration::Match3PlayOnExtraMoveController>()->GetMoveAmountToAdd(false, 1), 5);

    const auto controller = container.resolve<integration::Match3PlayOnController>();
    // The handler is resolved before the event is sent, so that it exists and listens by then; the
    // recorded source below is the proof that it heard this same controller.
    ASSERT_TRUE(container.resolve<ombrix::playon::PlayOnEventHandler>());
    controller->OnSendMatch3PlayOnStoreOpenEvent();
    EXPECT_EQ(storeOpen->sources, (std::vector<std::string>{"PlayOn"}));
    // Disposed by hand while the fixture and the popup stack, whose objects are bound in it, are
    // still alive.
    container.dispose();
}

// The counters are the player's saved model: the model is the provider's, a change is saved at
// once, and the next run's container reads it back.
TEST(PlayOnInstallers, TheCommonInstallerBindsTheSavedCountersWhichTheNextRunReadsBack) {
    // Stands outside the inner block, so both containers work on the same data folder.
    TempDataFolder data;
    {
        platform::DiContainer container;
        ombrix::playon::PlayOnCommonInstaller{}.InstallBindings(container);
        container.start();
        const auto counts = container.resolve<integration::PlayOnCommonDataModel>();
        // Compares the pointers, not the values: a container that made a second model would hand
        // out counters whose changes the provider does not save.
        EXPECT_EQ(counts, container.resolve<integration::PlayOnCommonDataProvider>()->Model);
        EXPECT_FALSE(counts->HasPlayerGetFreePlayOn());
        EXPECT_EQ(counts->GameFailCount(), integration::PlayOnCommonDataModel::NewPlayerGameFailCount);
        counts->SetHasPlayerGetFreePlayOn(true);
        counts->SetGameFailCount(4);
        container.dispose();
    }
    // The first container is gone by now, so the second one can get true and 4 only from this
    // file. Both values differ from a new player's, so defaults could not pass for a successful
    // read.
    EXPECT_TRUE(std::filesystem::exists(data.path() / "PD" / "ponc.json"));
    platform::DiContainer next;
    ombrix::playon::PlayOnCommonInstaller{}.InstallBindings(next);
    next.start();
    const auto counts = next.resolve<integration::PlayOnCommonDataModel>();
    EXPECT_TRUE(counts->HasPlayerGetFreePlayOn());
    EXPECT_EQ(counts->GameFailCount(), 4);
    next.dispose();
}

}  // namespace

}  // namespace velmora_test
