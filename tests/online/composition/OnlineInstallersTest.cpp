// The online composition's installers: the player's models and their on-screen copy, the game
// server's five steps and the installers run once after the first sign-in run, and the device
// clock check.
#include <gtest/gtest.h>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/CoreDataHandler.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/SettingsDataModel.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "map/tutorials/TutorialDataModel.h"
#include "online/accounts/Authenticator.h"
#include "online/accounts/NakamaDataSynchronizerMain.h"
#include "online/cloudsave/DataSynchronizer.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/content/ContentStore.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/online/CloudSaveRig.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace {

namespace nk = ombrix::nakama;
using velmora_test::OnlineRig;

// With no save files the models start from their defaults. The on-screen inventory, bound under
// UIPlayerDataId, is a separate object made at its first resolve and kept from then on.
TEST(OnlineInstallersTest, ThePlayersModelsAndTheirOnScreenCopy) {
    velmora_test::TempDataFolder folder;  // no "pyr", "crd" or "sts" yet
    platform::DiContainer container;
    nk::PlayerDataInstaller().InstallBindings(container);
    const auto inventory = container.resolve<ombrix::data::PlayerData>();
    // Provider and container share one object; with two, changes made through one would be missing
    // from the other.
    EXPECT_EQ(container.resolve<ombrix::data::PlayerDataProvider>()->Model, inventory);
    ASSERT_TRUE(container.tryResolve<ombrix::data::PlayerDataProvider>(ombrix::data::PlayerData::UIPlayerDataId));
    ASSERT_TRUE(container.tryResolve<ombrix::data::PlayerDataSynchronizer>());
    EXPECT_EQ(container.resolve<ombrix::data::CoreDataModel>()->currentLevel(),
              ombrix::data::CoreDataModel().currentLevel());
    EXPECT_EQ(container.resolve<ombrix::data::SettingsDataModel>()->music(), ombrix::data::SettingsDataModel().music());
    EXPECT_EQ(container.resolve<ombrix::data::CoreDataProvider>()->Model,
              container.resolve<ombrix::data::CoreDataModel>());

    // The copy is taken when first asked for, not when the installer ran.
    ASSERT_TRUE(inventory->consumableData());
    // The amount goes in after InstallBindings and before the first resolve of the on-screen copy,
    // so finding 7 there shows when the copy was made. Resolving ui above this line would break
    // the check.
    velmora_test::AddItems(*inventory->consumableData(), {{"MetaCurrency", 7}});
    const auto ui = container.resolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    ASSERT_NE(ui, inventory);
    ASSERT_TRUE(ui->consumableData());
    // Gives -1 when the item is missing, which cannot be mistaken for an amount of 0.
    const auto amountIn = [](const ombrix::data::PlayerData& data) -> int64_t {
        for (const auto& item : data.consumableData()->ConsumableItems)
            if (item && item->name() == "MetaCurrency") return item->amount();
        return -1;
    };
    EXPECT_EQ(amountIn(*ui), 7);
    // The items are copied too, not shared, so 9 in the inventory leaves 7 in the copy.
    inventory->consumableData()->ConsumableItems.back()->SetAmount(9);
    EXPECT_EQ(amountIn(*ui), 7);
    EXPECT_EQ(container.resolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId), ui);
}

