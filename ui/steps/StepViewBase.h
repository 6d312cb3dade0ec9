#pragma once
// One step of a reward path on a popup (the endless treasure's chain, the enchanted path's
// offer): a background coloured by its place in the row, a padlock over every step after the
// current one, a cover over the rewards of covered later steps, the claim button and, once the
// step is taken, a tick. The popup shifts its row after every claim with the animations here:
// the claim button shrinks into the tick, the claimed step shrinks away, the others slide and
// change colour, and the new last step grows in.
//
// The kinds of step (free, rewarded, paid) and what they read and pay are the feature's; this
// base holds only the look and its tweens, killed with the view.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/TweenKeeper.h"

namespace ombrix::audio {
class AudioController;
}

namespace ombrix::ui::steps {

class StepViewBase : public platform::Component {
public:
    // How long the claim button takes to shrink into the tick.
    static constexpr float TickSeconds = 0.25f;
    static constexpr const char* TickSound = "InOutAndTick";

    StepViewBase() = default;
    StepViewBase(const StepViewBase& other) : platform::Component(other) {}

    platform::Ref<platform::Animator> lockObjectAnimator;
    platform::Ref<platform::Image> stepBg;
    platform::Ref<platform::GameObject> claimButtonObject;
    platform::Ref<platform::GameObject> tickObject;
    platform::Ref<platform::Button> claimButton;
    // The cover over the rewards of a later step; none for a kind without one.
    platform::Ref<platform::Animator> coveredAnimator;

    // The claim button stops taking taps, then the view slides to the target place.
    virtual void Move(platform::Vector2 target, float seconds);
    void SetBgColor(platform::Color colour);
    void ShiftBgColor(platform::Color colour, float seconds);
    // Grows from its current scale to the row's scale for a step.
    void ScaleUp(float seconds);
    // Shrinks to nothing, and the view's object goes when the shrink ends.
    void StartScaleDownAndDelete(float seconds);
    // The padlock shows while the argument is false.
    void StepLockState(bool lockState);
    void SetStepClaimButtonInteractable(bool interactable);
    // Sets the trigger, and resets it `waitFor` seconds later.
    void PlayAnimation(platform::Animator* animator, const char* trigger, float waitFor);
    // One sound of the feature's bank.
    void PlaySound(const char* name) const;

protected:
    void onDestroy() override { tweens_.KillAll(); }
    // The scale a step sits at in the row.
    virtual float GrownScale() const { return 1.0f; }
    void SetSounds(std::shared_ptr<audio::AudioController> audio, std::string bank);
    void ShowCover(bool shown);
    // The claim button stops taking taps and shrinks to nothing in TickSeconds; then it hides,
    // the tick sound plays and the tick shows.
    void ShrinkClaimButtonIntoTick();

    layout::TweenKeeper tweens_;

private:
    std::shared_ptr<audio::AudioController> audio_;
    std::string bank_;
};

// The parts every step view has, made on a new object under the group at the place: the
// background, the claim button (green, `buttonName`), the hidden tick ("OK") and the rectangle of
// the reward area, which the caller fills.
struct StepViewParts {
    platform::GameObject* object = nullptr;
    platform::GameObject* button = nullptr;
    platform::GameObject* rewards = nullptr;
};
StepViewParts MakeStepViewParts(StepViewBase& view, const char* buttonName, platform::Color tickColour, float font);

// A part of a step that fills the share of its parent between the anchors, in one colour.
platform::GameObject& StepPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                               platform::Vector2 max, platform::Color colour);
// A button's caption on a part of its own across it: the button's object draws its picture, and
// an object draws one graphic.
platform::UIText& StepCaption(platform::GameObject& button, const std::string& text, float font);

// Shows or hides the part, when there is one.
void StepShow(const platform::Ref<platform::GameObject>& part, bool shown);

}  // namespace ombrix::ui::steps
