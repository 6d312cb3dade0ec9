/*
 * Turns a share signal into a picture handed to the device's share chooser. Share starts a capture
 * routine, which renders the share camera at the end of the frame, writes a PNG and starts a
 * second routine that opens the chooser and waits for the application's focus. While that wait
 * lasts, further requests are dropped; before it, a new request replaces the running one.
 * Construct and enabling may come in either order.
 */
#include "decoration/photos/NativeShare.h"

#include "decoration/photos/RoomPhoto.h"
#include "foundation/common/WaitFor.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/files/DataFolder.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/ImageEncode.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/services/ShareChooser.h"

namespace ombrix::decoration {

namespace {

bool NativeShareRunning(const std::shared_ptr<platform::Coroutine>& routine) { return routine && !routine->done(); }

// Whatever ends the wait for the focus (the focus, the routine stopped with its object) frees the
// share again.
struct NativeShareProcessingMark {
    explicit NativeShareProcessingMark(platform::Ref<NativeShare> owner, bool& flag) : owner(owner), flag(&flag) {
        *this->flag = true;
    }
    // The flag is a member of the owner, so it is written only while the owner still exists.
    ~NativeShareProcessingMark() {
        if (owner) *flag = false;
    }
    // A copy's destructor would clear the flag while the first mark still stands for an open
    // chooser.
    NativeShareProcessingMark(const NativeShareProcessingMark&) = delete;
    NativeShareProcessingMark& operator=(const NativeShareProcessingMark&) = delete;
    platform::Ref<NativeShare> owner;
    bool* flag;
};

}  // namespace

void NativeShare::Construct(platform::SignalBus* signalBus,
                            std::shared_ptr<platform::services::IShareChooser> chooser) {
    _signalBus = signalBus;
    _chooser = std::move(chooser);
    if (_chooser) {
        // The handler below writes the focus only when it is called, so the state at this moment
        // has to be read directly.
        _applicationFocus = _chooser->HasFocus();
        _focus = _chooser->OnApplicationFocus.connect([this](bool hasFocus) { _applicationFocus = hasFocus; });
    }
    // If the object was enabled before the bus arrived, onEnable could not subscribe, so it is
    // made up for here. An object not yet active is left to its onEnable.
    if (enabled() && gameObject().activeInHierarchy()) Subscribe();
}

void NativeShare::onEnable() { Subscribe(); }

void NativeShare::onDisable() {
    // A deactivated object's routines stop at once: the wait for the focus ends with them.
    RoutineBehaviour::onDisable();
    _onShareButton.unsubscribe();
    _onShareButtonClick.unsubscribe();
}

void NativeShare::Subscribe() {
    // Both Construct and onEnable come here; the second call finds the subscription active and
    // leaves it alone.
    if (!_signalBus || _onShareButton.active()) return;
    _onShareButton = _signalBus->Subscribe<signals::IShareScreenShoot::OnShareButton>(
        [this](const signals::IShareScreenShoot::OnShareButton&) { Share(); });
    _onShareButtonClick = _signalBus->Subscribe<signals::IShareScreenShoot::OnShareButtonClick>(
        [this](const signals::IShareScreenShoot::OnShareButtonClick&) { Share(); });
}

void NativeShare::Share() {
    if (_appProcessing) return;
    // A capture still waiting for its end of frame is stopped, so several requests within one
    // frame lead to a single picture.
    if (NativeShareRunning(_appShareCor)) platform::ComponentRoutines::StopCoroutine(*this, _appShareCor);
    _appShareCor.reset();
    if (NativeShareRunning(_screenShootCor)) platform::ComponentRoutines::StopCoroutine(*this, _screenShootCor);
    _screenShootCor.reset();
    _appShareCor = platform::ComponentRoutines::StartCoroutine(*this, CaptureRoutine(this));
}

std::string NativeShare::ShareText() {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(TextKey) + " " +
           platform::Settings::getOr(InstallLinkSetting, "");
}

platform::Routine NativeShare::CaptureRoutine(platform::Ref<NativeShare> self) {
    const auto endOfFrame = utilities::common::WaitFor::EndOfFrame();
    // Share may run in the middle of a frame; the render is taken only once that frame is
    // finished.
    co_yield endOfFrame;
    if (!self) co_return;
    platform::ICameraCapture* capture = platform::CameraCapture::current();
    // Each failure from here on logs and ends the routine before the chooser is opened. The
    // processing flag is not set yet, so the next request can try again.
    if (capture == nullptr || self->_camera == nullptr) {
        platform::Log::warning("NativeShare | No renderer or share camera: nothing shared.");
        co_return;
    }
    const auto render = capture->Render(*self->_camera, Side, Side);
    if (!render) {
        platform::Log::error("NativeShare | The share camera's render could not be read: nothing shared.");
        co_return;
    }
    std::string error;
    const auto png = platform::ImageEncode::PngRgb(*render, &error);
    if (png.empty()) {
        platform::Log::error("NativeShare | The share picture could not be encoded: " + error);
        co_return;
    }
    const auto path = platform::files::persistentDataPath() / FileName;
    if (!RoomPhoto::WriteBytes(std::string(png.begin(), png.end()), path, "NativeShare")) co_return;
    if (!self) co_return;
    // Kept apart from the capture's handle, so that Share can stop either stage.
    self->_screenShootCor =
        platform::ComponentRoutines::StartCoroutine(*self, SharingRoutine(self, path.string(), ShareText()));
}

// The path and the text are taken by value because the routine goes on after the caller's
// temporaries are gone.
platform::Routine NativeShare::SharingRoutine(platform::Ref<NativeShare> self, std::string path, std::string text) {
    if (!self || !self->_chooser) {
        platform::Log::warning("NativeShare | No share chooser on this device.");
        co_return;
    }
    // Made before the chooser opens and kept in the routine's frame, so requests are dropped from
    // the opening until the routine ends or is destroyed.
    const NativeShareProcessingMark processing(self, self->_appProcessing);
    // The loop below checks the focus once per resumption; if the application still has it right
    // after opening, the routine ends at once and sharing is free again.
    self->_chooser->Open({path, text, MimeType, ChooserTitle});
    while (self && !self->_applicationFocus) co_yield nullptr;
}

}  // namespace ombrix::decoration
