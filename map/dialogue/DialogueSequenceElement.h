#pragma once
// The dialogue step of the room's dialogue-and-reward list: when the loaded room's key has a
// dialogue it opens "Screen_Dialogue" without the shared background and completes when that
// screen closes; otherwise it warns "No dialogue found for concept {0}, sequence {1}" and reports
// no action. A screen that cannot open reports no action at once (one log line), so the list is
// never held by a close that cannot come.
#include <memory>

#include "map/dialogue/DialogueChecker.h"
#include "map/dialogue/IDialogueRoom.h"
#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/PopupOpening.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::dialogue {

class DialogueSequenceElement final
    : public platform::Cloneable<DialogueSequenceElement, sequence::AbstractSequenceElement> {
public:
    static constexpr const char* StepName = "DialogueSequence";

    DialogueSequenceElement() = default;
    DialogueSequenceElement(const DialogueSequenceElement& other)
        : platform::Cloneable<DialogueSequenceElement, sequence::AbstractSequenceElement>(other),
          _dialogueChecker(other._dialogueChecker),
          _popupManager(other._popupManager),
          _conceptLoader(other._conceptLoader) {}

    void Construct(std::shared_ptr<DialogueChecker> dialogueChecker,
                   std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                   std::shared_ptr<IDialogueRoom> conceptLoader) {
        _dialogueChecker = std::move(dialogueChecker);
        _popupManager = std::move(popupManager);
        _conceptLoader = std::move(conceptLoader);
    }

    void StartElementSequence() override;

protected:
    void onDestroy() override { watch_.Stop(); }

private:
    std::shared_ptr<DialogueChecker> _dialogueChecker;
    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;
    std::shared_ptr<IDialogueRoom> _conceptLoader;
    sequence::PopupCloseWatch watch_;
};

}  // namespace ombrix::map::dialogue
