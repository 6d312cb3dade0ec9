/*
 * Passes the main camera and a file name on to RoomPhoto; the components differ in when they look
 * the camera up. The tester turns a key press or its flag into one photo, taken by a routine at
 * the end of the frame.
 */
#include "decoration/photos/CameraToTexture.h"

#include "decoration/photos/RoomPhoto.h"
#include "foundation/common/WaitFor.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::decoration {

void CameraToTexture::GetScreenshotFromCamera(const std::string& fileName) {
    RoomPhoto::Take(_mainCamera ? _mainCamera() : nullptr, fileName);
}

void CameraToTextureBackRoom::start() {
    _camera = _mainCamera ? _mainCamera() : nullptr;
    _started = true;
}

void CameraToTextureBackRoom::GetScreenshotFromCamera(const std::string& fileName) {
    // Before its start (a call in the frame it was made) it looks the camera up as the start would.
    if (!_started) start();
    RoomPhoto::Take(_camera, fileName);
}

void CameraToTextureTester::start() {
    _captureScreenshot = false;
    _cameraToTexture = gameObject().getComponent<CameraToTexture>();
    // A key already down at the start counts as held, so it has to be released and pressed again
    // to trigger a photo.
    _keyHeld = platform::Input::getKey(platform::KeyCode::K);
}

void CameraToTextureTester::update() {
    const bool held = platform::Input::getKey(platform::KeyCode::K);
    const bool wentDown = held && !_keyHeld;
    // Remembering the state gives one photo per press: held for three updates, only the first sees
    // the key go down.
    _keyHeld = held;
    if (!wentDown && !_captureScreenshot) return;
    _captureScreenshot = false;
    platform::ComponentRoutines::StartCoroutine(*this, CaptureAtEndOfFrame(this));
}

platform::Routine CameraToTextureTester::CaptureAtEndOfFrame(platform::Ref<CameraToTextureTester> self) {
    const auto endOfFrame = utilities::common::WaitFor::EndOfFrame();
    co_yield endOfFrame;
    // The tester may be destroyed during the wait, hence the check of the handle before its
    // member.
    if (self && self->_cameraToTexture) self->_cameraToTexture->GetScreenshotFromCamera(TestFileName);
}

}  // namespace ombrix::decoration
