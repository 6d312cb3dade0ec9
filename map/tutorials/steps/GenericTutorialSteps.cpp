/*
 * Runs the tutorial steps that act outside the board: they open and close popups, wait for taps,
 * time or signals, fire game signals and hand out gifts. A step is a coroutine that gets the
 * shared references and works through their popup stack, signal bus and player data. Steps that
 * wait for an event first clear a flag on themselves, then hook up a callback that ends the wait,
 * and then yield a frame at a time while the flag is unset. That order matters, since the same
 * step object can be shown again with the flag still set from its last run. The registration at
 * the end ties the step kinds to the names and members used in records.
 */
#include "map/tutorials/steps/GenericTutorialSteps.h"

#include <algorithm>

#include "foundation/common/WaitFor.h"
#include "foundation/data/Transaction.h"
#include "foundation/extensions/ContainerExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "map/tutorials/Match3TutorialReferences.h"
#include "map/tutorials/TutorialAssets.h"
#include "map/tutorials/TutorialPopupComponents.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "map/tutorials/steps/TutorialStepRecords.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::tutorials {

namespace {

using ui::popups::PopupManager;

// The popup stack of the references; none is logged, and the step then does nothing with popups.
PopupManager* GenericStepPopups(const std::shared_ptr<TutorialReferences>& references, const char* step) {
    // The pointer is borrowed. The calling coroutine takes the references by value, so its own
    // copy keeps them, and the popup stack they hold, alive across its yields. A non-null result
    // also proves that the references themselves are not null, which callers rely on when they
    // dereference them later without a check.
    PopupManager* popups = references ? references->popupManager.get() : nullptr;
    if (!popups) platform::Log::error(std::string(step) + " | no popup stack: the step opens and closes nothing");
    return popups;
}

// Waits until the popup stack's routine has ended; when it started none (a refused request), the
// step goes on one frame later.
platform::Routine AwaitGenericPopupOperation(PopupManager::Handle handle) {
    // The handle is taken by value because callers pass the temporary returned by the popup stack.
    // That temporary is gone at the end of the caller's statement, while this coroutine may still
    // be resumed many frames later.
    if (handle) {
        co_yield handle;
    } else {
        co_yield nullptr;
    }
}

// The template of the scene's tutorial templates; none (logged) when there is no such template.
const platform::GameObject* GenericStepTemplate(const TutorialReferences& references, const std::string& name) {
    // Missing instantiator, missing template set and unknown name all end in null with the same
    // log line, so callers only have to test the result.
    const auto templates = references.instantiator ? references.instantiator->tryResolve<platform::Prefabs>() : nullptr;
    const platform::GameObject* found = templates ? templates->find(name) : nullptr;
    if (!found) platform::Log::error("Tutorial step | no tutorial template named '" + name + "': no content is added");
    return found;
}

}  // namespace

// Connects the popup's tap to this step's CloseTutorialStep. Callers must clear
// isTutorialStepFinished before calling, never after: the null branch sets it, and clearing it
// afterwards would leave the caller's loop waiting for a tap that nothing can deliver. The stored
// function captures the step by raw pointer, so the step must outlive its use by the popup.
void ClosableTutorialStep::BindTapToContinue(TapToContinueTutorialStepPopupUI* popupUI) {
    if (!popupUI) {
        platform::Log::error(MissingTapToContinueError);
        // Lets the caller's wait loop fall through on its first test, so a popup without the tap
        // component does not stall the tutorial.
        isTutorialStepFinished = true;
        return;
    }
    popupUI->BindCloseFunction(this, [this] { CloseTutorialStep(); });
}

