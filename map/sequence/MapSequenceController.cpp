/*
 * Plays one of two step lists when the map scene has loaded, and pauses the run while the player
 * is busy elsewhere. OnSceneLoaded picks the list and Run drives it through the shared
 * SequenceManager, raising OnMapSequenceStart before the first step and OnMapSequenceComplete from
 * EndRun. If a step reports an action the map buttons are locked; otherwise they stay live, and
 * MapSequenceFreezeMiddleMan freezes and continues the same runner on popups, slides and
 * decoration inspection. Coroutines test a weak_ptr to alive_ after a wait, before they touch
 * members again.
 */
#include "map/sequence/MapSequenceController.h"

#include <exception>
#include <utility>

#include "foundation/async/TaskExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::sequence {

namespace {

namespace signals = ombrix::signals;
using ombrix::utilities::common::extensions::async::TaskExtensions;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Registers the button with the controller, whose SetButtonState switches it from then on. The
// controller is held as a plain pointer and is not owned here.
void MapButtonEffectedBySequence::Construct(MapSequenceController& controller) {
    mapSequenceController = &controller;
    _button = gameObject().getComponent<platform::Button>();
    controller.AddElementToMapButtons(*this);
}

platform::Button* MapButtonEffectedBySequence::Button() {
    if (auto* button = _button.get()) return button;
    // The cached Ref is empty before Construct has run or when its component has gone; the fresh
    // lookup is returned without being stored.
    return gameObject().getComponent<platform::Button>();
}

MapSequenceController::MapSequenceController(
    std::shared_ptr<SequenceManager> sequenceManager, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader, const Steps& steps,
    std::shared_ptr<economy::store::ISliderMenuController> sliderMenuController)
    : _sequenceManager(std::move(sequenceManager)),
      _signalBus(std::move(signalBus)),
      _sceneLoader(std::move(sceneLoader)),
      _sliderMenuController(std::move(sliderMenuController)) {
    // The load screen, daily event and flyer steps stand in both lists as the same objects, so a
    // change to one of them affects both kinds of run.
    sequenceElementsList_ = std::make_shared<SequenceElements>(SequenceElements{
        steps.mapLoadScreenController, steps.gameWinRewarMetaCurrencyController,
        steps.gameWinRewardVirtualCurrencySequenceController, steps.levelReachRewardSequenceController,
        steps.dailyEventSequenceStarter, steps.flyerSequenceController, steps.rewardedCampaignMapSequenceControllerNew,
        steps.endlessTreasureMapSequenceControllerNew, steps.crossPromoSequenceControllerNew,
        steps.offersAvailabilityControlSequenceNew, steps.offersSequenceControllerNew, steps.c7L1DMapSequence,
        steps.welcomePackSequenceController, steps.mapTutorialSequenceController});
    sessionSequenceElementsList_ = std::make_shared<SequenceElements>(
        SequenceElements{steps.mapLoadScreenController, steps.decorationTutorialSequenceController,
                         steps.updateControllerSequenceElement, steps.loginLogoutSequenceController,
                         steps.rewardedCampaignSessionSequenceControllerNew, steps.dailyRewardSequenceControllerNew,
                         steps.dailyEventSequenceStarter, steps.campaignThemeSequenceControllerNew,
                         steps.endlessTreasureSessionSequenceControllerNew, steps.flyerSequenceController});
    // A missing step would end every run; the list keeps only the steps that are there.
    for (auto* list : {sequenceElementsList_.get(), sessionSequenceElementsList_.get()}) std::erase(*list, nullptr);
    if (_sceneLoader)
        sceneLoaded_ = _sceneLoader->OnSceneLoaded.connect(
            [this](const ombrix::systems::SceneLoadEventArgs& args) { OnSceneLoaded(args); });
}

void MapSequenceController::OnSceneLoaded(const ombrix::systems::SceneLoadEventArgs& args) {
    // An empty old scene or the session scene leads to the session list; coming from another
    // scene, such as a played level, leads to the map list.
    if (args.OldScene.empty() || args.OldScene == kSessionScene) {
        platform::Log::info("Sequence: Map loaded start session sequence");
        StartSequence(kSessionList, sessionSequenceElementsList_);
    } else {
        platform::Log::info("Sequence: Map loaded start map sequence");
        StartSequence(kMapList, sequenceElementsList_);
    }
}

void MapSequenceController::StartSequence(const std::string& name, std::shared_ptr<SequenceElements> sequenceElements) {
    TaskExtensions::FireAndForget(Run(name, std::move(sequenceElements)));
}

// The name and the list are taken by value, so the coroutine keeps its own hold on them while it
// is suspended and its caller has long returned.
platform::Task<> MapSequenceController::Run(std::string name, std::shared_ptr<SequenceElements> sequenceElements) {
    if (!sequenceElements || !_sequenceManager) co_return;
    const std::weak_ptr<bool> alive = alive_;
    // Asked once, before the first step starts. The answer decides for the whole run whether it
    // begins with locked buttons and which signals it listens to.
    const bool mandatory = AnyMandatoryFeatureOpen(*sequenceElements);
    SetButtonState(!mandatory);
    if (_signalBus) {
        // A locked run listens only for MapButtonActivate. In an unlocked run the player can start
        // a game or inspect a decoration, so the first cancels the run and the second kills the
        // step being played.
        if (mandatory) {
            activateButtons_ = _signalBus->Subscribe<signals::IButtonActivateEvents::MapButtonActivate>(
                [this] { ActivateMapButtons(); });
        } else {
            cancelOnStartGame_ =
                _signalBus->Subscribe<signals::ILoadingEffectEvent::OnStartGame>([this] { CancelSequence(); });
            killOnInspect_ = _signalBus->Subscribe<signals::IConceptEvents::DecorationInspectStarted>(
                [this] { OnDecorationInspectStarted(); });
        }
    }
    // A cancelled source stays cancelled, so each run gets a new one.
    cancellationTokenSource_ = std::make_shared<platform::CancellationTokenSource>();
    const platform::CancellationToken token = cancellationTokenSource_->token();
    running_ = true;
    // Raised before the runner starts, so the freeze class is already listening if the first step
    // opens a popup.
    OnMapSequenceStart(mandatory);
    // This copy keeps the runner alive across the wait, even if the controller is destroyed in the
    // meantime.
    const auto runner = _sequenceManager;
    std::exception_ptr failure;
    try {
        co_await runner->StartSequence(name, sequenceElements, token, 0);
    } catch (const platform::OperationCanceledError&) {
    } catch (...) {
        // Kept for later because the controller may be gone by now, and that must be checked
        // before EndRun touches it. A cancellation is not kept: it ends the run like a normal
        // finish, without an error in the log.
        failure = std::current_exception();
    }
    if (alive.expired()) co_return;
    // A failed run still hands the map back to the player: nothing else would free it.
    if (failure)
        platform::Log::error("Sequence: the " + name +
                             " run failed, the map buttons are set free: " + platform::describeError(failure));
    EndRun();
}

// Finished, cancelled and failed runs all end here while the controller lives. The buttons are
// freed before OnMapSequenceComplete is raised, so its listeners find the map already unlocked.
void MapSequenceController::EndRun() {
    running_ = false;
    SetButtonState(true);
    OnMapSequenceComplete();
    cancelOnStartGame_.unsubscribe();
    killOnInspect_.unsubscribe();
    activateButtons_.unsubscribe();
}

// Stops at the first step that has an action, so later steps are neither asked nor logged: for the
// answers False, True, False it logs two lines and returns true. The elements are used without a
// null test because the constructor erased the empty ones.
bool MapSequenceController::AnyMandatoryFeatureOpen(const SequenceElements& sequenceElements) {
    for (const auto& element : sequenceElements) {
        const bool hasAction = element->HasAction();
        platform::Log::info(element->Name() + " Has Action " + TrueFalse(hasAction));
        if (hasAction) return true;
    }
    return false;
}

void MapSequenceController::SetButtonState(bool buttonState) {
    platform::Log::info(std::string("Sequence : Map Button interactable : ") + TrueFalse(buttonState));
    // The marks are Refs, so one whose object has been destroyed reads as null and is skipped. The
    // menu swipes below follow the same state as the buttons.
    for (const auto& mark : mapButtons)
        if (auto* marked = mark.get())
            if (auto* button = marked->Button()) button->interactable = buttonState;
    if (_sliderMenuController) _sliderMenuController->SetCanSlide(buttonState);
}

void MapSequenceController::CancelSequence() {
    // Acts only on a run that is playing. Cancelling does not free the buttons by itself; that
    // happens in EndRun, once the runner has returned to Run.
    if (!_sequenceManager || !_sequenceManager->IsSequencePlaying() || !cancellationTokenSource_) return;
    platform::Log::info("Sequence: Canceled");
    cancellationTokenSource_->cancel();
}

void MapSequenceController::AddElementToMapButtons(MapButtonEffectedBySequence& button) {
    mapButtons.emplace_back(&button);
}

void MapSequenceController::OnDecorationInspectStarted() { TaskExtensions::FireAndForget(KillWhenFrozen()); }

// Waits at least one frame, then until the runner is frozen, and only then fires the kill. The
// freeze comes from MapSequenceFreezeMiddleMan, which listens to the same signal, so the frame's
// wait makes it unimportant which of the two handlers runs first.
platform::Task<> MapSequenceController::KillWhenFrozen() {
    const std::weak_ptr<bool> alive = alive_;
    const auto runner = _sequenceManager;
    const auto bus = _signalBus;
    if (!runner) co_return;
    do {
        co_await runner->tasks().nextFrame();
        if (alive.expired()) co_return;
    } while (!runner->IsSequenceFrozen());
    platform::Log::info("Sequence: DecorationInspectStarted Fire SequenceElementKill");
    if (bus) bus->Fire(signals::ISequenceElementKillTrigger::SequenceElementKill{});
}

void MapSequenceController::Dispose() {
    // The run goes with the map: held here, the runner outlives the run it drops.
    if (const auto runner = _sequenceManager) runner->AbandonRun();
    mapButtons.clear();
    // The callbacks behind these connections capture this, so they are cut before the controller
    // goes.
    sceneLoaded_.disconnect();
    cancelOnStartGame_.unsubscribe();
    killOnInspect_.unsubscribe();
    activateButtons_.unsubscribe();
}

MapSequenceFreezeMiddleMan::MapSequenceFreezeMiddleMan(
    std::shared_ptr<SequenceManager> sequenceManager, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<MapSequenceController> mapSequenceOrganizer,
    std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
    std::shared_ptr<economy::store::ISliderMenuController> sliderMenuController,
    std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager, platform::FrameTasks& tasks)
    : _sequenceManager(std::move(sequenceManager)),
      _signalBus(std::move(signalBus)),
      _mapSequenceOrganizer(std::move(mapSequenceOrganizer)),
      _inOutControllerReferences(std::move(inOutControllerReferences)),
      _sliderMenuController(std::move(sliderMenuController)),
      _popupManager(std::move(popupManager)),
      tasks_(tasks) {
    // With no controller nothing gets connected, which is why Dispose can return early in the same
    // case.
    if (!_mapSequenceOrganizer) return;
    started_ =
        _mapSequenceOrganizer->OnMapSequenceStart.connect([this](bool mandatory) { MapSequenceStarted(mandatory); });
    // The end of the run cuts every connection, started_ among them, so this object does not watch
    // a run that starts after that.
    completed_ = _mapSequenceOrganizer->OnMapSequenceComplete.connect([this] { Dispose(); });
}

void MapSequenceFreezeMiddleMan::MapSequenceStarted(bool mandatoryFeatureOpen) {
    platform::Log::info(std::string("Sequence freeze : Map sequence started mandatoryFeatureOpen: ") +
                        TrueFalse(mandatoryFeatureOpen));
    // A run with a mandatory action gets no listeners, so popups, slides and inspections do not
    // freeze it from here.
    if (mandatoryFeatureOpen) return;
    if (_sliderMenuController)
        slided_ = _sliderMenuController->OnScreenSlided.connect(
            [this](int previous, int current) { OnScreenSlided(previous, current); });
    if (_popupManager) popupOpened_ = _popupManager->PopupOpened.connect([this](const auto&) { OnPopupOpened(); });
    if (_signalBus) {
        inspectStarted_ = _signalBus->Subscribe<signals::IConceptEvents::DecorationInspectStarted>(
            [this] { DecorationInspectStarted(); });
        inspectCompleted_ = _signalBus->Subscribe<signals::IConceptEvents::DecorationInspectCompleted>(
            [this] { DecorationInspectCompleted(); });
    }
}

void MapSequenceFreezeMiddleMan::OnPopupOpened() {
    platform::Log::info("Sequence freeze : OnPopupOpened ");
    // Only a popup that itself freezes the run waits for the popups to close. If a slide has
    // already frozen it, a popup opened on top adds no connection, and closing that popup does not
    // bring the run back.
    if (!_sequenceManager || !_sequenceManager->IsSequencePlaying() || _sequenceManager->IsSequenceFrozen()) return;
    FreezeSequence();
    allPopupsClosed_ = _popupManager->AllPopupClosed.connect([this] { OnAllPopupsClosed(); });
}

void MapSequenceFreezeMiddleMan::OnAllPopupsClosed() { TaskExtensions::FireAndForget(AllPopupsClosedAsync()); }

platform::Task<> MapSequenceFreezeMiddleMan::AllPopupsClosedAsync() {
    const std::weak_ptr<bool> alive = alive_;
    auto& tasks = tasks_;
    co_await tasks.delayMilliseconds(kAllPopupsClosedWaitMS, platform::DelayType::Realtime);
    if (alive.expired()) co_return;
    // Cut after the wait, since it serves a single freeze; the next popup that freezes the run
    // connects again.
    allPopupsClosed_.disconnect();
    // Read for the log only: CheckInOutAndContinue asks again and makes the decision.
    const bool flying = _inOutControllerReferences && _inOutControllerReferences->HasAnyInOutActive();
    platform::Log::info(std::string("Sequence freeze : OnAllPopupsClosed HasAnyInOutActive : ") + TrueFalse(flying));
    CheckInOutAndContinue();
}

void MapSequenceFreezeMiddleMan::OnScreenSlided(int previousTab, int currentTab) {
    // Without this test a slide from the main page to itself would count as a return and continue
    // a run that something else had frozen.
    if (previousTab == currentTab) return;
    if (currentTab == kMainPage)
        CheckInOutAndContinue();
    else
        FreezeSequence();
}

void MapSequenceFreezeMiddleMan::DecorationInspectStarted() {
    if (_sequenceManager && !_sequenceManager->IsSequenceFrozen()) FreezeSequence();
}

void MapSequenceFreezeMiddleMan::DecorationInspectCompleted() {
    // Unlike the popup and slide paths, this one does not wait for reward flights to end.
    if (_sequenceManager && _sequenceManager->IsSequenceFrozen()) TaskExtensions::FireAndForget(ContinueSequence());
}

void MapSequenceFreezeMiddleMan::CheckInOutAndContinue() {
    // The run stays frozen while a reward flight is still in the air.
    if (_inOutControllerReferences && _inOutControllerReferences->HasAnyInOutActive())
        TaskExtensions::FireAndForget(WaitInOutCompleteBeforeContinueSequence());
    else
        TaskExtensions::FireAndForget(ContinueSequence());
}

platform::Task<> MapSequenceFreezeMiddleMan::WaitInOutCompleteBeforeContinueSequence() {
    const std::weak_ptr<bool> alive = alive_;
    // The references and the frame tasks are taken before the first wait, so nothing is read
    // through this between a resume and the alive test.
    const auto references = _inOutControllerReferences;
    auto& tasks = tasks_;
    while (references && references->HasAnyInOutActive()) {
        co_await tasks.nextFrame();
        if (alive.expired()) co_return;
    }
    auto next = ContinueSequence();
    co_await next;
}

// Popup, slide and inspection paths all end here, and the delay counts from the moment they call
// it: after a wait for flights it is added on top of that wait.
platform::Task<> MapSequenceFreezeMiddleMan::ContinueSequence() {
    const std::weak_ptr<bool> alive = alive_;
    const auto runner = _sequenceManager;
    auto& tasks = tasks_;
    co_await tasks.delayMilliseconds(kContinueDelayMS);
    if (alive.expired() || !runner) co_return;
    runner->ContinueSequence();
}

void MapSequenceFreezeMiddleMan::FreezeSequence() {
    if (_sequenceManager) _sequenceManager->FreezeSequence();
}

void MapSequenceFreezeMiddleMan::Dispose() {
    if (!_mapSequenceOrganizer) return;
    inspectStarted_.unsubscribe();
    inspectCompleted_.unsubscribe();
    started_.disconnect();
    // This connection is cut from inside its own signal when a run completes, because its callback
    // is what calls Dispose.
    completed_.disconnect();
    slided_.disconnect();
    popupOpened_.disconnect();
    allPopupsClosed_.disconnect();
}

}  // namespace ombrix::map::sequence
