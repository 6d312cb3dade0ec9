/*
 * Runs LevelPlayOpener with a real LevelLoader over scripted services and reads the outcome from
 * the open popups, the log and the call counters. An opening first compares the current level with
 * the unlocked one and shows a popup if it lies beyond. Otherwise it compares the level in the
 * carrier, loads on a mismatch, and after a failed load goes through catalog update, download and
 * a second load. The work runs on the UI loop, so a test has to step it through Settle before
 * looking at the result.
 */
#include <gtest/gtest.h>

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/loading/LevelLoader.h"
#include "level_entry/opener/LevelPlayOpener.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/task/FrameTasks.h"
#include "tests/level_entry/LevelEntryFakes.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using ombrix::systems::levels::LevelPlayOpener;
using ombrix::utilities::connectivity::ConnectionStatus;
using CloseArrow = ombrix::signals::ILevelPlayOpenerEvents::OnCloseTutorialArrow;

// With the defaults, an opening level of 0 and a tutorial already shown, the crown plays no part
// in an opening.
class SetCrown final : public ombrix::gameplay::match3::NoCrown {
public:
    int32_t MinOpeningLevel() const override { return opening; }
    bool IsCrownTutorialShown() const override { return shown; }
    int32_t opening = 0;
    bool shown = true;
};

// Each name is added to the popup stack before the opener is built; a test that expects another
// popup needs its name here too.
const char* const OpenerPopupNames[] = {
    "Popup_NoConnection",    "Popup_PoorConnection",      "Popup_Update",
    "Popup_NewLevels",       "Popup_NewLevelsComingSoon", "Popup_NewLevelsComingSoonStatic",
    "Screen_LoadProcessing", "Popup_LevelPlay",           "Popup_CrownTutorialLevelPlay"};

struct OpenerFixture : ::testing::Test {
    // The body runs after all members are built, so the services can be filled from them. The
    // opener comes last because it takes the finished set.
    OpenerFixture() {
        for (const char* name : OpenerPopupNames) popups.Add(name);
        // The opener sends this signal, and the loader sends the one declared below it.
        bus->DeclareSignal<CloseArrow>();
        bus->DeclareSignal<ombrix::signals::ILevelLoadedEvents::OnLevelLoaded>();
        arrowClosed = bus->Subscribe<CloseArrow>([this] { ++arrowCloses; });
        // Current and unlocked level are equal, and level 5 is in the source, so by default an
        // opening passes the gate and can load.
        core->SetCurrentLevel(5);
        gate->unlocked = 5;
        source->records["Level_5"] = EntryLevel(5, 1, 1);
        LevelPlayOpener::Services services;
        services.coreDataModel = core;
        services.levelUnlock = gate;
        services.popupManager = popups.manager;
        // Reads the same carrier the loader writes, which is how the opener sees the result of a
        // load.
        services.levelDataProvider = std::make_shared<CarrierLevelNumber>(carrier);
        services.levelLoader = loader;
        services.levelBundleDownloader = download;
        services.crown = crown;
        services.signalBus = bus;
        services.connection = connection;
        services.clock = clock;
        // A plain pointer, without ownership. The tasks member is declared above opener, so it is
        // destroyed after the fixture lets go of the opener.
        services.tasks = &tasks;
        opener = std::make_shared<LevelPlayOpener>(services);
    }
    // Runs the opening and the popup routines it starts to their ends.
    void Open() {
        opener->TryOpenLevelPlay();
        Settle();
    }
    // Popups and tasks share one loop, so stepping it moves both the opener's run and the popup
    // routines.
    void Settle() { popups.ui.Step(120); }

