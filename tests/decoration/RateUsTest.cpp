// When the game asks for a rating: the level rule of the record (listed levels, then every
// interval after the last; never once rated), where the record is read from, and the room
// trigger that opens "Popup_RateUs" a set time after an even room's ConceptFinished.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "decoration/rateus/ConceptFinishedOpenRateUsPopup.h"
#include "decoration/rateus/RateUs.h"
#include "decoration/rateus/RateUsInitializerInstaller.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Settings.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"
#include "platform/task/FrameTasks.h"
#include "tests/map/RoomSequenceFixture.h"
#include "tests/map/SequenceFixture.h"
#include "tests/support/FakeRemoteConfig.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::decoration::RateUs;

// One record's listed levels and interval, with the levels at which it must offer a rating and
// those at which it must not.
struct RateUsCase {
    std::vector<int32_t> listed;
    int32_t interval;
    std::vector<int32_t> offered;
    std::vector<int32_t> notOffered;
};

TEST(RateUsRule, OffersAtTheListedLevelsThenEveryIntervalAfterTheLast) {
    // With {5, 12, 20} and 15 the count goes on from 20, giving 35 and 50 but not 34. An empty
    // list counts from 0, so 10 gives 10, 20 and 30. Interval 0 leaves just the listed levels, and
    // -1 offers each level after the last. In the final row -10 + 2147483647 = 2147483637 is
    // offered; the distance from -10 to 2147483647 doesn't fit in 32 bits, so the rule must not
    // overflow there.
    const std::vector<RateUsCase> cases = {
        {{5, 12, 20}, 15, {5, 12, 20, 35, 50}, {6, 21, 34, 1, 0, -5}},
        {{}, 10, {10, 20, 30}, {5, 15, 31}},
        {{5, 12}, 0, {5, 12}, {13, 24, 100}},
        {{5}, -1, {5, 6, 7, 2147483647}, {4, 1}},
        {{-10}, 2147483647, {-10, 2147483637}, {2147483647, 0}},
    };
    // Nobody has rated on this model yet, which the offered levels in the loop depend on; one
    // rating further down turns them all off.
    ombrix::data::CoreDataModel player;
    for (const auto& entry : cases) {
        const RateUs record(1, entry.listed, entry.interval);
        for (const int32_t level : entry.offered)
            EXPECT_TRUE(record.CanShowRateUs(level, player)) << "interval " << entry.interval << " level " << level;
        for (const int32_t level : entry.notOffered)
            EXPECT_FALSE(record.CanShowRateUs(level, player)) << "interval " << entry.interval << " level " << level;
    }
    player.SetRatingByUser(1);
    const RateUs record(1, {5, 12, 20}, 15);
    // Covers both ways to an offer: 5 and 12 are listed, 35 is 20 + 15. A rating blocks each of
    // them.
    for (const int32_t level : {5, 12, 35}) EXPECT_FALSE(record.CanShowRateUs(level, player)) << level;
}

TEST(RateUsRule, TheRecordIsReadUnderItsNamesAndTheShippedOneParses) {
    platform::LogCapture quiet;
    platform::FrameLoop loop;
    platform::FrameTasks tasks(loop);
    auto remote = std::make_shared<FakeRemoteConfig>();
    platform::DiContainer container;
    // Points at the stack object without owning it, so the container must go before the tasks do.
    container.bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &tasks));
    container.bindInstance<ombrix::config::IRemoteConfig>(remote);
    ombrix::decoration::RateUsInitializerInstaller().InstallBindings(container);
    container.start();
    // Counted before the initializer is resolved, so resolving it can't be what started it.
    EXPECT_EQ(remote->listeners(), 1u) << "made and started with the container";
    const auto initializer = container.tryResolve<ombrix::decoration::RateUsInitializer>();
    ASSERT_NE(initializer, nullptr);
    const auto& path = initializer->pathData();
    EXPECT_EQ(path.PersistentFileName, "rateus");
    EXPECT_EQ(path.RemoteConfigKey, "RateUs");
    EXPECT_EQ(path.ResourcesFilePath, "RateUs");

    RateUs sent;
    // The key names are the contract with the stored and remote records: renaming a field in the
    // reader breaks this parse or the values checked below.
    ASSERT_TRUE(platform::fromJsonText(R"({"version":4,"staticOpeningLevels":[3,9],"openAfterEveryXLevels":6})", sent));
    EXPECT_EQ(sent.Version(), 4);
    EXPECT_EQ(sent.staticOpeningLevels(), (std::vector<int32_t>{3, 9}));
    EXPECT_EQ(sent.openAfterEveryXLevels(), 6);

    const auto shipped = platform::files::readTextFile(platform::assetRoot() / "resources" / "RateUs.json", 4096);
    // Stops here when the file can't be read, since the text is dereferenced just below.
    ASSERT_TRUE(shipped.text) << shipped.error;
    RateUs record;
    EXPECT_TRUE(platform::fromJsonText(*shipped.text, record));
    // Only the parse and a positive version are required, so the shipped levels and interval can
    // be changed without touching this test.
    EXPECT_GT(record.Version(), 0);
}

