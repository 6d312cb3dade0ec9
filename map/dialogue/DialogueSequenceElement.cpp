/*
 * Asks the checker about the loaded room's key, then either opens the dialogue screen under a
 * close watch or reports no action at once.
 */
#include "map/dialogue/DialogueSequenceElement.h"

#include <fmt/format.h>

#include "map/dialogue/DialogueController.h"
#include "platform/base/Log.h"

namespace ombrix::map::dialogue {

void DialogueSequenceElement::StartElementSequence() {
    const int room = _conceptLoader ? _conceptLoader->ConceptIndex() : 0;
    const int placed = _conceptLoader ? _conceptLoader->LastCompletedQuestIndex() : 0;
    // With no room loader both numbers are 0, and the warning shows 0 and 0.
    if (!_conceptLoader || !_dialogueChecker || !_dialogueChecker->IsDialogueExists(room, placed)) {
        platform::Log::warning(fmt::format("No dialogue found for concept {0}, sequence {1}", room, placed));
        OnSequenceElementNoAction();
        return;
    }
    // The callback captures this element, which is why onDestroy stops the watch.
    if (!watch_.OpenAndWatch(_popupManager.get(), DialogueController::PopupName, false, StepName,
                             [this] { OnSequenceElementCompleted(); }))
        OnSequenceElementNoAction();
}

}  // namespace ombrix::map::dialogue