    PopupStack popups;
    // Needs the loop inside popups, which therefore has to be declared first.
    platform::FrameTasks tasks{popups.ui.loop};
    std::shared_ptr<m3::DataCarrier<m3::ScriptableLevel>> carrier =
        std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<HeldRecordSource> source = std::make_shared<HeldRecordSource>();
    std::shared_ptr<ombrix::systems::levels::LevelLoader> loader =
        std::make_shared<ombrix::systems::levels::LevelLoader>(
            carrier, core, bus, std::make_shared<StartedContent>(),
            std::make_shared<ombrix::gameplay::integration::UnchangedLevelDifficulty>(), source);
    std::shared_ptr<SetUnlockGate> gate = std::make_shared<SetUnlockGate>();
    // Given the loader's own source, so a download can make the second load succeed.
    std::shared_ptr<SetLevelDownload> download = std::make_shared<SetLevelDownload>(source);
    std::shared_ptr<SetCrown> crown = std::make_shared<SetCrown>();
    std::shared_ptr<SetConnection> connection = std::make_shared<SetConnection>();
    std::shared_ptr<SetGameClock> clock = std::make_shared<SetGameClock>();
    std::shared_ptr<LevelPlayOpener> opener;
    platform::SignalSubscription arrowClosed;
    int arrowCloses = 0;
    platform::LogCapture log;
};

TEST_F(OpenerFixture, TheOpeningBeginsWithOneDebugLineOfSevenPieces) {
    // EntryLevel returns a pointer to const, so the carrier gets a separate copy that can be
    // changed.
    carrier->Data = std::make_shared<m3::ScriptableLevel>(*EntryLevel(5, 1, 1));
    Open();
    const auto lines = log.entries();
    // The rfind below searches from position 0 and so can match only at the start, which makes it
    // a prefix test. All seven values are in one entry with line breaks inside, so a report split
    // over several entries would fail the comparison.
    size_t debugLines = 0;
    for (const auto& entry : lines)
        if (entry.level == platform::LogLevel::Debug && entry.text.rfind("Open LevelPlay Unlocked Level", 0) == 0) {
            ++debugLines;
            EXPECT_EQ(entry.text,
                      "Open LevelPlay Unlocked Level 5 \nOpen LevelPlay IsUsingNetworkTime  true CanConnect true \n"
                      "Open LevelPlay date time UtcNow 0001-01-01 00:00:00 Now 0001-01-01 00:00:00 \n"
                      "Open LevelPlay previous unlock none next unlock none");
        }
    EXPECT_EQ(debugLines, 1u);
}

// One state of connection, clock and gate, and the popup it must lead to.
struct UnlockCase {
    ConnectionStatus status;
    bool networkTime;
    bool allUnlocked;
    bool canUnlock;
    double remainingSeconds;
    const char* popup;
};

TEST_F(OpenerFixture, ALevelBeyondTheUnlockedOneOpensTheFittingPopupAndLoadsNothing) {
    // The rows fix the order of the checks. Offline wins over everything; then a poor connection
    // or a clock without network time; then all levels unlocked, even when canUnlock is also true;
    // then canUnlock. What is left depends on the remaining time: 1 second gives the countdown
    // popup, 0 the static one.
    const UnlockCase cases[] = {
        {ConnectionStatus::Offline, true, true, true, 60, "Popup_NoConnection"},
        {ConnectionStatus::Offline, false, false, false, 0, "Popup_NoConnection"},
        {ConnectionStatus::Disconnected, true, true, true, 60, "Popup_PoorConnection"},
        {ConnectionStatus::Connected, false, true, true, 60, "Popup_PoorConnection"},
        {ConnectionStatus::Connected, true, true, true, 60, "Popup_Update"},
        {ConnectionStatus::Connected, true, false, true, 60, "Popup_NewLevels"},
        {ConnectionStatus::Connected, true, false, false, 1, "Popup_NewLevelsComingSoon"},
        {ConnectionStatus::Connected, true, false, false, 0, "Popup_NewLevelsComingSoonStatic"},
    };
    // One above the gate's 5, and it has to stay above in every row: an UnlockLevels call with
    // canUnlock on would raise the gate to 10, and later rows would no longer test a locked level.
    core->SetCurrentLevel(6);
    for (const auto& c : cases) {
        connection->status = c.status;
        clock->networkTime = c.networkTime;
        gate->allUnlocked = c.allUnlocked;
        gate->canUnlock = c.canUnlock;
        gate->remaining = platform::TimeSpan::FromSeconds(c.remainingSeconds);
        Open();
        EXPECT_EQ(popups.Names(), c.popup) << c.popup;
        // Closing is followed by Settle so that the next row's names list holds only its own
        // popup.
        popups.manager->CloseAllPopups();
        Settle();
    }
    // Checked after all rows, so not one of them may have reached the loader or the download.
    EXPECT_TRUE(source->keys.empty());
    EXPECT_TRUE(download->downloads.empty());
    EXPECT_EQ(arrowCloses, 0);
}

