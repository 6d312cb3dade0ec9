/*
 * Decides what a tap on play leads to: the level popup, an unlock or connection popup, or a
 * download first. RunAsync drives this under the running_ flag: it checks the unlocked level, asks
 * IsLevelAvailableAsync, and falls back to DownloadThenOpenAsync, which asks IsLevelAvailableAsync
 * once more after the download. Popups and the processing screen are opened by name through the
 * popup manager. The steps are coroutines that use members after each wait, so the opener has to
 * outlive a run.
 */
#include "level_entry/opener/LevelPlayOpener.h"

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/InternetConnectionListener.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/time/InvariantDateFormat.h"
#include "foundation/time/NetworkTimeManager.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "level_entry/loading/LevelLoader.h"
#include "level_entry/ports/ILevelContentDownload.h"
#include "match3/pieces/ports/ICrown.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/task/FrameTasks.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::systems::levels {

namespace {

using utilities::connectivity::ConnectionStatus;

constexpr const char* OpenerDatePattern = "yyyy-MM-dd HH:mm:ss";

std::string OpenerDateText(const std::optional<platform::DateTime>& value) {
    return value ? utilities::common::InvariantDateFormat::Format(*value, OpenerDatePattern) : std::string("none");
}

// Clears the run flag however the run ends.
class OpenerRunGuard {
public:
    // Holds a reference, so the flag has to outlive the guard.
    explicit OpenerRunGuard(bool& running) : running_(running) { running_ = true; }
    ~OpenerRunGuard() { running_ = false; }
    // A copy would clear the flag at its own end while the run is still going.
    OpenerRunGuard(const OpenerRunGuard&) = delete;
    OpenerRunGuard& operator=(const OpenerRunGuard&) = delete;

private:
    bool& running_;
};

}  // namespace

LevelPlayOpener::LevelPlayOpener(Services services) : s_(std::move(services)) {}

int LevelPlayOpener::CurrentLevel() const { return s_.coreDataModel->currentLevel(); }

std::string LevelPlayOpener::GetPopupForConnectionStatus(const std::string& connectedPopup,
                                                         const std::string& disconnectedPopup,
                                                         const std::string& offlinePopup,
                                                         utilities::connectivity::INetworkConnectionChecker* connection,
                                                         const utilities::common::IDateTimeNowProvider* clock) {
    // A missing checker counts as offline, so it yields the offline name whatever the clock says.
    const ConnectionStatus status = connection ? connection->connectionStatus() : ConnectionStatus::Offline;
    if (status == ConnectionStatus::Offline) return offlinePopup;
    // Both conditions are needed for the connected name: a status of Connected with no clock, or
    // with a clock off network time, falls through to the disconnected name.
    if (status == ConnectionStatus::Connected && clock && clock->isUsingNetworkTime()) return connectedPopup;
    return disconnectedPopup;
}

std::string LevelPlayOpener::GetPopupForConnectionStatus(const std::string& connectedPopup,
                                                         const std::string& disconnectedPopup,
                                                         const std::string& offlinePopup) {
    return GetPopupForConnectionStatus(connectedPopup, disconnectedPopup, offlinePopup,
                                       utilities::connectivity::InternetConnectionListener::Instance(),
                                       utilities::common::NetworkTimeManager::Instance());
}

// Fixes the poor and offline names, so a caller picks only what a good connection should open.
std::string LevelPlayOpener::ConnectionChoice(const std::string& connectedPopup) const {
    return GetPopupForConnectionStatus(connectedPopup, PoorConnectionPopup, NoConnectionPopup, s_.connection.get(),
                                       s_.clock.get());
}

void LevelPlayOpener::Open(const std::string& popupName) const { s_.popupManager->OpenPopup(popupName); }

