/*
 * Hides an item's pin and green circle while a dialogue runs and brings them back when it ends.
 * Both dialogue signals are connected at start and disconnected on destruction. No earlier
 * visibility is remembered: each dialogue end checks the tutorial, the room and the item afresh.
 */
#include "decoration/placement/PinObjectDialogUIController.h"

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/StarBalance.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "map/dialogue/DialogueController.h"
#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

void PinObjectDialogUIController::Construct(
    std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel,
    const IRoomOnScreen* conceptLoader, std::shared_ptr<data::PlayerData> playerData) {
    _tutorialDataModel = std::move(tutorialDataModel);
    _conceptLoader = conceptLoader;
    _playerData = std::move(playerData);
}

void PinObjectDialogUIController::start() {
    using Dialogue = map::dialogue::DialogueController;
    // The signals belong to the dialogue class and not to one dialogue, and the handlers capture
    // this object, so onDestroy has to disconnect them.
    _dialogueStarted = Dialogue::OnDialogueStarted().connect([this] { DisablePinObject(); });
    _dialogueEnded = Dialogue::OnDialogueEnded().connect([this] { EnablePinObject(); });
}

void PinObjectDialogUIController::onDestroy() {
    _dialogueStarted.disconnect();
    _dialogueEnded.disconnect();
}

// A failed check returns without hiding anything; hiding is left to DisablePinObject.
void PinObjectDialogUIController::EnablePinObject() {
    if (!_tutorialDataModel || !_tutorialDataModel->HasShownGivenTutorial(DecorationTutorial)) return;
    const auto* room = _conceptLoader ? _conceptLoader->GetConceptController() : nullptr;
    if (!room || !room->OnInspect()) return;
    const auto* item = _questVariationsController.get();
    // The pin is only for an item that shows no variation yet, which is index 0.
    if (!item || item->CurrentVariationIndex() != 0) return;
    if (_pinObject) _pinObject->setActive(true);
    // Set either way, so an outdated circle is corrected: at a price of 3, holding 3 stars shows
    // it and holding 2 hides it.
    if (_greenCircle) _greenCircle->setActive(StarsHeld(_playerData.get()) >= item->GetQuest().RequiredStar);
}

void PinObjectDialogUIController::DisablePinObject() {
    if (_pinObject) _pinObject->setActive(false);
    if (_greenCircle) _greenCircle->setActive(false);
}

}  // namespace ombrix::decoration