// Asks for the popup and, in the same frame, may add content to it; it does not wait for the
// opening to end. The show signal and the started callback go out before the popup stack is looked
// up, so listeners hear them even when there is no stack.
platform::Routine TutorialStepOpenPopup::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    if (references && references->signalBus) references->signalBus->TryFire(signals::SignalOnTutorialShow{});
    // The callback is copied before it is tested and called, so a handler that replaces or clears
    // OnTutorialStepStarted does not destroy the function that is running.
    if (const auto started = OnTutorialStepStarted) started();
    isTutorialStepFinished = false;
    PopupManager* popups = GenericStepPopups(references, "TutorialStepOpenPopup");
    if (!popups) co_return;
    if (openAdditive)
        popups->OpenPopupAdditively(popupToOpen, openBackground);
    else
        popups->OpenPopup(popupToOpen, openBackground);
    // A popup without extra content is an ordinary case, so nothing is logged.
    if (contentTemplate.empty()) co_return;
    // Asked right after the open request, with no yield between. If the active popup is not in a
    // scene by now, the content is dropped for this run and not tried again later.
    platform::GameObject* window = popups->ActivePopupObjectInScene();
    if (!window || !window->scene()) {
        platform::Log::error("TutorialStepOpenPopup | no active popup in the scene for its content");
        co_return;
    }
    // The parent is chosen in three stages: the object carrying the referencer component, else the
    // active popup's sub container, else the window itself, which is filled in at the
    // instantiation below.
    auto* referencer = window->getComponentInChildren<TutorialPopupContentParentReferencer>(true);
    platform::GameObject* parent = referencer ? &referencer->gameObject() : popups->ActivePopupSubContainerInScene();
    const platform::GameObject* content = GenericStepTemplate(*references, contentTemplate);
    if (!content || !references->instantiator) co_return;
    extentionsassembly::ContainerExtensions::InstantiateInjected(*references->instantiator, *content, *window->scene(),
                                                                 parent ? parent : window);
}

// Lasts as long as the close routine does, so whatever runs after this step does not overlap the
// closing. A refused close is not logged here; the step then just takes one frame.
platform::Routine TutorialStepClosePopup::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    PopupManager* popups = GenericStepPopups(references, "TutorialStepClosePopup");
    if (!popups) co_return;
    auto closing = AwaitGenericPopupOperation(popups->ClosePopup(popup));
    co_yield closing;
}

// Compares the exact name, so other popups closing in the meantime leave the wait running. Once
// set, the flag stays set until the step is shown again.
void TutorialStepWaitForPopupClose::PopupControl(const std::string& closedPopup) {
    if (closedPopup == tutorialPopup) _popupClosed = true;
}

// Counts only a close reported while the step runs: a popup closed earlier does not end it.
// TutorialStepWaitWhilePopupInStack looks at the present state of the stack instead and suits a
// popup that may already be gone.
platform::Routine TutorialStepWaitForPopupClose::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    _popupClosed = false;
    PopupManager* popups = GenericStepPopups(references, "TutorialStepWaitForPopupClose");
    if (!popups) co_return;
    // Held by the routine: a routine stopped with its scene leaves no handler behind.
    platform::Connection closed = popups->PopupClosed.connect([this](const PopupManager::PopupPtr& popup) {
        if (popup) PopupControl(popup->name());
    });
    while (!_popupClosed) co_yield nullptr;
    // Disconnected as soon as the wait is over, without relying on when the finished routine is
    // destroyed.
    closed.disconnect();
}

// Polls the stack by name once a frame. If the popup is absent at the start the step ends without
// yielding, and if two open popups share the name it waits until both are gone.
platform::Routine TutorialStepWaitWhilePopupInStack::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    PopupManager* popups = GenericStepPopups(references, "TutorialStepWaitWhilePopupInStack");
    if (!popups) co_return;
    const auto inStack = [popups, this] {
        const auto& stack = popups->PopupStack();
        return std::any_of(stack.begin(), stack.end(),
                           [this](const auto& open) { return open && open->name() == popup; });
    };
    while (inStack()) co_yield nullptr;
}