// Holds a real signal bus and popup manager around one trigger. Time moves only when a test steps
// it, which lets the delay be checked from both sides.
class RateUsTrigger : public ::testing::Test, public RoomSequenceBed {
protected:
    RateUsTrigger() {
        // Declared before the trigger is given the bus and before a test can fire the signal.
        bus.DeclareSignal<ombrix::signals::IConceptEvents::ConceptFinished>();
        auto& coroutines = runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        // The manager opens popups by name from this catalogue, so the name must match the one the
        // trigger asks for.
        catalog->Add(EmptyWindowPopup("Popup_RateUs"));
        popups = std::make_shared<ombrix::ui::popups::PopupManager>(layer.transform(), &background.transform(),
                                                                    coroutines, container, catalog);
        // One second, which the tests' steps are chosen around: 0.5 is too early, 0.5 + 0.6 is
        // past it, and 2.0 leaves no doubt that nothing is coming.
        trigger._popupDelayTime = 1.0f;
        trigger.Construct(core, progress, popups, bus);
    }
    bool RateUsOpen() const {
        // There may be no active popup, so the pointer is tested before its name is read.
        const auto active = popups->ActivePopup();
        return active && active->name() == "Popup_RateUs";
    }
    // Sets only the number carried by the signal. The player's current room is set apart from it,
    // through `progress->current`.
    void Finish(int room) { bus.Fire(ombrix::signals::IConceptEvents::ConceptFinished{room}); }

    platform::SignalBus bus;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    ombrix::decoration::ConceptFinishedOpenRateUsPopup& trigger =
        ui.scene.createGameObject("RateUsTrigger").addComponent<ombrix::decoration::ConceptFinishedOpenRateUsPopup>();
};

TEST_F(RateUsTrigger, AnEvenRoomOpensThePopupAfterTheDelayEvenIfThePlayerRatedMeanwhile) {
    // The current room is what counts: the signal below carries 0, and the popup still opens for
    // room 2.
    progress->current = 2;
    // Room 0 is the reload button's signal: it reaches the trigger too.
    Finish(0);
    ui.Seconds(0.5f);
    EXPECT_FALSE(RateUsOpen());
    // The rating arrives during the delay. It is looked at when the signal comes, not when the
    // delay ends, so the popup still opens.
    core->SetRatingByUser(5);
    ui.Seconds(0.6f);
    EXPECT_TRUE(RateUsOpen());
    EXPECT_TRUE(background.activeSelf());
}

TEST_F(RateUsTrigger, AnOddRoomOrARatedPlayerGetsNothing) {
    // Room 3 is odd, and this player hasn't rated, so the room alone must hold the popup back.
    progress->current = 3;
    Finish(3);
    ui.Seconds(2.0f);
    EXPECT_FALSE(RateUsOpen());
    // Now the room is even and the earlier rating is the only thing left to stop the popup.
    progress->current = 4;
    core->SetRatingByUser(2);
    Finish(4);
    ui.Seconds(2.0f);
    EXPECT_FALSE(RateUsOpen());
}

}  // namespace
}  // namespace velmora_test
