/*
 * Turns clicks on the buttons around the decoration view into calls on the loaded room, the input
 * listener or the popup manager. The two touch buttons also follow signals: Construct subscribes
 * them, start wires their click, and destruction drops the subscriptions. The continue button
 * hands its work to an outside coroutine runner, because that work goes on after its own popup has
 * closed. A handler whose service is absent does nothing.
 */
#include "decoration/placement/DecorationViewButtons.h"

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::decoration {

namespace {

decoration::ConceptController* RoomOfLoader(const IRoomOnScreen* loader) {
    return loader ? loader->GetConceptController() : nullptr;
}

// The touch buttons' own wiring in place of the base's: the click alone, without its sound.
bool WireClickOnly(ui::AbstractButtonListener& listener, platform::Button* button, bool& wired) {
    // The flag belongs to the listener, so a repeated call adds no second click handler, which
    // would pass one tap on twice.
    if (wired) return true;
    // The flag stays false here, so a later call can still wire the button.
    if (!button) {
        platform::Log::error("AbstractButtonListener | no button on " + listener.gameObject().name());
        return false;
    }
    wired = true;
    // The handler keeps a reference to the listener, so the listener has to exist for as long as
    // the button can be clicked.
    button->onClick.AddListener([&listener] { listener.OnClickListener(); });
    return true;
}

}  // namespace

void DecorationBrushButtonListener::Construct(platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader) {
    _signalBus = signalBus;
    _conceptLoader = conceptLoader;
}

// The open state is read from the room on each click and not kept here, so the button still
// toggles correctly after something else has opened or closed the view.
void DecorationBrushButtonListener::OnClickListener() {
    if (auto* room = RoomOfLoader(_conceptLoader)) room->SetOnInspect(!room->OnInspect());
}

void DecorationCallRaycastButtonListener::Construct(
    std::shared_ptr<ConceptPlayerInputListener> conceptPlayerInputListener, platform::SignalBus* signalBus,
    const IRoomOnScreen* conceptLoader) {
    _conceptPlayerInputListener = std::move(conceptPlayerInputListener);
    _conceptLoader = conceptLoader;
    // Dropping the old subscriptions first keeps a second Construct from running each handler
    // twice. With no bus the button ends up with none.
    _subscriptions.Clear();
    if (!signalBus) return;
    using Concept = signals::IConceptEvents;
    // The handlers capture this object, so the list must be cleared when the component is
    // destroyed, as onDestroy does.
    _subscriptions.Add<Concept::DecorationInspectStarted>(*signalBus, [this] { EnableButton(); });
    _subscriptions.Add<Concept::DecorationInspectCompleted>(*signalBus, [this] { DisableButton(); });
    _subscriptions.Add<Concept::QuestInspectCompleted>(*signalBus, [this] { DisableButton(); });
}

void DecorationCallRaycastButtonListener::start() { WireClickOnly(*this, Button(), _wired); }

// The flag tells the shared input listener where the tap came from: false for the view, true for
// the preview's button.
void DecorationCallRaycastButtonListener::OnClickListener() {
    if (_conceptPlayerInputListener) _conceptPlayerInputListener->DecorationRaycastCall(false);
}

// Reads the room directly instead of waiting for a signal. With no room, or with the view closed,
// it leaves the button alone and does not switch it off.
void DecorationCallRaycastButtonListener::TryActivateButton() {
    const auto* room = RoomOfLoader(_conceptLoader);
    if (room && room->OnInspect()) EnableButton();
}

void DecorationCallRaycastButtonListener::EnableButton() {
    if (auto* button = Button()) button->interactable = true;
}

void DecorationCallRaycastButtonListener::DisableButton() {
    if (auto* button = Button()) button->interactable = false;
}

void DecorationPreviewCallRaycastButtonListener::Construct(
    std::shared_ptr<ConceptPlayerInputListener> conceptPlayerInputListener, platform::SignalBus* signalBus) {
    _conceptPlayerInputListener = std::move(conceptPlayerInputListener);
    _subscriptions.Clear();
    if (!signalBus) return;
    using Preview = signals::IConceptPreviewEvent;
    // The reverse of the view's button: the start of an inspection switches this one off and its
    // completion switches it on.
    _subscriptions.Add<Preview::ConceptPreviewQuestInspectStarted>(*signalBus, [this] { DisableButton(); });
    _subscriptions.Add<Preview::ConceptPreviewQuestInspectCompleted>(*signalBus, [this] { EnableButton(); });
}

void DecorationPreviewCallRaycastButtonListener::start() { WireClickOnly(*this, Button(), _wired); }

void DecorationPreviewCallRaycastButtonListener::OnClickListener() {
    if (_conceptPlayerInputListener) _conceptPlayerInputListener->DecorationRaycastCall(true);
}

void DecorationPreviewCallRaycastButtonListener::EnableButton() {
    if (auto* button = Button()) button->interactable = true;
}

void DecorationPreviewCallRaycastButtonListener::DisableButton() {
    if (auto* button = Button()) button->interactable = false;
}

void DecorationTutorialStepButtonListener::OnClickListener() {
    if (_popupManager && tutorialStepPopup) _popupManager->ClosePopup(tutorialStepPopup);
}

void NotEnoughContinueButtonListener::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                utilities::common::CoroutineRunner* coroutineRunner,
                                                std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener) {
    _popupManager = std::move(popupManager);
    _coroutineRunner = coroutineRunner;
    _levelPlayOpener = std::move(levelPlayOpener);
}

// The routine runs on the shared runner and not on this button, whose window goes away while the
// routine is still waiting.
void NotEnoughContinueButtonListener::OnClickListener() {
    if (_coroutineRunner) _coroutineRunner->TryStartCoroutine(OpenLevelPlayTask());
}

// Level play is asked for only once the closing has ended. With no popup manager, or nothing to
// wait for, the routine goes straight on to the opener.
platform::Routine NotEnoughContinueButtonListener::OpenLevelPlayTask() {
    // The popup's window goes with its close: what the task needs is held here.
    const auto popups = _popupManager;
    const auto opener = _levelPlayOpener;
    if (popups) {
        const auto closing = popups->ClosePopup(PopupName);
        if (closing) co_yield closing;
    }
    if (opener) opener->TryOpenLevelPlay();
}

}  // namespace ombrix::decoration
