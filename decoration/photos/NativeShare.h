#pragma once
// The share of a picture: every share signal (OnShareButton, OnShareButtonClick) asks for one;
// at the end of that frame the share camera is rendered into a 512 x 512 RGB PNG,
// "VelmoraShare.png" in the persistent data folder (through a temporary file, so a failed write
// keeps the earlier picture), which is handed to the device's share chooser "Share via" with the
// localized "Description_Share_Scene", a space and the install link. Requests of one frame make
// one picture and one hand-off (each stops the capture the one before it started). While the
// chooser is up (until the game has the focus again) requests are ignored, so no picture is
// taken over the chooser; the wait that ends however it ends leaves the share free again.
#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class Camera;
class Coroutine;
}  // namespace platform
namespace platform::services {
class IShareChooser;
}

namespace ombrix::decoration {

class NativeShare final : public platform::Cloneable<NativeShare, platform::RoutineBehaviour> {
public:
    static constexpr const char* FileName = "VelmoraShare.png";
    static constexpr int Side = 512;
    static constexpr const char* TextKey = "Description_Share_Scene";
    static constexpr const char* MimeType = "image/png";
    static constexpr const char* ChooserTitle = "Share via";
    static constexpr const char* InstallLinkSetting = "links.installLink";

    NativeShare() = default;
    // A copy waits for its own services.
    NativeShare(const NativeShare& other)
        : platform::Cloneable<NativeShare, platform::RoutineBehaviour>(), _camera(other._camera) {}

    void Construct(platform::SignalBus* signalBus, std::shared_ptr<platform::services::IShareChooser> chooser);
    void Share();

    // The share text: the localized key, a space and the install link of the build.
    static std::string ShareText();

    bool appProcessing() const { return _appProcessing; }

    // Scene reference: the share camera.
    const platform::Camera* _camera = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static platform::Routine CaptureRoutine(platform::Ref<NativeShare> self);
    static platform::Routine SharingRoutine(platform::Ref<NativeShare> self, std::string path, std::string text);
    void Subscribe();

    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<platform::services::IShareChooser> _chooser;
    std::shared_ptr<platform::Coroutine> _appShareCor;
    std::shared_ptr<platform::Coroutine> _screenShootCor;
    platform::SignalSubscription _onShareButton;
    platform::SignalSubscription _onShareButtonClick;
    platform::Connection _focus;
    bool _applicationFocus = true;
    bool _appProcessing = false;
};

}  // namespace ombrix::decoration