void LevelPlayOpener::TryOpenLevelPlay() {
    if (running_) {
        platform::Log::info(IgnoredTapLine);
        return;
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(TryOpenLevelPlayAsync());
}

platform::Task<> LevelPlayOpener::TryOpenLevelPlayAsync() {
    if (running_) {
        platform::Log::info(IgnoredTapLine);
        // An ignored call gets a finished task: an awaiting caller goes on at once and does not
        // wait for the run under way.
        return platform::completedTask();
    }
    return RunAsync();
}

// The unlock manager is required here, while a missing clock or connection checker is logged as
// false or "none". The pieces join into one log entry of four text lines, broken by the \n in the
// formats.
void LevelPlayOpener::LogOpening() const {
    const auto& unlock = *s_.levelUnlock;
    const bool networkTime = s_.clock && s_.clock->isUsingNetworkTime();
    const bool canConnect = s_.connection && s_.connection->CanConnect();
    const std::string utcNow = s_.clock ? OpenerDateText(s_.clock->utcNow()) : "none";
    const std::string now = s_.clock ? OpenerDateText(s_.clock->now()) : "none";
    std::string line = fmt::format(fmt::runtime("Open LevelPlay Unlocked Level {0} \n"), unlock.UnlockedLevel());
    line += fmt::format(fmt::runtime("Open LevelPlay IsUsingNetworkTime  {0} "), networkTime);
    line += fmt::format(fmt::runtime("CanConnect {0} \n"), canConnect);
    line += fmt::format(fmt::runtime("Open LevelPlay date time UtcNow {0} "), utcNow);
    line += fmt::format(fmt::runtime("Now {0} \n"), now);
    line +=
        fmt::format(fmt::runtime("Open LevelPlay previous unlock {0} "), OpenerDateText(unlock.PreviousUnlockTime()));
    line += fmt::format(fmt::runtime("next unlock {0}"), OpenerDateText(unlock.NextUnlockTime()));
    platform::Log::debug(line);
}

platform::Task<> LevelPlayOpener::RunAsync() {
    // The guard lives in the coroutine's frame, so the flag stays set across every co_await below
    // and is cleared on each co_return and on an exception.
    OpenerRunGuard guard(running_);
    LogOpening();
    // The unlocked level itself is playable: with 100 unlocked, level 100 goes on and level 101
    // gets the popup.
    if (CurrentLevel() > s_.levelUnlock->UnlockedLevel()) {
        Open(GetCorrectLevelUnlockPopup());
        co_return;
    }
    if (co_await IsLevelAvailableAsync()) {
        OpenLevelPlayPopup();
        co_return;
    }
    // The download road is part of this run: a tap during it is ignored too.
    co_await DownloadThenOpenAsync();
}

// The connection is asked first, and the unlock state only matters when that choice comes back
// empty. After that the order ranks the answers: all levels unlocked, then new levels ready to
// unlock, then a countdown still above zero, and the static popup for the rest.
std::string LevelPlayOpener::GetCorrectLevelUnlockPopup() const {
    const std::string connection = ConnectionChoice("");
    if (!connection.empty()) return connection;
    const auto& unlock = *s_.levelUnlock;
    if (unlock.AreAllLevelsUnlocked()) return UpdatePopup;
    if (unlock.CanUnlockNewLevels()) return NewLevelsPopup;
    if (unlock.NextUnlockRemainingTime() > platform::TimeSpan::Zero()) return ComingSoonPopup;
    return ComingSoonStaticPopup;
}

platform::Task<bool> LevelPlayOpener::IsLevelAvailableAsync() {
    const int current = CurrentLevel();
    // Without a provider the loaded number reads 0 and a load cannot be confirmed below, so any
    // current level other than 0 ends as unavailable.
    const int loaded = s_.levelDataProvider ? s_.levelDataProvider->LevelNumber() : 0;
    if (current == loaded) co_return true;

    const std::string text =
        fmt::format(fmt::runtime("CurrentLevel ({0}) & LoadedLevel ({1}) mismatch"), current, loaded);
    platform::Log::info(fmt::format(fmt::runtime("{0}: Loading level ({1}) again..."), text, current));
    const bool ok = co_await s_.levelLoader->LoadAsync(current);
    // A successful load is not enough: the provider must now report the level asked for. With
    // current 12 and loaded 11, level 12 is loaded and the answer is true only if the provider
    // then reads 12.
    if (ok && s_.levelDataProvider && s_.levelDataProvider->LevelNumber() == current) {
        platform::Log::info(text + ": Success.");
        co_return true;
    }
    platform::Log::error(text + ": Failure. Assume no connection.");
    co_return false;
}

void LevelPlayOpener::DownloadLevelThenOpenLevelPlayPopupAsync() {
    utilities::common::extensions::async::TaskExtensions::FireAndForget(DownloadThenOpenAsync());
}

platform::Task<> LevelPlayOpener::CloseProcessingScreenAsync() {
    // The wait ends when the close is done, after CloseWaitFrames frames, or at once when there is
    // no close task or no frame source. A close that never finishes therefore cannot hold up the
    // opener for good.
    const auto closing = s_.popupManager->ClosePopup(LoadProcessingScreen);
    for (int frame = 0; closing && !closing->done() && frame < CloseWaitFrames && s_.tasks; ++frame)
        co_await s_.tasks->nextFrame();
}

platform::Task<> LevelPlayOpener::DownloadThenOpenAsync() {
    // This number is used for the download and the log lines; IsLevelAvailableAsync and
    // OpenLevelPlayPopup read the current level afresh after the waits.
    const int current = CurrentLevel();
    Open(LoadProcessingScreen);
    bool downloaded = false;
    bool catalogUpdated = false;
    try {
        co_await s_.levelBundleDownloader->UpdateCatalogAsync();
        // Set between the two awaits so the handler can tell which step threw.
        catalogUpdated = true;
        downloaded = co_await s_.levelBundleDownloader->DownloadLevelAsync(current);
    } catch (const std::exception& error) {
        // The player must not be left behind the processing screen: the failure is a failed
        // download.
        platform::Log::exception(fmt::format(fmt::runtime("Level ({0}) isn't available: {1} {2}"), current,
                                             catalogUpdated ? "Download threw." : "Catalog update failed.",
                                             error.what()));
    }
    // Placed after the try block so it runs after success, a false result and a caught exception
    // alike; C++ does not allow co_await inside a handler. Closing comes before any further popup
    // is opened.
    co_await CloseProcessingScreenAsync();
    // Also reached after a caught exception, since downloaded is then still false; such a failure
    // logs both the exception and this line.
    if (!downloaded) {
        platform::Log::error(fmt::format(fmt::runtime("Level ({0}) isn't available: Download failed."), current));
        Open(ConnectionChoice(ComingSoonStaticPopup));
        co_return;
    }
    // A finished download does not put the record in place, so the level is checked, and loaded if
    // needed, a second time.
    if (!co_await IsLevelAvailableAsync()) {
        platform::Log::error(fmt::format(fmt::runtime("Level ({0}) isn't available: Load failed."), current));
        Open(ConnectionChoice(ComingSoonStaticPopup));
        co_return;
    }
    OpenLevelPlayPopup();
}

void LevelPlayOpener::OpenLevelPlayPopup() {
    const int current = CurrentLevel();
    // A missing crown skips the tutorial form. With a minimum opening level of 20, level 20 gets
    // it until the tutorial has been shown, while levels 19 and 21 always take the normal popup.
    if (s_.crown && current == s_.crown->MinOpeningLevel() && !s_.crown->IsCrownTutorialShown()) {
        Open(HardLevelCrownTutorialVariant(s_.hardLevels).SetLevelString(current));
        return;
    }
    Open(HardLevelPlayVariant(s_.hardLevels).SetLevelString(current));
    // Fired after the popup is opened, and only on this path, because the tutorial form returns
    // earlier.
    s_.signalBus->Fire(signals::ILevelPlayOpenerEvents::OnCloseTutorialArrow{});
}

}  // namespace ombrix::systems::levels
