/*
 * Holds the look of one step in a row and the tweens that change it. MakeStepViewParts builds the
 * background, button, tick and rewards area and stores the first three in the view's references,
 * which the methods test before use because a part may be absent or gone. Moves and colour shifts
 * start from what is set at the time of the call, and their tweens go to tweens_, which kills them
 * when the view is destroyed. Callbacks capture references and copied values, not the view itself.
 */
#include "ui/steps/StepViewBase.h"

#include <utility>

#include "foundation/audio/AudioController.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::ui::steps {

namespace {

// Blends each channel, alpha included, in a straight line: red from 0.2 to 0.6 at t 0.5 gives 0.4.
// Nothing clamps t, so a value outside 0 to 1 runs past the end colours.
platform::Color Lerp(platform::Color from, platform::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// A tween of the object's uniform scale to `to`.
std::shared_ptr<platform::Tween> ScaleTween(const platform::Ref<platform::GameObject>& object, float to,
                                            float seconds) {
    // Only x is read and the value is written to all three axes, so an object with unequal axes
    // takes on x's scale. The lambdas test their reference on each call, because the object can be
    // destroyed while the tween runs.
    return platform::TweenManager::main().to<float>(
        [object] { return object ? object->transform().localScale().x : 0.0f; },
        [object](const float& value) {
            if (object) object->transform().setLocalScale({value, value, value});
        },
        to, seconds);
}

}  // namespace

void StepViewBase::SetSounds(std::shared_ptr<audio::AudioController> audio, std::string bank) {
    audio_ = std::move(audio);
    bank_ = std::move(bank);
}

void StepViewBase::PlaySound(const char* name) const {
    if (audio_) audio_->PlayOneShot(bank_, name);
}

void StepViewBase::PlayAnimation(platform::Animator* animator, const char* trigger, float waitFor) {
    if (!animator) return;
    animator->SetTrigger(trigger);
    // The timer fires later, so it keeps a reference that may turn out empty and its own copy of
    // the trigger name, not the caller's raw pointers.
    platform::Ref<platform::Animator> held(animator);
    const std::string name = trigger;
    tweens_.After(waitFor, [held, name] {
        if (auto* kept = held.get()) kept->ResetTrigger(name);
    });
}

void StepViewBase::StepLockState(bool lockState) {
    if (auto* lock = lockObjectAnimator.get()) lock->gameObject().setActive(!lockState);
}

void StepViewBase::ShowCover(bool shown) {
    if (auto* cover = coveredAnimator.get()) cover->gameObject().setActive(shown);
}

void StepViewBase::SetStepClaimButtonInteractable(bool interactable) {
    if (auto* button = claimButton.get()) button->interactable = interactable;
}

void StepViewBase::SetBgColor(platform::Color colour) {
    if (auto* bg = stepBg.get()) bg->setColor(colour);
}

void StepViewBase::ShiftBgColor(platform::Color colour, float seconds) {
    platform::Ref<platform::Image> bg = stepBg;
    if (!bg) return;
    const platform::Color from = bg->color();
    // The tween drives a share from 0 to 1, not the colour itself. Both lambdas use this one
    // float, which is on the heap because it must outlive the call.
    auto share = std::make_shared<float>(0.0f);
    tweens_.Keep(platform::TweenManager::main().to<float>([share] { return *share; },
                                                          [bg, share, from, colour](const float& value) {
                                                              *share = value;
                                                              if (auto* image = bg.get())
                                                                  image->setColor(Lerp(from, colour, value));
                                                          },
                                                          1.0f, seconds));
}

void StepViewBase::Move(platform::Vector2 target, float seconds) {
    // Done before the rectangle is looked up, so the button stops taking taps even when there is
    // nothing to slide.
    SetStepClaimButtonInteractable(false);
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    if (!rect) return;
    const platform::Vector2 from = rect->anchoredPosition;
    platform::Ref<platform::RectTransform> held(rect);
    auto share = std::make_shared<float>(0.0f);
    tweens_.Keep(platform::TweenManager::main().to<float>(
        [share] { return *share; },
        [held, share, from, target](const float& value) {
            *share = value;
            // The place is worked out from the fixed start each time: from x 100 to 300, a share
            // of 0.25 gives 150.
            if (auto* place = held.get())
                place->anchoredPosition = {from.x + (target.x - from.x) * value, from.y + (target.y - from.y) * value};
        },
        1.0f, seconds));
}

void StepViewBase::ScaleUp(float seconds) {
    tweens_.Keep(ScaleTween(platform::Ref<platform::GameObject>(&gameObject()), GrownScale(), seconds));
}

void StepViewBase::StartScaleDownAndDelete(float seconds) {
    platform::Ref<platform::GameObject> self(&gameObject());
    auto tween = ScaleTween(self, 0.0f, seconds);
    tween->onComplete([self] {
        if (self) self->destroy();
    });
    tweens_.Keep(tween);
}

void StepViewBase::ShrinkClaimButtonIntoTick() {
    SetStepClaimButtonInteractable(false);
    platform::Ref<platform::GameObject> button = claimButtonObject;
    // Without a button object there is no shrink to complete, so neither the tick nor its sound
    // follows.
    if (!button) return;
    platform::Ref<platform::GameObject> tick = tickObject;
    auto shrink = ScaleTween(button, 0.0f, TickSeconds);
    // The sound is played from what the tween holds: the view may be gone by then.
    shrink->onComplete([button, tick, audio = audio_, bank = bank_] {
        StepShow(button, false);
        StepShow(tick, true);
        if (audio) audio->PlayOneShot(bank, TickSound);
    });
    tweens_.Keep(shrink);
}

// The parts go on the object the view already sits on; no new root is made here. The padlock and
// cover references and the background's colour are left untouched for the caller.
StepViewParts MakeStepViewParts(StepViewBase& view, const char* buttonName, platform::Color tickColour, float font) {
    StepViewParts parts;
    auto& object = view.gameObject();
    parts.object = &object;
    view.stepBg = &object.addComponent<platform::Image>();
    parts.rewards = &AnchoredScreenPart(object, "Rewards", {0.06f, 0.42f}, {0.94f, 0.92f});
    auto& button = StepPart(object, buttonName, {0.08f, 0.05f}, {0.92f, 0.33f}, palette::Go);
    view.claimButtonObject = &button;
    view.claimButton = &button.addComponent<platform::Button>();
    // The tick's anchors lie inside the button's area, so the two would overlap if shown together.
    // It starts hidden, and ShrinkClaimButtonIntoTick swaps them.
    auto& tick = StepPart(object, "Tick", {0.3f, 0.05f}, {0.7f, 0.33f}, tickColour);
    StepCaption(tick, "OK", font);
    tick.setActive(false);
    view.tickObject = &tick;
    parts.button = &button;
    return parts;
}

platform::GameObject& StepPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                               platform::Vector2 max, platform::Color colour) {
    auto& part = AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

void StepShow(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

platform::UIText& StepCaption(platform::GameObject& button, const std::string& text, float font) {
    return ScreenLabel(AnchoredScreenPart(button, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), text, font, palette::Label);
}

}  // namespace ombrix::ui::steps
