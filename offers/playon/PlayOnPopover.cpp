/*
 * Drives two parts of the play-on screen: a popover that picks one message by fail count and
 * pulses its alpha, and a look at the board that hides the popup's body and shrinks a shader mask.
 * The tap component and the mask component never call each other: the tap fires a signal on the
 * bus, and the mask component, subscribed while enabled, starts its tween on it. The return tap
 * runs the other way, opening the mask and showing the body through the same helper that hid it.
 * Construct has to come before the components wake, because the wake, enable and start steps
 * already use the injected services.
 */
#include "offers/playon/PlayOnPopover.h"

#include "foundation/signals/GameSignals.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace ombrix::playon {

// With no active popup nothing changes. The second window child is toggled too because it is not
// covered by the popup's own transform; the count must exceed 1 before index 1 is read.
void SetActivePopupBodyShown(ui::popups::PopupManager& popups, bool shown) {
    const auto active = popups.ActivePopup();
    if (!active) return;
    if (platform::Transform* body = active->PopupTransformInScene()) body->gameObject().setActive(shown);
    if (platform::GameObject* window = active->ObjectInScene.get(); window && window->childCount() > 1)
        window->child(1).setActive(shown);
}

// The running pulse is left out of the copy on purpose: a shared sequence would be killed by
// whichever of the two is enabled again or destroyed first. The copy starts its own when enabled.
PlayOnPopoverController::PlayOnPopoverController(const PlayOnPopoverController& other)
    : Cloneable<PlayOnPopoverController>(other),
      FirstGroup(other.FirstGroup),
      SecondGroup(other.SecondGroup),
      ThirdGroup(other.ThirdGroup),
      _canvasGroup(other._canvasGroup),
      _match3PlayOnExtraMoveController(other._match3PlayOnExtraMoveController) {}

PlayOnPopoverController::~PlayOnPopoverController() { KillPulse(); }

// The copied references still point at the source's objects; mapping turns them to the clone's
// own, so a clone does not switch or fade the original's groups.
void PlayOnPopoverController::onCloned(const platform::CloneMap& map) {
    FirstGroup = map.map(FirstGroup);
    SecondGroup = map.map(SecondGroup);
    ThirdGroup = map.map(ThirdGroup);
    _canvasGroup = map.map(_canvasGroup);
}

void PlayOnPopoverController::onEnable() {
    PopoverAnimationCor();
    // Without the controller the count is 0, which selects the first group. Counts 0 and 1 show
    // the first, 2 the second, and 3 or more the third.
    const int32_t failCount =
        _match3PlayOnExtraMoveController ? _match3PlayOnExtraMoveController->GetFailCountForExtraMove() : 0;
    platform::GameObject* shown = failCount == 2   ? SecondGroup.get()
                                  : failCount >= 3 ? ThirdGroup.get()
                                                   : FirstGroup.get();
    // Each group is set on or off by comparison with the chosen one, so a group left on by an
    // earlier showing is switched off. An unset group is skipped.
    for (platform::GameObject* group : {FirstGroup.get(), SecondGroup.get(), ThirdGroup.get()})
        if (group) group->setActive(group == shown);
}

void PlayOnPopoverController::PopoverAnimationCor() {
    KillPulse();
    if (!_canvasGroup) return;
    // The tweens hold their own copy of the reference instead of this component, and test it at
    // each read and write.
    const platform::Ref<platform::CanvasGroup> held = _canvasGroup;
    const auto fade = [held](float to) {
        return std::make_shared<platform::ValueTween<float>>([held] { return held ? held->alpha() : 0.0f; },
                                                             [held](const float& value) {
                                                                 if (held) held->setAlpha(value);
                                                             },
                                                             to, PulseStepSeconds);
    };
    pulse_ = platform::TweenManager::main().sequence();
    // Three steps of 0.7 s make a loop of 2.1 s. The first step starts from the current alpha, so
    // a group already at 1 stays there for 0.7 s before it dips to 0.4.
    pulse_->append(fade(1.0f)).append(fade(PulseLowAlpha)).append(fade(1.0f));
    pulse_->setLoops(-1, platform::LoopType::Restart);
}

void PlayOnPopoverController::KillPulse() {
    if (pulse_) pulse_->kill();
    pulse_.reset();
}

void PlayonTapToSee::onCloned(const platform::CloneMap& map) { _tapToseeButton = map.map(_tapToseeButton); }

void PlayonTapToSee::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                               std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
                               std::shared_ptr<audio::AudioController> audioController) {
    // Kept as a weak reference, so this component does not prolong the manager's life; each use
    // locks it and skips the popup steps when it is gone.
    _popupManager = popupManager;
    _signalBus = std::move(signalBus);
    _playOnCommonDataModel = std::move(playOnCommonDataModel);
    _audioController = std::move(audioController);
}

void PlayonTapToSee::awake() {
    if (_tapToseeButton) _tapToseeButton->onClick.AddListener([this] { SetTapToSee(); });
}