// The installer given for after the sign-in runs exactly once in both passes, because it waits for
// the first sign-in run to end and not for it to succeed. The passes differ in the account, which
// appears on the production server when online and not when offline.
TEST(OnlineInstallersTest, TheGameServersStepsAndTheInstallersAfterTheFirstSignInRun) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        velmora_test::TempDataFolder folder;
        OnlineRig rig;
        rig.connectivity->online = online;
        platform::DiContainer container;
        container.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
        container.bindInstance(std::make_shared<ombrix::data::PlayerData>());
        container.bindInstance(std::make_shared<ombrix::decoration::ConceptDataModel>(1));
        container.bindInstance(std::make_shared<ombrix::map::tutorials::TutorialDataModel>());
        auto bus = std::make_shared<platform::SignalBus>();
        bus->DeclareSignal<ombrix::signals::IUpdateNakamaUserData::UpdataNakamaUserData>();
        container.bindInstance(bus);
        container.bindInstance<ombrix::utilities::connectivity::INetworkConnectionChecker>(rig.connectivity);
        const auto server = [](velmora::tools::GameServer& loopback) {
            nk::NakamaModuleData data;
            data.host = "127.0.0.1";
            data.port = loopback.port();
            data.serverKey = "defaultkey";
            return data;
        };
        int afterSignIn = 0;
        // The test server comes first and production second; swapped, a normal player's account
        // would be made on the test server and the counts below would fail.
        nk::NakamaInstaller installer({server(*rig.test), server(*rig.production), rig.tokens(),
                                       [] { return std::string(velmora_test::OnlineRigDeviceId); }},
                                      rig.timers, rig.http, rig.clock, rig.realTime, {},
                                      {[&](platform::DiContainer& owner) {
                                          ++afterSignIn;
                                          // The later installer gets the very container
                                          // NakamaInstaller was installed in, not a child, so what
                                          // it binds can be resolved from there.
                                          EXPECT_EQ(&owner, &container);
                                      }});
        installer.InstallBindings(container);
        const std::vector<std::string> steps{"BindClient", "BindNakamaSystem", "BindTournamentDataModel",
                                             "BindAdapters", "BindAuthenticateSystem"};
        // InstallBindings has already run these five steps, in this order. AfterSignIn joins the
        // list later, once the sign-in run has ended.
        EXPECT_EQ(*installer.StepsRun(), steps);
        EXPECT_EQ(rig.production->accountCount(), 0u);  // nothing is made before the container starts
        container.start();
        // The cloud save, the account service and its cloud-save start are made at once; the
        // session with them, which starts its sign-in.
        const auto system = container.resolve<nk::NakamaSystem>();
        ASSERT_TRUE(rig.finish(system->InitializeAsync()));
        EXPECT_EQ(afterSignIn, 1);
        EXPECT_EQ(installer.StepsRun()->back(), "AfterSignIn");
        EXPECT_EQ(rig.production->accountCount(), online ? 1u : 0u);
        EXPECT_EQ(container.resolveAll<ombrix::utilities::common::IInitializeAsync>().size(), 2u);
        ASSERT_TRUE(container.tryResolve<nk::Authenticator>());
        // No feature model is bound here: their slots stay empty.
        EXPECT_FALSE(container.tryResolve<nk::ICloudSaveAdapter>(nk::CloudSaveModelIds::BattlePass));
        // The test-user flag sends the next call to the test server without rebuilding anything.
        container.resolve<ombrix::data::CoreDataModel>()->SetIsTestUser(true);
        if (online) {
            // ForceInitialize starts a new session, which picks its server by the flag just set,
            // so the first account appears on the test server.
            ASSERT_TRUE(rig.finish(system->ForceInitialize()));
            EXPECT_EQ(rig.test->accountCount(), 1u);
        }
        // A second session does not run the later installers again, which would repeat their
        // bindings.
        EXPECT_EQ(afterSignIn, 1);
        container.dispose();
    }
}

// With the connection checker saying there is no network, the first sign-in run ends as the
// session is made; the steps after it resolve the session (as the profile's installer does), so
// they run on the next frame, once the container holds it, and not inside its making.
TEST(OnlineInstallersTest, AFirstSignInRunThatEndsAtOnceRunsTheStepsAfterItOnTheNextFrame) {
    velmora_test::TempDataFolder folder;
    OnlineRig rig;
    rig.connectivity->online = false;
    platform::DiContainer container;
    container.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
    container.bindInstance(std::make_shared<ombrix::data::PlayerData>());
    container.bindInstance(std::make_shared<ombrix::decoration::ConceptDataModel>(1));
    container.bindInstance(std::make_shared<ombrix::map::tutorials::TutorialDataModel>());
    auto bus = std::make_shared<platform::SignalBus>();
    bus->DeclareSignal<ombrix::signals::IUpdateNakamaUserData::UpdataNakamaUserData>();
    container.bindInstance(bus);
    container.bindInstance<ombrix::utilities::connectivity::INetworkConnectionChecker>(rig.connectivity);
    // One description serves as both test and production server: the checker reports no network
    // and the sign-in ends without reaching either.
    nk::NakamaModuleData data;
    data.host = "127.0.0.1";
    data.port = rig.production->port();
    data.serverKey = "defaultkey";
    // Filled by the installer that runs after the sign-in: the size tells how often it ran, and
    // the pointer which session it was given.
    std::vector<std::shared_ptr<nk::NakamaSystem>> found;
    nk::NakamaInstaller installer(
        {data, data, rig.tokens(), [] { return std::string(velmora_test::OnlineRigDeviceId); }}, rig.timers, rig.http,
        rig.clock, rig.realTime, {},
        {[&](platform::DiContainer& owner) { found.push_back(owner.resolve<nk::NakamaSystem>()); }});
    installer.InstallBindings(container);
    ASSERT_NO_THROW(container.start());
    const auto system = container.resolve<nk::NakamaSystem>();
    EXPECT_TRUE(found.empty()) << "not inside the session's making";
    // A step of zero seconds is enough, because the later steps wait for a frame and not for time.
    rig.loop.step(0.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], system);
    EXPECT_EQ(installer.StepsRun()->back(), "AfterSignIn");
    rig.loop.step(0.0f);
    EXPECT_EQ(found.size(), 1u) << "once";
    container.dispose();
}

