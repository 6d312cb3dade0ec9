#pragma once
// Every level starts here. TryOpenLevelPlay runs, on its own:
//   1. one debug line of the unlock state, the connection and the clocks;
//   2. a current level beyond the unlocked one: the unlock or connection popup, nothing loaded;
//   3. the record of the current level: taken from the "ScriptableLevel" carrier when it holds
//      that level, else loaded; a failed load counts as no connection and takes the download
//      road: "Screen_LoadProcessing" over the catalog update and the level's download, closed
//      before anything else opens, then the record loaded again;
//   4. the level-play popup by the level's hardness, or its crown-tutorial form at the crown's
//      opening level while that tutorial is unseen (then without OnCloseTutorialArrow).
// A failed download or second load opens the connection choice with
// "Popup_NewLevelsComingSoonStatic" for a good connection; so does a failed catalog update, which
// closes the processing screen first. A tap while a run is under way is ignored with a log line,
// so two taps never start two downloads or two popups.
#include <memory>
#include <string>

#include "level_entry/ports/IHardLevels.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/task/Task.h"

namespace platform {
class FrameTasks;
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class ILevelDataProvider;
class ILevelUnlockManager;
}  // namespace ombrix::gameplay::integration

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}  // namespace ombrix::utilities::common

namespace ombrix::gameplay::match3 {
class ICrown;
}  // namespace ombrix::gameplay::match3

namespace ombrix::systems::levels {

class ILevelContentDownload;
class LevelLoader;

class LevelPlayOpener final : public ILevelPlayOpener {
public:
    static constexpr const char* NoConnectionPopup = "Popup_NoConnection";
    static constexpr const char* PoorConnectionPopup = "Popup_PoorConnection";
    static constexpr const char* UpdatePopup = "Popup_Update";
    static constexpr const char* NewLevelsPopup = "Popup_NewLevels";
    static constexpr const char* ComingSoonPopup = "Popup_NewLevelsComingSoon";
    static constexpr const char* ComingSoonStaticPopup = "Popup_NewLevelsComingSoonStatic";
    static constexpr const char* LoadProcessingScreen = "Screen_LoadProcessing";
    static constexpr const char* IgnoredTapLine = "Open LevelPlay: an opening is under way, the tap is ignored.";
    // How long the opener waits for the processing screen's close routine before it goes on.
    static constexpr int CloseWaitFrames = 600;

    struct Services {
        std::shared_ptr<data::CoreDataModel> coreDataModel;
        std::shared_ptr<gameplay::integration::ILevelUnlockManager> levelUnlock;
        std::shared_ptr<ui::popups::PopupManager> popupManager;
        std::shared_ptr<gameplay::integration::ILevelDataProvider> levelDataProvider;
        std::shared_ptr<LevelLoader> levelLoader;
        std::shared_ptr<ILevelContentDownload> levelBundleDownloader;
        std::shared_ptr<gameplay::match3::ICrown> crown;
        std::shared_ptr<platform::SignalBus> signalBus;
        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
        std::shared_ptr<utilities::common::IDateTimeNowProvider> clock;
        std::shared_ptr<const IHardLevels> hardLevels;
        platform::FrameTasks* tasks = nullptr;
    };

    explicit LevelPlayOpener(Services services);

    void TryOpenLevelPlay() override;
    platform::Task<> TryOpenLevelPlayAsync();
    platform::Task<bool> IsLevelAvailableAsync();
    void DownloadLevelThenOpenLevelPlayPopupAsync();
    void OpenLevelPlayPopup();
    std::string GetCorrectLevelUnlockPopup() const;

    // One of the three names by the connection: offline, then connected with the clock on network
    // time, else (disconnected, or connected without network time) the poor one. No checker reads
    // as offline.
    static std::string GetPopupForConnectionStatus(const std::string& connectedPopup,
                                                   const std::string& disconnectedPopup,
                                                   const std::string& offlinePopup,
                                                   utilities::connectivity::INetworkConnectionChecker* connection,
                                                   const utilities::common::IDateTimeNowProvider* clock);
    // The same over the shared connection listener and game clock.
    static std::string GetPopupForConnectionStatus(const std::string& connectedPopup,
                                                   const std::string& disconnectedPopup,
                                                   const std::string& offlinePopup);

    bool IsRunning() const { return running_; }

private:
    platform::Task<> RunAsync();
    platform::Task<> DownloadThenOpenAsync();
    platform::Task<> CloseProcessingScreenAsync();
    std::string ConnectionChoice(const std::string& connectedPopup) const;
    void LogOpening() const;
    void Open(const std::string& popupName) const;
    int CurrentLevel() const;

    Services s_;
    bool running_ = false;
};

}  // namespace ombrix::systems::levels