// Only a player who has had the free play-on is shown the way to look at the board.
void PlayonTapToSee::start() {
    // A missing counters model counts as no free play-on taken, and the button is hidden.
    if (_tapToseeButton)
        _tapToseeButton->gameObject().setActive(_playOnCommonDataModel &&
                                                _playOnCommonDataModel->HasPlayerGetFreePlayOn());
    if (const auto popups = _popupManager.lock()) popups->CloseBackground();
}

void PlayonTapToSee::SetTapToSee() {
    if (const auto popups = _popupManager.lock()) {
        popups->CloseBackground();
        // The body is hidden before the signal goes out, so the mask starts to close over a screen
        // already cleared of the bar.
        SetActivePopupBodyShown(*popups, false);
    }
    if (_audioController) _audioController->PlayOneShot(SoundBank, OpenSound);
    if (_signalBus) _signalBus->Fire(signals::IPlayOnTapToSee::TapToSee{});
}

// The subscription, the running tween and the mask value are not copied: a clone starts at the
// open value of 100 and subscribes when it is enabled. The material, however, is shared with the
// source, so both write the same shader value.
PlayonTapToSeeAnimation::PlayonTapToSeeAnimation(const PlayonTapToSeeAnimation& other)
    : Cloneable<PlayonTapToSeeAnimation>(other),
      tapToReturn(other.tapToReturn),
      customShaderMaterial(other.customShaderMaterial),
      _popupManager(other._popupManager),
      _signalBus(other._signalBus),
      _audioController(other._audioController) {}

PlayonTapToSeeAnimation::~PlayonTapToSeeAnimation() {
    // The tween's callbacks capture this object and the tween manager was handed the tween as
    // well, so it must be killed before the object goes.
    if (mask_) mask_->kill();
}

void PlayonTapToSeeAnimation::onCloned(const platform::CloneMap& map) { tapToReturn = map.map(tapToReturn); }

void PlayonTapToSeeAnimation::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                        std::shared_ptr<platform::SignalBus> signalBus,
                                        std::shared_ptr<audio::AudioController> audioController) {
    _popupManager = popupManager;
    _signalBus = std::move(signalBus);
    _audioController = std::move(audioController);
}

void PlayonTapToSeeAnimation::awake() {
    if (const auto popups = _popupManager.lock()) popups->CloseBackground();
    // Puts the material at this component's starting value, since the shared material may still
    // carry a scale written elsewhere.
    WriteMask();
    if (tapToReturn) tapToReturn->onClick.AddListener([this] { SetReturn(); });
}

void PlayonTapToSeeAnimation::onEnable() {
    // The return button starts hidden at each enable and appears when a closing tween completes.
    if (tapToReturn) tapToReturn->gameObject().setActive(false);
    if (_signalBus)
        tapToSee_ = _signalBus->Subscribe<signals::IPlayOnTapToSee::TapToSee>(
            [this](const signals::IPlayOnTapToSee::TapToSee&) { SetMaskValue(); });
}

// Replaces the subscription with an empty one; the next enable makes a new one.
void PlayonTapToSeeAnimation::onDisable() { tapToSee_ = platform::SignalSubscription(); }

void PlayonTapToSeeAnimation::WriteMask() {
    if (customShaderMaterial) customShaderMaterial->SetFloat(MASK, _maskInitValue);
}

void PlayonTapToSeeAnimation::TweenMask(float to, float seconds, bool showReturnAtEnd) {
    // The old tween goes first, otherwise two would write the same value. The new one starts from
    // wherever the mask stands, so an interrupted move continues without a jump.
    if (mask_) mask_->kill();
    auto tween = std::make_shared<platform::ValueTween<float>>(
        [this] { return _maskInitValue; }, [this](const float& value) { _maskInitValue = value; }, to, seconds);
    tween->setEase(platform::Ease::Linear);
    // The setter stores the value in the field; this step carries it to the material. Opening from
    // 0 to 100 in 0.5 s, the linear ease gives 20 after 0.1 s.
    tween->onUpdate([this] { WriteMask(); });
    if (showReturnAtEnd)
        tween->onComplete([this] {
            if (tapToReturn) tapToReturn->gameObject().setActive(true);
        });
    mask_ = tween;
    platform::TweenManager::main().add(tween);
}

// The mask closes over the board; the way back shows only once it has.
void PlayonTapToSeeAnimation::SetMaskValue() { TweenMask(0.0f, CloseSeconds, true); }

// The bar comes back at once while the mask opens again.
void PlayonTapToSeeAnimation::SetReturn() {
    // Hidden before the mask opens, so a second tap cannot restart the return.
    if (tapToReturn) tapToReturn->gameObject().setActive(false);
    TweenMask(OpenMask, ReturnSeconds, false);
    if (const auto popups = _popupManager.lock()) SetActivePopupBodyShown(*popups, true);
    if (_audioController) _audioController->PlayOneShot(PlayonTapToSee::SoundBank, CloseSound);
}

}  // namespace ombrix::playon