TEST_F(OpenerFixture, TheCarrierHoldingTheLevelOpensThePopupWithoutLoadOrRequest) {
    carrier->Data = std::make_shared<m3::ScriptableLevel>(*EntryLevel(5, 1, 1));
    Open();
    EXPECT_EQ(popups.Names(), "Popup_LevelPlay");
    // The carrier's number equals the current level, so the loader is not asked at all.
    EXPECT_TRUE(source->keys.empty());
    EXPECT_EQ(download->catalogUpdates, 0);
    EXPECT_EQ(arrowCloses, 1);
    EXPECT_EQ(log.countAny("mismatch"), 0u);
}

TEST_F(OpenerFixture, AnotherLevelInTheCarrierIsLoadedAgain) {
    carrier->Data = std::make_shared<m3::ScriptableLevel>(*EntryLevel(4, 1, 1));
    Open();
    EXPECT_EQ(
        log.count(platform::LogLevel::Info, "CurrentLevel (5) & LoadedLevel (4) mismatch: Loading level (5) again..."),
        1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "CurrentLevel (5) & LoadedLevel (4) mismatch: Success."), 1u);
    EXPECT_EQ(popups.Names(), "Popup_LevelPlay");
    EXPECT_EQ(carrier->Data->LevelNumber, 5);
    // The source had level 5, so the load succeeded and the catalog was not needed; only a failed
    // load leads there.
    EXPECT_EQ(download->catalogUpdates, 0);
}

// Success and delivery are set apart because a download can report success while the record still
// cannot be loaded.
struct DownloadCase {
    const char* name;
    bool downloadSucceeds;
    bool delivers;
    bool catalogFails;
    ConnectionStatus status;
    const char* errorLine;  // none when the level opens
    const char* popup;
};

