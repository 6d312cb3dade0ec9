/*
 * Chooses which configured lists to play and puts a fresh SequenceManagerBase over them for each
 * start. SequenceStarter decides by the previous scene, ConceptSequenceStarter by the state of the
 * loaded room when a signal arrives. Both go through StartedSequences, which swaps the current
 * runner and holds on to replaced ones that still play. A start can run steps at once, and these
 * may come back into the same starter, so callers keep their own hold on the new runner.
 */
#include "map/sequence/SequenceStarters.h"

#include <algorithm>

#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "map/ports/IConceptController.h"
#include "map/ports/IConceptDataModel.h"
#include "map/ports/IConceptLoader.h"
#include "map/ports/IDialogueChecker.h"
#include "platform/base/Log.h"

namespace ombrix::map::sequence {

const std::shared_ptr<SequenceManagerBase>& StartedSequences::Replace(SequenceManagerBase::Lists lists,
                                                                      const std::string& name) {
    // Ended runners are let go here, at the next start, not at the moment they end. The connectors
    // hold their runner weakly, so a playing one would vanish if it were not moved to this vector.
    std::erase_if(stillPlaying_, [](const auto& runner) { return !runner->IsSequencePlaying(); });
    if (current_->IsSequencePlaying()) stillPlaying_.push_back(current_);
    // The vector of lists is copied but its records are shared, so a new runner inherits their
    // counts. A list with a cap of 1 that was completed once still gets its first step started,
    // but if that step reports no action, 1 < 1 fails and its alternatives are not tried.
    current_ = SequenceManagerBase::Create(std::move(lists), name);
    return current_;
}

// --- SequenceStarter ---

SequenceStarter::SequenceStarter(const SequenceStarter& other)
    : platform::Cloneable<SequenceStarter>(other),
      mapSequenceElements(other.mapSequenceElements),
      sessionSequenceElements(other.sessionSequenceElements),
      _signalBus(other._signalBus) {}

void SequenceStarter::StartSequence() {
    const auto& previous = utility::SceneListener::PreviousSceneName();
    // Without a previous scene name the session list is chosen.
    const bool afterLevel = previous && *previous == utility::SceneListener::GAME_SCENE_NAME;
    // A copy: a step started inside the chain may start another list of this starter.
    const std::shared_ptr<SequenceManagerBase> runner =
        afterLevel ? sequences_.Replace(mapSequenceElements, MapSequenceName)
                   : sequences_.Replace(sessionSequenceElements, SessionSequenceName);
    std::erase_if(killSubscriptions_, [](const KillSubscription& kill) { return kill.runner.expired(); });
    if (_signalBus) {
        // A strong capture would keep the runner alive through its own subscription, and the
        // expiry test above would never drop the entry.
        const std::weak_ptr<SequenceManagerBase> weak = runner;
        killSubscriptions_.push_back(
            {weak, _signalBus->Subscribe<signals::ISequenceKillTrigger::OnSequenceKillTriggered>([weak] {
                 if (const auto alive = weak.lock()) alive->StopEventChain();
             })});
    } else {
        // The list is started all the same.
        platform::Log::warning("SequenceStarter has no signal bus: the kill signal cannot stop " + runner->name());
    }
    // The post-level list's end has nothing to do yet; the handler is where it would go.
    allFinished_ = afterLevel ? runner->OnAllElementsFinished.connect([] {}) : platform::Connection{};
    // Comes last, so that the kill subscription and the finish connection are in place if steps
    // run or report during the start.
    runner->StartEventChain();
}

// Ends the listening; the runners themselves are not told to stop.
void SequenceStarter::onDestroy() {
    killSubscriptions_.clear();
    allFinished_.disconnect();
}

// --- ConceptSequenceStarter ---

ConceptSequenceStarter::ConceptSequenceStarter(const ConceptSequenceStarter& other)
    : platform::Cloneable<ConceptSequenceStarter>(other),
      conceptCompleteSequenceElements(other.conceptCompleteSequenceElements),
      _questCompleteSequenceElements(other._questCompleteSequenceElements) {}

void ConceptSequenceStarter::Construct(
    std::shared_ptr<IConceptLoader> conceptLoader, std::shared_ptr<IConceptDataModel> conceptDataModel,
    std::shared_ptr<gameplay::integration::MetaRewardController> metaRewardController,
    std::shared_ptr<IDialogueChecker> dialogueChecker, std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<gameplay::integration::TutorialDataModel> tutorialDataModel) {
    _conceptLoader = std::move(conceptLoader);
    _conceptDataModel = std::move(conceptDataModel);
    _metaRewardController = std::move(metaRewardController);
    _dialogueChecker = std::move(dialogueChecker);
    _signalBus = std::move(signalBus);
    _tutorialDataModel = std::move(tutorialDataModel);
    // Subscribes through the member, as the parameter is null after the move; the bus must
    // therefore be given. Both handlers capture this, which is why onDestroy unsubscribes them.
    questInspectCompleted_ = _signalBus->Subscribe<signals::IConceptEvents::QuestInspectCompleted>(
        [this](const signals::IConceptEvents::QuestInspectCompleted& signal) {
            CheckAndStartSequence(signal.QuestIndex, signal.IsNewQuest);
        });
    checkForDialog_ =
        _signalBus->Subscribe<signals::IConceptEvents::CheckForDialogSequence>([this] { StartDialogueSequence(); });
}

void ConceptSequenceStarter::onDestroy() {
    questInspectCompleted_.unsubscribe();
    checkForDialog_.unsubscribe();
}

// The signal's quest index is not used; the dialogue check asks the room for its last completed
// quest instead.
void ConceptSequenceStarter::CheckAndStartSequence(int, bool isNewQuest) {
    IConceptController* room = _conceptLoader ? _conceptLoader->ConceptController() : nullptr;
    // A non-null room also proves that the loader exists, so it is tested first. If any condition
    // fails, for example because a list is already playing, the dialogue check below still gets
    // its turn.
    if (room && _conceptLoader->ConceptIsComplete() && !_conceptDataModel->RewardClaimed() &&
        !sequences_.Current()->IsSequencePlaying() && _conceptDataModel->CurrentConcept() == room->ConceptIndex()) {
        room->SetOnInspect(false);
        StartSequence(conceptCompleteSequenceElements, ConceptCompleteSequenceName);
        return;
    }
    if (_tutorialDataModel && _tutorialDataModel->HasShownGivenTutorial(DecorationTutorialName))
        CheckAndStartDialogueSequence(isNewQuest, false);
}

// This route does not ask for the decoration tutorial, and startConcept stands in for a new quest.
void ConceptSequenceStarter::StartDialogueSequence() { CheckAndStartDialogueSequence(false, true); }

void ConceptSequenceStarter::CheckAndStartDialogueSequence(bool isNewQuest, bool startConcept) {
    IConceptController* room = _conceptLoader ? _conceptLoader->ConceptController() : nullptr;
    if (!room) {
        platform::Log::warning("ConceptSequenceStarter: no room is loaded, no dialogue check");
        return;
    }
    const int conceptIndex = room->ConceptIndex();
    const int questIndex = room->LastCompletedQuestIndex();
    // Either source is enough, and an absent one counts as having nothing.
    const bool configured = (_metaRewardController && _metaRewardController->IsRewardExist(conceptIndex, questIndex)) ||
                            (_dialogueChecker && _dialogueChecker->IsDialogueExists(conceptIndex, questIndex));
    // An existing reward or dialogue is not enough: an inspect signal with isNewQuest false passes
    // false for both flags and starts nothing. There is no playing test here, so this list may
    // start beside one that still runs.
    if (configured && (isNewQuest || startConcept))
        StartSequence(_questCompleteSequenceElements, DialogMetaRewardSequenceName);
}

void ConceptSequenceStarter::StartSequence(const SequenceManagerBase::Lists& lists, const std::string& name) {
    // A copy: the list's own steps may ask this starter for another list while it starts.
    const std::shared_ptr<SequenceManagerBase> runner = sequences_.Replace(lists, name);
    runner->StartEventChain();
}

}  // namespace ombrix::map::sequence