// Works on the popup that is active when the step starts, so an earlier step must have opened it.
// When that popup is missing or has no tap component, the wait is skipped but the named popup is
// still closed and the finished callback still called.
platform::Routine TutorialStepWaitForButtonsPressedAndClosePopup::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    isTutorialStepFinished = false;
    PopupManager* popups = GenericStepPopups(references, "TutorialStepWaitForButtonsPressedAndClosePopup");
    if (!popups) co_return;
    platform::GameObject* active = popups->ActivePopupObjectInScene();
    BindTapToContinue(active ? active->getComponent<TapToContinueTutorialStepPopupUI>() : nullptr);
    while (!isTutorialStepFinished) co_yield nullptr;
    // The popup to close is named separately from the one that was tapped, and the two may differ.
    // With no name the step closes nothing and goes straight to its callback.
    if (!popupToClose.empty()) {
        auto closing = AwaitGenericPopupOperation(popups->ClosePopup(popupToClose));
        co_yield closing;
    }
    if (const auto finished = OnTutorialStepFinished) finished();
}

// One step for the whole life of a popup: open it, wait for the tap, close it, report the end. The
// finished callback comes after the close routine, so its listeners run when the closing is over.
platform::Routine TutorialStepPressMetaQuestsButtonAndOpenPopup::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    if (const auto started = OnTutorialStepStarted) started();
    isTutorialStepFinished = false;
    PopupManager* popups = GenericStepPopups(references, "TutorialStepPressMetaQuestsButtonAndOpenPopup");
    // The started callback has already been called here, but the finished one will not be: code
    // that pairs the two must allow for this.
    if (!popups) co_return;
    auto opening = AwaitGenericPopupOperation(popups->OpenPopup(tutorialPopup, true));
    co_yield opening;
    // Looked up only after the opening has been awaited, because before that the popup may not be
    // in the stack yet. The local keeps its result for the whole wait.
    const auto popup = popups->GetPopupWithGiveName(tutorialPopup);
    BindTapToContinue(GetTutorialPopupUI(popup.get()));
    while (!isTutorialStepFinished) co_yield nullptr;
    auto closing = AwaitGenericPopupOperation(popups->ClosePopup(tutorialPopup));
    co_yield closing;
    if (const auto finished = OnTutorialStepFinished) finished();
}

// Like the quest button step, but the wait is ended by the booster choice signal and not by a tap
// inside the popup.
platform::Routine TutorialStepPressBoosterButtonAndOpenPopup::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    if (const auto started = OnTutorialStepStarted) started();
    isTutorialStepFinished = false;
    PopupManager* popups = GenericStepPopups(references, "TutorialStepPressBoosterButtonAndOpenPopup");
    if (!popups) co_return;
    auto opening = AwaitGenericPopupOperation(popups->OpenPopup(tutorialPopup, true));
    co_yield opening;
    if (!popupContent.empty()) {
        // Content needs the sub container, its scene and the template together. If one is missing
        // the popup stays as it is and the step goes on to wait for the booster.
        platform::GameObject* sub = popups->ActivePopupSubContainerInScene();
        const platform::GameObject* content = GenericStepTemplate(*references, popupContent);
        if (sub && sub->scene() && content) sub->scene()->instantiate(*content, sub);
    }
    // A reference into the coroutine's own copy of the references, so it stays valid across the
    // yields below.
    const auto& bus = references->signalBus;
    platform::SignalSubscription selected;
    // The signal is subscribed to only if the bus declares it. Otherwise the error is logged and
    // the wait goes on until something else finishes the step.
    if (bus && bus->IsSignalDeclared<gameplay::match3::OmbSignalBoosterSelected>())
        selected = bus->Subscribe<gameplay::match3::OmbSignalBoosterSelected>([this] { CloseTutorialStep(); });
    else
        platform::Log::error("TutorialStepPressBoosterButtonAndOpenPopup | the bus carries no booster choice");
    while (!isTutorialStepFinished) co_yield nullptr;
    // Unsubscribed before the usage screen is forced shut and the popup closes, so a booster
    // choice raised during the closing no longer reaches this step.
    selected.unsubscribe();
    if (bus) bus->TryFire(signals::OmbSignalForceCloseBoosterUsageScreen{});
    auto closing = AwaitGenericPopupOperation(popups->ClosePopup(tutorialPopup));
    co_yield closing;
    if (const auto finished = OnTutorialStepFinished) finished();
}

