#pragma once
// The room download behind the processing screen, shared by the new-room button and the room
// list's preview button:
//   1. "Screen_LoadProcessing" opens with the shared background;
//   2. the room's dependency download starts without auto-release (this button releases it);
//   3. the processing screen of the top popup tracks it; the start time is taken;
//   4. the screen's dismissal is heard: the download is logged with its bytes and time, the
//      button's failure path runs and the handle is released;
//   5. the download's end: when the screen was dismissed nothing more happens; a success runs
//      the button's success path, a failure logs its reason (when it has one) and runs the
//      failure path; either way the handle is released.
// A handle stays readable once released, so the end that arrives after a dismissal reads the
// state it had; the button going away mid-download ends the wait without a step.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/content/ContentOperation.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class FrameTasks;
}  // namespace platform

namespace ombrix::systems::bundles {
class AssetLoadProcessingScreenUI;
}  // namespace ombrix::systems::bundles

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::decoration {

class ConceptAssetLoader;

class ConceptDownloadButtonListener : public ui::AbstractButtonListener {
public:
    using ProcessingScreen = systems::bundles::AssetLoadProcessingScreenUI;
    using Handle = std::shared_ptr<platform::ContentDownload>;

    static constexpr const char* LoadProcessingScreen = "Screen_LoadProcessing";
    static constexpr const char* NoConnectionPopup = "Popup_NoConnection";

    ConceptDownloadButtonListener() = default;
    // A copy keeps the services; downloads belong to the original.
    ConceptDownloadButtonListener(const ConceptDownloadButtonListener& other)
        : ui::AbstractButtonListener(other),
          _popupManager(other._popupManager),
          _conceptAssetLoader(other._conceptAssetLoader),
          _tasks(other._tasks) {}

    // "{downloaded}/{total}" in bytes.
    static std::string GetDownloadProgress(const platform::ContentDownloadStatus& downloadStatus);

    void HandleCompleted(ProcessingScreen* screen, const Handle& handle);
    void HandleDismissed(ProcessingScreen* screen, const Handle& handle);

    double DownloadTime() const { return _downloadTime; }

protected:
    void ConstructDownloads(std::shared_ptr<ui::popups::PopupManager> popupManager,
                            std::shared_ptr<ConceptAssetLoader> conceptAssetLoader, platform::FrameTasks* tasks);
    platform::Task<> DownloadAndOpenProcessingPopup(int conceptIndex);
    virtual void OnDownloadSucceeded() = 0;
    virtual void OnDownloadFailed() = 0;
    void onDestroy() override;

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ConceptAssetLoader> _conceptAssetLoader;
    platform::FrameTasks* _tasks = nullptr;

private:
    static double RealtimeSinceStartup();
    void DetachDismissal();

    double _downloadTime = 0.0;
    platform::Connection onHandleDismissed;
    std::function<void(const Handle&)> onHandleCompleted;
    // Waits still running hold this to learn that the button has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::decoration
