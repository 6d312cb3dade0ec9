/*
 * Reacts to the decoration screens' key frames, button clicks and enable events. A key frame
 * arrives as a function name, is matched against fixed strings and leads to showing a part,
 * playing a sound or closing the popup. References to scene parts go through the clone map in
 * onCloned, so that a copied screen drives its own parts. Work that spans frames runs in
 * coroutines started from onEnable, which carry their own references to what they use.
 */
#include "decoration/screens/ScreenAnimations.h"

#include "foundation/common/WaitFor.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/routine/Waits.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/settings/SocialMediaRewards.h"

namespace ombrix::decoration {

namespace {

// An unset reference is skipped, so the handlers can run on a screen that lacks the part.
void ShowScreenPart(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// --- AreaCompletedAnimatorController ---

void AreaCompletedAnimatorController::onCloned(const platform::CloneMap& map) {
    _takePhotoButton = map.map(_takePhotoButton);
}

// The strings must match the event names in the clips exactly. True means the event was handled
// here; an unknown name returns false and changes nothing.
bool AreaCompletedAnimatorController::ReceiveAnimationEvent(const platform::AnimationEvent& event) {
    if (event.functionName == "ClosePopup") {
        ClosePopup();
        return true;
    }
    if (event.functionName == "OpenTakePhotoButton") {
        OpenTakePhotoButton();
        return true;
    }
    return false;
}

void AreaCompletedAnimatorController::ClosePopup() {
    if (_popupManager) _popupManager->ClosePopup(MottoPopupName);
}

void AreaCompletedAnimatorController::OpenTakePhotoButton() { ShowScreenPart(_takePhotoButton, true); }

// --- AreaCompletedPhotoAnimatorController ---

void AreaCompletedPhotoAnimatorController::onCloned(const platform::CloneMap& map) {
    _tapToContinueButton = map.map(_tapToContinueButton);
}

// The base class's onEnable runs before the coroutine is started. The popup manager is passed by
// value, so the routine holds a share of it and never reads this object.
void AreaCompletedPhotoAnimatorController::onEnable() {
    platform::RoutineBehaviour::onEnable();
    StartCoroutine(CloseBackgroundNextFrame(_popupManager));
}

// The stack puts its background in place while it opens this popup; the photo is shown without
// it, so it goes once that frame has passed.
platform::Routine AreaCompletedPhotoAnimatorController::CloseBackgroundNextFrame(
    std::shared_ptr<ui::popups::PopupManager> popupManager) {
    // Yielding nullptr resumes on the next frame, after the popup stack has finished opening;
    // closing the background in the same frame would let the stack put it back.
    co_yield nullptr;
    if (popupManager) popupManager->CloseBackground();
}

bool AreaCompletedPhotoAnimatorController::ReceiveAnimationEvent(const platform::AnimationEvent& event) {
    if (event.functionName == "EnableTapToContinueButton") {
        EnableTapToContinueButton();
        return true;
    }
    if (event.functionName == "TriggerCameraSound") {
        TriggerCameraSound();
        return true;
    }
    if (event.functionName == "TriggerTapeStickSound") {
        TriggerTapeStickSound();
        return true;
    }
    return false;
}

void AreaCompletedPhotoAnimatorController::EnableTapToContinueButton() { ShowScreenPart(_tapToContinueButton, true); }

void AreaCompletedPhotoAnimatorController::TriggerCameraSound() {
    if (_audioController) _audioController->PlayOneShot(SoundBank, CameraSound);
}

void AreaCompletedPhotoAnimatorController::TriggerTapeStickSound() {
    if (_audioController) _audioController->PlayOneShot(SoundBank, TapeStickSound);
}

// --- the photo screen's buttons ---

void AreaCompletedTakePhotoButtonListener::onCloned(const platform::CloneMap& map) { _animator = map.map(_animator); }

void AreaCompletedTakePhotoButtonListener::OnClickListener() {
    if (_animator) _animator->SetTrigger(TakePhotoTrigger);
}

void AreaCompletedClosePhotoButtonListener::onCloned(const platform::CloneMap& map) {
    _animator = map.map(_animator);
    _tapToContinueText = map.map(_tapToContinueText);
    _background = map.map(_background);
}

// The order matters: the animator is disabled first so it starts no further clip, then the running
// clip is stopped, then the parts are hidden, and the base listener closes the popup last.
void AreaCompletedClosePhotoButtonListener::OnClickListener() {
    if (_animator) {
        _animator->setEnabled(false);
        // The animator's clips play on the animation beside it: a clip still running would
        // bring the hidden parts back.
        if (auto* clips = _animator->gameObject().getComponent<platform::Animation>()) clips->stop();
    }
    ShowScreenPart(_tapToContinueText, false);
    ShowScreenPart(_background, false);
    systems::levels::CloseButtonListener::OnClickListener();
}

// --- ConceptQuestPopoverFadeAnimation ---

void ConceptQuestPopoverFadeAnimation::onCloned(const platform::CloneMap& map) { _canvasGroup = map.map(_canvasGroup); }

// The tweens carry this component's address as their id, which is how kill finds them here; a new
// tween added to Fade needs the same id.
void ConceptQuestPopoverFadeAnimation::onEnable() {
    platform::RoutineBehaviour::onEnable();
    // A fade of an earlier enable that is still running would fight the new one.
    platform::TweenManager::main().kill(this);
    StartCoroutine(Fade(this));
}

// One pass takes 0.3 s in, 2 s open and 0.3 s out with the default values, about 2.6 s. The group
// and the fade time are copied up front, so the tween callbacks do not reach through the
// component. After the first two waits self is tested again, because the popover may have been
// destroyed meanwhile.
platform::Routine ConceptQuestPopoverFadeAnimation::Fade(platform::Ref<ConceptQuestPopoverFadeAnimation> self) {
    const platform::Ref<platform::CanvasGroup> group = self->_canvasGroup;
    const float fade = self->_fadeDuration;
    const auto opacity = [group] { return group ? group->alpha() : 0.0f; };
    const auto setOpacity = [group](const float& alpha) {
        if (group) group->setAlpha(alpha);
    };
    // From wherever the opacity stands: an enable during a fade-out turns it around.
    const auto fadeIn = platform::TweenManager::main().to<float>(opacity, setOpacity, 1.0f, fade);
    fadeIn->setId(self.get());
    // A killed tween also ends the wait; testing completion alone would leave the routine waiting
    // on a tween that can no longer finish.
    const auto shown = platform::waitUntil([fadeIn] { return fadeIn->isComplete() || fadeIn->isKilled(); });
    co_yield shown;
    if (!self) co_return;
    const auto stay = utilities::common::WaitFor::Seconds(self->_stayOpenDuration);
    co_yield stay;
    if (!self) co_return;
    const auto fadeOut = platform::TweenManager::main().to<float>(opacity, setOpacity, 0.0f, fade);
    fadeOut->setId(self.get());
    // Deactivation hangs on the completion of the fade-out and not on the wait below, since that
    // wait ends on a kill as well.
    fadeOut->onComplete([self] {
        if (self) self->gameObject().setActive(false);
    });
    const auto hidden = platform::waitUntil([fadeOut] { return fadeOut->isComplete() || fadeOut->isKilled(); });
    co_yield hidden;
}

// --- SocialMediaBackgroundUI ---

void SocialMediaBackgroundUI::onEnable() {
    // One reward taken is not enough: the background stays until both are. The test runs at
    // enable, so a reward taken while it is showing counts from the next enable.
    if (ui::settings::InstagramRewardButtonListener::InstagramGetReward() &&
        ui::settings::FacebookRewardButtonListener::FacebookGetReward())
        gameObject().setActive(false);
}

}  // namespace ombrix::decoration