// When Seconds gives nothing to wait on, one frame is yielded in its place, so the step does not
// collapse into the frame it started in.
platform::Routine TutorialStepDelay::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    auto wait = utilities::common::WaitFor::Seconds(waitForSeconds);
    if (wait) {
        co_yield wait;
    } else {
        co_yield nullptr;
    }
}

// The left button is tested before the first yield, so a press in the frame the step starts
// already ends it. The test is for the moment of pressing: a button held down from an earlier
// frame does not count.
platform::Routine TutorialStepWaitForTapAnywhere::ShowTutorialStep(std::shared_ptr<TutorialReferences>) {
    while (!platform::Input::getMouseButtonDown(0)) co_yield nullptr;
}

// Passes the record's blockInput on, so the same kind serves both to block and to release. The
// step restores nothing when it ends; the opposite state needs a signal of its own.
platform::Routine TutorialStepBlockGameInput::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    if (references && references->signalBus)
        references->signalBus->TryFire(signals::IGameInputBlockedEvent::BlockGameInput{blockInput});
    // Makes the body a coroutine. Without a co_ keyword this would be a plain function that
    // returns no routine.
    co_return;
}

platform::Routine TutorialStepBattlePassInvokeOpenedScreenForTutorialEvent::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    _references = references;
    if (references && references->signalBus)
        references->signalBus->TryFire(signals::IBattlePassTutorialEvent::BattlePassScreenOpenedForTutorial{});
    co_return;
}

platform::Routine TutorialStepBattlePassInvokeAnimationStartEvent::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    using Events = signals::IBattlePassTutorialEvent;
    _references = references;
    isTutorialStepFinished = false;
    const auto bus = references ? references->signalBus : nullptr;
    // With no bus no finishing signal could arrive, so the step ends at once and does not enter
    // the wait.
    if (!bus) co_return;
    bus->TryFire(Events::BattlePassTutorialScrollAnimationStart{});
    // Declared outside the if so that it lives through the wait loop; inside the branch it would
    // be destroyed before the first yield.
    platform::SignalSubscription finished;
    if (bus->IsSignalDeclared<Events::BattlePassTutorialScrollAnimationFinished>())
        finished = bus->Subscribe<Events::BattlePassTutorialScrollAnimationFinished>([this] { CheckAnimationEnd(); });
    while (!isTutorialStepFinished) co_yield nullptr;
}

// Ends in the frame it fires, with or without a bus, because the flag is raised before the loop
// tests it.
platform::Routine TutorialStepInvokeDecorationTutorialFinishedEvent::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    isTutorialStepFinished = false;
    if (references && references->signalBus)
        references->signalBus->TryFire(signals::IConceptEvents::DecorationTutorialFinished{});
    isTutorialStepFinished = true;
    while (!isTutorialStepFinished) co_yield nullptr;
}

platform::Routine TutorialStepListenDecorationQuestCompletedEvent::ShowTutorialStep(
    std::shared_ptr<TutorialReferences> references) {
    using Completed = signals::IConceptEvents::QuestInspectCompleted;
    // Cleared before subscribing, so a completion that arrives from then on is kept and a result
    // from an earlier run is not mistaken for it.
    _isCanContinue = false;
    const auto bus = references ? references->signalBus : nullptr;
    platform::SignalSubscription completed;
    if (bus && bus->IsSignalDeclared<Completed>())
        completed = bus->Subscribe<Completed>([this] { CheckAndContinueTutorial(); });
    else
        platform::Log::error("TutorialStepListenDecorationQuestCompletedEvent | the bus carries no item choice");
    while (!_isCanContinue) co_yield nullptr;
}

