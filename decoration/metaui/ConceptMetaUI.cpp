/*
 * Turns signals of the decoration game into changes of the map's UI. The preview components and
 * the interaction blocker subscribe in Construct and drop their subscriptions when destroyed,
 * since the handlers capture `this`. ConceptSlideListedItems hears no signals: its caller asks for
 * a move, and the loader's room helps decide which list moves.
 */
#include "decoration/metaui/ConceptMetaUI.h"

#include "decoration/loader/ConceptLoader.h"
#include "foundation/signals/GameSignals.h"
#include "map/sequence/MapButtonSteps.h"
#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

void OnConceptPreviewActions::Construct(platform::SignalBus* signalBus) {
    // Old subscriptions go first, so a second Construct doesn't leave the component hearing a
    // signal twice, and a null bus leaves it hearing nothing.
    _started.unsubscribe();
    _closed.unsubscribe();
    if (!signalBus) return;
    _started = signalBus->Subscribe<signals::IConceptPreviewEvent::ConceptPreviewStarted>(
        [this] { OnConceptPreviewStarted(); });
    _closed = signalBus->Subscribe<signals::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed>(
        [this] { OnConceptPreviewClosed(); });
}

void OnConceptPreviewActions::onDestroy() {
    _started.unsubscribe();
    _closed.unsubscribe();
}

void OnConceptPreviewActionsCanvasRaycast::OnConceptPreviewStarted() {
    for (const auto& receiver : _mapCanvasGraphicRaycaster)
        if (receiver) receiver->setEnabled(false);
}

void OnConceptPreviewActionsCanvasRaycast::OnConceptPreviewClosed() {
    for (const auto& receiver : _mapCanvasGraphicRaycaster)
        if (receiver) receiver->setEnabled(true);
}

// With `_setActiveOnStart` false the object is hidden at the start and shown at the close; with
// true it is the reverse. The state before the preview is not remembered.
void OnConceptPreviewActionsSetActive::OnConceptPreviewStarted() { gameObject().setActive(_setActiveOnStart); }

void OnConceptPreviewActionsSetActive::OnConceptPreviewClosed() { gameObject().setActive(!_setActiveOnStart); }

void ConceptInteractionBlocker::Construct(map::sequence::MapButtonsActivator* mapButtonsActivator,
                                          map::sequence::MapButtonDeactivator* mapButtonDeactivator,
                                          platform::SignalBus* signalBus) {
    _mapButtonsActivator = mapButtonsActivator;
    _mapButtonDeactivator = mapButtonDeactivator;
    _signalBus = signalBus;
    Subscribe();
}

void ConceptInteractionBlocker::Subscribe() {
    // Makes Subscribe repeatable: however often it is called, one pair of handlers stays, so one
    // inspect signal locks or frees the buttons once.
    Unsubscribe();
    if (!_signalBus) return;
    _started = _signalBus->Subscribe<signals::IConceptEvents::QuestInspectStarted>([this] { DisableButtons(); });
    _completed = _signalBus->Subscribe<signals::IConceptEvents::QuestInspectCompleted>([this] { EnableButtons(); });
}

void ConceptInteractionBlocker::Unsubscribe() {
    _started.unsubscribe();
    _completed.unsubscribe();
}

void ConceptInteractionBlocker::EnableButtons() {
    if (auto* activator = _mapButtonsActivator.get()) activator->ActivateButtons();
}

void ConceptInteractionBlocker::DisableButtons() {
    if (auto* deactivator = _mapButtonDeactivator.get()) deactivator->DeactivateButtons();
}

void ConceptSlideListedItems::Construct(ConceptLoader* conceptLoader) { _conceptLoader = conceptLoader; }

// Picks the list afresh at each call and returns a reference to the member, not a copy. A slide
// out and the slide back therefore move the same elements only if the room's inspect state gives
// the same choice both times.
const std::vector<platform::Ref<ConceptSlideListedItems::PositionChanger>>& ConceptSlideListedItems::ListFor(
    bool dialog) const {
    if (!dialog) return _changePositionsList;
    const auto* loader = _conceptLoader.get();
    const auto* room = loader ? loader->GetConceptController() : nullptr;
    // The dialogue's list needs a live loader, a loaded room and an open decoration view; if one
    // is lacking, the plain list moves even though `dialog` is true.
    return room && room->OnInspect() ? _dialogChangePositionsList : _changePositionsList;
}

void ConceptSlideListedItems::ToDefaultPosition(bool dialog) {
    for (const auto& changer : ListFor(dialog))
        if (changer) changer->MoveToDefaultPosition();
}

void ConceptSlideListedItems::ToNewPosition(bool dialog) {
    for (const auto& changer : ListFor(dialog))
        if (changer) changer->MoveToNewPosition();
}

}  // namespace ombrix::decoration