// By the time both services have completed, one repair has reported a limit through its callback
// and the other has raised a negative MPPowerUp2 amount to 0, here from -3.
TEST(OnlineInstallersTest, TheTwoRepairsAreMadeAtOnceAmongTheStartUpServices) {
    velmora_test::TempDataFolder folder;
    // Preferences are shared by the whole process, so they are emptied before and after: nothing
    // left by an earlier test can affect the repairs, and nothing from this one stays behind.
    platform::PlayerPrefs::DeleteAll();
    platform::FrameLoop loop;
    platform::ScopedMainLoop main(loop);
    platform::DiContainer container;
    const auto inventory = velmora_test::CloudRigInventory(5, -3);
    container.bindInstance(inventory);
    container.bindInstance(velmora_test::CloudRigInventory(5, -3), ombrix::data::PlayerData::UIPlayerDataId);
    container.bindInstance(std::make_shared<ombrix::data::PlayerDataSynchronizer>());
    container.bindInstance(std::make_shared<ombrix::gameplay::integration::PlayOnCommonDataModel>());
    std::vector<std::pair<int, bool>> limits;
    nk::MaintenanceAdapterInstaller([&](int limit, bool ui) { limits.emplace_back(limit, ui); }, [] { return true; })
        .InstallBindings(container);
    nk::MPPowerUpNegativeAdapterInstaller().InstallBindings(container);
    container.start();
    const auto services = container.resolveAll<ombrix::utilities::common::IInitializeAsync>();
    ASSERT_EQ(services.size(), 2u);
    for (const auto& service : services) {
        auto started = service->InitializeAsync();
        // Ten frames of 0.02 s limit the wait to 0.2 s of loop time, so a service that does not
        // end fails the next check instead of hanging the run.
        for (int frame = 0; frame < 10 && !started.isCompleted(); ++frame) loop.step(0.02f);
        EXPECT_TRUE(started.isCompletedSuccessfully());
    }
    // The whole list is compared, so a repeated call would fail the test as surely as a wrong
    // pair.
    EXPECT_EQ(limits, (std::vector<std::pair<int, bool>>{{8, true}}));
    // Starts at -1, so a missing item fails the check just as an unrepaired -3 does.
    int64_t powerUp = -1;
    for (const auto& item : inventory->consumableData()->ConsumableItems)
        if (item->name() == "MPPowerUp2") powerUp = item->amount();
    EXPECT_EQ(powerUp, 0);
    platform::PlayerPrefs::DeleteAll();
}

// Suspicion takes both an offline device and a last session that ends ahead of the clock. With now
// at noon on 29 December, an end at 09:00 on the 30th is flagged offline but ignored online, and
// an end at 08:00 on the 29th raises nothing.
TEST(OnlineInstallersTest, TheDeviceClockCheck) {
    const platform::DateTime now(2026, 12, 29, 12, 0, 0, platform::DateTimeKind::Utc);
    struct Case {
        const char* name;
        bool online;
        platform::DateTime lastSessionEnd;
        bool offline, suspicious, cheater;
    };
    const Case cases[] = {
        {"online", true, platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Utc), false, false, false},
        {"offline, the last session ends tomorrow", false,
         platform::DateTime(2026, 12, 30, 9, 0, 0, platform::DateTimeKind::Utc), true, true, true},
        {"offline, the last session ended earlier today", false,
         platform::DateTime(2026, 12, 29, 8, 0, 0, platform::DateTimeKind::Utc), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Connection and clock are passed in as functions, so the device's own are not used. The
        // lambdas hold references to c and now, which outlive the checker.
        const nk::LocalDateTimeThingChecker checker(
            c.lastSessionEnd, [&] { return c.online; }, [&] { return now; });
        EXPECT_EQ(checker.IsOffline(), c.offline);
        EXPECT_EQ(checker.IsSuspicious(), c.suspicious);
        EXPECT_EQ(checker.IsCheater(), c.cheater);
    }
}

// The avatar lists are one asset for the whole run: the application's container and a scene's
// below it hand out the asset the installer was given, every time.
TEST(OnlineInstallersTest, TheProfilesAvatarListsAreOneAssetForTheRun) {
    // Read once here and handed to the installer. The pointer comparisons below would fail if the
    // installer bound a copy or read the asset again.
    const auto shipped = nk::NakamaProfileConfig::Read(*platform::ContentStore::shipped());
    platform::DiContainer project;
    nk::NakamaProfileConfigInstaller(shipped).InstallBindings(project);
    const auto first = project.resolve<nk::NakamaProfileConfig>();
    EXPECT_EQ(first, shipped);
    EXPECT_EQ(project.resolve<nk::NakamaProfileConfig>(), first);
    // The scene's container has no binding of its own and falls back to its parent, so project has
    // to outlive it.
    platform::DiContainer scene(&project);
    EXPECT_EQ(scene.resolve<nk::NakamaProfileConfig>(), first);
    // The constructor itself refuses null, so a missing asset is noticed before anything is bound
    // and not at a later resolve.
    EXPECT_THROW(nk::NakamaProfileConfigInstaller(nullptr), std::invalid_argument);
}

}  // namespace