// Gives the record's gift once per uniqueStepKey. Two records with the same key share one gift:
// whichever runs first gives it, and the other returns at the check.
platform::Routine TutorialStepGiftConsumables::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    if (!references || !references->TutorialDataModel) co_return;
    if (references->TutorialDataModel->HasShownGivenTutorial(uniqueStepKey)) co_return;
    if (references->playerData && references->playerData->consumableData() && _toGift)
        references->playerData->consumableData()->Add(*_toGift);
    // Marked after the gift has been added. A later run with this key returns at the check above.
    references->TutorialDataModel->ShownTutorialsAdd(uniqueStepKey);
}

// Builds new objects on every call: one item, MetaCurrency, amount 2. The step calls it once for
// the player data and once for the UI data, so the two are not handed the same shared item.
std::shared_ptr<data::ConsumableData> TutorialStepGiveLotus::GetLotusConsumableData() {
    auto lotus = std::make_shared<data::ConsumableData>();
    lotus->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>("MetaCurrency", 2));
    return lotus;
}

// The one gift here that goes through a transaction and also updates the UI player data. Its key
// is a constant of the class, not a member of the record.
platform::Routine TutorialStepGiveLotus::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    Match3TutorialReferences* match3 = references ? references->AsMatch3() : nullptr;
    // The aliasing constructor: the pointer is to the match-3 view, but ownership is shared with
    // the original references, so no second owner is created that would delete the object again.
    _references = match3 ? std::shared_ptr<Match3TutorialReferences>(references, match3) : nullptr;
    if (!references || !references->TutorialDataModel) co_return;
    if (references->TutorialDataModel->HasShownGivenTutorial(GivenKey)) co_return;
    if (references->playerData && references->playerData->consumableData()) {
        data::Transaction<data::ConsumableData> transaction(*references->playerData->consumableData());
        const bool committed = transaction.AddThenCommit(*GetLotusConsumableData());
        // The UI amount follows only a committed transaction. On success both sets of data gain 2;
        // on failure the UI data is left as it was and does not run ahead of the player data.
        if (committed && match3 && match3->UIPlayerData && match3->UIPlayerData->consumableData())
            match3->UIPlayerData->consumableData()->Add(*GetLotusConsumableData());
        if (!committed) platform::Log::error(data::transactionFailedLine("TutorialStepGiveLotus", "ShowTutorialStep"));
    }
    references->TutorialDataModel->ShownTutorialsAdd(GivenKey);
}

// Adds one of each of three power-ups in a single Add on the player data, with no transaction and
// no separate update of the UI data, unlike the lotus step.
platform::Routine TutorialStepGivePowerUps::ShowTutorialStep(std::shared_ptr<TutorialReferences> references) {
    if (!references || !references->TutorialDataModel) co_return;
    if (references->TutorialDataModel->HasShownGivenTutorial(GivenKey)) co_return;
    if (references->playerData && references->playerData->consumableData()) {
        data::ConsumableData powerUps;
        for (const char* name : {"MPPowerUp1", "MPPowerUp3", "MPPowerUp2"})
            powerUps.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, 1));
        references->playerData->consumableData()->Add(powerUps);
    }
    references->TutorialDataModel->ShownTutorialsAdd(GivenKey);
}

