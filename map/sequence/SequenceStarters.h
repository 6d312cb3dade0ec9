#pragma once
// The two scene objects that start the map's older, report-driven lists (SequenceManagerBase):
//   - SequenceStarter: on StartSequence, the post-level list "MapSequence" when the scene before
//     was the level ("Game"), else the session list "SessionSequence"; the daily event's kill
//     signal stops it.
//   - ConceptSequenceStarter: when the player confirms an item's variation, the room-completion
//     list "ConceptCompleteSequence" once the room's last item is placed and its reward is not
//     paid, else (after the decoration tutorial) the dialogue-and-reward list
//     "DialogMetaRewardSequence" when the item has a reward or a dialogue; a room-completion
//     step's dialogue-check signal asks for that list too.
// Each start replaces the starter's runner. A runner that is dropped while it plays is kept until
// it ends, so its steps' reports still reach it, as they do in a list that nobody stopped.
#include <memory>
#include <string>
#include <vector>

#include "map/sequence/SequenceManagerBase.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::integration {
class MetaRewardController;
class TutorialDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::signals {
struct IConceptEvents;
}

namespace ombrix::map {
class IConceptDataModel;
class IConceptLoader;
class IDialogueChecker;
}  // namespace ombrix::map

namespace ombrix::map::sequence {

// Holds the current runner of a starter and the dropped ones that still play.
class StartedSequences {
public:
    // Replaces the current runner by a new one over the lists (not started yet).
    const std::shared_ptr<SequenceManagerBase>& Replace(SequenceManagerBase::Lists lists, const std::string& name);
    const std::shared_ptr<SequenceManagerBase>& Current() const { return current_; }

private:
    // An idle runner until the first start, so the playing test reads false.
    std::shared_ptr<SequenceManagerBase> current_ = SequenceManagerBase::Create({}, "");
    std::vector<std::shared_ptr<SequenceManagerBase>> stillPlaying_;
};

class SequenceStarter final : public platform::Cloneable<SequenceStarter> {
public:
    static constexpr const char* MapSequenceName = "MapSequence";
    static constexpr const char* SessionSequenceName = "SessionSequence";

    SequenceStarter() = default;
    // A copy keeps the lists; the runner and its subscription are the original's.
    SequenceStarter(const SequenceStarter& other);

    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    // The list for the scene just entered, started now.
    void StartSequence();

    const std::shared_ptr<SequenceManagerBase>& sequenceManager() const { return sequences_.Current(); }

    SequenceManagerBase::Lists mapSequenceElements;
    SequenceManagerBase::Lists sessionSequenceElements;

protected:
    void onDestroy() override;

private:
    StartedSequences sequences_;
    std::shared_ptr<platform::SignalBus> _signalBus;
    // One per runner started that is still held: a kill stops every runner of this starter that
    // still plays, as the subscription of each start stays.
    struct KillSubscription {
        std::weak_ptr<SequenceManagerBase> runner;
        platform::SignalSubscription subscription;
    };
    std::vector<KillSubscription> killSubscriptions_;
    platform::Connection allFinished_;
};

class ConceptSequenceStarter final : public platform::Cloneable<ConceptSequenceStarter> {
public:
    static constexpr const char* ConceptCompleteSequenceName = "ConceptCompleteSequence";
    static constexpr const char* DialogMetaRewardSequenceName = "DialogMetaRewardSequence";
    static constexpr const char* DecorationTutorialName = "Decoration";

    ConceptSequenceStarter() = default;
    // A copy keeps the lists; it hears the signals once its own Construct runs.
    ConceptSequenceStarter(const ConceptSequenceStarter& other);

    void Construct(std::shared_ptr<IConceptLoader> conceptLoader, std::shared_ptr<IConceptDataModel> conceptDataModel,
                   std::shared_ptr<gameplay::integration::MetaRewardController> metaRewardController,
                   std::shared_ptr<IDialogueChecker> dialogueChecker, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::integration::TutorialDataModel> tutorialDataModel);

    const std::shared_ptr<SequenceManagerBase>& sequenceManager() const { return sequences_.Current(); }

    SequenceManagerBase::Lists conceptCompleteSequenceElements;
    SequenceManagerBase::Lists _questCompleteSequenceElements;

protected:
    void onDestroy() override;

private:
    void CheckAndStartSequence(int questIndex, bool isNewQuest);
    void StartDialogueSequence();
    void CheckAndStartDialogueSequence(bool isNewQuest, bool startConcept);
    void StartSequence(const SequenceManagerBase::Lists& lists, const std::string& name);

    StartedSequences sequences_;
    std::shared_ptr<IConceptLoader> _conceptLoader;
    std::shared_ptr<IConceptDataModel> _conceptDataModel;
    std::shared_ptr<gameplay::integration::MetaRewardController> _metaRewardController;
    std::shared_ptr<IDialogueChecker> _dialogueChecker;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<gameplay::integration::TutorialDataModel> _tutorialDataModel;
    platform::SignalSubscription questInspectCompleted_;
    platform::SignalSubscription checkForDialog_;
};

}  // namespace ombrix::map::sequence
