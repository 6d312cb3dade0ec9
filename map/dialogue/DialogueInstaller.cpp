#include "map/dialogue/DialogueInstaller.h"

#include "map/dialogue/DialogueChecker.h"
#include "map/dialogue/DialogueController.h"
#include "map/dialogue/DialogueSequenceElement.h"
#include "platform/di/DiContainer.h"

namespace ombrix::map::dialogue {

void DialogueInstaller::InstallBindings(platform::DiContainer& container) {
    // An installer without an asset still binds an empty database: every key then has no dialogue.
    auto database = _dialogueDatabase ? _dialogueDatabase : std::make_shared<DialogueDatabase>();
    container.bindInstance(database);
    container.bind<DialogueChecker, DialogueChecker, DialogueDatabase>();
    // The room-completion lists ask the same checker through the map's port.
    container.bindAlias<IDialogueChecker, DialogueChecker>();
    // The skip control's and the step's own services only: the next-line control needs none.
    container.instantiator().registerClass<DialogueController>();
    container.instantiator().registerClass<DiaogueEndDialogueButtonListener>();
    container.instantiator().registerClass<DialogueSequenceElement>();
}

}  // namespace ombrix::map::dialogue