// The quoted kind and member names are what records are matched against, so renaming a class or
// field is free but changing a string here breaks existing records. A new step kind must be
// registered here as well before a record can name it.
void RegisterGenericTutorialSteps(TutorialStepKinds& kinds) {
    using records::Member;
    records::Register<TutorialStepOpenPopup>(kinds, "TutorialStepOpenPopup", [](auto& step, const auto& r, auto* i) {
        Member(r, "popupToOpen", step.popupToOpen, i);
        Member(r, "openAdditive", step.openAdditive, i);
        Member(r, "contentTemplate", step.contentTemplate, i);
        Member(r, "openBackground", step.openBackground, i);
    });
    records::Register<TutorialStepClosePopup>(
        kinds, "TutorialStepClosePopup", [](auto& step, const auto& r, auto* i) { Member(r, "popup", step.popup, i); });
    records::Register<TutorialStepWaitForPopupClose>(
        kinds, "TutorialStepWaitForPopupClose",
        [](auto& step, const auto& r, auto* i) { Member(r, "tutorialPopup", step.tutorialPopup, i); });
    records::Register<TutorialStepWaitWhilePopupInStack>(
        kinds, "TutorialStepWaitWhilePopupInStack",
        [](auto& step, const auto& r, auto* i) { Member(r, "popup", step.popup, i); });
    records::Register<TutorialStepWaitForButtonsPressedAndClosePopup>(
        kinds, "TutorialStepWaitForButtonsPressedAndClosePopup",
        [](auto& step, const auto& r, auto* i) { Member(r, "popupToClose", step.popupToClose, i); });
    records::Register<TutorialStepPressMetaQuestsButtonAndOpenPopup>(
        kinds, "TutorialStepPressMetaQuestsButtonAndOpenPopup",
        [](auto& step, const auto& r, auto* i) { Member(r, "tutorialPopup", step.tutorialPopup, i); });
    records::Register<TutorialStepPressBoosterButtonAndOpenPopup>(kinds, "TutorialStepPressBoosterButtonAndOpenPopup",
                                                                  [](auto& step, const auto& r, auto* i) {
                                                                      Member(r, "tutorialPopup", step.tutorialPopup, i);
                                                                      Member(r, "popupContent", step.popupContent, i);
                                                                  });
    records::Register<TutorialStepDelay>(kinds, "TutorialStepDelay", [](auto& step, const auto& r, auto* i) {
        Member(r, "waitForSeconds", step.waitForSeconds, i);
    });
    // Registered without a reader, since this kind takes no members from its record; the same goes
    // for the others below that pass only a name.
    records::Register<TutorialStepWaitForTapAnywhere>(kinds, "TutorialStepWaitForTapAnywhere");
    records::Register<TutorialStepBlockGameInput>(
        kinds, "TutorialStepBlockGameInput",
        [](auto& step, const auto& r, auto* i) { Member(r, "blockInput", step.blockInput, i); });
    records::Register<TutorialStepBattlePassInvokeOpenedScreenForTutorialEvent>(
        kinds, "TutorialStepBattlePassInvokeOpenedScreenForTutorialEvent");
    records::Register<TutorialStepBattlePassInvokeAnimationStartEvent>(
        kinds, "TutorialStepBattlePassInvokeAnimationStartEvent");
    records::Register<TutorialStepInvokeDecorationTutorialFinishedEvent>(
        kinds, "TutorialStepInvokeDecorationTutorialFinishedEvent");
    records::Register<TutorialStepListenDecorationQuestCompletedEvent>(
        kinds, "TutorialStepListenDecorationQuestCompletedEvent");
    records::Register<TutorialStepGiftConsumables>(kinds, "TutorialStepGiftConsumables",
                                                   [](auto& step, const auto& r, auto* i) {
                                                       Member(r, "uniqueStepKey", step.uniqueStepKey, i);
                                                       // The gift is reached through ToGift and SetToGift,
                                                       // so it is read into a local that starts from the
                                                       // step's present value. It is stored back only when
                                                       // Member reports success; otherwise the step keeps
                                                       // what it had.
                                                       std::shared_ptr<data::ConsumableData> gift = step.ToGift();
                                                       if (Member(r, "ToGift", gift, i)) step.SetToGift(gift);
                                                   });
    records::Register<TutorialStepGiveLotus>(kinds, "TutorialStepGiveLotus");
    records::Register<TutorialStepGivePowerUps>(kinds, "TutorialStepGivePowerUps");
}

}  // namespace ombrix::map::tutorials
