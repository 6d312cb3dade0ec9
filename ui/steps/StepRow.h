#pragma once
// The popup of a reward path (the endless treasure's chain, the enchanted path's offer): a row of
// step views from the current step on, the path's header and slogan, and a close button. After
// every claim the row shifts, and only when the shift has ended may the new first step be taken
// and do the claim buttons take taps again.
//
// The three-place shift (W = WaitBeforeMoveDuration): the first view's claim animations; it
// shrinks away; the second unlocks, and the second and third tween to colours 0 and 1; W; the
// list moves up, the new third view grows in at the entry place while the three move to their
// places; W; the end.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/TweenKeeper.h"

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::ui::steps {

// The shift's timings in seconds (designer data).
struct StepShiftAnimationDurations {
    // Handed to the claim animation, whose length its flights and tick set instead.
    float ClaimAnimationDuration = 1.0f;
    float ScaleDownAndDeleteAnimationDuration = 1.0f;
    float ShiftBgColorAnimationDuration = 1.0f;
    float ScaleUpAnimationDuration = 1.0f;
    float MoveAnimationDuration = 1.0f;
    float WaitBeforeMoveDuration = 0.9f;
};

// `View` is the feature's step view: a StepViewBase with its claim animations, unlock and
// after-shift listener state.
template <class View>
class StepRowUI : public platform::Component {
public:
    StepRowUI() = default;
    StepRowUI(const StepRowUI& other) : platform::Component(other) {}

    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::UIText> sloganText;
    platform::Ref<platform::GameObject> StepGroupTransform;
    // The places of the row, then the entry place of a new step.
    std::vector<platform::Vector2> StepTransformList;
    std::vector<platform::Ref<View>> stepUIBaseList;

    bool Shifting() const { return shifting_; }

protected:
    void onDestroy() override { tweens_.KillAll(); }

    // The new first view may be taken, and every claim button takes taps again.
    void FinishShift() {
        if (!stepUIBaseList.empty())
            if (auto* first = stepUIBaseList.front().get()) first->SetButtonListenerStateAfterShiftAnimation(true);
        for (const auto& view : stepUIBaseList)
            if (auto* shown = view.get()) shown->SetStepClaimButtonInteractable(true);
        shifting_ = false;
    }

    // The three-place shift; `newStep` makes the view of the step that enters at the end (none
    // when it cannot be made), `ended` runs at the end.
    void ThreeStepShift(StepShiftAnimationDurations durations, std::vector<platform::Color> colours,
                        std::function<View*()> newStep, std::function<void()> ended) {
        platform::Ref<View> claimed = stepUIBaseList.empty() ? platform::Ref<View>() : stepUIBaseList.front();
        if (!claimed) {
            ended();
            return;
        }
        claimed->StartClaimAnimations([this, claimed, durations, colours = std::move(colours),
                                       newStep = std::move(newStep), ended = std::move(ended)]() mutable {
            if (auto* view = claimed.get())
                view->StartScaleDownAndDelete(durations.ScaleDownAndDeleteAnimationDuration);
            tweens_.After(0.0f, [this, durations, colours = std::move(colours), newStep = std::move(newStep),
                                 ended = std::move(ended)]() mutable {
                if (stepUIBaseList.size() > 1)
                    if (auto* second = stepUIBaseList[1].get()) {
                        second->StartUnlockAnimations();
                        if (!colours.empty()) second->ShiftBgColor(colours[0], durations.ShiftBgColorAnimationDuration);
                    }
                if (stepUIBaseList.size() > 2 && colours.size() > 1)
                    if (auto* third = stepUIBaseList[2].get())
                        third->ShiftBgColor(colours[1], durations.ShiftBgColorAnimationDuration);
                tweens_.After(durations.WaitBeforeMoveDuration, [this, durations, newStep = std::move(newStep),
                                                                 ended = std::move(ended)]() mutable {
                    stepUIBaseList.erase(stepUIBaseList.begin());
                    if (auto* grown = newStep()) {
                        stepUIBaseList.emplace_back(grown);
                        grown->ScaleUp(durations.ScaleUpAnimationDuration);
                    }
                    for (size_t i = 0; i < stepUIBaseList.size() && i < 3 && i < StepTransformList.size(); ++i)
                        if (auto* view = stepUIBaseList[i].get())
                            view->Move(StepTransformList[i], durations.MoveAnimationDuration);
                    tweens_.After(durations.WaitBeforeMoveDuration, std::move(ended));
                });
            });
        });
    }

    layout::TweenKeeper tweens_;
    bool shifting_ = false;
};

// Where a row popup's window puts its parts: `places` places `gap` apart about the middle of a
// group `rowWidth` wide, and a slogan line `sloganWidth` wide under the title.
struct StepRowLayout {
    int places = 3;
    float gap = 170.0f;
    float rowWidth = 520.0f;
    float sloganWidth = 500.0f;
};

// The parts of an open window of a row popup, found or made: its panel (the close button's
// parent), the title as header, the slogan, the close button wired to close the popup, the
// row's group and its places, the entry place after the last.
struct StepRowWindow {
    platform::GameObject* panel = nullptr;
    platform::GameObject* close = nullptr;
    platform::UIText* header = nullptr;
    platform::UIText* slogan = nullptr;
    platform::GameObject* group = nullptr;
    std::vector<platform::Vector2> places;
};
StepRowWindow BuildStepRowWindow(platform::GameObject& window, const char* closeName, const char* groupName,
                                 const StepRowLayout& layout, const std::weak_ptr<popups::PopupManager>& popups,
                                 const std::string& popupName);

// The row popup's template: an untitled panel `width` wide with an "X" close button (`closeName`)
// in its top right corner.
std::shared_ptr<popups::Popup> MakeStepRowPopupTemplate(const std::string& name, const char* closeName, float width);

// The object of that name in the tree under `root`, `root` included; none when there is none.
platform::GameObject* StepChildNamed(platform::GameObject& root, const std::string& name);

}  // namespace ombrix::ui::steps
