#pragma once
// What the decoration screens' animations call at their key frames, and the small parts that
// move with them:
//   AreaCompletedAnimatorController      "OpenTakePhotoButton" shows the take-photo button,
//                                        "ClosePopup" closes "Screen_DecorationMotto" (only when
//                                        that popup is on top: the stack refuses otherwise);
//   AreaCompletedPhotoAnimatorController one frame after it is enabled the shared background
//                                        goes; "TriggerCameraSound" and "TriggerTapeStickSound"
//                                        play their "UISounds" one-shots, and
//                                        "EnableTapToContinueButton" shows the continue button;
//   AreaCompletedTakePhotoButtonListener sets the animation trigger "TakePhoto";
//   AreaCompletedClosePhotoButtonListener stops the photo's animation, hides the continue text
//                                        and the background, then closes its popup;
//   ConceptQuestPopoverFadeAnimation     at every enable: fade in, stay, fade out, deactivate;
//   SocialMediaBackgroundUI              at every enable it goes once both social rewards were
//                                        taken.
#include <memory>
#include <string>

#include "foundation/audio/AudioController.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
}  // namespace platform

namespace ombrix::decoration {

class AreaCompletedAnimatorController final : public platform::Cloneable<AreaCompletedAnimatorController>,
                                              public platform::AnimationEventReceiver {
public:
    static constexpr const char* MottoPopupName = "Screen_DecorationMotto";

    void onCloned(const platform::CloneMap& map) override;
    bool ReceiveAnimationEvent(const platform::AnimationEvent& event) override;

    void ClosePopup();
    void OpenTakePhotoButton();

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    platform::Ref<platform::GameObject> _takePhotoButton;
};

class AreaCompletedPhotoAnimatorController final
    : public platform::Cloneable<AreaCompletedPhotoAnimatorController, platform::RoutineBehaviour>,
      public platform::AnimationEventReceiver {
public:
    static constexpr const char* SoundBank = "UISounds";
    static constexpr const char* CameraSound = "cameraSound";
    static constexpr const char* TapeStickSound = "tapeStickSound";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<audio::AudioController> audioController) {
        _popupManager = std::move(popupManager);
        _audioController = std::move(audioController);
    }
    void onCloned(const platform::CloneMap& map) override;
    bool ReceiveAnimationEvent(const platform::AnimationEvent& event) override;

    void EnableTapToContinueButton();
    void TriggerCameraSound();
    void TriggerTapeStickSound();

    platform::Ref<platform::GameObject> _tapToContinueButton;

protected:
    void onEnable() override;

private:
    static platform::Routine CloseBackgroundNextFrame(std::shared_ptr<ui::popups::PopupManager> popupManager);

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<audio::AudioController> _audioController;
};

class AreaCompletedTakePhotoButtonListener final
    : public platform::Cloneable<AreaCompletedTakePhotoButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* TakePhotoTrigger = "TakePhoto";

    void onCloned(const platform::CloneMap& map) override;
    void OnClickListener() override;

    platform::Ref<platform::Animator> _animator;
};

class AreaCompletedClosePhotoButtonListener final
    : public platform::Cloneable<AreaCompletedClosePhotoButtonListener, systems::levels::CloseButtonListener> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void OnClickListener() override;

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::GameObject> _tapToContinueText;
    platform::Ref<platform::GameObject> _background;
};

class ConceptQuestPopoverFadeAnimation final
    : public platform::Cloneable<ConceptQuestPopoverFadeAnimation, platform::RoutineBehaviour> {
public:
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _fadeDuration = 0.3f;
    float _stayOpenDuration = 2.0f;

protected:
    void onEnable() override;

private:
    static platform::Routine Fade(platform::Ref<ConceptQuestPopoverFadeAnimation> self);
};

class SocialMediaBackgroundUI final : public platform::Cloneable<SocialMediaBackgroundUI> {
protected:
    void onEnable() override;
};

}  // namespace ombrix::decoration
