#pragma once
// The two views of content downloads, both stepped by their slow late update:
// - AssetLoadProcessingScreenUI, inside the popup "Screen_LoadProcessing": given the caller's
//   download it stays hidden for `showAfter`, then shows a loader and a bar that follows the
//   download's bytes (logged each step), hides both once the download is done, and reports a
//   press of its close button with the tracked download. A dismissal is a flag for the caller:
//   the screen neither hides nor stops on it, and it is never cleared.
// - BundleProgressBarController: a bar at the downloader collection's progress (0 with none).
// `_duration` grows by one frame's unscaled time per step, so `showAfter` is real time only
// when the update period is one frame.
#include <memory>

#include "foundation/common/SlowBehaviour.h"
#include "platform/base/Event.h"
#include "platform/content/ContentOperation.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Slider;
}  // namespace platform

namespace ombrix::systems::bundles {

class BundleDownloaderCollection;

class AssetLoadProcessingScreenUI final
    : public platform::Cloneable<AssetLoadProcessingScreenUI, utilities::common::SlowBehaviour> {
public:
    static constexpr const char* PopupName = "Screen_LoadProcessing";
    static constexpr float DefaultShowAfter = 0.05f;

    AssetLoadProcessingScreenUI() = default;
    // A copy keeps the scene data; it tracks nothing and has no listeners.
    AssetLoadProcessingScreenUI(const AssetLoadProcessingScreenUI& other)
        : Cloneable(other),
          closeButton(other.closeButton),
          loaderObject(other.loaderObject),
          progressBarObject(other.progressBarObject),
          progressBar(other.progressBar),
          showAfter(other.showAfter) {}

    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::GameObject> loaderObject;
    platform::Ref<platform::GameObject> progressBarObject;
    platform::Ref<platform::Slider> progressBar;
    float showAfter = DefaultShowAfter;

    // A copy made with its popup's window points at the window's own parts.
    void onCloned(const platform::CloneMap& map) override;

    bool IsOperationDismissed() const { return _isOperationDismissed; }
    const std::shared_ptr<platform::ContentDownload>& Operation() const { return _operationHandle; }
    platform::Event<const std::shared_ptr<platform::ContentDownload>&>& OnHandleDismissed() {
        return onHandleDismissed_;
    }

    void TrackOperation(std::shared_ptr<platform::ContentDownload> handle);
    void StopTracking();
    void ShowAll();
    void HideAll();
    void Show();
    void Hide();
    void ShowProgressBar();
    void HideProgressBar();
    void ShowAllIfOperationTookLongEnough();
    void HideAllIfOperationIsComplete();

protected:
    void awake() override;
    void onDestroy() override;
    void SlowLateUpdate() override;

private:
    void OnDismiss();

    float _duration = 0.0f;
    bool _isOperationDone = false;
    bool _isOperationDismissed = false;
    std::shared_ptr<platform::ContentDownload> _operationHandle;
    platform::Event<const std::shared_ptr<platform::ContentDownload>&> onHandleDismissed_;
};

class BundleProgressBarController final
    : public platform::Cloneable<BundleProgressBarController, utilities::common::SlowBehaviour> {
public:
    platform::Slider* _slider = nullptr;

    void Construct(std::shared_ptr<const BundleDownloaderCollection> bundleDownloader) {
        _bundleDownloader = std::move(bundleDownloader);
    }

protected:
    void start() override;
    void SlowLateUpdate() override;

private:
    std::shared_ptr<const BundleDownloaderCollection> _bundleDownloader;
};

}  // namespace ombrix::systems::bundles
