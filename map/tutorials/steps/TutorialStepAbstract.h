#pragma once
// One step of a tutorial. The contract every step keeps:
// - ShowTutorialStep makes a new routine at each call and does nothing until it is run; the step
//   is over when the routine ends. A routine that waits for nothing takes no time.
// - A step that waits keeps the wait in its own flag (as a rule isTutorialStepFinished): false
//   when its routine starts, then once a frame until it is true. Steps are shared assets that
//   outlive a run, so a step that does not reset its flag at start sees its previous run's value.
// - CloseTutorialStep ends the wait (bound to a popup's tap-to-continue buttons or to the signal
//   the step waits for); a step that never waits leaves it empty.
// - A step that reports progress calls OnTutorialStepStarted as its routine starts, before it
//   resets its flag, and OnTutorialStepFinished as its last action.
// - A one-time event a step records (a gift given) is a marker name in the shown-tutorial record.
#include <functional>
#include <memory>

#include "map/tutorials/TutorialReferences.h"
#include "platform/routine/Routine.h"

namespace ombrix::ui::popups {
class Popup;
}

namespace ombrix::map::tutorials {

class TapToContinueTutorialStepPopupUI;

class TutorialStepAbstract {
public:
    virtual ~TutorialStepAbstract() = default;

    std::function<void()> OnTutorialStepStarted;
    std::function<void()> OnTutorialStepFinished;
    bool isTutorialStepFinished = false;

    virtual platform::Routine ShowTutorialStep(std::shared_ptr<TutorialReferences> references) = 0;
    virtual void CloseTutorialStep() = 0;

    // The tap-to-continue buttons on the popup's content in the scene; none when the popup is
    // none, has no object in the scene or its content carries no such component.
    static TapToContinueTutorialStepPopupUI* GetTutorialPopupUI(const ui::popups::Popup* popup);
};

}  // namespace ombrix::map::tutorials