// The record is not on the device: the processing screen covers the catalog update and the
// download and is closed before whatever comes next opens.
TEST_F(OpenerFixture, AFailedLoadTakesTheDownloadRoad) {
    // After a failure the popup is chosen as for a locked level. Connected, with network time and
    // the gate's defaults of nothing to unlock and no time remaining, ends at the static popup;
    // Offline and Disconnected give their connection popups. The catalog row has a record ready to
    // deliver and fails all the same, as the run stops before the download.
    const DownloadCase cases[] = {
        {"download fails online", false, false, false, ConnectionStatus::Connected,
         "Level (5) isn't available: Download failed.", "Popup_NewLevelsComingSoonStatic"},
        {"download fails offline", false, false, false, ConnectionStatus::Offline,
         "Level (5) isn't available: Download failed.", "Popup_NoConnection"},
        {"second load fails", true, false, false, ConnectionStatus::Disconnected,
         "Level (5) isn't available: Load failed.", "Popup_PoorConnection"},
        {"catalog update fails", true, true, true, ConnectionStatus::Connected,
         "Level (5) isn't available: Download failed.", "Popup_NewLevelsComingSoonStatic"},
        {"download delivers", true, true, false, ConnectionStatus::Connected, nullptr, "Popup_LevelPlay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each row has to start without the record, or the first load would succeed and skip the
        // download.
        source->records.erase("Level_5");
        download->downloadSucceeds = c.downloadSucceeds;
        download->delivers = c.delivers ? EntryLevel(5, 1, 1) : nullptr;
        download->catalogFails = c.catalogFails;
        connection->status = c.status;
        // The download double lives through all rows, so its counter is compared as a difference.
        const int updatesBefore = download->catalogUpdates;
        bool screenClosed = false;
        // The processing screen is already gone when Open returns, so the list of names cannot
        // prove it was there; its closing is caught as it happens.
        auto closedWatch = popups.manager->PopupClosed.connect([&](const auto& popup) {
            if (popup->name() == "Screen_LoadProcessing") screenClosed = true;
        });
        Open();
        // The second load after a good download fails the same way.
        const size_t loadFailures = c.downloadSucceeds && !c.delivers && !c.catalogFails ? 2u : 1u;
        EXPECT_EQ(log.count(platform::LogLevel::Error,
                            "CurrentLevel (5) & LoadedLevel (0) mismatch: Failure. Assume no connection."),
                  loadFailures);
        EXPECT_EQ(download->catalogUpdates, updatesBefore + 1);
        EXPECT_TRUE(screenClosed);
        EXPECT_EQ(popups.Names(), c.popup);
        if (c.errorLine) {
            EXPECT_EQ(log.count(platform::LogLevel::Error, c.errorLine), 1u);
        }
        popups.manager->CloseAllPopups();
        Settle();
        // Empties the carrier so the next row again reports LoadedLevel (0). The loader's cache is
        // not emptied here, so the row that delivers has to stay last: level 5 would be served
        // from the cache after it.
        carrier->Data.reset();
    }
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Catalog update failed."), 0u);
}

TEST_F(OpenerFixture, ACatalogFailureIsLoggedAsSuch) {
    source->records.erase("Level_5");
    download->catalogFails = true;
    Open();
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Level (5) isn't available: Catalog update failed."), 1u);
    // A failed catalog update ends the run before the download is requested.
    EXPECT_TRUE(download->downloads.empty());
    EXPECT_EQ(popups.Names(), "Popup_NewLevelsComingSoonStatic");
}

TEST_F(OpenerFixture, TheCrownOpeningLevelShowsItsTutorialPopupUntilTheTutorialIsSeen) {
    carrier->Data = std::make_shared<m3::ScriptableLevel>(*EntryLevel(5, 1, 1));
    // Equal to the current level, which together with the unseen tutorial selects the crown's
    // popup. The arrow signal is held back in that case and sent with the ordinary popup.
    crown->opening = 5;
    crown->shown = false;
    Open();
    EXPECT_EQ(popups.Names(), "Popup_CrownTutorialLevelPlay");
    EXPECT_EQ(arrowCloses, 0);
    popups.manager->CloseAllPopups();
    Settle();
    crown->shown = true;
    Open();
    EXPECT_EQ(popups.Names(), "Popup_LevelPlay");
    EXPECT_EQ(arrowCloses, 1);
}

// Two taps while the level downloads: one download, one popup.
TEST_F(OpenerFixture, ATapDuringARunIsIgnored) {
    source->records.erase("Level_5");
    // With the answers held, the first run cannot finish, so the second tap is sure to meet it.
    source->immediate = false;
    download->delivers = EntryLevel(5, 1, 1);
    opener->TryOpenLevelPlay();
    EXPECT_TRUE(opener->IsRunning());
    opener->TryOpenLevelPlay();
    EXPECT_EQ(log.count(platform::LogLevel::Info, LevelPlayOpener::IgnoredTapLine), 1u);
    // Turned back on before the held load ends, because the load after the download has no further
    // EndAll to complete it.
    source->immediate = true;
    // The record is still missing at this moment, so the held load fails and sends the run to the
    // download.
    source->EndAll();
    Settle();
    EXPECT_FALSE(opener->IsRunning());
    EXPECT_EQ(download->downloads.size(), 1u);
    EXPECT_EQ(popups.Names(), "Popup_LevelPlay");
    // One load that failed and one after the download; the ignored tap added none.
    EXPECT_EQ(source->keys.size(), 2u);
}

}  // namespace
}  // namespace velmora_test
