/*
 * Answers presses on the share buttons by opening a view, showing or hiding a panel, or firing
 * signals on the bus. Listeners built on ShareButtonBase take the room from the concept model,
 * while the back-room ones ask the preview controller they look up when they wake. Rooms count
 * from 1 there and signals carry positions from 0, so both paths subtract one. A missing service,
 * preview or scene object skips its own step and leaves the others to run.
 */
#include "decoration/photos/ShareButtons.h"

#include "decoration/photos/CameraToTexture.h"
#include "decoration/photos/ShareViews.h"
#include "decoration/preview/ConceptPreviewController.h"
#include "foundation/signals/GameSignals.h"
#include "map/ports/IConceptDataModel.h"
#include "map/sequence/ConceptCompleteSteps.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/scene/Scene.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

namespace {

using ShareSignals = signals::IShareScreenShoot;

// A share view's preview made from its template at (0, 200, 0) of the world.
platform::GameObject* SharePreviewInstance(const platform::Component& owner, const platform::GameObject* original,
                                           bool placed) {
    platform::Scene* scene = owner.gameObject().scene();
    if (!original || !scene) return nullptr;
    platform::GameObject& made = scene->instantiate(*original);
    // Without this step the copy stays where instantiate put it.
    if (placed) made.transform().setPosition({0.0f, 200.0f, 0.0f});
    return &made;
}

// Room 3 in the preview gives position 2. Without a preview the result is -1, which the analytics
// handler refuses, so the share goes on but no event is sent.
int SharePreviewedIndex(const platform::Ref<ConceptPreviewController>& preview) {
    return preview ? preview->GetCurrentConceptIndex() - 1 : -1;
}

void FireShareSignals(platform::SignalBus* bus, int currentIndex, const std::string& type) {
    if (!bus) return;
    bus->Fire(ShareSignals::OnShareButton{});
    // Both signals ask for a picture, yet they are fired in one call and so fall into one frame,
    // which makes a single picture.
    bus->Fire(ShareSignals::OnShareButtonClick{currentIndex, type});
}

}  // namespace

// Current room 5 gives position 4; -1 stands for no model, since 0 is already the first room.
int ShareButtonBase::CurrentIndex() const {
    return _services.conceptDataModel ? _services.conceptDataModel->CurrentConcept() - 1 : -1;
}

void ShareButtonBase::FireOpen(int currentIndex, const std::string& type) const {
    if (_services.signalBus) _services.signalBus->Fire(ShareSignals::OnShareButtonOpen{currentIndex, type});
}

void ShareButtonBase::FireShare(int currentIndex, const std::string& type) const {
    FireShareSignals(_services.signalBus, currentIndex, type);
}

// A copied reference still points at the template's animator; the map exchanges it for the one in
// the copy.
void ShareRoomButtonListener::onCloned(const platform::CloneMap& map) { _animator = map.map(_animator); }

void ShareRoomButtonListener::OnClickListener() {
    if (_animator) _animator->setEnabled(false);
    if (_services.popupManager) _services.popupManager->OpenPopup(std::string(PopupName), true);
    FireOpen(CurrentIndex(), "Room");
}

void ShareMottoButtonListener::OnClickListener() {
    if (_services.popupManager) _services.popupManager->OpenPopup(std::string(PopupName), true);
    FireOpen(CurrentIndex(), "Quote");
}

void ShareActionButtonListener::awake() {
    // The test keeps a preview that already exists from being made a second time.
    if (!_photoPreview) _photoPreview = SharePreviewInstance(*this, instantiate, true);
}

void ShareActionButtonListener::onDisable() {
    if (_photoPreview) _photoPreview->destroy();
    // Cleared so that photoPreview() gives null from here on; the preview is made only in awake.
    _photoPreview = nullptr;
}

void ShareActionButtonListener::OnClickListener() { FireShare(CurrentIndex(), eventType); }

void ShareBackRoomOpenButtonListener::awake() { _preview = ShareImageRule::FindPreview(*this); }

void ShareBackRoomOpenButtonListener::SetImage() {
    if (!_preview) return;
    // The photo is taken only if a CameraToTexture sits on this same object. The file name comes
    // from the room number as it is, counted from 1, which is also how the share views look the
    // file up.
    if (auto* camera = gameObject().getComponent<CameraToTexture>())
        camera->GetScreenshotFromCamera(
            map::sequence::ConceptScreenshotController::ScreenshotName(_preview->GetCurrentConceptIndex()));
}

void ShareBackRoomOpenButtonListener::OnClickListener() {
    // The photo must come before the panel is activated, so that a view refreshing its picture
    // when enabled finds the new file.
    SetImage();
    if (_gameObject) _gameObject->setActive(true);
    FireOpen(SharePreviewedIndex(_preview), "");
}

void ShareBackRoomCloseButtonListener::OnClickListener() {
    if (_gameObject) _gameObject->setActive(false);
}

void ShareBackRoomActionButtonListener::awake() {
    // The click handler holds a Ref instead of a bare this and tests it, so a press after this
    // component is gone does nothing.
    platform::Ref<ShareBackRoomActionButtonListener> self = this;
    if (_button)
        _button->onClick.AddListener([self] {
            if (self) self->OnClickListener();
        });
    _preview = ShareImageRule::FindPreview(*this);
    SharePreviewInstance(*this, instantiate, true);
}

void ShareBackRoomActionButtonListener::OnClickListener() {
    FireShareSignals(_signalBus, SharePreviewedIndex(_preview), "");
}

void AreaCompletedPhotoShareButtonListener::awake() {
    platform::Ref<AreaCompletedPhotoShareButtonListener> self = this;
    if (_button)
        _button->onClick.AddListener([self] {
            if (self) self->OnClickListener();
        });
    // Passing false leaves the copy at its own position instead of moving it up to height 200.
    SharePreviewInstance(*this, instantiate, false);
}

void AreaCompletedPhotoShareButtonListener::OnClickListener() {
    if (_signalBus) _signalBus->Fire(ShareSignals::OnShareButton{});
}

}  // namespace ombrix::decoration
